// The program's entry point: starts the toolkit, then runs the engine's main loop; or, when the
// first argument is a command ("list", "publish", "help", or a mistyped one, which gets the
// usage), runs that command without the toolkit. Without a display the window cannot start: the
// program says so and ends with status 1.
#include "app/MainLoop.h"

#include "app/CommandLineMode.h"
#include "app/QuitSignals.h"
#include "engine/base/Log.h"
#include "platform/os/MessageBox.h"
#include "uploader/commandline/UploaderCommandLine.h"

#include <cstdlib>

#include <wx/debug.h>
#include <wx/init.h>
#include <wx/string.h>

#include <gdk/gdk.h>

namespace {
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
// No box can show without a display, so this one goes to standard error.
int ReportNoDisplay() {
    const char* name = gdk_get_display_arg_name();  // "--display", when given
    if (name == nullptr)
        name = std::getenv("DISPLAY");
    const std::string what = name != nullptr && *name != '\0'
                                 ? "The uploader window could not open the display \"" + std::string(name) + "\"."
                                 : "The uploader window needs a display, and DISPLAY is not set.";
    MessageBox::Show(what + " Without a display, publish with a command (brix-workshop-uploader help).", "Error");
    return EXIT_FAILURE;
}
}  // namespace

int main(int argc, char** argv) {
    // Before anything of the toolkit runs: a command needs no display.
    if (argc > 1 && IsUploaderCommand(argv[1]))
        return RunCommandLineMode(argc, argv);
    // The tool draws nothing with OpenGL; without this GTK probes GL when it opens the display,
    // which doubles the start-up time and memory under a software renderer.
    setenv("GDK_GL", "disable", 0);
    // Creates the toolkit application object through the factory the toolkit shell registers, and
    // opens the display.
    if (!wxEntryStart(argc, argv))
        return ReportNoDisplay();
    wxSetAssertHandler(ReportToolkitAssertion);
    InstallQuitSignals();
    RunMainLoop(JoinArguments(argc, argv));
    return 0;
}
