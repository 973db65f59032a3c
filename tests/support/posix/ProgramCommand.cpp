/*
 * Runs the program through env with the display variables removed from its environment.
 */
#include "tests/support/ProgramCommand.h"

std::vector<std::string> ProgramCommand(const std::string& builtPath) {
    return {"/usr/bin/env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", builtPath};
}
