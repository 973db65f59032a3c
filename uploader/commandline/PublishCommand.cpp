/*
 * Runs one publication from start to exit status. Run goes through fixed steps, and each can end
 * the run through Finish: take and read the description file under its lock, print its warnings,
 * check the fields, start the online service, compare app ids, find the item when updating, then
 * drive ItemPublisher by ticking the engine until an outcome arrives or time runs out. The
 * callbacks only record state (m_itemsListed, m_listResult, m_createdId, m_outcome), and the tick
 * loops test that state. Conclude and DescribeTimeout turn the state into a status and a message,
 * and every return of Run goes through Finish.
 */
#include "uploader/commandline/PublishCommand.h"

#include "engine/base/Format.h"
#include "engine/steam/FormatSteamError.h"
#include "engine/steam/OnlineServiceSteam.h"
#include "engine/steam/SteamResultText.h"
#include "engine/steam/SteamWorkshop.h"
#include "engine/steam/SteamWorkshopItem.h"
#include "platform/os/FileWriter.h"
#include "uploader/commandline/JsonText.h"
#include "uploader/commandline/WorkshopItemFile.h"
#include "uploader/publishing/ItemPublisher.h"
#include "uploader/publishing/UploaderData.h"

#include <ostream>
#include <utility>

// m_progress writes to the error stream and redraws in place only when errIsTerminal is set.
// m_start is set at construction, so the time-out also counts the time spent waiting for the lock.
PublishCommand::PublishCommand(PublishArguments arguments, CommandLineEngine& engine, std::ostream& out,
                               std::ostream& err, bool errIsTerminal)
    : m_arguments(std::move(arguments)), m_engine(engine), m_out(out), m_err(err), m_progress(err, errIsTerminal) {}

int PublishCommand::Run() {
    // The file is read only here, after Parse, because its lock must be held first.
    if (!m_arguments.descriptionFile.empty()) {
        std::string problem;
        if (!TakeDescriptionFile(problem))
            return Finish(kStatusBadInput, problem);
    }
    for (const std::string& warning : m_arguments.warnings)
        m_err << "Warning: " << warning << "\n";
    // An id of 0 means a new item: no --item was given, or the description file has no
    // "publishedfileid" or has 0. CheckItemFields judges the fields for that case.
    const bool createsItem = m_arguments.publishedFileId == 0;
    // The fields are checked before the engine is started, so bad input never contacts the
    // platform.
    if (auto problem = CheckItemFields(m_arguments.fields, createsItem))
        return Finish(kStatusBadInput, problem->message);
    std::string why;
    SteamWorkshop* workshop = m_engine.Start(why);
    if (!workshop)
        return Finish(kStatusPlatformUnreachable, OnlineServiceSteam::GetInitFailureText(why));
    // Only a description file sets appId, and a mismatch stops the run before any item is read or
    // created.
    if (m_arguments.appId && *m_arguments.appId != workshop->GetAppId())
        return Finish(kStatusBadInput,
                      Format("%s: \"appid\" is %u, but this game's app id is %u (the built-in %u unless "
                             "SteamAppId or steam_appid.txt gives another); nothing was published.",
                             m_arguments.descriptionFile, *m_arguments.appId, workshop->GetAppId(),
                             OnlineServiceSteam::kGameAppId));
    std::shared_ptr<SteamWorkshopItem> item;
    int status = kStatusDone;
    // The assignment sits inside the condition. When creating, item stays null; when updating, a
    // null result means FindItemToUpdate has already written the outcome and set status.
    if (!createsItem && !(item = FindItemToUpdate(*workshop, status)))
        return status;
    ItemPublisher publisher(*workshop);
    // Both signals are connected before Publish starts the work, so no creation or finish is
    // reported unseen.
    publisher.m_itemCreated.Connect(this, MakeDelegate<&PublishCommand::OnItemCreated>(this));
    publisher.m_finished.Connect(this, MakeDelegate<&PublishCommand::OnFinished>(this));
    publisher.Publish(m_arguments.fields, item);
    bool finished = TickUntil(
        m_engine,
        [&] {
            publisher.Update();
            // Progress is not drawn once an outcome has arrived, and the loop stops on that same
            // tick.
            if (!m_outcome)
                m_progress.Show(publisher.GetProgress());
            return m_outcome.has_value();
        },
        TimeLeft());
    // Ends a redrawn progress line so that the message Finish writes starts on a line of its own.
    m_progress.Finish();
    if (!finished) {
        // The message is made before Cancel, from the progress the publication had reached when
        // time ran out.
        const std::string message = DescribeTimeout(publisher.GetProgress());
        publisher.Cancel();
        // m_createdId is passed on so that the JSON object names an item created before the
        // time-out; it is 0 when none was created.
        return Finish(kStatusPlatformFailed, message, std::nullopt, m_createdId);
    }
    return Conclude(*workshop);
}

