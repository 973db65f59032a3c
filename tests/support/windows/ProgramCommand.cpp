/*
 * Takes only the file name of the built program and places it in this test executable's folder:
 * with the test at C:\b\t.exe, "out/prog.exe" becomes C:\b\prog.exe.
 */
#include "tests/support/ProgramCommand.h"

#include "tests/support/ThisProcess.h"

std::vector<std::string> ProgramCommand(const std::string& builtPath) {
    const std::string self = ThisProcess::ExecutablePath();
    // When there is no separator, npos plus one is zero, so the folder is empty.
    const std::string folder = self.substr(0, self.find_last_of("\\/") + 1);
    return {folder + builtPath.substr(builtPath.find_last_of("\\/") + 1)};
}
