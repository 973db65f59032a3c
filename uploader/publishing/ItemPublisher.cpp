/*
 * Runs one publication as a state machine over PublishStage. Publish checks the fields and may
 * start the map copy. ContinueWithContent then either creates the item or waits for the item's
 * lock. Each of the platform's callbacks (item created, authored items refreshed, update answered,
 * details received) moves the stage on, and every path ends in Finish, which raises m_finished.
 * Update, called each tick, polls the copy, retries the lock and stamps the last progress time
 * that IsStalled measures. Handlers are connected before each wait and disconnected when the
 * answer arrives or in StopListening. LetGo releases the upload folder and the lock at every end,
 * except that an update left by StopWaiting keeps them until its late answer.
 */
#include "uploader/publishing/ItemPublisher.h"

#include "engine/steam/FormatSteamError.h"
#include "engine/steam/SteamWorkshop.h"
#include "engine/steam/SteamWorkshopItem.h"
#include "uploader/publishing/ItemTags.h"
#include "uploader/publishing/PublishedVersion.h"

#include <limits>
#include <string>

Cvar<unsigned int> upl_stallSeconds("upl_stallSeconds",
                                    "Seconds without upload progress before the uploader offers to stop waiting.", 0,
                                    "", 60);

namespace {
// Any platform result other than this one is a failure and goes through FinishWithPlatformError.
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
            // Every status not listed above is shown as "submitting".
            return "submitting";
    }
}

// The field defaults to None, so a failure that is not about a field points the window at nothing.
PublishOutcome Failure(PublishResult result, const std::string& caption, const std::string& message,
                       ItemField field = ItemField::None) {
    PublishOutcome outcome;
    outcome.result = result;
    outcome.field = field;
    outcome.caption = caption;
    outcome.message = message;
    return outcome;
}

PublishOutcome Cancelled(const std::string& message) {
    // This is only used before the update is submitted, so the added sentence holds.
    return Failure(PublishResult::Cancelled, "Upload Cancelled", message + " Nothing was submitted.");
}

// The optional fields are copied as they are, so a missing one leaves that part of the item
// unchanged. An empty contentFolder sends no content. Tags are parsed only when given.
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

ItemPublisher::ItemPublisher(SteamWorkshop& workshop) : m_workshop(workshop) {
    // Done before anything else, as the program starts (after a crash it may take a moment), so
    // that every later step of this run finds only the folders of live runs.
    UploadFolder::RemoveAbandoned();
}

void ItemPublisher::Publish(const ItemFields& fields, const std::shared_ptr<SteamWorkshopItem>& item) {
    // A second call while running is dropped whole; its fields are not kept.
    if (IsRunning())
        return;
    m_fields = fields;
    m_createsItem = item == nullptr;
    m_item = item;
    // This test comes before the field checks, so an item that was never created gets this message
    // and no field complaint.
    if (item && !item->m_valid) {
        // An item whose creation failed has no Workshop id: the platform would never answer.
        Finish(Failure(PublishResult::NotCreated, "Update Error",
                       "This item was never created on the Workshop, so it cannot be updated. "
                       "Select \"Create New\" to publish the map again."));
        return;
    }
    // A failed check finishes inside Publish, so m_finished is raised before Publish returns.
    if (auto problem = CheckItemFields(fields, m_createsItem)) {
        Finish(Failure(PublishResult::InvalidField, "Verification Error", problem->message, problem->field));
        return;
    }
    // Starts the stall clock from the moment work begins.
    m_lastProgressTime = Clock::now();
    // The copy runs on its own thread; Update polls it and calls OnCopyEnded when it stops
    // running.
    if (CopiesMap()) {
        m_stage = PublishStage::CopyingMap;
        m_copy.Start(*m_fields.mapFilePath);
        return;
    }
    ContinueWithContent();
}

void ItemPublisher::Cancel() {
    StopListening();
    m_copy.Cancel();
    LetGo();
    m_stage = PublishStage::Idle;
    m_item.reset();
}

void ItemPublisher::Update() {
    // When the copy ends, the tick returns at once and skips the progress stamp below for that
    // tick.
    if (m_stage == PublishStage::CopyingMap) {
        const MapCopy::State state = m_copy.Poll();
        if (state != MapCopy::State::Running) {
            OnCopyEnded(state);
            return;
        }
    }
    // While another publication holds the item's lock, this retries every tick without blocking.
    if (m_stage == PublishStage::WaitingForItem)
        TryLockItem();
    const PublishProgress progress = GetProgress();
    // Any change of stage, text or byte counts resets the stall clock. Example: bytesDone going
    // from 100 to 200 counts as progress.
    if (!(progress == m_lastProgress)) {
        m_lastProgress = progress;
        m_lastProgressTime = Clock::now();
    }
}

