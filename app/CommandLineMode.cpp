#include "app/CommandLineMode.h"

#include "app/HeadlessEngine.h"
#include "platform/os/StandardStreams.h"
#include "uploader/commandline/UploaderCommandLine.h"

#include <iostream>
#include <sstream>

int RunCommandLineMode(int argc, char** argv) {
    // The engine logs to standard output; here that stream is the command's result (a list, a
    // JSON object), so the log goes to standard error and the results to the real output.
    StandardStreams::OutputDiversion diversion;
    std::ostringstream results;
    int status = 0;
    {
        HeadlessEngine engine;
        status = RunUploaderCommandLine(std::vector<std::string>(argv + 1, argv + argc), engine, results, std::cerr,
                                        StandardStreams::IsErrorATerminal());
    }
    std::cout.flush();
    diversion.WriteToOriginalOutput(results.str());
    return status;
}
