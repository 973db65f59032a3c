// Workshop items against the local Steam client: creation, submission, details, install info.
#include "OnlineTestSession.h"

#include "engine/events/EventReceiver.h"
#include "engine/steam/SteamWorkshopItem.h"
#include "platform/steam/faults/SteamFaults.h"

#include <cstring>
#include <filesystem>

namespace {
// Records the codes each event of an item carried.
struct ItemEvents : EventReceiver {
    // Connects to the item's created, updated and details signals with this receiver as the owner
    // of each connection. Every event appends its result code, so a vector's size counts the
    // events and its contents give their codes in order.
    explicit ItemEvents(SteamWorkshopItem& item) {
        item.m_itemCreated.Connect(this, MakeDelegate<&ItemEvents::OnCreated>(this));
        item.m_itemUpdated.Connect(this, MakeDelegate<&ItemEvents::OnUpdated>(this));
        item.m_detailsReceived.Connect(this, MakeDelegate<&ItemEvents::OnDetails>(this));
    }
    void OnCreated(SteamWorkshopItem&, int result) { created.push_back(result); }
    void OnUpdated(SteamWorkshopItem&, int result) { updated.push_back(result); }
    void OnDetails(SteamWorkshopItem&, int result) { details.push_back(result); }

    // Tests wait for a vector to become non-empty to learn that an event came. They then compare
    // it whole, which also checks that exactly one event of that kind arrived.
    std::vector<int> created;
    std::vector<int> updated;
    std::vector<int> details;
};

// The receiver of the item made by the latest CreateItem call is owned here, so it outlives that
// item when a test drops the item.
class SteamWorkshopItemTest : public OnlineTestSession {
protected:
    // A valid update for the item: a fresh content folder with one map and a preview.
    WorkshopItemUpdate MakeUpdate(const std::string& title) {
        WorkshopItemUpdate update;
        update.title = title;
        update.description = "Towers and a moat.";
        update.visibility = k_ERemoteStoragePublishedFileVisibilityFriendsOnly;
        // The title goes into the folder and file names. Two updates in one test, such as "First"
        // and "Second", get separate folders, upload-First and upload-Second, each with its own
        // 100-byte level.map.
        update.contentFolder = WorkPath("upload-" + title);
        MakeFile("upload-" + title + "/level.map", 100);
        // The preview is a separate 1000-byte file outside the content folder. Tests that want a
        // failing submission point previewFile at a path that was not written.
        update.previewFile = MakeFile("preview-" + title + ".png", 1000);
        return update;
    }

    // A new item, created on the platform.
    std::shared_ptr<SteamWorkshopItem> CreateItem(ItemEvents*& events) {
        // Constructing an item with only the app id starts its creation, and nothing answers until
        // the test ticks.
        auto item = std::make_shared<SteamWorkshopItem>(kApp);
        // Each call replaces the stored receiver, which ends the previous one, so an events
        // pointer from an earlier call must not be used after the next call.
        m_events = std::make_unique<ItemEvents>(*item);
        events = m_events.get();
        // EXPECT rather than ASSERT: on a timeout the item is still returned, and the caller's own
        // check of the created codes shows what came.
        EXPECT_TRUE(TickUntil([&] { return !events->created.empty(); }));
        return item;
    }

    std::unique_ptr<ItemEvents> m_events;
};
}  // namespace

TEST_F(SteamWorkshopItemTest, CreatesSubmitsAndRereadsANewItem) {
    StartService();
    ItemEvents* events = nullptr;
    auto item = CreateItem(events);
    // Exactly one creation answer arrived, and it was a success.
    ASSERT_EQ(events->created, std::vector<int>{k_EResultOK});
    EXPECT_TRUE(item->m_valid);
    const PublishedFileId_t id = item->m_details.m_nPublishedFileId;
    // The id must exceed 1 << 32, that is 4294967296, so any id that fits in 32 bits fails here.
    EXPECT_GT(id, 1ull << 32);
    // Only the id and the app are known until the details arrive.
    EXPECT_EQ(item->m_details.m_nConsumerAppID, kApp);
    EXPECT_STREQ(item->m_details.m_rgchTitle, "");
    EXPECT_EQ(item->m_details.m_rtimeCreated, 0u);

    item->SubmitUpdate(MakeUpdate("Keep"), "Initial creation update.");
    // Waits for the details event rather than the update event. A successful submission is
    // followed by a reread of the details, so once details arrive the update code is already
    // recorded.
    ASSERT_TRUE(TickUntil([&] { return !events->details.empty(); }));
    EXPECT_EQ(events->updated, std::vector<int>{k_EResultOK});
    EXPECT_EQ(events->details, std::vector<int>{k_EResultOK});
    // The reread keeps the same id, and the record now carries what MakeUpdate sent.
    EXPECT_EQ(item->m_details.m_nPublishedFileId, id);
    EXPECT_STREQ(item->m_details.m_rgchTitle, "Keep");
    EXPECT_STREQ(item->m_details.m_rgchDescription, "Towers and a moat.");
    EXPECT_EQ(item->m_details.m_eVisibility, k_ERemoteStoragePublishedFileVisibilityFriendsOnly);
    EXPECT_FALSE(item->m_needsLegalAgreement);
    // Any warning in the log fails the test, and the whole log is printed with the failure.
    EXPECT_EQ(LogText().find("Warning"), std::string::npos) << LogText();
}

