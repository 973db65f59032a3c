// MappedPageGuard.cpp: a SIGBUS handler over a fixed table of watched pages.
//
// The handler only reads and writes lock-free atomics and calls mmap, so it is safe inside the
// signal; the table never grows, so no allocation happens there either.
#include "platform/steam/store/MappedPageGuard.h"

#include <sys/mman.h>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <mutex>

namespace steamlocal {

namespace {

struct Slot {
    std::atomic<std::uintptr_t> page{0};
    std::atomic<bool> cut{false};
};

Slot g_slots[MappedPageGuard::k_pages];
struct sigaction g_previous {};

Slot* SlotOf(std::uintptr_t page) {
    for (Slot& slot : g_slots)
        if (page != 0 && slot.page.load() == page)
            return &slot;
    return nullptr;
}

void OnBusError(int signal, siginfo_t* info, void* context) {
    const std::uintptr_t page =
        reinterpret_cast<std::uintptr_t>(info->si_addr) & ~(std::uintptr_t{MappedPageGuard::k_pageSize} - 1);
    if (Slot* slot = SlotOf(page)) {
        void* replaced = mmap(reinterpret_cast<void*>(page), MappedPageGuard::k_pageSize, PROT_READ | PROT_WRITE,
                              MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
        if (replaced != MAP_FAILED) {
            slot->cut.store(true);
            return;
        }
    }
    if (g_previous.sa_flags & SA_SIGINFO) {
        g_previous.sa_sigaction(signal, info, context);
    } else if (g_previous.sa_handler != SIG_DFL && g_previous.sa_handler != SIG_IGN) {
        g_previous.sa_handler(signal);
    } else {
        // The fault repeats on return and ends the process as it would have without us.
        std::signal(SIGBUS, SIG_DFL);
    }
}

void InstallHandler() {
    struct sigaction action {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    sigaction(SIGBUS, &action, &g_previous);
}

}  // namespace

bool MappedPageGuard::Watch(void* page) {
    static std::once_flag installed;
    std::call_once(installed, InstallHandler);
    for (Slot& slot : g_slots) {
        std::uintptr_t expected = 0;
        if (slot.page.compare_exchange_strong(expected, reinterpret_cast<std::uintptr_t>(page))) {
            slot.cut.store(false);
            return true;
        }
    }
    return false;
}

void MappedPageGuard::Forget(void* page) {
    if (Slot* slot = SlotOf(reinterpret_cast<std::uintptr_t>(page)))
        slot->page.store(0);
}

bool MappedPageGuard::WasCut(const void* page) {
    const Slot* slot = SlotOf(reinterpret_cast<std::uintptr_t>(page));
    return slot != nullptr && slot->cut.load();
}

}  // namespace steamlocal
