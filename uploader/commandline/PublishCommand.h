// PublishCommand: "publish" on the command line, through the same ItemPublisher as the window.
//
// Holds the description file's lock for the whole publication, so that runs of one file take
// turns: a second run waits, then reads the file the first one left and updates the item it
// names. Under the lock it removes what writes of the file killed midway left beside it. Checks
// the fields before the platform is contacted, starts the engine's online service, refuses a
// description file made for another game, finds the item to update among the user's own items,
// publishes while showing progress on the error stream, names a new item and writes its id back
// into the description file as soon as the platform has created it, before any upload, and
// remembers the map and preview paths in the uploader's data file as the window does. The outcome
// goes to standard output (one JSON object with --json); messages go to the error stream, exactly
// as the window words them.
#pragma once

#include "engine/events/EventReceiver.h"
#include "platform/os/FileLock.h"
#include "uploader/commandline/CommandLineEngine.h"
#include "uploader/commandline/ProgressLine.h"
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
    PublishCommand(PublishArguments arguments, CommandLineEngine& engine, std::ostream& out, std::ostream& err,
                   bool errIsTerminal);

    // Returns the exit status (CommandLineStatus).
    int Run();

private:
    // Locks the description file (waiting for another run that holds it), removes interrupted
    // writes beside it and reads it; false with `problem` set when it cannot be read.
    bool TakeDescriptionFile(std::string& problem);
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

    // The time-out's message: what the platform was doing, and the item it made, if any.
    std::string DescribeTimeout(const PublishProgress& progress) const;
    // Writes the outcome: its message on the error stream, the JSON object on standard output.
    int Finish(int status, const std::string& message, std::optional<int> platformResult = std::nullopt,
               uint64_t publishedFileId = 0, const std::string& url = {});

    PublishArguments m_arguments;
    FileLock m_lock;  // on the description file, when there is one
    CommandLineEngine& m_engine;
    std::ostream& m_out;
    std::ostream& m_err;
    ProgressLine m_progress;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    bool m_itemsListed = false;
    std::optional<int> m_listResult;
    std::optional<PublishOutcome> m_outcome;
    uint64_t m_createdId = 0;
    bool m_createdIdWritten = false;  // into the description file
};
