/*
 * Starts the whole uploader program inside the test's own process. The constructor chooses the
 * Workshop sandbox, SetUp prepares the environment and then starts the toolkit and the program's
 * start-up, and TearDown lists the intercepted message boxes and shuts the engine systems down
 * once start-up has been reached. A flag shared across the process lets StartProgram run once and
 * skips every later call. RunUntil and RunTicks drive the real main loop, and GetFrame reaches the
 * uploader window through the editor tool registry.
 */
#include "tests/app/ProgramFixture.h"

#include "app/EngineLifetime.h"
#include "app/MainLoop.h"
#include "uploader/window/WorkshopUploaderTool.h"
#include "uploader/window/WxWorkshopUploaderFrame.h"
#include "wx/EditorToolRegistry.h"

#include <wx/init.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

namespace {
// Set before wxEntryStart, so a second StartProgram in the process is skipped even when the first
// one failed partway.
bool s_programStartedInThisProcess = false;

// When the shared-sandbox variable names a folder, that folder is used with kNoApp. Otherwise a
// fresh sandbox is made for this test.
WorkshopSandbox SandboxOfThisRun() {
    if (const char* shared = std::getenv(ProgramFixture::kSharedSandboxVariable))
        return WorkshopSandbox(shared, WorkshopSandbox::kNoApp);
    return WorkshopSandbox();
}
}  // namespace

ProgramFixture::ProgramFixture() : m_workshop(SandboxOfThisRun()) {}

void ProgramFixture::SetUp() {
    PrepareEnvironment();
    StartProgram();
}

void ProgramFixture::PrepareEnvironment() {
    ASSERT_TRUE(m_workshop.PrepareProgram()) << "no xrc folder in the repository (set TESSEL_SOURCE_DIR)";
    ASSERT_EQ(Admin({"ensure-default", "--persona", "Builder"}), 0);
    // Interception starts before StartProgram, so boxes shown during start-up are captured too,
    // and TearDown can print them.
    m_messageBoxes.emplace();
}

void ProgramFixture::StartProgram() {
    if (s_programStartedInThisProcess)
        GTEST_SKIP() << "The program starts once per process: run each test in a process of its own.";
    s_programStartedInThisProcess = true;
    // wxEntryStart takes argc by reference and a non-const char** argv. The static arrays outlive
    // this call.
    static char name[] = "brix-workshop-uploader";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    ASSERT_TRUE(wxEntryStart(argc, argv));
    // A toolkit assertion is a fault of the test or the program, never a modal box.
    wxSetAssertHandler(
        [](const wxString& file, int line, const wxString&, const wxString& condition, const wxString& message) {
            // ADD_FAILURE_AT records a non-fatal failure at the toolkit's file and line, and the
            // test keeps running.
            ADD_FAILURE_AT(file.utf8_str(), line)
                << "Toolkit assertion " << condition.utf8_str() << ": " << message.utf8_str();
        });
    StartUp();
    // This is set only after StartUp returns, so TearDown shuts down only what was started. A test
    // that shuts down itself clears it.
    m_started = true;
}

void ProgramFixture::TearDown() {
    // The boxes shown, so that a failing test tells what the user would have seen.
    if (m_messageBoxes)
        for (const MessageBox::Request& box : m_messageBoxes->GetRequests())
            std::cout << "Message box \"" << box.caption << "\": " << box.text << "\n";
    if (m_started)
        ShutdownEngineSystems();
}

bool ProgramFixture::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    // The condition is checked first, so one that already holds returns true without running any
    // iteration.
    while (!condition()) {
        // A quit request ends the wait before another iteration runs. Passing the deadline also
        // returns false.
        if (g_quitRequested || std::chrono::steady_clock::now() > limit)
            return false;
        RunMainLoopIteration();
    }
    return true;
}

void ProgramFixture::RunTicks(int ticks) {
    // Only iterations that return true count toward the requested ticks. A quit request stops the
    // loop early.
    for (int ran = 0; ran < ticks && !g_quitRequested;)
        ran += RunMainLoopIteration() ? 1 : 0;
}

WxWorkshopUploaderFrame* ProgramFixture::GetFrame() const {
    // The window comes from the first WorkshopUploaderTool in the registry. The result is null
    // once no such tool remains.
    for (EditorTool* tool : GetEditorToolRegistry()->GetTools())
        if (auto* uploader = dynamic_cast<WorkshopUploaderTool*>(tool))
            return uploader->GetUploaderFrame();
    return nullptr;
}
