// ProgramArguments: the words the program was started with, in UTF-8 on every system.
//
// On Windows main's argv is in the ANSI code page, which cannot hold every name; there the words
// are read again from the system's UTF-16 command line.
#pragma once

#include <string>
#include <vector>

class ProgramArguments {
public:
    // main's arguments after the program's name.
    static std::vector<std::string> Get(int argc, char** argv);
};
