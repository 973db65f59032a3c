/*
 * Reads errno and formats it with strerror_r, whose text may be written into the buffer or
 * returned as a string of its own.
 */
#include "platform/os/LastError.h"

#include <string.h>
#include <cerrno>

int LastError::GetCode() {
    return errno;
}

std::string LastError::GetText() {
    return Describe(GetCode());
}

std::string LastError::Describe(int code) {
    char buffer[256];
    const char* text = strerror_r(code, buffer, sizeof(buffer));
    return "( " + std::to_string(code) + " ) " + text;
}
