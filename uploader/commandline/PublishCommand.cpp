#include "uploader/commandline/PublishCommand.h"

#include "engine/base/Format.h"
#include "engine/steam/FormatSteamError.h"
#include "engine/steam/OnlineServiceSteam.h"
#include "engine/steam/SteamResultText.h"
#include "engine/steam/SteamWorkshop.h"
#include "engine/steam/SteamWorkshopItem.h"
#include "uploader/commandline/JsonText.h"
#include "uploader/commandline/ProgressLine.h"
#include "uploader/commandline/WorkshopItemFile.h"
#include "uploader/publishing/ItemPublisher.h"
#include "uploader/publishing/UploaderData.h"

#include <ostream>

PublishCommand::PublishCommand(const PublishArguments& arguments, CommandLineEngine& engine, std::ostream& out,
                               std::ostream& err, bool errIsTerminal)
    : m_arguments(arguments), m_engine(engine), m_out(out), m_err(err), m_errIsTerminal(errIsTerminal) {}

int PublishCommand::Run() {
    for (const std::string& warning : m_arguments.warnings)
        m_err << "Warning: " << warning << "\n";
    const bool createsItem = m_arguments.publishedFileId == 0;
    if (auto problem = CheckItemFields(m_arguments.fields, createsItem))
        return Finish(kStatusBadInput, problem->message);
    std::string why;
    SteamWorkshop* workshop = m_engine.Start(why);
    if (!workshop)
        return Finish(kStatusPlatformUnreachable, OnlineServiceSteam::GetInitFailureText(why));
    if (m_arguments.appId && *m_arguments.appId != workshop->GetAppId())
        return Finish(kStatusBadInput, Format("%s: \"appid\" is %u, but this game's app id is %u (from SteamAppId or "
                                              "steam_appid.txt); nothing was published.",
                                              m_arguments.descriptionFile, *m_arguments.appId, workshop->GetAppId()));
    std::shared_ptr<SteamWorkshopItem> item;
    int status = kStatusDone;
    if (!createsItem && !(item = FindItemToUpdate(*workshop, status)))
        return status;
    ItemPublisher publisher(*workshop);
    publisher.m_itemCreated.Connect(this, MakeDelegate<&PublishCommand::OnItemCreated>(this));
    publisher.m_finished.Connect(this, MakeDelegate<&PublishCommand::OnFinished>(this));
    publisher.Publish(m_arguments.fields, item);
    ProgressLine progress(m_err, m_errIsTerminal);
    bool finished = TickUntil(
        m_engine,
        [&] {
            publisher.Update();
            if (!m_outcome)
                progress.Show(publisher.GetProgress());
            return m_outcome.has_value();
        },
        TimeLeft());
    progress.Finish();
    if (!finished) {
        std::string stage = publisher.GetProgress().text;
        publisher.Cancel();
        return Finish(kStatusPlatformFailed,
                      Format("No answer from Steam within %g seconds (%s).", *m_arguments.timeoutSeconds, stage),
                      std::nullopt, m_createdId);
    }
    return Conclude(*workshop);
}

std::shared_ptr<SteamWorkshopItem> PublishCommand::FindItemToUpdate(SteamWorkshop& workshop, int& status) {
    workshop.m_authoredItemsChanged.Connect(this, MakeDelegate<&PublishCommand::OnAuthoredItemsChanged>(this));
    workshop.m_authoredItemsFailed.Connect(this, MakeDelegate<&PublishCommand::OnAuthoredItemsFailed>(this));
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
    for (const auto& item : workshop.m_authoredItems)
        if (item->m_valid && item->m_details.m_nPublishedFileId == id)
            return item;
    status = Finish(kStatusBadInput, Format("Workshop item %u is not one of your items for this game.", id));
    return nullptr;
}

void PublishCommand::OnItemCreated(SteamWorkshopItem& item) {
    m_createdId = item.m_details.m_nPublishedFileId;
    if (m_arguments.descriptionFile.empty())
        return;
    std::string problem;
    if (!WorkshopItemFile::WritePublishedFileId(m_arguments.descriptionFile, m_createdId, problem))
        m_err << Format(
            "Warning: %s; the new item's id is %u: write \"publishedfileid\" \"%u\" into the file by "
            "hand, or the next run creates another item.\n",
            problem, m_createdId, m_createdId);
}

int PublishCommand::Conclude(SteamWorkshop& workshop) {
    const PublishOutcome& outcome = *m_outcome;
    uint64_t id = outcome.item ? outcome.item->m_details.m_nPublishedFileId : m_createdId;
    std::string url = id != 0 ? workshop.GetItemPageUrl(id) : std::string();
    switch (outcome.result) {
        case PublishResult::Published:
            RememberPaths(id);
            return Finish(kStatusDone, {}, outcome.platformResult, id, url);
        case PublishResult::PlatformFailed:
            return Finish(kStatusPlatformFailed, outcome.message,
                          outcome.platformResult != 0 ? std::optional<int>(outcome.platformResult) : std::nullopt, id,
                          url);
        default:
            return Finish(kStatusBadInput, outcome.message, std::nullopt, id, url);
    }
}

// As the window remembers them: absolute, so the window finds them from its own directory.
void PublishCommand::RememberPaths(uint64_t publishedFileId) const {
    const ItemFields& fields = m_arguments.fields;
    if (!fields.mapFilePath && !fields.previewFilePath)
        return;
    ItemPathsMap paths;
    LoadUploaderData(paths);
    ItemPathsMap changed{{publishedFileId, paths[publishedFileId]}};
    ItemPaths& entry = changed[publishedFileId];
    if (fields.mapFilePath)
        entry.mapFilePath = RememberedPath(*fields.mapFilePath);
    if (fields.previewFilePath)
        entry.previewImageFilePath = RememberedPath(*fields.previewFilePath);
    std::string problem;
    if (!UpdateUploaderData(changed, problem))
        m_err << "Warning: the paths were not remembered: " << problem << "\n";
}

std::optional<double> PublishCommand::TimeLeft() const {
    if (!m_arguments.timeoutSeconds)
        return std::nullopt;
    double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    return *m_arguments.timeoutSeconds - spent;
}

int PublishCommand::Finish(int status, const std::string& message, std::optional<int> platformResult,
                           uint64_t publishedFileId, const std::string& url) {
    if (!message.empty())
        m_err << message << "\n";
    if (m_arguments.json) {
        m_out << "{\"published\": " << (status == kStatusDone ? "true" : "false") << ", \"exitStatus\": " << status
              << ", \"publishedFileId\": \"" << publishedFileId
              << "\", \"result\": " << (platformResult ? std::to_string(*platformResult) : "null")
              << ", \"resultText\": " << (platformResult ? JsonQuote(SteamResultText(*platformResult)) : "null")
              << ", \"message\": " << JsonQuote(message) << ", \"url\": " << JsonQuote(url) << "}\n";
    } else if (status == kStatusDone) {
        m_out << publishedFileId << " " << url << "\n";
    }
    return status;
}
