// ProgramCommand: the command that runs one of the build's programs as a second process the way a
// script or a build pipeline runs it, with no display in its environment.
//
// On POSIX the program runs through env, which takes DISPLAY and WAYLAND_DISPLAY out of its
// environment. On Windows, where a program's command line needs no display, it runs itself, found
// by its file name beside the test's own executable: the path the build wrote is the build
// machine's, which a cross-built test under Wine does not see by that name.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> ProgramCommand(const std::string& builtPath);
