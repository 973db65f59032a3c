// WxTestEnvironment: the real toolkit, started once per test program the way the program starts it.
//
// Before the first test the toolkit is entered with a TestApp, which is initialised as at start-up;
// the repository's "xrc" folder and the test layouts in tests/wx/WxTest.xrc are loaded as well
// (found through RepositoryPath, since tests run outside the repository). Assertions of the toolkit are recorded
// instead of being shown in a modal box. Tests need an X display (ctest runs under scripts/with-display.sh).
#pragma once

#include "wx/WxWidgetsApp.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// The program's application object with an exception hook the tests choose.
class TestApp : public WxWidgetsApp {
public:
    enum class ExceptionAnswer {
        Rethrow,
        Absorb,
        EndLoop,
    };

    bool OnExceptionInMainLoop() override;

    ExceptionAnswer m_exceptionAnswer = ExceptionAnswer::Rethrow;
};

TestApp& GetTestApp();

// The messages of the toolkit assertions since the last call.
std::vector<std::string> TakeToolkitAssertions();

// Each test starts with a fresh event loop, no quit request and nothing queued, and fails when
// the toolkit reported an assertion that the test did not take.
class WxTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    WxWidgetsEventLoop& Loop() { return *GetTestApp().m_eventLoop; }

    // Runs the loop as the program does (message, or else idle pass and a short wait) until the
    // condition holds; false when it still does not after a generous number of iterations.
    bool RunLoopUntil(const std::function<bool()>& condition);
};
