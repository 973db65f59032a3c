#include "uploader/commandline/UploaderCommandLine.h"

#include "uploader/commandline/ListCommand.h"
#include "uploader/commandline/PublishArguments.h"
#include "uploader/commandline/PublishCommand.h"

#include <ostream>
#include <utility>

namespace {
const char* const kUsage =
    "usage: brix-workshop-uploader                  open the uploader window\n"
    "       brix-workshop-uploader list ...         list your Workshop items for this game\n"
    "       brix-workshop-uploader publish ...      publish a new item or a new version\n"
    "       brix-workshop-uploader <command> --help\n"
    "\n"
    "The game's app id comes from SteamAppId or steam_appid.txt in the working directory.\n";

int RunPublish(const std::vector<std::string>& words, CommandLineEngine& engine, std::ostream& out, std::ostream& err,
               bool errIsTerminal) {
    PublishArguments arguments;
    std::string problem;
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
    const bool isOption = !firstArgument.empty() && firstArgument[0] == '-';
    return !isOption || firstArgument == "--help" || firstArgument == "-h";
}

int RunUploaderCommandLine(const std::vector<std::string>& words, CommandLineEngine& engine, std::ostream& out,
                           std::ostream& err, bool errIsTerminal) {
    const std::string command = words.empty() ? "help" : words[0];
    const std::vector<std::string> rest(words.begin() + (words.empty() ? 0 : 1), words.end());
    if (command == "list")
        return ListCommand(engine, out, err).Run(rest);
    if (command == "publish")
        return RunPublish(rest, engine, out, err, errIsTerminal);
    if (command == "help" || command == "--help" || command == "-h") {
        out << kUsage;
        return kStatusDone;
    }
    err << "unknown command \"" << command << "\"\n\n" << kUsage;
    return kStatusBadInput;
}
