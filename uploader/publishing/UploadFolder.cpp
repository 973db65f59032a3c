#include "uploader/publishing/UploadFolder.h"

#include "engine/base/Paths.h"
#include "platform/os/CurrentProcess.h"
#include "platform/os/DirectoryHandle.h"
#include "platform/os/FileCopy.h"
#include "platform/os/TemporaryDirectory.h"

#include <atomic>
#include <set>
#include <string>
#include <string_view>

namespace {
const char* const kUploadsName = "BrixWorkshopUploader";
constexpr std::string_view kLockSuffix = ".lock";
// Names taken by live publications are skipped; this many in a row means something else is wrong.
constexpr int kNameAttempts = 100;

DirectoryHandle OpenUploads() {
    const std::string temporary = TemporaryDirectory::GetPath();
    if (temporary.empty())
        return {};
    return DirectoryHandle::Open(temporary).OpenOrCreateChild(kUploadsName);
}

// The name of what an entry belongs to: a folder and its lock file share it.
std::string OwnerOf(const std::string& entry) {
    const std::string_view name(entry);
    if (name.size() > kLockSuffix.size() && name.substr(name.size() - kLockSuffix.size()) == kLockSuffix)
        return entry.substr(0, entry.size() - kLockSuffix.size());
    return entry;
}

std::string LockPathOf(const std::string& uploadsPath, const std::string& owner) {
    return uploadsPath + owner + std::string(kLockSuffix);
}

// Removes the owner's folder, then its lock file, while the caller holds the lock: whoever opens
// the lock file meanwhile finds it gone once it has the lock, and makes a new one (FileLock).
bool RemoveOwned(const DirectoryHandle& uploads, const std::string& owner) {
    return uploads.RemoveEntry(owner) && uploads.RemoveEntry(owner + std::string(kLockSuffix));
}
}  // namespace

UploadFolder::~UploadFolder() {
    Remove();
}

UploadFolder& UploadFolder::operator=(UploadFolder&& other) noexcept {
    if (this != &other) {
        Remove();
        m_lock = std::move(other.m_lock);
        m_name = std::move(other.m_name);
        m_path = std::move(other.m_path);
    }
    return *this;
}

std::string UploadFolder::GetUploadsPath() {
    const std::string temporary = TemporaryDirectory::GetPath();
    return temporary.empty() ? std::string() : temporary + kUploadsName + "/";
}

UploadFolder UploadFolder::Create() {
    static std::atomic<unsigned> s_count{0};
    const DirectoryHandle uploads = OpenUploads();
    const std::string uploadsPath = GetUploadsPath();
    if (!uploads.IsOpen() || uploadsPath.empty())
        return {};
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        UploadFolder folder;
        folder.m_name = std::to_string(CurrentProcess::GetId()) + "-" + std::to_string(++s_count);
        folder.m_lock = FileLock::Acquire(LockPathOf(uploadsPath, folder.m_name), LockWait::NotAtAll, true);
        if (folder.m_lock.IsBusy())
            continue;
        // A folder of this name may be left by an ended process that had the same id: emptied.
        const DirectoryHandle own = uploads.OpenOrCreateChild(folder.m_name);
        if (!folder.m_lock.IsHeld() || !own.IsOpen() || !own.RemoveContents())
            return {};
        folder.m_path = uploadsPath + folder.m_name + "/";
        return folder;
    }
    return {};
}

bool UploadFolder::CopyIn(const std::string& mapPath, const FileCopyControl& control) const {
    // The copy's name is the one players get on every system: cut wherever Windows would cut it.
    const std::string name = FileNameOfPath(mapPath, PathStyle::Windows);
    return IsHeld() && !name.empty() && FileCopy::CopyReplacingTarget(mapPath, m_path + name, control);
}

bool UploadFolder::Remove() {
    if (!IsHeld())
        return true;
    const bool removed = RemoveOwned(OpenUploads(), m_name);
    m_lock = FileLock();
    m_name.clear();
    m_path.clear();
    return removed;
}

bool UploadFolder::RemoveAbandoned() {
    const DirectoryHandle uploads = OpenUploads();
    const std::string uploadsPath = GetUploadsPath();
    if (!uploads.IsOpen() || uploadsPath.empty())
        return false;
    std::set<std::string> owners;
    for (const std::string& entry : uploads.ListNames())
        owners.insert(OwnerOf(entry));
    bool removedAll = true;
    for (const std::string& owner : owners) {
        // Entries of earlier versions of the program have no lock file: one is made, and they go.
        const FileLock lock = FileLock::Acquire(LockPathOf(uploadsPath, owner), LockWait::NotAtAll, true);
        if (lock.IsBusy())
            continue;
        removedAll = lock.IsHeld() && RemoveOwned(uploads, owner) && removedAll;
    }
    return removedAll;
}

FileLock UploadFolder::LockItem(uint64_t publishedFileId) {
    const std::string uploadsPath = GetUploadsPath();
    if (uploadsPath.empty() || !OpenUploads().IsOpen())
        return {};
    return FileLock::Acquire(LockPathOf(uploadsPath, "item-" + std::to_string(publishedFileId)), LockWait::NotAtAll,
                             true);
}