void ItemPublisher::CancelBeforeSubmitting() {
    // This only asks the copy to stop; the Cancelled outcome comes when Update sees the copy's
    // state.
    if (m_stage == PublishStage::CopyingMap)
        m_copy.Cancel();
    // A lock wait has nothing in flight, so it finishes at once.
    if (m_stage == PublishStage::WaitingForItem) {
        LetGo();
        Finish(Cancelled("The upload was cancelled while another upload of this item was running."));
    }
}

bool ItemPublisher::IsStalled() const {
    // Only the stages that wait on the platform can stall; the map copy and the lock wait never
    // do. Example: with upl_stallSeconds at 60 and the last progress 61 seconds ago, the
    // publication is stalled.
    const bool waiting = m_stage == PublishStage::Creating || m_stage == PublishStage::ReadingVersion ||
                         m_stage == PublishStage::Submitting || m_stage == PublishStage::ReadingDetails;
    return waiting && Clock::now() - m_lastProgressTime >= std::chrono::seconds(upl_stallSeconds.m_value);
}

void ItemPublisher::StopWaiting() {
    // Does nothing when idle, or in the stages that CancelBeforeSubmitting handles.
    if (!IsRunning() || CanCancel())
        return;
    StopListening();
    // Only a submitted update moves its folder and lock to the abandoned slots; in the other
    // stages LetGo releases them at once.
    if (m_stage == PublishStage::Submitting) {
        // The platform may still read the folder and commit the count: both stay held until it answers.
        m_abandoned = m_item;
        m_abandonedFolder = std::move(m_folder);
        m_abandonedLock = std::move(m_itemLock);
        // StopListening has already disconnected OnItemUpdated, so the late answer reaches only
        // OnLateUpdate.
        m_abandoned->m_itemUpdated.Connect(this, MakeDelegate<&ItemPublisher::OnLateUpdate>(this));
    }
    LetGo();
    Finish(Failure(PublishResult::StoppedWaiting, "Upload",
                   "Stopped waiting for Steam. The upload may still finish; the list will show it when it does."));
}

void ItemPublisher::OnLateUpdate(SteamWorkshopItem& item, int result) {
    item.m_itemUpdated.Disconnect(this, MakeDelegate<&ItemPublisher::OnLateUpdate>(this));
    // Moving the item out empties the slot, while keepAlive holds the item until the event below
    // has been raised.
    std::shared_ptr<SteamWorkshopItem> keepAlive = std::move(m_abandoned);
    m_cleaner.Remove(std::move(m_abandonedFolder));
    // Assigning an empty FileLock ends the hold on the item's lock, letting the next publication
    // of this item on this machine go ahead.
    m_abandonedLock = FileLock();
    m_lateFinished.Raise(item, result);
}

