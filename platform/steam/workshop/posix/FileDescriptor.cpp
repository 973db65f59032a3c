// FileDescriptor.cpp: closing a descriptor.
#include "platform/steam/workshop/FileDescriptor.h"

#include <unistd.h>

namespace steamlocal {

void FileDescriptor::Close(NativeFile file) {
    close(file);
}

}  // namespace steamlocal
