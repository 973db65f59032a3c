// ListCommand: "list" on the command line: the signed-in user's items for the game, all pages.
//
// One line per item on standard output, in the platform's title order, separated by tabs:
// published file id, visibility (public, friends, private, unlisted), last update (UTC,
// ISO 8601), title.
#pragma once

#include "engine/events/EventReceiver.h"
#include "uploader/commandline/CommandLineEngine.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

class ListCommand : public EventReceiver {
public:
    ListCommand(CommandLineEngine& engine, std::ostream& out, std::ostream& err)
        : m_engine(engine), m_out(out), m_err(err) {}

    // Reads the words after "list"; returns the exit status (CommandLineStatus).
    int Run(const std::vector<std::string>& words);

private:
    void OnListed() { m_listed = true; }
    void OnFailed(int result) { m_failure = result; }

    CommandLineEngine& m_engine;
    std::ostream& m_out;
    std::ostream& m_err;
    bool m_listed = false;
    std::optional<int> m_failure;
};

extern const char* const kListUsage;