bool PublishCommand::TakeDescriptionFile(std::string& problem) {
    const std::string& path = m_arguments.descriptionFile;
    // The first try does not wait, which shows whether another run holds the lock, so the waiting
    // message is printed only then.
    m_lock = FileLock::Acquire(path, LockWait::NotAtAll);
    if (m_lock.IsBusy()) {
        m_err << "Waiting for another publish of " << path << " to finish..." << std::endl;
        m_lock = FileLock::Acquire(path, LockWait::UntilFree);
    }
    // Not holding the lock even after waiting is reported as the file not existing.
    if (!m_lock.IsHeld()) {
        problem = path + ": no such item description file";
        return false;
    }
    if (!m_arguments.ReadDescriptionFile(problem))
        return false;
    // Every writer of the file holds its lock, so a new file beside it now is a killed writer's.
    FileWriter::RemoveInterruptedWrites(path);
    return true;
}

std::shared_ptr<SteamWorkshopItem> PublishCommand::FindItemToUpdate(SteamWorkshop& workshop, int& status) {
    // The list arrives through these signals, and the loop below ends on either a listing or a
    // failure result.
    workshop.m_authoredItemsChanged.Connect(this, MakeDelegate<&PublishCommand::OnAuthoredItemsChanged>(this));
    workshop.m_authoredItemsFailed.Connect(this, MakeDelegate<&PublishCommand::OnAuthoredItemsFailed>(this));
    // TimeLeft subtracts what the lock wait and startup already used, so the whole run shares one
    // budget.
    if (!TickUntil(
            m_engine, [this] { return m_itemsListed || m_listResult; }, TimeLeft())) {
        status = Finish(kStatusPlatformFailed, Format("No answer from Steam within %g seconds (reading your items).",
                                                      *m_arguments.timeoutSeconds));
        return nullptr;
    }
    if (m_listResult) {
        status = Finish(kStatusPlatformFailed, FormatSteamError("Failed to read your workshop items.", *m_listResult),
                        *m_listResult);
        return nullptr;
    }
    const uint64_t id = m_arguments.publishedFileId;
    // Only items marked valid are compared. An id that is not among the user's properly read items
    // for this game ends with kStatusBadInput.
    for (const auto& item : workshop.m_authoredItems)
        if (item->m_valid && item->m_details.m_nPublishedFileId == id)
            return item;
    status = Finish(kStatusBadInput, Format("Workshop item %u is not one of your items for this game.", id));
    return nullptr;
}

void PublishCommand::OnItemCreated(SteamWorkshopItem& item) {
    // The id is recorded before anything else can fail, so a later time-out or failure message can
    // still name the new item.
    m_createdId = item.m_details.m_nPublishedFileId;
    m_progress.Say(Format("Created Workshop item %u.", m_createdId));
    const std::string& path = m_arguments.descriptionFile;
    // Items given by field options have no file to write the id into.
    if (path.empty())
        return;
    std::string problem;
    // A failed write does not stop the publication; only the warning asks the user to add the id
    // by hand.
    if (!WorkshopItemFile::WritePublishedFileId(path, m_createdId, problem)) {
        m_progress.Say(
            Format("Warning: %s; the new item's id is %u: write \"publishedfileid\" \"%u\" into the file by "
                   "hand, or the next run creates another item.",
                   problem, m_createdId, m_createdId));
        return;
    }
    // This flag lets DescribeTimeout say that publishing the file again updates the item.
    m_createdIdWritten = true;
    // The write put a new file in the path's place, which the lock on the old one does not cover:
    // it is locked at once, before a run that starts now could take it and update the item while
    // this one still uploads.
    FileLock renewed = FileLock::Acquire(path, LockWait::NotAtAll);
    // When the new file cannot be locked without waiting, the run keeps its lock on the old file.
    if (renewed.IsHeld())
        m_lock = std::move(renewed);
}

