// ChangeCounter.cpp: the counter lives in a shared mapping of an 8-byte-aligned file page.
#include "platform/steam/store/ChangeCounter.h"

#include "platform/steam/base/StandInLog.h"
#include "platform/steam/store/MappedPageGuard.h"
#include "platform/steam/store/SharedFilePage.h"

#include <atomic>

namespace steamlocal {

// The guard watches exactly one page per mapping, so the mapped file page must be that same size.
static_assert(SharedFilePage::k_size == MappedPageGuard::k_pageSize);

ChangeCounter::~ChangeCounter() {
    if (m_value == nullptr)
        return;
    // The guard forgets the address before the page is unmapped, so it never keeps watching memory
    // that is gone.
    MappedPageGuard::Forget(m_value);
    SharedFilePage::Unmap(m_value);
}

bool ChangeCounter::Open(const std::string& path) {
    std::string problem;
    void* page = SharedFilePage::Map(path, problem);
    if (page == nullptr) {
        ReportLine("cannot map the change counter " + path + ": " + problem);
        return false;
    }
    // A failure to watch is only reported: the counter still opens and works, just without
    // truncation detection.
    if (!MappedPageGuard::Watch(page))
        ReportLine("too many stores open to guard the change counter " + path + " against truncation");
    m_value = static_cast<std::uint64_t*>(page);
    m_path = path;
    return true;
}

bool ChangeCounter::NoticeCut() const {
    // Once cut, the flag stays set, so the message is written only the first time.
    if (m_cut || !MappedPageGuard::WasCut(m_value))
        return m_cut;
    m_cut = true;
    ReportLine("the change counter " + m_path +
               " was cut short while in use: the store is damaged from outside; changes are now looked up in the "
               "database, and the counter is mended when the store is opened again");
    return true;
}

std::uint64_t ChangeCounter::Read() const {
    if (!IsOpen())
        return 0;
    const std::uint64_t value = std::atomic_ref<std::uint64_t>(*m_value).load(std::memory_order_acquire);
    // The load comes first and is discarded if the file was found cut, so callers get 0 rather
    // than a value read from a damaged page.
    return NoticeCut() ? 0 : value;
}

void ChangeCounter::Raise() {
    if (!IsOpen())
        return;
    std::atomic_ref<std::uint64_t>(*m_value).fetch_add(1, std::memory_order_acq_rel);
    NoticeCut();
}

}  // namespace steamlocal
