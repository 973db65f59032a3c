#include "uploader/publishing/MapCopy.h"

#include "platform/os/FileSize.h"

MapCopy::~MapCopy() {
    Cancel();
    Join();
}

void MapCopy::Start(const std::string& mapPath) {
    Cancel();
    Join();
    m_cancel = false;
    m_ended = false;
    m_copied = false;
    m_bytesDone = 0;
    m_bytesTotal = FileSize::Of(mapPath).value_or(0);
    m_folder = UploadFolder();
    m_state = State::Running;
    m_thread = std::thread([this, mapPath] {
        UploadFolder folder = UploadFolder::Create();
        m_copied = folder.CopyIn(mapPath, {&m_bytesDone, &m_cancel});
        if (m_copied)
            m_folder = std::move(folder);
        else
            folder.Remove();
        m_ended = true;
    });
}

MapCopy::State MapCopy::Poll() {
    if (m_state != State::Running || !m_ended)
        return m_state;
    Join();
    // A cancel counts even when the copy ended just before it: the caller has not used the
    // copy yet, so nothing the user cancelled is ever submitted.
    if (m_cancel)
        m_state = State::Cancelled;
    else
        m_state = m_copied ? State::Copied : State::Failed;
    return m_state;
}

void MapCopy::Join() {
    if (m_thread.joinable())
        m_thread.join();
}
