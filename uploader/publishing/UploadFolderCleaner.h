// UploadFolderCleaner: empties items' upload folders without making the caller wait.
//
// Removing the copy of a map of gigabytes takes the file system a second or more, longer than the
// window may go without an engine tick. Empty moves the folder's content aside at once (so the
// folder is empty when it returns) and removes what it moved on a thread of its own. The cleaner
// waits for its removals when destroyed; what a killed run left aside goes at the next start
// (UploadFolder::EmptyAll).
#pragma once

#include <cstdint>
#include <future>
#include <vector>

class UploadFolderCleaner {
public:
    UploadFolderCleaner() = default;
    ~UploadFolderCleaner();
    UploadFolderCleaner(const UploadFolderCleaner&) = delete;
    UploadFolderCleaner& operator=(const UploadFolderCleaner&) = delete;

    void Empty(uint64_t publishedFileId);
    // Waits for every removal started so far; false when one could not remove everything.
    bool Wait();

private:
    std::vector<std::future<bool>> m_removals;
};
