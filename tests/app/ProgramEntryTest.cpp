// The program's entry, run as its own executable: what decides between the window and the
// command line, and a window that finds no display to open.
#include "tests/support/ChildProcess.h"
#include "tests/support/ProgramCommand.h"
#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {
struct Outcome {
    int status = -1;
    std::string errors;
};

// Runs the program in a scratch working directory, with no display in its environment (then
// DISPLAY set to `display` when one is given, which only a POSIX system has) and message boxes
// written to standard error. Returns its exit status and what it wrote.
Outcome RunUploader(const std::vector<std::string>& arguments, const std::string& display = "") {
    ScratchDirectory directory{ScratchDirectory::Enter::Yes};
    std::vector<std::string> command = display.empty()
                                           ? ProgramCommand(TESSEL_UPLOADER_PATH)
                                           : std::vector<std::string>{"/usr/bin/env", "-u", "WAYLAND_DISPLAY",
                                                                      "DISPLAY=" + display, TESSEL_UPLOADER_PATH};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // A Steam client that is not set up: a window that does start ends at once with its box.
    const ChildProcess::Variables variables = {
        {"TESSEL_UNATTENDED", "1"}, {"BRIX_STEAM_DATA_DIR", directory.Path("no-client")}, {"SteamAppId", "480"}};
    ChildProcess child(command, variables, [] {}, {ChildProcess::ErrorOutput::To::Output, {}});
    Outcome outcome;
    outcome.status = child.Wait();
    outcome.errors = child.GetOutput();
    return outcome;
}

// An X display name that no server answers: its socket is not there.
std::string MissingDisplay() {
    int number = 9000;
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)) ||
           std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock"))
        ++number;
    return ":" + std::to_string(number);
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}
}  // namespace

// A word that is no command never opens the window (which, without a display, used to crash).
TEST(ProgramEntryTest, AMistypedCommandGetsTheUsageAndStatusTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"publsh", "item.vdf"},
        {"item.vdf"},
        {"List"},  // commands are lower case
        {""},
    };
    for (const std::vector<std::string>& arguments : cases) {
        const Outcome outcome = RunUploader(arguments);
        EXPECT_EQ(outcome.status, 2) << arguments[0] << "\n" << outcome.errors;
        EXPECT_TRUE(Contains(outcome.errors, "unknown command \"" + arguments[0] + "\"")) << outcome.errors;
        EXPECT_TRUE(Contains(outcome.errors, "usage: brix-workshop-uploader")) << outcome.errors;
    }
}

// Neither needs a display, the toolkit or a Steam client (none is set up here).
TEST(ProgramEntryTest, VersionAndHelpAnswerWithoutADisplay) {
    const Outcome version = RunUploader({"--version"});
    EXPECT_EQ(version.status, 0) << version.errors;
    EXPECT_EQ(version.errors, "brix-workshop-uploader " TESSEL_VERSION "\n");

    const Outcome help = RunUploader({"--help"});
    EXPECT_EQ(help.status, 0) << help.errors;
    for (const char* part :
         {"usage: brix-workshop-uploader [window options]", "--display NAME", "brix-workshop-uploader list ...",
          "brix-workshop-uploader publish ...", "brix-workshop-uploader --version"}) {
        EXPECT_TRUE(Contains(help.errors, part)) << part << "\n" << help.errors;
    }
}

TEST(ProgramEntryTest, WithoutADisplayTheWindowSaysSoAndEndsWithStatusOne) {
    const std::string missing = MissingDisplay();
    const std::string hint = " Without a display, publish with a command (brix-workshop-uploader help).\n";
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string display;
        std::string message;
    };
    const Case cases[] = {
        {"no DISPLAY", {}, "", "[Error] The uploader window needs a display, and DISPLAY is not set." + hint},
        {"DISPLAY names no server",
         {},
         missing,
         "[Error] The uploader window could not open the display \"" + missing + "\"." + hint},
        // The toolkit's own option reaches the toolkit and names the display it tried.
        {"--display names no server",
         {"--display", missing},
         "",
         "[Error] The uploader window could not open the display \"" + missing + "\"." + hint},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunUploader(c.arguments, c.display);
        EXPECT_EQ(outcome.status, 1) << c.name << "\n" << outcome.errors;
        EXPECT_TRUE(Contains(outcome.errors, c.message)) << c.name << "\n" << outcome.errors;
    }
}

// Options for the window's toolkit are no command: with "--display" naming a working display the
// window starts (and then, with no Steam client set up, ends with the Steam box).
TEST(ProgramEntryTest, ToolkitOptionsStillReachTheWindow) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
        GTEST_SKIP() << "needs an X display (run under scripts/with-display.sh)";
    const Outcome outcome = RunUploader({"--display", display});
    EXPECT_EQ(outcome.status, 1) << outcome.errors;
    EXPECT_TRUE(Contains(outcome.errors, "[Error] Could not initialize steam.")) << outcome.errors;
    EXPECT_FALSE(Contains(outcome.errors, "usage:")) << outcome.errors;
}