TEST_F(SteamWorkshopItemTest, AFailedCreateIsReportedAndTheItemCannotBeSubmitted) {
    // Each case gives the fault to inject, the value it carries, and the result code the item is
    // expected to report and log.
    const struct {
        ESteamFault fault;
        int value;
        int reported;
    } cases[] = {
        {k_ESteamFaultResult, k_EResultAccessDenied, k_EResultAccessDenied},
        {k_ESteamFaultIOFailure, 0, k_EResultIOFailure},  // not the record's empty code 0
    };
    StartService();
    for (const auto& c : cases) {
        // The log is cleared for each case because it is compared whole below and must hold only
        // this case's warning.
        m_log->Clear();
        // The fault is queued for the next create request, which the CreateItem call below sends.
        SteamFaults_Add(k_ESteamRequestCreateItem, c.fault, c.value);
        ItemEvents* events = nullptr;
        auto item = CreateItem(events);
        EXPECT_EQ(events->created, std::vector<int>{c.reported});
        EXPECT_FALSE(item->m_valid);
        // The warning ends in the reported code as a decimal number, built here with
        // std::to_string.
        EXPECT_EQ(LogText(), "Warning: Error creating workshop item " + std::to_string(c.reported) + ".\n");

        // No submission reaches the platform: the queued fault stays unused.
        SteamFaults_Add(k_ESteamRequestSubmitItemUpdate, k_ESteamFaultNoHandle);
        // The title includes the code so that the two cases write to different upload folders.
        item->SubmitUpdate(MakeUpdate("Never" + std::to_string(c.reported)), "note");
        EXPECT_EQ(SteamFaults_Pending(k_ESteamRequestSubmitItemUpdate), 1);
        // The unused fault is removed so it cannot meet a later request. The 20 ticks then leave
        // room for an update event that must not come.
        SteamFaults_Clear();
        Tick(20);
        EXPECT_TRUE(events->updated.empty());
    }
}

TEST_F(SteamWorkshopItemTest, AFailedSubmissionIsReportedWithoutRereadingDetails) {
    StartService();
    ItemEvents* events = nullptr;
    auto item = CreateItem(events);
    WorkshopItemUpdate update = MakeUpdate("Lost");
    // The preview path names a file that was not written, so the submission is answered with a
    // not-found result.
    update.previewFile = WorkPath("missing.png");
    item->SubmitUpdate(update, "note");
    ASSERT_TRUE(TickUntil([&] { return !events->updated.empty(); }));
    EXPECT_EQ(events->updated, std::vector<int>{k_EResultFileNotFound});
    // The number in the warning is the update's result code written as an integer, the same form
    // the creation warning uses.
    EXPECT_EQ(CountInLog("Warning: Error updating workshop item 9.\n"), 1u);
    // A failed submission starts no reread, and 50 extra ticks give a late details event time to
    // show up.
    Tick(50);
    EXPECT_TRUE(events->details.empty());
}

TEST_F(SteamWorkshopItemTest, OnlyTheLaterOfTwoPendingSubmissionsIsAnswered) {
    StartService();
    ItemEvents* events = nullptr;
    auto item = CreateItem(events);
    WorkshopItemUpdate broken = MakeUpdate("First");
    broken.previewFile = WorkPath("missing.png");  // would answer "File was not found."
    // Both submissions are made before any tick, so the first is still pending when the second is
    // made.
    item->SubmitUpdate(broken, "first");
    item->SubmitUpdate(MakeUpdate("Second"), "second");
    ASSERT_TRUE(TickUntil([&] { return !events->details.empty(); }));
    // Extra ticks after the second submission's details let any answer to the first arrive. The
    // updated list must still hold a single success.
    Tick(50);
    EXPECT_EQ(events->updated, std::vector<int>{k_EResultOK});
    EXPECT_STREQ(item->m_details.m_rgchTitle, "Second");
}

