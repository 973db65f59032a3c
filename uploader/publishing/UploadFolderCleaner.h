// UploadFolderCleaner: removes upload folders without making the caller wait.
//
// Removing the copy of a map of gigabytes takes the file system a second or more, longer than the
// window may go without an engine tick. Remove takes the folder from the caller and removes it on
// a thread of its own; the folder stays owned until it is gone, so no other run removes it twice.
// The cleaner waits for its removals when destroyed.
#pragma once

#include "uploader/publishing/UploadFolder.h"

#include <future>
#include <vector>

class UploadFolderCleaner {
public:
    UploadFolderCleaner() = default;
    ~UploadFolderCleaner();
    UploadFolderCleaner(const UploadFolderCleaner&) = delete;
    UploadFolderCleaner& operator=(const UploadFolderCleaner&) = delete;

    // Does nothing for a folder that is not held.
    void Remove(UploadFolder folder);
    // Waits for every removal started so far; false when one could not remove everything.
    bool Wait();

private:
    std::vector<std::future<bool>> m_removals;
};
