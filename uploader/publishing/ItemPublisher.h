// ItemPublisher: one publication of a Workshop item, without any user interface.
//
// Publish checks the fields (ItemChecks); for a new item it creates the item first; then it
// copies the map alone into the item's upload folder (or takes the given content folder) and
// submits the texts, visibility, preview, content, change note and the item's version count
// (PublishedVersion, which the success notice names) as one update; after the update it waits for
// the item's details. Each step starts when the platform's answer to the previous one arrives,
// inside a later engine tick (the online service's callback dispatch), so the
// publisher is a small state machine driven by those ticks; Update, called once per tick, moves
// it on from the map copy, which runs on a thread of its own (MapCopy) so the caller's thread
// never waits on it. m_finished is raised exactly once per Publish, with the outcome and the text
// the user sees; a failed check raises it inside Publish itself.
//
// A way out: the map copy can be cancelled (nothing is submitted then). A submitted request
// cannot be taken back; once the platform has shown no progress for upl_stallSeconds, IsStalled
// says so and StopWaiting ends the publication, while the publisher keeps listening for the
// late answer and raises m_lateFinished when it comes. Once the platform has taken the content
// the copy in the upload folder is removed.
//
// The window and the command line both publish through here. The published item lives in the
// SteamWorkshop's lists; the publisher holds it only while it works on it.
#pragma once

#include "engine/console/Cvar.h"
#include "engine/events/Event.h"
#include "engine/events/EventReceiver.h"
#include "uploader/publishing/ItemFields.h"
#include "uploader/publishing/MapCopy.h"
#include "uploader/publishing/PublishOutcome.h"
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
    Creating,        // waiting for the platform to create the item
    CopyingMap,      // the map is copied into the upload folder
    Submitting,      // the update is being uploaded and committed
    ReadingDetails,  // waiting for the item's published details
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
    explicit ItemPublisher(SteamWorkshop& workshop);

    // Publishes the fields to item, or to a new item when item is null. Ignored while a
    // publication runs.
    void Publish(const ItemFields& fields, const std::shared_ptr<SteamWorkshopItem>& item);
    // Stops waiting for the platform: no further step and no m_finished for this publication.
    void Cancel();
    // Moves on once the map copy has ended and keeps track of progress; call once per tick.
    void Update();
    // While the map is copied: stops the copy; m_finished (Cancelled) follows from Update.
    void CancelCopy();
    bool IsCopying() const { return m_stage == PublishStage::CopyingMap; }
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

    void StartCopy(SteamWorkshopItem& item);
    void OnCopyEnded(MapCopy::State state);
    void SubmitToPlatform(SteamWorkshopItem& item, const std::string& folder);
    void OnLateUpdate(SteamWorkshopItem& item, int result);
    bool CopiesMap() const;
    void OnItemCreated(SteamWorkshopItem& item, int result);
    void OnItemUpdated(SteamWorkshopItem& item, int result);
    void OnDetailsReceived(SteamWorkshopItem& item, int ignored);
    // Starts the map copy, or submits at once when there is no map to copy.
    void Submit(SteamWorkshopItem& item);
    // The version this publication makes (PublishedVersion), when the item's count is known.
    std::optional<uint64_t> NextVersion(const SteamWorkshopItem& item) const;
    void DisconnectFromItem();
    void Finish(PublishOutcome outcome);
    void FinishWithPlatformError(int result, const char* caption, const char* message);

    SteamWorkshop& m_workshop;
    PublishStage m_stage = PublishStage::Idle;
    ItemFields m_fields;
    bool m_createsItem = false;
    std::shared_ptr<SteamWorkshopItem> m_item;
    MapCopy m_copy;
    PublishProgress m_lastProgress;
    Clock::time_point m_lastProgressTime{};
    // The item whose update was left behind by StopWaiting, until its late answer.
    std::shared_ptr<SteamWorkshopItem> m_abandoned;
    std::optional<uint64_t> m_version;  // of the update being submitted
    UploadFolderCleaner m_cleaner;
};