int PublishCommand::Conclude(SteamWorkshop& workshop) {
    const PublishOutcome& outcome = *m_outcome;
    // An outcome without an item, such as a failure after creation, falls back to the id
    // OnItemCreated recorded. With neither, the id is 0 and the URL is empty.
    uint64_t id = outcome.item ? outcome.item->m_details.m_nPublishedFileId : m_createdId;
    std::string url = id != 0 ? workshop.GetItemPageUrl(id) : std::string();
    switch (outcome.result) {
        case PublishResult::Published:
            RememberPaths(id);
            // Success prints no message, but platformResult still goes into the JSON object.
            return Finish(kStatusDone, {}, outcome.platformResult, id, url);
        case PublishResult::PlatformFailed:
            // A platform result of 0 is written as null in the JSON object.
            return Finish(kStatusPlatformFailed, outcome.message,
                          outcome.platformResult != 0 ? std::optional<int>(outcome.platformResult) : std::nullopt, id,
                          url);
        // Every other PublishResult counts as bad input.
        default:
            return Finish(kStatusBadInput, outcome.message, std::nullopt, id, url);
    }
}

// As the window remembers them: absolute, so the window finds them from its own directory.
void PublishCommand::RememberPaths(uint64_t publishedFileId) const {
    const ItemFields& fields = m_arguments.fields;
    // A run that gives only a content folder, a title or a note leaves the remembered paths alone.
    if (!fields.mapFilePath && !fields.previewFilePath)
        return;
    ItemPathsMap paths;
    LoadUploaderData(paths);
    // Starts from the stored entry of this id, or an empty one if there is none, so a path not
    // given here keeps its remembered value. Only this one entry is handed to UpdateUploaderData.
    ItemPathsMap changed{{publishedFileId, paths[publishedFileId]}};
    ItemPaths& entry = changed[publishedFileId];
    if (fields.mapFilePath)
        entry.mapFilePath = RememberedPath(*fields.mapFilePath);
    if (fields.previewFilePath)
        entry.previewImageFilePath = RememberedPath(*fields.previewFilePath);
    std::string problem;
    // Failing to remember the paths only warns: the item is already published and the status stays
    // as it is.
    if (!UpdateUploaderData(changed, problem))
        m_err << "Warning: the paths were not remembered: " << problem << "\n";
}

std::string PublishCommand::DescribeTimeout(const PublishProgress& progress) const {
    std::string message =
        Format("No answer from Steam within %g seconds (%s).", *m_arguments.timeoutSeconds, progress.text);
    // The cases are checked in order: an id written into the file, then an id only known to this
    // run, then a creation that may still complete unseen.
    if (m_createdIdWritten)
        return message + Format(" Workshop item %u was created; %s names it, so publishing the file again updates it.",
                                m_createdId, m_arguments.descriptionFile);
    if (m_createdId != 0)
        return message + Format(" Workshop item %u was created; publish to it with --item %u to finish it.",
                                m_createdId, m_createdId);
    if (progress.stage == PublishStage::Creating)
        return message + " Steam may still create the item: \"brix-workshop-uploader list\" shows your items.";
    return message;
}

std::optional<double> PublishCommand::TimeLeft() const {
    if (!m_arguments.timeoutSeconds)
        return std::nullopt;
    // The time is measured from m_start, and the result goes negative once the budget is spent.
    // Example: --timeout 60 after 12.5 seconds gives 47.5.
    double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    return *m_arguments.timeoutSeconds - spent;
}

int PublishCommand::Finish(int status, const std::string& message, std::optional<int> platformResult,
                           uint64_t publishedFileId, const std::string& url) {
    if (!message.empty())
        m_err << message << "\n";
    if (m_arguments.json) {
        // publishedFileId is written as a JSON string, so a reader that holds numbers as doubles
        // keeps all 64 bits. result and resultText are null when there is no platform result.
        m_out << "{\"published\": " << (status == kStatusDone ? "true" : "false") << ", \"exitStatus\": " << status
              << ", \"publishedFileId\": \"" << publishedFileId
              << "\", \"result\": " << (platformResult ? std::to_string(*platformResult) : "null")
              << ", \"resultText\": " << (platformResult ? JsonQuote(SteamResultText(*platformResult)) : "null")
              << ", \"message\": " << JsonQuote(message) << ", \"url\": " << JsonQuote(url) << "}\n";
    } else if (status == kStatusDone) {
        // Without --json, standard output gets a line only on success: the id and the page URL,
        // separated by a space.
        m_out << publishedFileId << " " << url << "\n";
    }
    return status;
}
