/*
 * Checks the logging functions. It covers each level's prefix and line end, and that text reaches
 * both the capture or standard output and the simulated debugger's output. Errors and failed
 * asserts go to AssertFailed when no debugger is attached and to a debugger break when one is.
 * LogCapture objects nest, each restoring the one outside it.
 */
#include "engine/base/Log.h"

#include "engine/base/LogCapture.h"
#include "platform/os/Debugger.h"

#include <gtest/gtest.h>

TEST(LogTest, EachLevelWritesItsPrefixAndLineEnd) {
    struct Case {
        std::function<void()> log;
        std::string expected;
    };
    // Log adds nothing, LogLine appends a newline, LogWarning prefixes "Warning: ", and
    // LogWarningLine does both.
    const Case cases[] = {
        {[] { Log("Cachesize: %i\n", 64); }, "Cachesize: 64\n"},
        {[] { Log("no line end"); }, "no line end"},
        {[] { LogLine("loaded %s", "a.def"); }, "loaded a.def\n"},
        {[] { LogWarning("careful %d\n", 1); }, "Warning: careful 1\n"},
        {[] { LogWarningLine("Could not find Cvar named '%s'.", "foo"); },
         "Warning: Could not find Cvar named 'foo'.\n"},
    };
    for (const Case& c : cases) {
        // A fresh simulation and capture per case, so GetOutput holds only this case's text.
        Debugger::Simulation debugger(false);
        LogCapture capture;
        c.log();
        EXPECT_EQ(capture.GetText(), c.expected);
        EXPECT_EQ(debugger.GetOutput(), c.expected);
        EXPECT_TRUE(capture.GetAssertions().empty());
    }
}

TEST(LogTest, LogSinkWritesStandardOutputAndTheDebuggerOutput) {
    Debugger::Simulation debugger(false);
    testing::internal::CaptureStdout();
    LogWarningLine("Could not find Cvar named '%s'.", "foo");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Warning: Could not find Cvar named 'foo'.\n");
    EXPECT_EQ(debugger.GetOutput(), "Warning: Could not find Cvar named 'foo'.\n");
}

TEST(LogTest, ErrorWithoutDebuggerHandsTheWholeLineToAssertFailed) {
    Debugger::Simulation debugger(false);
    LogCapture capture;
    LogError("Failed to read '%s'.\n", "a.def");
    // LogError appends its own newline even when the format already ends in one, giving the
    // doubled line end; the assertion carries the whole line, prefix included.
    EXPECT_EQ(capture.GetText(), "Error: Failed to read 'a.def'.\n\n");
    EXPECT_EQ(capture.GetAssertions(), std::vector<std::string>{"Error: Failed to read 'a.def'.\n\n"});
    EXPECT_EQ(debugger.GetBreakCount(), 0);
}

TEST(LogTest, WithADebuggerErrorsAndAssertsBreakInsteadOfAssertFailed) {
    Debugger::Simulation debugger(true);
    LogCapture capture;
    LogError("broken");
    ASSERT(1 + 1 == 3);
    EXPECT_EQ(capture.GetText(), "Error: broken\n");
    EXPECT_TRUE(capture.GetAssertions().empty());
    // One break for LogError and one for the failed ASSERT, while nothing reaches AssertFailed.
    EXPECT_EQ(debugger.GetBreakCount(), 2);
}

TEST(LogTest, AssertReportsTheConditionTextAndLogsNothing) {
    Debugger::Simulation debugger(false);
    LogCapture capture;
    const char* cstr = nullptr;
    ASSERT(cstr && "delimiter");
    ASSERT(2 > 1);
    // The condition is reported exactly as written in the source, quotes included, and the ASSERT
    // that holds adds nothing.
    EXPECT_EQ(capture.GetAssertions(), std::vector<std::string>{"cstr && \"delimiter\""});
    EXPECT_EQ(capture.GetText(), "");
}

TEST(LogTest, AssertFailedLogsItsReportAndReturns) {
    Debugger::Simulation debugger(false);
    testing::internal::CaptureStdout();
    AssertFailed("numBytes > 1", "engine/base/Utf8Reader.cpp", 21);
    // The report is the condition, then the file and line on a line of their own; the call
    // returns, so the test goes on to read the output.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "numBytes > 1\nFile: engine/base/Utf8Reader.cpp Line: 21\n");
}

TEST(LogTest, AFormatMismatchIsReportedAndThePartsStillWritten) {
    Debugger::Simulation debugger(false);
    LogCapture capture;
    LogLine("100%");
    // The lone "%" stops formatting, yet the text before it is still logged with LogLine's
    // newline.
    EXPECT_EQ(capture.GetText(), "100\n");
    EXPECT_EQ(capture.GetAssertions(),
              std::vector<std::string>{"tinyformat: Too many conversion specifiers in format string"});
}

TEST(LogTest, CapturesNestAndRestoreTheOuterOne) {
    LogCapture outer;
    {
        LogCapture inner;
        Log("inner");
        EXPECT_EQ(LogCapture::GetActive(), &inner);
        EXPECT_EQ(inner.GetText(), "inner");
    }
    Log("outer");
    EXPECT_EQ(outer.GetText(), "outer");
    outer.Clear();
    EXPECT_EQ(outer.GetText(), "");
}
