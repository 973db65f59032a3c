#include "uploader/publishing/UploadFolderCleaner.h"

#include "uploader/publishing/UploadFolder.h"

#include <chrono>
#include <string>

UploadFolderCleaner::~UploadFolderCleaner() {
    Wait();
}

void UploadFolderCleaner::Empty(uint64_t publishedFileId) {
    // Removals that have ended are dropped, so the list holds only those still running.
    std::erase_if(m_removals, [](const std::future<bool>& removal) {
        return removal.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    const std::string aside = UploadFolder::MoveContentAside(publishedFileId);
    if (!aside.empty())
        m_removals.push_back(std::async(std::launch::async, [aside] { return UploadFolder::RemoveAside(aside); }));
}

bool UploadFolderCleaner::Wait() {
    bool removedAll = true;
    for (std::future<bool>& removal : m_removals)
        removedAll = removal.get() && removedAll;
    m_removals.clear();
    return removedAll;
}
