// ProgramArguments.cpp: CommandLineToArgvW splits the command line as the C library splits argv.
#include "platform/os/ProgramArguments.h"

#include "platform/os/windows/WideText.h"

#include <windows.h>

#include <shellapi.h>

// argc and argv are used only when the system's split fails, and then without argv[0].
std::vector<std::string> ProgramArguments::Get(int argc, char** argv) {
    int count = 0;
    LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (words == nullptr)
        return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
    std::vector<std::string> arguments;
    // Index 0 is the program name, so only the arguments follow, each converted from UTF-16 to
    // UTF-8.
    for (int i = 1; i < count; ++i)
        arguments.push_back(Utf8FromWide(words[i]));
    LocalFree(words);
    return arguments;
}
