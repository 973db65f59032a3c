// UploadFolder: a folder of its own for one publication, whose whole content is submitted as a
// Workshop item's content.
//
// The folders live in "BrixWorkshopUploader/" inside the user's private temporary directory (never
// the shared /tmp itself, where another local user could plant links or files). Each publication
// makes a new one, named after the process and a count ("<pid>-<n>/"), so windows and command
// lines that publish at once, even the same item, never touch each other's copies. A folder is
// owned through a lock on the file beside it ("<pid>-<n>.lock", FileLock), held while the object
// lives; the lock goes with the process, also when it is killed. RemoveAbandoned removes only
// what no live owner holds: what a killed, failed or timed-out run left.
//
// The same lock files keep publications of one item on this machine in turn (LockItem).
//
// No link in the way is ever followed: a link where one of the folders should be makes the
// preparation fail.
#pragma once

#include "platform/os/FileCopy.h"
#include "platform/os/FileLock.h"

#include <cstdint>
#include <string>

class UploadFolder {
public:
    UploadFolder() = default;
    // Removes the folder when it is still held (see Remove).
    ~UploadFolder();
    UploadFolder(UploadFolder&& other) noexcept = default;
    UploadFolder& operator=(UploadFolder&& other) noexcept;
    UploadFolder(const UploadFolder&) = delete;
    UploadFolder& operator=(const UploadFolder&) = delete;

    // A new, empty folder owned by this object; not held without a private temporary directory
    // or when the folder cannot be made.
    static UploadFolder Create();
    bool IsHeld() const { return m_lock.IsHeld(); }
    // The folder's path ending with "/"; empty when not held.
    const std::string& GetPath() const { return m_path; }

    // Copies the map file into the folder under its own name. False on any failure (a cancelled
    // copy included). The copy reports its bytes and obeys cancel through control.
    bool CopyIn(const std::string& mapPath, const FileCopyControl& control = {}) const;
    // Removes the folder with everything in it and lets go of it; takes as long as the file
    // system needs for the copy (UploadFolderCleaner runs it beside the caller). False when
    // something could not be removed; a later RemoveAbandoned removes the rest.
    bool Remove();

    // Removes every folder and lock file of the uploads folder whose owner has ended. A folder
    // whose owner still runs (another window or command line) is left alone.
    static bool RemoveAbandoned();
    // The folder that holds every publication's folder, ending with "/"; empty without a private
    // temporary directory. Nothing is created.
    static std::string GetUploadsPath();

    // Holds the lock that keeps publications of the item on this machine in turn, when no other
    // process or publication holds it; see FileLock::IsBusy for why it is not held.
    static FileLock LockItem(uint64_t publishedFileId);

private:
    FileLock m_lock;
    std::string m_name;
    std::string m_path;
};
