#include "app/CommandLineMode.h"

#include "app/HeadlessEngine.h"
#include "uploader/commandline/UploaderCommandLine.h"

#include <unistd.h>
#include <cstdio>
#include <iostream>
#include <sstream>

int RunCommandLineMode(int argc, char** argv) {
    // The engine logs to standard output; here that stream is the command's result (a list, a
    // JSON object), so the log goes to standard error and the results to the real output.
    std::fflush(stdout);
    const int resultOutput = dup(STDOUT_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    std::ostringstream results;
    int status = 0;
    {
        HeadlessEngine engine;
        status = RunUploaderCommandLine(std::vector<std::string>(argv + 1, argv + argc), engine, results, std::cerr,
                                        isatty(STDERR_FILENO) != 0);
    }
    std::fflush(stdout);
    const std::string text = results.str();
    for (size_t written = 0; resultOutput >= 0 && written < text.size();) {
        ssize_t count = write(resultOutput, text.data() + written, text.size() - written);
        if (count <= 0)
            break;
        written += static_cast<size_t>(count);
    }
    return status;
}