TEST_F(SteamWorkshopItemTest, AnItemDestroyedWhileSubmittingHearsNothing) {
    StartService();
    ItemEvents* events = nullptr;
    auto item = CreateItem(events);
    item->SubmitUpdate(MakeUpdate("Gone"), "note");
    item.reset();  // the receiver lives on and would record a late answer

    // A later submission of another item is answered after the dropped one would have been.
    auto other = std::make_shared<SteamWorkshopItem>(kApp);
    // This receiver is a local, not made through CreateItem, so the fixture's receiver that events
    // points to is not replaced and keeps listening.
    ItemEvents otherEvents(*other);
    ASSERT_TRUE(TickUntil([&] { return !otherEvents.created.empty(); }));
    other->SubmitUpdate(MakeUpdate("Stays"), "note");
    // The other item's full round of creation, submission and details marks the point by which the
    // dropped submission's answer would have come.
    ASSERT_TRUE(TickUntil([&] { return !otherEvents.details.empty(); }));
    EXPECT_TRUE(events->updated.empty());
    EXPECT_TRUE(events->details.empty());
}

TEST_F(SteamWorkshopItemTest, ARefusedRequestIsNeverAnswered) {
    StartService();
    // A refused create request gets no handle, so within the 100 ticks below no creation answer is
    // delivered and the item stays invalid.
    SteamFaults_Add(k_ESteamRequestCreateItem, k_ESteamFaultNoHandle);
    auto item = std::make_shared<SteamWorkshopItem>(kApp);
    ItemEvents events(*item);
    Tick(100);
    EXPECT_TRUE(events.created.empty());
    EXPECT_FALSE(item->m_valid);
}

TEST_F(SteamWorkshopItemTest, DetailsLostToAnIOFailureKeepTheItemUsable) {
    StartService();
    ItemEvents* events = nullptr;
    auto item = CreateItem(events);
    const PublishedFileId_t id = item->m_details.m_nPublishedFileId;
    // An I/O failure on the details request is reported as k_EResultFail. A failed creation, by
    // contrast, reports k_EResultIOFailure.
    SteamFaults_Add(k_ESteamRequestRequestUGCDetails, k_ESteamFaultIOFailure);
    item->RequestDetails(id);
    ASSERT_TRUE(TickUntil([&] { return !events->details.empty(); }));
    EXPECT_EQ(events->details, std::vector<int>{k_EResultFail});
    EXPECT_TRUE(item->m_valid);
    // The empty record of the failed answer does not wipe the id and app the item had.
    EXPECT_EQ(item->m_details.m_nPublishedFileId, id);
    EXPECT_EQ(item->m_details.m_nConsumerAppID, kApp);

    item->SubmitUpdate(MakeUpdate("After"), "note");
    // Two details events are expected: the failed request above and the reread after this
    // successful submission.
    ASSERT_TRUE(TickUntil([&] { return events->details.size() == 2; }));
    EXPECT_EQ(events->updated, std::vector<int>{k_EResultOK});
}

TEST_F(SteamWorkshopItemTest, AnItemKnownByIdBecomesValidWhenItsDetailsArrive) {
    ItemToPublish bridge;
    bridge.title = "Bridge";
    const PublishedFileId_t id = Publish(kBob, bridge);
    StartService();

    // Constructed from an id, the item asks for that item's details. Until they arrive it stays
    // invalid and its record id stays 0.
    SteamWorkshopItem item(id);
    ItemEvents events(item);
    EXPECT_FALSE(item.m_valid);
    EXPECT_EQ(item.m_details.m_nPublishedFileId, 0u);
    ASSERT_TRUE(TickUntil([&] { return !events.details.empty(); }));
    EXPECT_TRUE(item.m_valid);
    EXPECT_EQ(item.m_details.m_nPublishedFileId, id);
    EXPECT_STREQ(item.m_details.m_rgchTitle, "Bridge");

    // Only the owner may publish to it: the platform's refusal is passed on.
    item.SubmitUpdate(MakeUpdate("Taken"), "note");
    ASSERT_TRUE(TickUntil([&] { return !events.updated.empty(); }));
    EXPECT_EQ(events.updated, std::vector<int>{k_EResultAccessDenied});
    EXPECT_EQ(CountInLog("Warning: Error updating workshop item 15.\n"), 1u);
}

