#include "uploader/publishing/ItemPublisher.h"

#include "engine/steam/FormatSteamError.h"
#include "engine/steam/SteamWorkshop.h"
#include "engine/steam/SteamWorkshopItem.h"
#include "uploader/publishing/ItemTags.h"
#include "uploader/publishing/PublishedVersion.h"
#include "uploader/publishing/UploadFolder.h"

#include <limits>
#include <string>

Cvar<unsigned int> upl_stallSeconds("upl_stallSeconds",
                                    "Seconds without upload progress before the uploader offers to stop waiting.", 0,
                                    "", 60);

namespace {
constexpr int kResultOk = 1;

const char* DescribeUpdateStatus(EItemUpdateStatus status) {
    switch (status) {
        case k_EItemUpdateStatusPreparingConfig:
            return "preparing";
        case k_EItemUpdateStatusPreparingContent:
            return "preparing content";
        case k_EItemUpdateStatusUploadingContent:
            return "uploading content";
        case k_EItemUpdateStatusUploadingPreviewFile:
            return "uploading preview";
        case k_EItemUpdateStatusCommittingChanges:
            return "committing";
        default:
            return "submitting";
    }
}

PublishOutcome Failure(PublishResult result, const std::string& caption, const std::string& message,
                       ItemField field = ItemField::None) {
    PublishOutcome outcome;
    outcome.result = result;
    outcome.field = field;
    outcome.caption = caption;
    outcome.message = message;
    return outcome;
}

WorkshopItemUpdate MakeItemUpdate(const ItemFields& fields, const std::string& contentFolder,
                                  std::optional<uint64_t> version) {
    WorkshopItemUpdate update;
    if (version)
        update.metadata = PublishedVersionMetadata(*version);
    update.title = fields.title;
    update.description = fields.description;
    update.visibility = fields.visibility;
    if (!contentFolder.empty())
        update.contentFolder = contentFolder;
    update.previewFile = fields.previewFilePath;
    if (fields.tags)
        update.tags = ParseTags(*fields.tags);
    return update;
}
}  // namespace

ItemPublisher::ItemPublisher(SteamWorkshop& workshop) : m_workshop(workshop) {}

void ItemPublisher::Publish(const ItemFields& fields, const std::shared_ptr<SteamWorkshopItem>& item) {
    if (IsRunning())
        return;
    m_fields = fields;
    m_createsItem = item == nullptr;
    m_item = item;
    if (item && !item->m_valid) {
        // An item whose creation failed has no Workshop id: the platform would never answer.
        Finish(Failure(PublishResult::NotCreated, "Update Error",
                       "This item was never created on the Workshop, so it cannot be updated. "
                       "Select \"Create New\" to publish the map again."));
        return;
    }
    if (auto problem = CheckItemFields(fields, m_createsItem)) {
        Finish(Failure(PublishResult::InvalidField, "Verification Error", problem->message, problem->field));
        return;
    }
    if (m_createsItem) {
        m_item = m_workshop.CreateItem();
        m_stage = PublishStage::Creating;
        m_lastProgressTime = Clock::now();
        m_item->m_itemCreated.Connect(this, MakeDelegate<&ItemPublisher::OnItemCreated>(this));
        return;
    }
    Submit(*m_item);
}

void ItemPublisher::Cancel() {
    DisconnectFromItem();
    m_copy.Cancel();
    m_stage = PublishStage::Idle;
    m_item.reset();
}

void ItemPublisher::Update() {
    if (m_stage == PublishStage::CopyingMap) {
        const MapCopy::State state = m_copy.Poll();
        if (state != MapCopy::State::Running) {
            OnCopyEnded(state);
            return;
        }
    }
    const PublishProgress progress = GetProgress();
    if (!(progress == m_lastProgress)) {
        m_lastProgress = progress;
        m_lastProgressTime = Clock::now();
    }
}

void ItemPublisher::CancelCopy() {
    if (m_stage == PublishStage::CopyingMap)
        m_copy.Cancel();
}

bool ItemPublisher::IsStalled() const {
    const bool waiting = m_stage == PublishStage::Creating || m_stage == PublishStage::Submitting ||
                         m_stage == PublishStage::ReadingDetails;
    return waiting && Clock::now() - m_lastProgressTime >= std::chrono::seconds(upl_stallSeconds.m_value);
}

void ItemPublisher::StopWaiting() {
    if (!IsRunning() || IsCopying())
        return;
    DisconnectFromItem();
    if (m_stage == PublishStage::Submitting) {
        m_abandoned = m_item;
        m_abandoned->m_itemUpdated.Connect(this, MakeDelegate<&ItemPublisher::OnLateUpdate>(this));
    }
    Finish(Failure(PublishResult::StoppedWaiting, "Upload",
                   "Stopped waiting for Steam. The upload may still finish; the list will show it when it does."));
}

void ItemPublisher::OnLateUpdate(SteamWorkshopItem& item, int result) {
    item.m_itemUpdated.Disconnect(this, MakeDelegate<&ItemPublisher::OnLateUpdate>(this));
    std::shared_ptr<SteamWorkshopItem> keepAlive = std::move(m_abandoned);
    // Only the program's own upload folder is emptied, never a content folder the user gave.
    if (result == kResultOk)
        m_cleaner.Empty(item.m_details.m_nPublishedFileId);
    m_lateFinished.Raise(item, result);
}

