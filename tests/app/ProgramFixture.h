// ProgramFixture: the whole program, started in the test's own process against a fresh local
// Workshop, so a test can drive the real window, main loop and Steam stand-in.
//
// Each test gets an empty working directory holding the repository's "xrc" and "def", a data
// directory of its own for the local Steam client with the default account signed in, a private
// temporary directory, and intercepted message boxes. The toolkit and the engine systems come up
// once per process, so each test must run in a process of its own (ctest runs them that way);
// a second test in the same process is skipped. A test can run a first run of the program in a
// second process in its own folders (kSharedSandboxVariable), then start the program itself.
#pragma once

#include "engine/base/LogCapture.h"
#include "platform/os/MessageBox.h"
#include "tests/support/Utf8Path.h"
#include "tests/support/WorkshopSandbox.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

class WxWorkshopUploaderFrame;

class ProgramFixture : public ::testing::Test {
public:
    // Set for a test run in a second process that works in the folders of the test that started
    // it (a restart test's first run of the program): that test's sandbox, used and kept.
    static constexpr const char* kSharedSandboxVariable = "TESSEL_PROGRAM_SANDBOX";

protected:
    ProgramFixture();

    // Prepares the environment (before anything of the program runs); then StartProgram.
    void SetUp() override;
    void TearDown() override;

    // The working directory, local client and temporary directory; then StartProgram starts the
    // toolkit and runs the program's start-up. Tests that want a prepared store or data file
    // override SetUp and prepare between the two.
    void PrepareEnvironment();
    void StartProgram();

    // Runs main-loop iterations until the condition holds (true) or the loop ends or a generous
    // limit passes (false). The limit only keeps a broken test from hanging.
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 30);
    // Runs this many engine ticks.
    void RunTicks(int ticks);

    // Runs the local client's admin program with these words; returns its exit status.
    int Admin(const std::vector<std::string>& words, std::string* output = nullptr) {
        return m_workshop.Admin(words, output);
    }

    WxWorkshopUploaderFrame* GetFrame() const;
    // The path of a name in the working directory, in the system's own form as a user of the
    // system gives it; WritePath also writes size times fill there.
    std::string WorkPath(const std::string& name) const { return SystemFormPath(m_workshop.WorkPath(name)); }
    std::string WritePath(const std::string& name, size_t size, char fill = 'x') {
        return SystemFormPath(m_workshop.MakeFile(name, size, fill));
    }

    WorkshopSandbox m_workshop;
    std::optional<MessageBox::Interception> m_messageBoxes;
    bool m_started = false;
};
