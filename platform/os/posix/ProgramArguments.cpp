/*
 * Copies argv after the program's name, with the bytes unchanged.
 */
#include "platform/os/ProgramArguments.h"

std::vector<std::string> ProgramArguments::Get(int argc, char** argv) {
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}
