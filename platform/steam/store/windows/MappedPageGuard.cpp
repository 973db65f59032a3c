// MappedPageGuard.cpp: nothing to guard. Windows fails any attempt to cut short a file while a view
// of it is mapped (ERROR_USER_MAPPED_FILE), so a watched page always stays backed by its file.
#include "platform/steam/store/MappedPageGuard.h"

namespace steamlocal {

bool MappedPageGuard::Watch(void*) {
    return true;
}

void MappedPageGuard::Forget(void*) {}

bool MappedPageGuard::WasCut(const void*) {
    return false;
}

}  // namespace steamlocal