TEST_F(SteamWorkshopItemTest, TheLegalAgreementFlagFollowsTheLastAnswer) {
    // Marks the kAlice account as having a pending legal agreement before the service starts. The
    // flag reaches the item with the creation answer.
    ASSERT_EQ(Admin({"legal-agreement", std::to_string(kAlice), "pending"}), 0);
    StartService();
    ItemEvents* events = nullptr;
    auto item = CreateItem(events);
    EXPECT_TRUE(item->m_needsLegalAgreement);
}

TEST_F(SteamWorkshopItemTest, ReportsProgressOnlyWhileASubmissionIsPending) {
    StartService();
    ItemEvents* events = nullptr;
    auto item = CreateItem(events);
    // Both outputs start at 1 so the call below is seen to write them: with no submission pending
    // it answers Invalid and sets processed to 0.
    uint64 processed = 1;
    uint64 total = 1;
    EXPECT_EQ(item->GetUpdateProgress(processed, total), k_EItemUpdateStatusInvalid);
    EXPECT_EQ(processed, 0u);

    // A large delay on the submission keeps it pending, so progress is read while it is under way
    // rather than after its answer.
    SteamFaults_Add(k_ESteamRequestSubmitItemUpdate, k_ESteamFaultDelay, 100000);
    item->SubmitUpdate(MakeUpdate("Slow"), "note");
    EXPECT_NE(item->GetUpdateProgress(processed, total), k_EItemUpdateStatusInvalid);
}

// Install folders: a map file is found whatever the letter case of its extension.
TEST_F(SteamWorkshopItemTest, FindsTheMapFileOfAnInstalledItem) {
    ItemToPublish withMap;
    // The map file has an upper-case name and extension, FORT.MAP, so finding it needs a match
    // that ignores letter case.
    withMap.files = {{"readme.txt", 10}, {"FORT.MAP", 50}};
    ItemToPublish withoutMap;
    withoutMap.title = "Notes";
    // map.txt has "map" in its name but not as its extension, so this item has no map file.
    withoutMap.files = {{"readme.txt", 10}, {"map.txt", 10}};
    const std::vector<PublishedFileId_t> ids = Publish(kBob, kApp, {withMap, withoutMap});
    // Subscribing installs both items for kAlice, so their details carry an install folder.
    ASSERT_EQ(Admin({"subscribe", std::to_string(kAlice), std::to_string(ids[0])}), 0);
    ASSERT_EQ(Admin({"subscribe", std::to_string(kAlice), std::to_string(ids[1])}), 0);
    StartService();

    SteamWorkshopItem installed(ids[0]);
    ItemEvents events(installed);
    ASSERT_TRUE(TickUntil([&] { return !events.details.empty(); }));
    // Once the details have arrived, m_pchFileName holds the install folder of an installed item.
    const std::string folder = installed.m_details.m_pchFileName;
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // The map path is the folder joined with the file name as it is on disk, with the upper case
    // kept.
    EXPECT_EQ(installed.m_mapFilePath, folder + "/FORT.MAP");

    SteamWorkshopItem noMap(ids[1]);
    ItemEvents noMapEvents(noMap);
    // Set before the details arrive, to show that an item without a map file leaves an earlier
    // path in place instead of clearing it.
    noMap.m_mapFilePath = "earlier.map";
    ASSERT_TRUE(TickUntil([&] { return !noMapEvents.details.empty(); }));
    EXPECT_STRNE(noMap.m_details.m_pchFileName, "");
    EXPECT_EQ(noMap.m_mapFilePath, "earlier.map");

    // Not installed: the folder text stays empty and nothing is looked for.
    ItemEvents* ownEvents = nullptr;
    // An item just created here is not subscribed, so it has no install folder.
    auto own = CreateItem(ownEvents);
    // Preset so that an unchanged value shows no search was made.
    own->m_mapFilePath = "kept.map";
    own->RefreshInstallInfo();
    EXPECT_STREQ(own->m_details.m_pchFileName, "");
    EXPECT_EQ(own->m_mapFilePath, "kept.map");
}
