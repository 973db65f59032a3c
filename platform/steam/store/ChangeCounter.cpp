// ChangeCounter.cpp: the counter lives in a shared mapping of an 8-byte-aligned file page.
#include "platform/steam/store/ChangeCounter.h"

#include "platform/steam/base/StandInLog.h"
#include "platform/steam/store/MappedPageGuard.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace steamlocal {

namespace {
constexpr std::size_t k_mappedSize = 4096;
}

ChangeCounter::~ChangeCounter() {
    if (m_value == nullptr)
        return;
    MappedPageGuard::Forget(m_value);
    munmap(m_value, k_mappedSize);
}

bool ChangeCounter::Open(const std::string& path) {
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        ReportLine("cannot open the change counter " + path + ": " + std::strerror(errno));
        return false;
    }
    struct stat info {};
    const bool sized = fstat(fd, &info) == 0 &&
                       (static_cast<std::size_t>(info.st_size) >= k_mappedSize || ftruncate(fd, k_mappedSize) == 0);
    void* mapping = sized ? mmap(nullptr, k_mappedSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0) : MAP_FAILED;
    close(fd);
    if (mapping == MAP_FAILED) {
        ReportLine("cannot map the change counter " + path + ": " + std::strerror(errno));
        return false;
    }
    if (!MappedPageGuard::Watch(mapping))
        ReportLine("too many stores open to guard the change counter " + path + " against truncation");
    m_value = static_cast<std::uint64_t*>(mapping);
    m_path = path;
    return true;
}

bool ChangeCounter::NoticeCut() const {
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
    return NoticeCut() ? 0 : value;
}

void ChangeCounter::Raise() {
    if (!IsOpen())
        return;
    std::atomic_ref<std::uint64_t>(*m_value).fetch_add(1, std::memory_order_acq_rel);
    NoticeCut();
}

}  // namespace steamlocal
