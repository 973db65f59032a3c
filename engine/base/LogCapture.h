// LogCapture: collects the log output and the assertion failures of a stretch of code (tests).
//
// While a capture exists, LogSink appends every finished text to it instead of writing standard
// output (the debugger output still receives the text), and AssertFailed records each message
// here instead of logging its report. Captures nest; each restores the one it replaced.
#pragma once

#include <string>
#include <vector>

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Everything logged, in order, exactly as it would have been written.
    const std::string& GetText() const { return m_text; }

    // The messages passed to AssertFailed, in order.
    const std::vector<std::string>& GetAssertions() const { return m_assertions; }

    void Clear();

    // The innermost capture, or null.
    static LogCapture* GetActive();

private:
    friend void LogSink(const std::string& text);
    friend void AssertFailed(const char* message, const char* file, int line);

    static LogCapture*& Active();

    std::string m_text;
    std::vector<std::string> m_assertions;
    LogCapture* m_previous;
};
