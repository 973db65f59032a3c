// PublishCommand: "publish" on the command line, through the same ItemPublisher as the window.
//
// Checks the fields before the platform is contacted, starts the engine's online service,
// refuses a description file made for another game, finds the item to update among the user's
// own items, publishes while showing progress on the error stream, writes a new item's id back
// into the description file as soon as the item exists, and remembers the map and preview paths
// in the uploader's data file as the window does. The outcome goes to standard output (one JSON
// object with --json); messages go to the error stream, exactly as the window words them.
#pragma once

#include "engine/events/EventReceiver.h"
#include "uploader/commandline/CommandLineEngine.h"
#include "uploader/commandline/PublishArguments.h"
#include "uploader/publishing/PublishOutcome.h"

#include <chrono>
#include <iosfwd>
#include <optional>
#include <string>

class SteamWorkshop;
class SteamWorkshopItem;

class PublishCommand : public EventReceiver {
public:
    PublishCommand(const PublishArguments& arguments, CommandLineEngine& engine, std::ostream& out, std::ostream& err,
                   bool errIsTerminal);

    // Returns the exit status (CommandLineStatus).
    int Run();

private:
    // The item of the arguments' id among the user's items; null, with the outcome written and
    // status set, when the list cannot be read or the item is not there.
    std::shared_ptr<SteamWorkshopItem> FindItemToUpdate(SteamWorkshop& workshop, int& status);
    void OnAuthoredItemsChanged() { m_itemsListed = true; }
    void OnAuthoredItemsFailed(int result) { m_listResult = result; }
    void OnItemCreated(SteamWorkshopItem& item);
    void OnFinished(const PublishOutcome& outcome) { m_outcome = outcome; }
    int Conclude(SteamWorkshop& workshop);
    void RememberPaths(uint64_t publishedFileId) const;
    // The time left of --timeout; nothing without one.
    std::optional<double> TimeLeft() const;

    // Writes the outcome: its message on the error stream, the JSON object on standard output.
    int Finish(int status, const std::string& message, std::optional<int> platformResult = std::nullopt,
               uint64_t publishedFileId = 0, const std::string& url = {});

    const PublishArguments& m_arguments;
    CommandLineEngine& m_engine;
    std::ostream& m_out;
    std::ostream& m_err;
    bool m_errIsTerminal;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    bool m_itemsListed = false;
    std::optional<int> m_listResult;
    std::optional<PublishOutcome> m_outcome;
    uint64_t m_createdId = 0;
};
