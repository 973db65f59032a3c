// CommandArgs: the arguments of one command invocation, in order.
//
// A vector of words; the command word itself is not among them (except when an unknown word
// falls back to the set command, which receives it as its first argument). Quoted words arrive
// without their quotes and with their escapes resolved.
#pragma once

#include <string>
#include <vector>

class CommandArgs : public std::vector<std::string> {
public:
    using std::vector<std::string>::vector;

    // Replaces the arguments with the words of text: blanks separate, double quotes group.
    // A text ending in a blank ends with an empty word, as a command line does.
    void SetFromString(const std::string& text);
};
