/*
 * Removes released upload folders on async threads, keeps their futures, and on Wait or
 * destruction collects whether each removal succeeded.
 */
#include "uploader/publishing/UploadFolderCleaner.h"

#include <chrono>
#include <utility>

UploadFolderCleaner::~UploadFolderCleaner() {
    Wait();
}

void UploadFolderCleaner::Remove(UploadFolder folder) {
    if (!folder.IsHeld())
        return;
    // Removals that have ended are dropped, so the list holds only those still running.
    std::erase_if(m_removals, [](const std::future<bool>& running) {
        // A zero wait only asks whether the removal has ended, so dropping finished ones never
        // blocks the caller.
        return running.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    m_removals.push_back(
        std::async(std::launch::async, [owned = std::move(folder)]() mutable { return owned.Remove(); }));
}

bool UploadFolderCleaner::Wait() {
    bool removedAll = true;
    // Every future is got even after a false result, so all removals finish before the list is
    // cleared.
    for (std::future<bool>& removal : m_removals)
        removedAll = removal.get() && removedAll;
    m_removals.clear();
    return removedAll;
}
