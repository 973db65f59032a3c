/*
 * Starts the toolkit once for the whole test program through a GoogleTest environment that is
 * registered during static initialisation, and gives each WxTest a fresh event loop. Toolkit
 * assertions go into a list instead of a dialog. Each test's TearDown takes that list and expects
 * it to be empty, so an assertion fails the test that caused it. RunLoopUntil drives the loop the
 * way the program does until a condition holds or its rounds run out.
 */
#include "tests/support/WxTestEnvironment.h"

#include "engine/globals/EngineGlobals.h"
#include "tests/support/RepositoryPath.h"
#include "wx/LoadXrcDirectory.h"

#include <chrono>
#include <utility>

#include <wx/filename.h>
#include <wx/init.h>
#include <wx/xrc/xmlres.h>

namespace {
// A function-local static, built on first use instead of relying on the order of static
// initialisation.
std::vector<std::string>& ToolkitAssertions() {
    static std::vector<std::string> assertions;
    return assertions;
}

void RecordToolkitAssertion(const wxString&, int, const wxString&, const wxString& condition, const wxString& message) {
    const std::string text = condition.utf8_string() + ": " + message.utf8_string();
    ToolkitAssertions().push_back(text);
}

class WxTestEnvironment : public testing::Environment {
public:
    void SetUp() override {
        // The instance has to be set before wxEntryStart so that the toolkit starts with this
        // application object.
        wxApp::SetInstance(new TestApp);
        // Static so the argument array's first entry stays valid after SetUp returns.
        static char programName[] = "tessel_wx_test";
        char* arguments[] = {programName, nullptr};
        int argumentCount = 1;
        ASSERT_TRUE(wxEntryStart(argumentCount, arguments)) << "The toolkit needs an X display: run the tests "
                                                               "under scripts/with-display.sh.";
        wxSetAssertHandler(&RecordToolkitAssertion);
        GetTestApp().OnInit();
        // The tests run outside the repository, where OnInit finds no "xrc" folder of its own.
        LoadXrcDirectory(RepositoryPath("xrc"));
        ASSERT_TRUE(
            wxXmlResource::Get()->LoadFile(wxFileName(wxString::FromUTF8(RepositoryPath("tests/wx/WxTest.xrc")))));
    }

    void TearDown() override { wxEntryCleanup(); }
};

// GoogleTest takes the environment and runs its SetUp before the first test and its TearDown after
// the last.
const testing::Environment* const g_environment = testing::AddGlobalTestEnvironment(new WxTestEnvironment);
}  // namespace

bool TestApp::OnExceptionInMainLoop() {
    switch (m_exceptionAnswer) {
        case ExceptionAnswer::Absorb:
            return true;
        case ExceptionAnswer::EndLoop:
            return false;
        case ExceptionAnswer::Rethrow:
            break;
    }
    // For Rethrow, the bare throw passes the exception currently being handled on to the caller.
    throw;
}

TestApp& GetTestApp() {
    return static_cast<TestApp&>(WxWidgetsApp::Get());
}

std::vector<std::string> TakeToolkitAssertions() {
    // Swaps in an empty list, so each call returns only what was recorded since the previous call.
    return std::exchange(ToolkitAssertions(), {});
}

void WxTest::SetUp() {
    g_quitRequested = false;
    GetTestApp().m_exceptionAnswer = TestApp::ExceptionAnswer::Rethrow;
    // Replacing the loop drops the previous test's loop together with anything left in it.
    GetTestApp().m_eventLoop = std::make_unique<WxWidgetsEventLoop>();
    Loop().FlushPendingEvents();
    Loop().ProcessIdle();
}

void WxTest::TearDown() {
    EXPECT_EQ(TakeToolkitAssertions(), std::vector<std::string>());
    g_quitRequested = false;
}

bool WxTest::RunLoopUntil(const std::function<bool()>& condition) {
    // At most 500 rounds; if every round finds nothing and waits its full 20 ms, that comes to
    // about 10 seconds.
    for (int iteration = 0; iteration < 500 && !condition(); ++iteration) {
        if (!Loop().RunOnce()) {
            Loop().ProcessIdle();
            Loop().WaitForEventsUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(20));
        }
    }
    return condition();
}
