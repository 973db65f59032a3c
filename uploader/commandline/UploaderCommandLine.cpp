/*
 * Dispatches the command-line words: the first word picks list, publish, help or --version, and
 * the rest go to that command. Publish arguments are parsed here, and the publish usage is printed
 * on a parse problem or for --help before any PublishCommand is built.
 */
#include "uploader/commandline/UploaderCommandLine.h"

#include "uploader/commandline/ListCommand.h"
#include "uploader/commandline/PublishArguments.h"
#include "uploader/commandline/PublishCommand.h"

#include <ostream>
#include <utility>

namespace {
const char* const kUsage =
    "usage: brix-workshop-uploader [window options] open the uploader window\n"
    "       brix-workshop-uploader list ...         list your Workshop items for this game\n"
    "       brix-workshop-uploader publish ...      publish a new item or a new version\n"
    "       brix-workshop-uploader <command> --help\n"
    "       brix-workshop-uploader --version\n"
    "\n"
    "Window options are the toolkit's own; on Linux, GTK's: --display NAME opens the window on that\n"
    "X display, --class and --name set the window's class and name for the window manager.\n"
    "Commands run without a display.\n"
    "\n"
    "The game's app id is 480 unless SteamAppId or steam_appid.txt in the working directory gives\n"
    "another.\n";

int RunPublish(const std::vector<std::string>& words, CommandLineEngine& engine, std::ostream& out, std::ostream& err,
               bool errIsTerminal) {
    PublishArguments arguments;
    std::string problem;
    // A parse problem prints the problem, a blank line and the publish usage on the error stream,
    // and exits with kStatusBadInput.
    if (!arguments.Parse(words, problem)) {
        err << problem << "\n\n" << kPublishUsage;
        return kStatusBadInput;
    }
    if (arguments.help) {
        out << kPublishUsage;
        return kStatusDone;
    }
    return PublishCommand(std::move(arguments), engine, out, err, errIsTerminal).Run();
}
}  // namespace

bool IsUploaderCommand(const std::string& firstArgument) {
    // An empty argument is not an option, so it also selects the command line. Example: "list" and
    // "" give true; "--display" and "-x" give false.
    const bool isOption = !firstArgument.empty() && firstArgument[0] == '-';
    return !isOption || firstArgument == "--help" || firstArgument == "-h" || firstArgument == "--version";
}

int RunUploaderCommandLine(const std::vector<std::string>& words, CommandLineEngine& engine, std::ostream& out,
                           std::ostream& err, bool errIsTerminal) {
    // No words at all print the usage, as "help" does.
    const std::string command = words.empty() ? "help" : words[0];
    // Skips the command word; with no words, rest is empty.
    const std::vector<std::string> rest(words.begin() + (words.empty() ? 0 : 1), words.end());
    if (command == "list")
        return ListCommand(engine, out, err).Run(rest);
    if (command == "publish")
        return RunPublish(rest, engine, out, err, errIsTerminal);
    if (command == "help" || command == "--help" || command == "-h") {
        out << kUsage;
        return kStatusDone;
    }
    if (command == "--version") {
        out << "brix-workshop-uploader " TESSEL_VERSION "\n";
        return kStatusDone;
    }
    // Any other word, a mistyped command among them, prints the usage and fails with bad input.
    err << "unknown command \"" << command << "\"\n\n" << kUsage;
    return kStatusBadInput;
}
