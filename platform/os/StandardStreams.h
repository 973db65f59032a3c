// StandardStreams: the process's standard output and error, below the C and C++ streams.
//
// A command that prints its results on standard output and everything else on standard error
// diverts standard output to standard error while it runs, then writes its results to the
// original output. Main thread only.
#pragma once

#include <string_view>

class StandardStreams {
public:
    // True when standard error is a terminal (a console on Windows), where a progress line may be
    // redrawn in place; false for a file, a pipe or no stream at all.
    static bool IsErrorATerminal();

    // While it exists, whatever is written to standard output, through any layer, goes to
    // standard error instead; destroying it puts standard output back.
    class OutputDiversion {
    public:
        OutputDiversion();
        ~OutputDiversion();
        OutputDiversion(const OutputDiversion&) = delete;
        OutputDiversion& operator=(const OutputDiversion&) = delete;

        // Writes to the original standard output; false when it could not be written whole (or
        // there is no original output).
        bool WriteToOriginalOutput(std::string_view text);

    private:
        int m_originalOutput = -1;  // a duplicate of the original output's descriptor
    };
};
