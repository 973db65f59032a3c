/*
 * Routes every finished message through `LogSink` and every failed check through
 * `ReportAssertion`. An active `LogCapture` takes the text and the assertion messages in place of
 * standard output.
 */
#include "engine/base/Log.h"

#include "engine/base/LogCapture.h"
#include "platform/os/Debugger.h"

#include <cstdio>

void LogSink(const std::string& text) {
    if (LogCapture* capture = LogCapture::GetActive()) {
        capture->m_text += text;
    } else {
        // A failed write (no terminal attached) is ignored; the debugger output still gets the text.
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    }
    Debugger::Output(text);
}

void AssertFailed(const char* message, const char* file, int line) {
    if (LogCapture* capture = LogCapture::GetActive()) {
        capture->m_assertions.emplace_back(message);
        return;
    }
    LogSink(std::string(message) + "\nFile: " + file + " Line: " + std::to_string(line) + "\n");
}

void ReportAssertion(const char* message, const char* file, int line) {
    // With a debugger attached, the break replaces the report: `AssertFailed` is not called, so a
    // capture records nothing.
    if (Debugger::IsPresent()) {
        Debugger::Break();
        return;
    }
    AssertFailed(message, file, line);
}

void LogErrorLineText(const std::string& line) {
    // The line is written first, so the error text appears even when a debugger break follows.
    LogSink(line);
    ReportAssertion(line.c_str(), __FILE__, __LINE__);
}
