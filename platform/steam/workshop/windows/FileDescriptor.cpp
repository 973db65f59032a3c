// FileDescriptor.cpp: closing a handle.
#include "platform/steam/workshop/FileDescriptor.h"

#include <windows.h>

namespace steamlocal {

void FileDescriptor::Close(NativeFile file) {
    CloseHandle(file);
}

}  // namespace steamlocal
