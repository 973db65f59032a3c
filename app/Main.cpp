// The program's entry point: starts the toolkit, then runs the engine's main loop; or, when the
// first argument is a command ("list", "publish", "help", or a mistyped one, which gets the
// usage), runs that command without the toolkit. When the toolkit cannot start (on Linux: no
// display) the program says so and ends with status 1.
//
// The only place with code of its own per system. On Windows the program is a window program (no
// console window opens with it); a command started from a console prints to that console, and to
// whatever file or pipe its output was sent. Its words come from the system as UTF-16 and are
// handed on as UTF-8, like all of the program's text.
#include "app/MainLoop.h"

#include "app/CommandLineMode.h"
#include "app/QuitSignals.h"
#include "engine/base/Log.h"
#include "engine/globals/EngineGlobals.h"
#include "platform/os/ProgramArguments.h"
#include "uploader/commandline/UploaderCommandLine.h"
#include "uploader/publishing/UploaderDataFile.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <wx/debug.h>
#include <wx/init.h>
#include <wx/string.h>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <cstdio>
#else
#include <gdk/gdk.h>
#endif

// After the toolkit's headers: on Windows they include windows.h with the toolkit's own settings
// (Unicode), which this header's own include of it would otherwise fix first.
#include "platform/os/MessageBox.h"

namespace {
#ifdef _WIN32
// A window program starts without standard streams unless whoever started it gave it some (a
// file, a pipe). Those it lacks are taken from the console it was started from, if any, so that a
// command typed in a console prints there; the console then takes UTF-8, as the program writes.
// The console's code page before the program set UTF-8, put back when the program ends.
UINT g_consoleCodePage = 0;

bool IsMissing(DWORD stream) {
    const HANDLE handle = GetStdHandle(stream);
    return handle == nullptr || handle == INVALID_HANDLE_VALUE;
}

// The streams pass the program's bytes as they are: lines end in "\n", as on every system, so a
// script reads the same output (and the same JSON) wherever it runs.
void WriteStreamsByteForByte() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

void ConnectStandardStreams() {
    const bool missingOutput = IsMissing(STD_OUTPUT_HANDLE);
    const bool missingError = IsMissing(STD_ERROR_HANDLE);
    if (!missingOutput && !missingError) {
        WriteStreamsByteForByte();
        return;
    }
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (missingOutput)
        std::freopen("CONOUT$", "w", stdout);
    if (missingError)
        std::freopen("CONOUT$", "w", stderr);
    WriteStreamsByteForByte();
    g_consoleCodePage = GetConsoleOutputCP();
    SetConsoleOutputCP(CP_UTF8);
    std::atexit([] { SetConsoleOutputCP(g_consoleCodePage); });
}

// Starts the toolkit with the program's instance and the way the starter asked the window to show.
bool StartToolkit(int&, char**) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    GetStartupInfoW(&startup);
    g_showCommand = (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : SW_SHOWDEFAULT;
    return wxEntryStart(GetModuleHandleW(nullptr), nullptr, nullptr, g_showCommand);
}

int ReportToolkitStartFailure() {
    MessageBox::Show("The uploader window could not start.", "Error");
    return EXIT_FAILURE;
}
#else
void ConnectStandardStreams() {}

bool StartToolkit(int& argc, char** argv) {
    // The tool draws nothing with OpenGL; without this GTK probes GL when it opens the display,
    // which doubles the start-up time and memory under a software renderer.
    setenv("GDK_GL", "disable", 0);
    // Creates the toolkit application object through the factory the toolkit shell registers, and
    // opens the display.
    return wxEntryStart(argc, argv);
}

// No box can show without a display, so this one goes to standard error.
int ReportToolkitStartFailure() {
    const char* name = gdk_get_display_arg_name();  // "--display", when given
    if (name == nullptr)
        name = std::getenv("DISPLAY");
    const std::string what = name != nullptr && *name != '\0'
                                 ? "The uploader window could not open the display \"" + std::string(name) + "\"."
                                 : "The uploader window needs a display, and DISPLAY is not set.";
    MessageBox::Show(what + " Without a display, publish with a command (brix-workshop-uploader help).", "Error");
    return EXIT_FAILURE;
}
#endif

// The words after the program name as one command-line text, each quoted when it holds
// characters the command-line reader treats specially, so that it splits back into the same words.
std::string JoinArguments(int argc, char** argv) {
    std::string text;
    for (int i = 1; i < argc; ++i) {
        std::string word = argv[i];
        if (!text.empty())
            text += ' ';
        if (!word.empty() && word.find_first_of(" \n\r\t\"\\/") == std::string::npos) {
            text += word;
            continue;
        }
        text += '"';
        for (char c : word) {
            if (c == '"' || c == '\\')
                text += '\\';
            text += c;
        }
        text += '"';
    }
    return text;
}
// The toolkit's own assertions take the engine's assertion path: logged, never a modal box.
void ReportToolkitAssertion(const wxString& file, int line, const wxString&, const wxString& condition,
                            const wxString& message) {
    std::string text = std::string(condition.utf8_str()) + ": " + std::string(message.utf8_str());
    ReportAssertion(text.c_str(), file.utf8_str(), line);
}
}  // namespace

int main(int argc, char** argv) {
    ConnectStandardStreams();
    // The program's name, then its words in UTF-8 (on Windows argv holds them in the ANSI code page).
    std::vector<std::string> arguments{argc > 0 ? argv[0] : ""};
    const std::vector<std::string> given = ProgramArguments::Get(argc, argv);
    arguments.insert(arguments.end(), given.begin(), given.end());
    std::vector<char*> words;
    words.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        words.push_back(argument.data());
    words.push_back(nullptr);
    int count = static_cast<int>(arguments.size());
    // The window and the command line keep one data file, chosen from where the program started.
    UploaderDataFile::Use(UploaderDataFile::Locate());
    // Before anything of the toolkit runs: a command needs no display.
    if (count > 1 && IsUploaderCommand(words[1]))
        return RunCommandLineMode(count, words.data());
    if (!StartToolkit(count, words.data()))
        return ReportToolkitStartFailure();
    wxSetAssertHandler(ReportToolkitAssertion);
    InstallQuitSignals();
    RunMainLoop(JoinArguments(count, words.data()));
    return 0;
}
