// CommandLineMode: the program run as a command ("brix-workshop-uploader publish ..."), without
// the toolkit and without a display.
#pragma once

// Runs the command in argv[1..] and returns the exit status. The engine's log is written to
// standard error here, so that standard output carries only the command's results.
int RunCommandLineMode(int argc, char** argv);
