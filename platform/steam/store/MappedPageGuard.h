// MappedPageGuard.h: survives the truncation of a file whose page is mapped into memory.
//
// On POSIX systems touching a mapped page beyond the end of its file raises SIGBUS, which ends the
// process. A page watched here is instead replaced, inside the fault, by a private page of zeros,
// and marked cut, so that the touch completes and the owner can see afterwards that the file was
// cut short. Faults on other addresses go to the handler installed before. Up to k_pages pages at
// a time. Windows refuses to cut short a file while a view of it is mapped, so there no page is
// ever found cut.
#pragma once

#include <cstddef>

namespace steamlocal {

class MappedPageGuard {
public:
    static constexpr std::size_t k_pages = 64;
    static constexpr std::size_t k_pageSize = 4096;

    // Starts watching `page` (page-aligned, k_pageSize bytes); false when all slots are taken.
    static bool Watch(void* page);
    static void Forget(void* page);
    // True once a touch of `page` found its file cut short.
    static bool WasCut(const void* page);
};

}  // namespace steamlocal
