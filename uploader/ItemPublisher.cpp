/*
 * Runs one publication of a Workshop item as a small state machine: Publish checks the fields,
 * then either asks the workshop to create an item or goes straight to Submit. Each later step
 * starts in the handler for the item's answer to the previous one. m_stage says which answer is
 * awaited, m_item holds the item only during the publication, and Finish returns both to idle
 * before raising m_finished with the outcome.
 */
#include "uploader/ItemPublisher.h"

#include "engine/steam/FormatSteamError.h"
#include "engine/steam/SteamWorkshop.h"
#include "engine/steam/SteamWorkshopItem.h"
#include "uploader/UploadFolder.h"

namespace {
// Result code of a successful answer; any other value is reported as a platform failure.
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

// Submit passes "" when neither a map nor a content folder was given, which leaves the update's
// content folder unset.
WorkshopItemUpdate MakeItemUpdate(const ItemFields& fields, const std::string& contentFolder) {
    WorkshopItemUpdate update;
    update.title = fields.title;
    update.description = fields.description;
    update.visibility = fields.visibility;
    if (!contentFolder.empty())
        update.contentFolder = contentFolder;
    update.previewFile = fields.previewFilePath;
    return update;
}
}  // namespace

ItemPublisher::ItemPublisher(SteamWorkshop& workshop) : m_workshop(workshop) {}

void ItemPublisher::Publish(const ItemFields& fields, const std::shared_ptr<SteamWorkshopItem>& item) {
    // A call while a publication runs is dropped without raising m_finished.
    if (IsRunning())
        return;
    m_fields = fields;
    // A null item means a new one is created; this also decides which checks apply and which error
    // captions appear.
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
        // A failed check finishes inside Publish, before any platform call, and names the
        // offending field.
        Finish(Failure(PublishResult::InvalidField, "Verification Error", problem->message, problem->field));
        return;
    }
    if (m_createsItem) {
        // The creation answer arrives later through m_itemCreated; m_item holds the new item until
        // then.
        m_item = m_workshop.CreateItem();
        m_stage = PublishStage::Creating;
        m_item->m_itemCreated.Connect(this, MakeDelegate<&ItemPublisher::OnItemCreated>(this));
        return;
    }
    Submit(*m_item);
}

void ItemPublisher::Cancel() {
    // Handlers are dropped before the item is released, so a later answer reaches none of them and
    // m_finished is not raised.
    DisconnectFromItem();
    m_stage = PublishStage::Idle;
    m_item.reset();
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
        case PublishStage::Submitting: {
            uint64 done = 0;
            uint64 total = 0;
            // m_item is set throughout Submitting, since only Finish and Cancel clear it and both
            // also leave that stage.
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
    // Listeners get the new item before its content is submitted, so they have its id even if the
    // update later fails.
    m_itemCreated.Raise(item);
    Submit(item);
}

bool ItemPublisher::Submit(SteamWorkshopItem& item) {
    // No change note is required for a new item, so it gets this default; an existing item must
    // supply one.
    std::string changeNote = m_fields.changeNote.value_or("Initial creation update.");
    std::string folder = m_fields.contentFolder.value_or("");
    // Only a map without a content folder is copied; a given content folder is used as it is.
    if (m_fields.mapFilePath && !m_fields.contentFolder) {
        // Copies into a folder keyed by the item's published file id; an empty path means the copy
        // failed.
        folder = UploadFolder::PrepareWithMap(item.m_details.m_nPublishedFileId, *m_fields.mapFilePath);
        if (folder.empty()) {
            Finish(
                Failure(PublishResult::CopyFailed, "Message", "Error copying map file to temp directory for upload."));
            return false;
        }
    }
    m_stage = PublishStage::Submitting;
    // Connected before SubmitUpdate, so the handler is in place whenever the answer is raised.
    item.m_itemUpdated.Connect(this, MakeDelegate<&ItemPublisher::OnItemUpdated>(this));
    item.SubmitUpdate(MakeItemUpdate(m_fields, folder), changeNote);
    return true;
}

void ItemPublisher::OnItemUpdated(SteamWorkshopItem& item, int result) {
    item.m_itemUpdated.Disconnect(this, MakeDelegate<&ItemPublisher::OnItemUpdated>(this));
    if (result != kResultOk) {
        // The caption separates a failure right after creation from a plain update failure.
        if (m_createsItem)
            FinishWithPlatformError(result, "Creation Error", "Failed to update item after creation.");
        else
            FinishWithPlatformError(result, "Update Error", "Failed to update item.");
        return;
    }
    m_stage = PublishStage::ReadingDetails;
    // No request is made here; the publisher only waits for the item's details answer.
    item.m_detailsReceived.Connect(this, MakeDelegate<&ItemPublisher::OnDetailsReceived>(this));
}

void ItemPublisher::OnDetailsReceived(SteamWorkshopItem& item, int) {
    item.m_detailsReceived.Disconnect(this, MakeDelegate<&ItemPublisher::OnDetailsReceived>(this));
    Finish(PublishOutcome{});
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
    // Idle is set before raising, so an m_finished handler can start a new Publish without it
    // being dropped.
    m_stage = PublishStage::Idle;
    m_item.reset();
    m_finished.Raise(outcome);
}

void ItemPublisher::FinishWithPlatformError(int result, const char* caption, const char* message) {
    PublishOutcome outcome = Failure(PublishResult::PlatformFailed, caption, FormatSteamError(message, result));
    outcome.platformResult = result;
    Finish(outcome);
}
