// Log: the program's logging functions and its assertion check.
//
// Every message is formatted printf-style (engine/Format.h), given its level prefix and passed
// at once to LogSink, which writes it to standard output (flushed) and to the debugger output.
// There is no log file, level filter or timestamp. Pass user text as an argument of "%s", never
// as the format.
//
//   Log            the formatted text as it is
//   LogLine        formatted text + "\n"
//   LogWarning     "Warning: " + formatted text
//   LogWarningLine "Warning: " + formatted text + "\n"
//   LogError       "Error: " + formatted text + "\n"; then breaks into an attached debugger or,
//                  without one, hands the whole line to AssertFailed. The caller goes on to
//                  return its failure result.
//
// ASSERT(condition) is for programming errors only: when the condition is false it breaks into
// an attached debugger or, without one, calls AssertFailed with the condition's source text,
// file and line. AssertFailed logs its report and returns; it never ends the program. Tests
// observe log output and assertion failures through LogCapture.
//
// ASSERT_OR_RETURN(condition, value) reports a false condition the same way and then returns
// value from the calling function (nothing, when value is left out, in a function returning
// void): for a programming error after which the function cannot go on.
#pragma once

#include "engine/base/Format.h"

#include <string>

// The shared output routine: standard output, flush, then the debugger output.
void LogSink(const std::string& text);

// The assertion handler: logs "message\nFile: file Line: line" and returns.
void AssertFailed(const char* message, const char* file, int line);

// Breaks into an attached debugger, or else calls AssertFailed.
void ReportAssertion(const char* message, const char* file, int line);

// Writes an error line that is already prefixed and ended, then breaks or reports it.
void LogErrorLineText(const std::string& line);

template <typename... Args>
void Log(const char* format, const Args&... args) {
    LogSink(Format(format, args...));
}

template <typename... Args>
void LogLine(const char* format, const Args&... args) {
    LogSink(Format(format, args...) + "\n");
}

template <typename... Args>
void LogWarning(const char* format, const Args&... args) {
    LogSink("Warning: " + Format(format, args...));
}

template <typename... Args>
void LogWarningLine(const char* format, const Args&... args) {
    LogSink("Warning: " + Format(format, args...) + "\n");
}

template <typename... Args>
void LogError(const char* format, const Args&... args) {
    LogErrorLineText("Error: " + Format(format, args...) + "\n");
}

#define ASSERT(condition)                                    \
    do {                                                     \
        if (!(condition)) {                                  \
            ReportAssertion(#condition, __FILE__, __LINE__); \
        }                                                    \
    } while (false)

#define ASSERT_OR_RETURN(condition, ...)                     \
    do {                                                     \
        if (!(condition)) {                                  \
            ReportAssertion(#condition, __FILE__, __LINE__); \
            return __VA_ARGS__;                              \
        }                                                    \
    } while (false)
