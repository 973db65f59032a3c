// ItemPublisher: one publication of a Workshop item, without any user interface.
//
// Publish checks the fields (ItemChecks); copies the map alone into an upload folder of the
// publication's own (or takes the given content folder); creates a new item only once the copy
// is done, so a cancelled or failed copy creates nothing; and submits the texts, visibility,
// preview, content, change note and the item's version count (PublishedVersion, which the
// success notice names) as one update; after the update it waits for the item's details. Each
// step starts when the platform's answer to the previous one arrives, inside a later engine tick
// (the online service's callback dispatch), so the publisher is a small state machine driven by
// those ticks; Update, called once per tick, moves it on from the map copy, which runs on a
// thread of its own (MapCopy) so the caller's thread never waits on it. m_finished is raised
// exactly once per Publish, with the outcome and the text the user sees; a failed check raises
// it inside Publish itself.
//
// The version count: an update of an existing item first takes the item's lock on this machine
// (UploadFolder::LockItem; Update tries again each tick while another window or command line
// holds it, never blocking), reads the count afresh and keeps the lock until the update is
// answered, so publications on one machine count on from each other. Across machines the count
// stays best effort: when the count read back after the update is not the one written, the
// notice names no version.
//
// A way out: until the update is submitted the publication can be cancelled (nothing is
// submitted then). A submitted request cannot be taken back; once the platform has shown no
// progress for upl_stallSeconds, IsStalled says so and StopWaiting ends the publication, while
// the publisher keeps listening for the late answer and raises m_lateFinished when it comes.
// Once the platform has taken the content, or the publication ends otherwise, the upload folder
// is removed beside the caller (UploadFolderCleaner); what ended runs (killed, timed out) left
// goes when a publisher is made.
//
// The window and the command line both publish through here. The published item lives in the
// SteamWorkshop's lists; the publisher holds it only while it works on it.
#pragma once

#include "engine/console/Cvar.h"
#include "engine/events/Event.h"
#include "engine/events/EventReceiver.h"
#include "platform/os/FileLock.h"
#include "uploader/publishing/ItemFields.h"
#include "uploader/publishing/MapCopy.h"
#include "uploader/publishing/PublishOutcome.h"
#include "uploader/publishing/UploadFolder.h"
#include "uploader/publishing/UploadFolderCleaner.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class SteamWorkshop;
class SteamWorkshopItem;

// Seconds without any progress from the platform before the publisher counts as stalled.
extern Cvar<unsigned int> upl_stallSeconds;

enum class PublishStage {
    Idle,
    CopyingMap,      // the map is copied into the upload folder
    Creating,        // waiting for the platform to create the item
    WaitingForItem,  // another publication of the item on this machine goes first
    ReadingVersion,  // reading the item's version count afresh
    Submitting,      // the update is being uploaded and committed
    ReadingDetails,  // waiting for the item's published details and the count read back
};

struct PublishProgress {
    PublishStage stage = PublishStage::Idle;
    std::string text;  // what happens now, for a progress line: "creating the item", ...
    uint64_t bytesDone = 0;
    uint64_t bytesTotal = 0;  // 0 while unknown
};

inline bool operator==(const PublishProgress& a, const PublishProgress& b) {
    return a.stage == b.stage && a.text == b.text && a.bytesDone == b.bytesDone && a.bytesTotal == b.bytesTotal;
}

class ItemPublisher : public EventReceiver {
public:
    // Removes what ended runs left in the upload folders.
    explicit ItemPublisher(SteamWorkshop& workshop);

    // Publishes the fields to item, or to a new item when item is null. Ignored while a
    // publication runs.
    void Publish(const ItemFields& fields, const std::shared_ptr<SteamWorkshopItem>& item);
    // Stops waiting for the platform: no further step and no m_finished for this publication.
    void Cancel();
    // Moves on once the map copy has ended or the item's lock is free, and keeps track of
    // progress; call once per tick.
    void Update();
    // Before anything is submitted (while the map is copied or another publication of the item
    // goes first): stops; m_finished (Cancelled) follows from Update.
    void CancelBeforeSubmitting();
    bool CanCancel() const { return m_stage == PublishStage::CopyingMap || m_stage == PublishStage::WaitingForItem; }
    // Waiting for the platform, which has shown no progress for upl_stallSeconds.
    bool IsStalled() const;
    // While stalled (or at any point of waiting for the platform): ends the publication with
    // StoppedWaiting; a late answer to the submitted update still raises m_lateFinished.
    void StopWaiting();

    bool IsRunning() const { return m_stage != PublishStage::Idle; }
    PublishProgress GetProgress() const;

    // The new item has its published file id; its content has not been submitted yet.
    Event<void(SteamWorkshopItem&)> m_itemCreated;
    Event<void(const PublishOutcome&)> m_finished;
    // The platform answered an update after StopWaiting: (item, the platform's EResult).
    Event<void(SteamWorkshopItem&, int)> m_lateFinished;

private:
    using Clock = std::chrono::steady_clock;

    bool CopiesMap() const;
    void OnCopyEnded(MapCopy::State state);
    // Once the content is ready: creates the new item, or readies the update of the existing one.
    void ContinueWithContent();
    void OnItemCreated(SteamWorkshopItem& item, int result);
    // Takes the item's lock when it is free, then reads the count; else tries at the next tick.
    void TryLockItem();
    void ReadVersion();
    void OnVersionRead();
    void OnVersionReadFailed(int result);
    void SubmitToPlatform(SteamWorkshopItem& item);
    void OnItemUpdated(SteamWorkshopItem& item, int result);
    void OnDetailsReceived(SteamWorkshopItem& item, int ignored);
    void OnVersionReadBack();
    void OnVersionReadBackFailed(int result);
    void FinishPublished();
    void OnLateUpdate(SteamWorkshopItem& item, int result);
    // The version this publication makes (PublishedVersion), when the item's count is known.
    std::optional<uint64_t> NextVersion(const SteamWorkshopItem& item) const;
    void StopListening();
    // Ends the publication's hold on its upload folder and the item's lock.
    void LetGo();
    void Finish(PublishOutcome outcome);
    void FinishWithPlatformError(int result, const char* caption, const char* message);

    SteamWorkshop& m_workshop;
    PublishStage m_stage = PublishStage::Idle;
    ItemFields m_fields;
    bool m_createsItem = false;
    std::shared_ptr<SteamWorkshopItem> m_item;
    MapCopy m_copy;
    UploadFolder m_folder;  // holds the copied map until the platform has taken it
    FileLock m_itemLock;    // from reading the count until the update is answered
    PublishProgress m_lastProgress;
    Clock::time_point m_lastProgressTime{};
    // The update left behind by StopWaiting, with its folder and lock, until its late answer.
    std::shared_ptr<SteamWorkshopItem> m_abandoned;
    UploadFolder m_abandonedFolder;
    FileLock m_abandonedLock;
    std::optional<uint64_t> m_version;  // of the update being submitted
    UploadFolderCleaner m_cleaner;
};
