// ProgramIconPng: the bytes of the program's icon picture (wx/ProgramIcon.png), compiled into the
// program so that it is found wherever the program runs. Both the toolkit's windows and the
// application manager's own windows show it.
#pragma once

#include <span>

// The PNG file's bytes; never empty.
std::span<const unsigned char> ProgramIconPng();
