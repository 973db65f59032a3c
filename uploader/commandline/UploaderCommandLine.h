// UploaderCommandLine: the uploader without a window, for scripts and build pipelines.
//
//   brix-workshop-uploader list [--timeout SECONDS]
//   brix-workshop-uploader publish <item.vdf> | [field options]    (see PublishArguments)
//   brix-workshop-uploader help | --help
//   brix-workshop-uploader --version     "brix-workshop-uploader <version>"
//
// Runs without a display and never touches the toolkit; the engine is reached through the
// CommandLineEngine the program's entry hands in. Results go to `out`, messages and progress to
// `err`. The exit status is a CommandLineStatus.
#pragma once

#include "uploader/commandline/CommandLineEngine.h"

#include <iosfwd>
#include <string>
#include <vector>

// True when the program's first argument asks for the command line instead of the window: any
// word that is not an option (a mistyped command gets the usage, never the window), the help
// options and --version. Other options ("--display :1", "--name x") belong to the window's toolkit.
bool IsUploaderCommand(const std::string& firstArgument);

// words: the arguments after the program name.
int RunUploaderCommandLine(const std::vector<std::string>& words, CommandLineEngine& engine, std::ostream& out,
                           std::ostream& err, bool errIsTerminal);
