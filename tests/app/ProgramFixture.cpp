#include "tests/app/ProgramFixture.h"

#include "app/EngineLifetime.h"
#include "app/MainLoop.h"
#include "platform/steam/admin/SteamAdmin.h"
#include "uploader/WorkshopUploaderTool.h"
#include "uploader/WxWorkshopUploaderFrame.h"
#include "wx/EditorToolRegistry.h"

#include <wx/init.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
bool s_programStartedInThisProcess = false;
// Taken before any test changes the working directory.
const fs::path s_startDirectory = fs::current_path();

fs::path SourceDirectory() {
    const char* configured = std::getenv("TESSEL_SOURCE_DIR");
    return configured ? fs::path(configured) : s_startDirectory;
}
}  // namespace

ProgramFixture::ProgramFixture() = default;

void ProgramFixture::SetUp() {
    PrepareEnvironment();
    StartProgram();
}

void ProgramFixture::PrepareEnvironment() {
    fs::path source = SourceDirectory();
    fs::create_directory_symlink(source / "xrc", m_directory.GetPath() / "xrc");
    fs::create_directory_symlink(source / "def", m_directory.GetPath() / "def");
    fs::create_directories(m_directory.GetPath() / "tmp");
    setenv("TMPDIR", (m_directory.GetPath() / "tmp").c_str(), 1);
    setenv("BRIX_STEAM_DATA_DIR", (m_directory.GetPath() / "steam-data").c_str(), 1);
    unsetenv("SteamAppId");
    unsetenv("BRIX_STEAM_ACCOUNT");
    unsetenv("BRIX_STEAM_FAULTS");
    ASSERT_EQ(Admin({"ensure-default", "--persona", "Builder"}), 0);
    m_messageBoxes.emplace();
}

void ProgramFixture::StartProgram() {
    if (s_programStartedInThisProcess)
        GTEST_SKIP() << "The program starts once per process: run each test in a process of its own.";
    s_programStartedInThisProcess = true;
    static char name[] = "brix-workshop-uploader";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    ASSERT_TRUE(wxEntryStart(argc, argv));
    // A toolkit assertion is a fault of the test or the program, never a modal box.
    wxSetAssertHandler(
        [](const wxString& file, int line, const wxString&, const wxString& condition, const wxString& message) {
            ADD_FAILURE_AT(file.utf8_str(), line)
                << "Toolkit assertion " << condition.utf8_str() << ": " << message.utf8_str();
        });
    StartUp();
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
    while (!condition()) {
        if (g_quitRequested || std::chrono::steady_clock::now() > limit)
            return false;
        RunMainLoopIteration();
    }
    return true;
}

void ProgramFixture::RunTicks(int ticks) {
    for (int ran = 0; ran < ticks && !g_quitRequested;)
        ran += RunMainLoopIteration() ? 1 : 0;
}

int ProgramFixture::Admin(const std::vector<std::string>& words, std::string* output) {
    std::ostringstream out;
    int status = steamlocal::SteamAdmin(out).Run(words);
    if (output)
        *output = out.str();
    return status;
}

WxWorkshopUploaderFrame* ProgramFixture::GetFrame() const {
    for (EditorTool* tool : GetEditorToolRegistry()->GetTools())
        if (auto* uploader = dynamic_cast<WorkshopUploaderTool*>(tool))
            return uploader->GetUploaderFrame();
    return nullptr;
}

std::string ProgramFixture::WritePath(const std::string& name, size_t size, char fill) {
    fs::path path = m_directory.GetPath() / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << std::string(size, fill);
    return path.string();
}
