/*
 * A directory serves as the non-regular file, and NUL, the null device, as the device.
 */
#include "tests/support/NonRegularFile.h"

#include "platform/os/windows/WideText.h"

#include <windows.h>

bool MakeNonRegularFile(const std::string& path) {
    return CreateDirectoryW(WideFromUtf8(path).c_str(), nullptr) != FALSE;
}

std::string DevicePath() {
    return "NUL";
}