PublishProgress ItemPublisher::GetProgress() const {
    PublishProgress progress;
    progress.stage = m_stage;
    switch (m_stage) {
        case PublishStage::Idle:
            progress.text = "idle";
            break;
        case PublishStage::CopyingMap:
            progress.text = "copying the map";
            progress.bytesDone = m_copy.GetBytesDone();
            progress.bytesTotal = m_copy.GetBytesTotal();
            break;
        case PublishStage::Creating:
            progress.text = "creating the item";
            break;
        case PublishStage::WaitingForItem:
            progress.text = "waiting for another upload of this item";
            break;
        case PublishStage::ReadingVersion:
            progress.text = "reading the version count";
            break;
        case PublishStage::Submitting: {
            uint64 done = 0;
            uint64 total = 0;
            // In this stage m_item is set, either by CreateItem or by Publish.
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

bool ItemPublisher::CopiesMap() const {
    // A given content folder wins over the map, as in the field checks.
    return m_fields.mapFilePath && !m_fields.contentFolder;
}

void ItemPublisher::OnCopyEnded(MapCopy::State state) {
    switch (state) {
        case MapCopy::State::Copied:
            // The copied folder is kept in m_folder until the platform has answered the update.
            m_folder = m_copy.TakeFolder();
            ContinueWithContent();
            return;
        case MapCopy::State::Cancelled:
            m_cleaner.Remove(m_copy.TakeFolder());
            Finish(Cancelled("The upload was cancelled while the map was being copied."));
            return;
        // Every other state of the copy is a failure.
        default:
            Finish(Failure(PublishResult::CopyFailed, "Upload Error",
                           "Error copying map file to temp directory for upload."));
    }
}

void ItemPublisher::ContinueWithContent() {
    // An existing item waits for its lock. A new item is only created here, after the copy, so a
    // cancelled or failed copy creates nothing.
    if (!m_createsItem) {
        m_stage = PublishStage::WaitingForItem;
        TryLockItem();
        return;
    }
    m_item = m_workshop.CreateItem();
    m_stage = PublishStage::Creating;
    m_lastProgressTime = Clock::now();
    // The answer arrives in a later tick, through OnItemCreated.
    m_item->m_itemCreated.Connect(this, MakeDelegate<&ItemPublisher::OnItemCreated>(this));
}

void ItemPublisher::OnItemCreated(SteamWorkshopItem& item, int result) {
    item.m_itemCreated.Disconnect(this, MakeDelegate<&ItemPublisher::OnItemCreated>(this));
    if (result != kResultOk) {
        FinishWithPlatformError(result, "Creation Error", "Failed to create item.");
        return;
    }
    // Raised before the content is submitted, so listeners learn the new id even if the update
    // then fails.
    m_itemCreated.Raise(item);
    // No one else knows the new item yet: its first version needs no lock.
    SubmitToPlatform(item);
}

void ItemPublisher::TryLockItem() {
    // Each attempt asks for the lock again; while it is busy the stage stays WaitingForItem and
    // Update calls back here.
    m_itemLock = UploadFolder::LockItem(m_item->m_details.m_nPublishedFileId);
    // Without a private temporary directory there is no lock to take: the count is then best
    // effort, as it is across machines.
    if (!m_itemLock.IsBusy())
        ReadVersion();
}

// The count in the list may be older than an update committed since it was read (by another
// window, a command line, another machine): it is read again under the lock.
void ItemPublisher::ReadVersion() {
    m_stage = PublishStage::ReadingVersion;
    m_lastProgressTime = Clock::now();
    // Both outcomes of the refresh are connected; whichever arrives first, StopListening
    // disconnects both.
    m_workshop.m_authoredItemsChanged.Connect(this, MakeDelegate<&ItemPublisher::OnVersionRead>(this));
    m_workshop.m_authoredItemsFailed.Connect(this, MakeDelegate<&ItemPublisher::OnVersionReadFailed>(this));
    m_workshop.RefreshAuthoredItems();
}

void ItemPublisher::OnVersionRead() {
    StopListening();
    SubmitToPlatform(*m_item);
}

// The count the list held is used: the read back after the update tells whether it held.
void ItemPublisher::OnVersionReadFailed(int) {
    OnVersionRead();
}

void ItemPublisher::SubmitToPlatform(SteamWorkshopItem& item) {
    // An update always reaches here with a note, since the checks require one on updates.
    std::string changeNote = m_fields.changeNote.value_or("Initial creation update.");
    // The folder is the copied map's folder, the given content folder, or empty, which sends no
    // content.
    const std::string folder = CopiesMap() ? m_folder.GetPath() : m_fields.contentFolder.value_or("");
    m_stage = PublishStage::Submitting;
    m_lastProgressTime = Clock::now();
    // Computed from the item's metadata after the refresh, and kept so the read back can compare
    // against it.
    m_version = NextVersion(item);
    item.m_itemUpdated.Connect(this, MakeDelegate<&ItemPublisher::OnItemUpdated>(this));
    item.SubmitUpdate(MakeItemUpdate(m_fields, folder, m_version), changeNote);
}

void ItemPublisher::OnItemUpdated(SteamWorkshopItem& item, int result) {
    item.m_itemUpdated.Disconnect(this, MakeDelegate<&ItemPublisher::OnItemUpdated>(this));
    // The folder and lock are released as soon as the platform answers, whether or not the update
    // succeeded.
    LetGo();
    if (result != kResultOk) {
        if (m_createsItem)
            FinishWithPlatformError(result, "Creation Error", "Failed to update item after creation.");
        else
            FinishWithPlatformError(result, "Update Error", "Failed to update item.");
        return;
    }
    m_stage = PublishStage::ReadingDetails;
    // After a successful update, the publication waits for the item's details event before it can
    // finish.
    item.m_detailsReceived.Connect(this, MakeDelegate<&ItemPublisher::OnDetailsReceived>(this));
}

void ItemPublisher::OnDetailsReceived(SteamWorkshopItem& item, int) {
    item.m_detailsReceived.Disconnect(this, MakeDelegate<&ItemPublisher::OnDetailsReceived>(this));
    // A new item writes version 1 and an unknown count writes none, so neither needs a read back.
    if (m_createsItem || !m_version) {
        FinishPublished();
        return;
    }
    m_workshop.m_authoredItemsChanged.Connect(this, MakeDelegate<&ItemPublisher::OnVersionReadBack>(this));
    m_workshop.m_authoredItemsFailed.Connect(this, MakeDelegate<&ItemPublisher::OnVersionReadBackFailed>(this));
    m_workshop.RefreshAuthoredItems();
}

// Another machine may have written its own count meanwhile: a version the item does not show is
// not named.
void ItemPublisher::OnVersionReadBack() {
    StopListening();
    // Example: if 5 was written but the list shows 6, the version is dropped and the notice names
    // none.
    if (PublishedVersionOf(m_item->m_metadata) != m_version)
        m_version.reset();
    FinishPublished();
}

void ItemPublisher::OnVersionReadBackFailed(int) {
    StopListening();
    m_version.reset();
    FinishPublished();
}

void ItemPublisher::FinishPublished() {
    PublishOutcome outcome;
    // Example notice: "Published Castle (version 5)".
    outcome.notice = std::string("Published ") + m_item->m_details.m_rgchTitle;
    if (m_version)
        outcome.notice += " (version " + std::to_string(*m_version) + ")";
    outcome.needsLegalAgreement = m_item->m_needsLegalAgreement;
    Finish(outcome);
}

std::optional<uint64_t> ItemPublisher::NextVersion(const SteamWorkshopItem& item) const {
    if (m_createsItem)
        return 1;
    const std::optional<uint64_t> published = PublishedVersionOf(item.m_metadata);
    // Example: a published count of 4 gives 5. No count gives none, and the largest value gives
    // none instead of wrapping to 0.
    if (!published || *published == std::numeric_limits<uint64_t>::max())
        return std::nullopt;
    return *published + 1;
}

void ItemPublisher::StopListening() {
    m_workshop.m_authoredItemsChanged.Disconnect(this, MakeDelegate<&ItemPublisher::OnVersionRead>(this));
    m_workshop.m_authoredItemsFailed.Disconnect(this, MakeDelegate<&ItemPublisher::OnVersionReadFailed>(this));
    m_workshop.m_authoredItemsChanged.Disconnect(this, MakeDelegate<&ItemPublisher::OnVersionReadBack>(this));
    m_workshop.m_authoredItemsFailed.Disconnect(this, MakeDelegate<&ItemPublisher::OnVersionReadBackFailed>(this));
    // The item's handlers can only be disconnected while an item is held.
    if (!m_item)
        return;
    m_item->m_itemCreated.Disconnect(this, MakeDelegate<&ItemPublisher::OnItemCreated>(this));
    m_item->m_itemUpdated.Disconnect(this, MakeDelegate<&ItemPublisher::OnItemUpdated>(this));
    m_item->m_detailsReceived.Disconnect(this, MakeDelegate<&ItemPublisher::OnDetailsReceived>(this));
}

void ItemPublisher::LetGo() {
    // The folder is handed to the cleaner, which removes it beside the caller.
    m_cleaner.Remove(std::move(m_folder));
    m_itemLock = FileLock();
}

void ItemPublisher::Finish(PublishOutcome outcome) {
    // The item moves into the outcome, and the stage is Idle before the event is raised, so a
    // listener may call Publish again from inside it.
    outcome.createdItem = m_createsItem;
    outcome.item = std::move(m_item);
    m_stage = PublishStage::Idle;
    m_item.reset();
    LetGo();
    m_finished.Raise(outcome);
}

void ItemPublisher::FinishWithPlatformError(int result, const char* caption, const char* message) {
    // The caption stays as given, the message gets the platform's result worked into it, and the
    // raw result is kept for the caller.
    PublishOutcome outcome = Failure(PublishResult::PlatformFailed, caption, FormatSteamError(message, result));
    outcome.platformResult = result;
    Finish(outcome);
}
