// GetLastErrorText: the text of the most recent failed system call, for log messages.
#pragma once

#include <string>

// "( code ) text", e.g. "( 2 ) No such file or directory". Call it right after the failure.
std::string GetLastErrorText();