PublishProgress ItemPublisher::GetProgress() const {
    PublishProgress progress;
    progress.stage = m_stage;
    switch (m_stage) {
        case PublishStage::Idle:
            progress.text = "idle";
            break;
        case PublishStage::Creating:
            progress.text = "creating the item";
            break;
        case PublishStage::CopyingMap:
            progress.text = "copying the map";
            progress.bytesDone = m_copy.GetBytesDone();
            progress.bytesTotal = m_copy.GetBytesTotal();
            break;
        case PublishStage::Submitting: {
            uint64 done = 0;
            uint64 total = 0;
            progress.text = DescribeUpdateStatus(m_item->GetUpdateProgress(done, total));
            progress.bytesDone = done;
            progress.bytesTotal = total;
            break;
        }
        case PublishStage::ReadingDetails:
            progress.text = "reading the published details";
            break;
    }
    return progress;
}

void ItemPublisher::OnItemCreated(SteamWorkshopItem& item, int result) {
    item.m_itemCreated.Disconnect(this, MakeDelegate<&ItemPublisher::OnItemCreated>(this));
    if (result != kResultOk) {
        FinishWithPlatformError(result, "Creation Error", "Failed to create item.");
        return;
    }
    m_itemCreated.Raise(item);
    Submit(item);
}

void ItemPublisher::Submit(SteamWorkshopItem& item) {
    if (CopiesMap())
        StartCopy(item);
    else
        SubmitToPlatform(item, m_fields.contentFolder.value_or(""));
}

bool ItemPublisher::CopiesMap() const {
    return m_fields.mapFilePath && !m_fields.contentFolder;
}

void ItemPublisher::StartCopy(SteamWorkshopItem& item) {
    m_stage = PublishStage::CopyingMap;
    m_copy.Start(item.m_details.m_nPublishedFileId, *m_fields.mapFilePath);
}

void ItemPublisher::OnCopyEnded(MapCopy::State state) {
    switch (state) {
        case MapCopy::State::Copied:
            SubmitToPlatform(*m_item, m_copy.GetFolder());
            return;
        case MapCopy::State::Cancelled:
            m_cleaner.Empty(m_item->m_details.m_nPublishedFileId);
            Finish(Failure(PublishResult::Cancelled, "Upload Cancelled",
                           "The upload was cancelled while the map was being copied. Nothing was submitted."));
            return;
        default:
            Finish(Failure(PublishResult::CopyFailed, "Upload Error",
                           "Error copying map file to temp directory for upload."));
    }
}

void ItemPublisher::SubmitToPlatform(SteamWorkshopItem& item, const std::string& folder) {
    std::string changeNote = m_fields.changeNote.value_or("Initial creation update.");
    m_stage = PublishStage::Submitting;
    m_lastProgressTime = Clock::now();
    m_version = NextVersion(item);
    item.m_itemUpdated.Connect(this, MakeDelegate<&ItemPublisher::OnItemUpdated>(this));
    item.SubmitUpdate(MakeItemUpdate(m_fields, folder, m_version), changeNote);
}

void ItemPublisher::OnItemUpdated(SteamWorkshopItem& item, int result) {
    item.m_itemUpdated.Disconnect(this, MakeDelegate<&ItemPublisher::OnItemUpdated>(this));
    if (result != kResultOk) {
        if (m_createsItem)
            FinishWithPlatformError(result, "Creation Error", "Failed to update item after creation.");
        else
            FinishWithPlatformError(result, "Update Error", "Failed to update item.");
        return;
    }
    if (CopiesMap())
        m_cleaner.Empty(item.m_details.m_nPublishedFileId);
    m_stage = PublishStage::ReadingDetails;
    item.m_detailsReceived.Connect(this, MakeDelegate<&ItemPublisher::OnDetailsReceived>(this));
}

void ItemPublisher::OnDetailsReceived(SteamWorkshopItem& item, int) {
    item.m_detailsReceived.Disconnect(this, MakeDelegate<&ItemPublisher::OnDetailsReceived>(this));
    PublishOutcome outcome;
    outcome.notice = std::string("Published ") + item.m_details.m_rgchTitle;
    if (m_version)
        outcome.notice += " (version " + std::to_string(*m_version) + ")";
    outcome.needsLegalAgreement = item.m_needsLegalAgreement;
    Finish(outcome);
}

std::optional<uint64_t> ItemPublisher::NextVersion(const SteamWorkshopItem& item) const {
    if (m_createsItem)
        return 1;
    const std::optional<uint64_t> published = PublishedVersionOf(item.m_metadata);
    if (!published || *published == std::numeric_limits<uint64_t>::max())
        return std::nullopt;
    return *published + 1;
}

void ItemPublisher::DisconnectFromItem() {
    if (!m_item)
        return;
    m_item->m_itemCreated.Disconnect(this, MakeDelegate<&ItemPublisher::OnItemCreated>(this));
    m_item->m_itemUpdated.Disconnect(this, MakeDelegate<&ItemPublisher::OnItemUpdated>(this));
    m_item->m_detailsReceived.Disconnect(this, MakeDelegate<&ItemPublisher::OnDetailsReceived>(this));
}

void ItemPublisher::Finish(PublishOutcome outcome) {
    outcome.createdItem = m_createsItem;
    outcome.item = std::move(m_item);
    m_stage = PublishStage::Idle;
    m_item.reset();
    m_finished.Raise(outcome);
}

void ItemPublisher::FinishWithPlatformError(int result, const char* caption, const char* message) {
    PublishOutcome outcome = Failure(PublishResult::PlatformFailed, caption, FormatSteamError(message, result));
    outcome.platformResult = result;
    Finish(outcome);
}
