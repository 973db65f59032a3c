// LastError: the code and text of the most recent failed system call on this thread (errno; on
// Windows GetLastError, with the system's text from FormatMessageW).
//
// Read it right after the failing call: later calls, logging included, may change it.
#pragma once

#include <string>

class LastError {
public:
    static int GetCode();

    // "( code ) text", e.g. "( 2 ) No such file or directory".
    static std::string GetText();

    // The same form for a given code.
    static std::string Describe(int code);
};
