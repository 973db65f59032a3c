// ItemPublisher: one publication of a Workshop item, without any user interface.
//
// Publish checks the fields (ItemChecks); for a new item it creates the item first; then it
// copies the map alone into the item's upload folder (or takes the given content folder) and
// submits the texts, visibility, preview, content and change note as one update; after the update
// it waits for the item's details. Each step starts when the platform's answer to the previous
// one arrives, inside a later engine tick (the online service's callback dispatch), so the
// publisher is a small state machine driven by those ticks. m_finished is raised exactly once per
// Publish, with the outcome and the text the user sees; a failed check or copy raises it inside
// Publish itself.
//
// The window and the command line both publish through here. The published item lives in the
// SteamWorkshop's lists; the publisher holds it only while it works on it.
#pragma once

#include "engine/events/Event.h"
#include "engine/events/EventReceiver.h"
#include "uploader/ItemFields.h"
#include "uploader/PublishOutcome.h"

#include <cstdint>
#include <memory>
#include <string>

class SteamWorkshop;
class SteamWorkshopItem;

enum class PublishStage {
    Idle,
    Creating,        // waiting for the platform to create the item
    Submitting,      // the update is being uploaded and committed
    ReadingDetails,  // waiting for the item's published details
};

struct PublishProgress {
    PublishStage stage = PublishStage::Idle;
    std::string text;  // what happens now, for a progress line: "creating the item", ...
    uint64_t bytesDone = 0;
    uint64_t bytesTotal = 0;  // 0 while unknown
};

class ItemPublisher : public EventReceiver {
public:
    explicit ItemPublisher(SteamWorkshop& workshop);

    // Publishes the fields to item, or to a new item when item is null. Ignored while a
    // publication runs.
    void Publish(const ItemFields& fields, const std::shared_ptr<SteamWorkshopItem>& item);
    // Stops waiting for the platform: no further step and no m_finished for this publication.
    void Cancel();

    bool IsRunning() const { return m_stage != PublishStage::Idle; }
    PublishProgress GetProgress() const;

    // The new item has its published file id; its content has not been submitted yet.
    Event<void(SteamWorkshopItem&)> m_itemCreated;
    Event<void(const PublishOutcome&)> m_finished;

private:
    void OnItemCreated(SteamWorkshopItem& item, int result);
    void OnItemUpdated(SteamWorkshopItem& item, int result);
    void OnDetailsReceived(SteamWorkshopItem& item, int ignored);
    // Copies the map and submits the update; false (m_finished raised) when the copy failed.
    bool Submit(SteamWorkshopItem& item);
    void DisconnectFromItem();
    void Finish(PublishOutcome outcome);
    void FinishWithPlatformError(int result, const char* caption, const char* message);

    SteamWorkshop& m_workshop;
    PublishStage m_stage = PublishStage::Idle;
    ItemFields m_fields;
    bool m_createsItem = false;
    std::shared_ptr<SteamWorkshopItem> m_item;
};
