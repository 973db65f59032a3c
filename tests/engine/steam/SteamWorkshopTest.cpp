// The Workshop item lists against the local Steam client: subscribed, authored, installs, paging.
#include "OnlineTestSession.h"

#include "engine/events/EventReceiver.h"
#include "engine/steam/SteamWorkshop.h"
#include "platform/steam/faults/SteamFaults.h"

#include <algorithm>
#include <cstring>

namespace {
// Counts the list events and remembers the list sizes they showed.
struct ListEvents : EventReceiver {
    // Holds the workshop so each handler can read the list's size at the moment its event is
    // raised. The vectors' lengths count the events.
    explicit ListEvents(SteamWorkshop& workshop) : m_workshop(workshop) {
        workshop.m_subscribedItemsChanged.Connect(this, MakeDelegate<&ListEvents::OnSubscribed>(this));
        workshop.m_authoredItemsChanged.Connect(this, MakeDelegate<&ListEvents::OnAuthored>(this));
    }
    void OnSubscribed() { subscribedSizes.push_back(m_workshop.m_subscribedItems.size()); }
    void OnAuthored() { authoredSizes.push_back(m_workshop.m_authoredItems.size()); }

    // A reference into the service's workshop, so this receiver must be destroyed before the
    // service, as the failed-query test does by resetting m_events first.
    SteamWorkshop& m_workshop;
    std::vector<std::size_t> subscribedSizes;
    std::vector<std::size_t> authoredSizes;
};

// Copies each item's title, in list order, so tests can compare lists by their titles.
std::vector<std::string> Titles(const std::vector<std::shared_ptr<SteamWorkshopItem>>& items) {
    std::vector<std::string> titles;
    for (const auto& item : items) {
        titles.push_back(item->m_details.m_rgchTitle);
    }
    return titles;
}

class SteamWorkshopTest : public OnlineTestSession {
protected:
    // Starts the service without loading; the test loads with its listener connected.
    SteamWorkshop& StartWorkshop() {
        // The listener is connected before Init because Init already sends the queries. With no
        // subscriptions, Init also raises the subscribed event before returning, and connecting
        // later would miss it.
        m_service = std::make_unique<OnlineServiceSteam>();
        m_events = std::make_unique<ListEvents>(m_service->GetWorkshop());
        m_service->Init();
        // The reference belongs to m_service and is valid only while the fixture holds that
        // service.
        return m_service->GetWorkshop();
    }

    std::unique_ptr<ListEvents> m_events;
};
}  // namespace

TEST_F(SteamWorkshopTest, LoadsTheUsersPublishedItemsInTitleOrderWithWholeDescriptions) {
    // A 3000-character description checks that descriptions are kept whole rather than cut short.
    const std::string longDescription(3000, 'd');
    ItemToPublish zebra;
    zebra.title = "Zebra";
    zebra.description = longDescription;
    ItemToPublish apple;
    apple.title = "Apple";
    apple.visibility = k_ERemoteStoragePublishedFileVisibilityPrivate;  // the owner sees it
    Publish(kAlice, kApp, {zebra, apple});
    // This item belongs to another account and must not appear in the authored list.
    Publish(kBob, ItemToPublish());  // someone else's

    SteamWorkshop& workshop = StartWorkshop();
    ASSERT_TRUE(TickUntil([&] { return !m_events->authoredSizes.empty(); }));
    // Apple comes before Zebra although Zebra was published first, because the authored list is
    // sorted by title.
    EXPECT_EQ(Titles(workshop.m_authoredItems), (std::vector<std::string>{"Apple", "Zebra"}));
    EXPECT_EQ(workshop.m_authoredItems[1]->m_details.m_rgchDescription, longDescription);
    EXPECT_TRUE(workshop.m_authoredItems[0]->m_valid);
    // After extra ticks there is still one event, raised once the list was complete.
    Tick(50);
    EXPECT_EQ(m_events->authoredSizes, std::vector<std::size_t>{2});
}

TEST_F(SteamWorkshopTest, FetchesEveryPageOfAUserWithManyItems) {
    // Two full pages plus 3 items, so the authored query needs three pages.
    std::vector<ItemToPublish> items(kNumUGCResultsPerPage * 2 + 3);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Indexes are padded to three digits, for example 7 gives "Map 007" and 42 gives "Map
        // 042", so sorting the strings sorts them by index.
        items[i].title = "Map " + std::string(i < 10 ? "00" : i < 100 ? "0" : "") + std::to_string(i);
    }
    std::reverse(items.begin(), items.end());  // published in the opposite of title order
    const std::vector<PublishedFileId_t> ids = Publish(kAlice, kApp, items);
    // A zero id would mean that a publish did not succeed.
    ASSERT_EQ(std::count(ids.begin(), ids.end(), 0), 0);

    SteamWorkshop& workshop = StartWorkshop();
    ASSERT_TRUE(TickUntil([&] { return !m_events->authoredSizes.empty(); }));
    Tick(50);
    // One event, after the last page.
    EXPECT_EQ(m_events->authoredSizes, std::vector<std::size_t>{items.size()});
    const std::vector<std::string> titles = Titles(workshop.m_authoredItems);
    EXPECT_TRUE(std::is_sorted(titles.begin(), titles.end()));
    // The first and last titles show that items from every page were merged and sorted into one
    // list.
    EXPECT_EQ(titles.front(), "Map 000");
    EXPECT_EQ(titles.back(), "Map 102");
}

TEST_F(SteamWorkshopTest, AUserWithNoItemsGetsOneEventWithAnEmptyList) {
    SteamWorkshop& workshop = StartWorkshop();
    ASSERT_TRUE(TickUntil([&] { return !m_events->authoredSizes.empty(); }));
    // A user with no items still gets exactly one event, with size 0.
    EXPECT_EQ(m_events->authoredSizes, std::vector<std::size_t>{0});
    EXPECT_TRUE(workshop.m_authoredItems.empty());
}

TEST_F(SteamWorkshopTest, AFailedQueryIsReportedAndChangesNoList) {
    const struct {
        const char* why;
        ESteamFault fault;
        int value;
        int reported;
    } cases[] = {
        {"platform refusal", k_ESteamFaultResult, k_EResultServiceUnavailable, k_EResultServiceUnavailable},
        {"I/O failure", k_ESteamFaultIOFailure, 0, k_EResultIOFailure},
    };
    // One authored item is published, for the reload at the end of each case.
    Publish(kAlice, ItemToPublish());
    for (const auto& c : cases) {
        // The subscribed query is not sent without subscriptions, so the fault meets the
        // authored query.
        SteamFaults_Add(k_ESteamRequestSendQueryUGCRequest, c.fault, c.value);
        SteamWorkshop& workshop = StartWorkshop();
        // The fault is already used up when StartWorkshop returns, so the authored query is sent
        // during Init.
        EXPECT_EQ(SteamFaults_Pending(k_ESteamRequestSendQueryUGCRequest), 0) << c.why;
        // Waits for the warning, then ticks more to be sure nothing else follows it.
        ASSERT_TRUE(TickUntil([&] { return LogText().find("Failed trying") != std::string::npos; })) << c.why;
        Tick(50);
        EXPECT_EQ(LogText(), "Warning: Failed trying to load authored items, " + std::to_string(c.reported) + ".\n")
            << c.why;
        EXPECT_TRUE(m_events->authoredSizes.empty()) << c.why;
        EXPECT_TRUE(workshop.m_authoredItems.empty()) << c.why;

        // A later load still works.
        workshop.LoadAuthoredItems();
        ASSERT_TRUE(TickUntil([&] { return !m_events->authoredSizes.empty(); })) << c.why;
        EXPECT_EQ(workshop.m_authoredItems.size(), 1u) << c.why;
        // The receiver is reset first, since it refers to the workshop inside the service. The
        // next case builds a new service, and the cleared log lets its exact comparison see only
        // its own warning.
        m_events.reset();
        m_service.reset();
        m_log->Clear();
    }
}

TEST_F(SteamWorkshopTest, AFailedLaterPageLeavesTheListUnchanged) {
    // One full page plus one item, so there is a second page for the fault to hit.
    std::vector<ItemToPublish> items(kNumUGCResultsPerPage + 1);
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i].title = "Map " + std::to_string(100 + i);
    }
    Publish(kAlice, kApp, items);
    SteamFaults_Add(k_ESteamRequestSendQueryUGCRequest, k_ESteamFaultDelay, 0);  // page 1 as usual
    // The second query is answered with a timeout result, which the warning reports.
    SteamFaults_Add(k_ESteamRequestSendQueryUGCRequest, k_ESteamFaultResult, k_EResultTimeout);
    SteamWorkshop& workshop = StartWorkshop();
    ASSERT_TRUE(TickUntil([&] { return LogText().find("Failed trying") != std::string::npos; }));
    Tick(50);
    EXPECT_EQ(LogText(), "Warning: Failed trying to load authored items, 16.\n");
    // The first page's items were not kept: the list stays empty and no event is raised.
    EXPECT_TRUE(workshop.m_authoredItems.empty());
    EXPECT_TRUE(m_events->authoredSizes.empty());
}

TEST_F(SteamWorkshopTest, NoSubscriptionsSendsNoQueryAndRaisesOneEvent) {
    // Two NeverAnswer faults are queued, enough for both queries if both were sent.
    SteamFaults_Add(k_ESteamRequestSendQueryUGCRequest, k_ESteamFaultNeverAnswer);
    SteamFaults_Add(k_ESteamRequestSendQueryUGCRequest, k_ESteamFaultNeverAnswer);
    SteamWorkshop& workshop = StartWorkshop();
    // Only the authored query took a fault.
    EXPECT_EQ(SteamFaults_Pending(k_ESteamRequestSendQueryUGCRequest), 1);
    // The empty subscribed list is announced during StartWorkshop, before any tick.
    EXPECT_EQ(m_events->subscribedSizes, std::vector<std::size_t>{0});
    Tick(50);
    // Ticking adds no second event.
    EXPECT_EQ(m_events->subscribedSizes, std::vector<std::size_t>{0});
    EXPECT_TRUE(workshop.m_subscribedItems.empty());
}

TEST_F(SteamWorkshopTest, LoadsSubscribedItemsInstalledWithTheirMaps) {
    ItemToPublish first;
    first.title = "Harbour";
    first.description = std::string(600, 'h');
    ItemToPublish second;
    second.title = "Cave";
    const std::vector<PublishedFileId_t> ids = Publish(kBob, kApp, {first, second});
    ASSERT_EQ(Admin({"subscribe", std::to_string(kAlice), std::to_string(ids[0])}), 0);
    ASSERT_EQ(Admin({"subscribe", std::to_string(kAlice), std::to_string(ids[1])}), 0);

    SteamWorkshop& workshop = StartWorkshop();
    // Emptied at once, filled when the answer arrives.
    EXPECT_EQ(m_events->subscribedSizes, std::vector<std::size_t>{0});
    // The second event comes with the answer to the query.
    ASSERT_TRUE(TickUntil([&] { return m_events->subscribedSizes.size() == 2; }));
    EXPECT_EQ(m_events->subscribedSizes[1], 2u);
    // Unlike the authored list, the subscribed list is not sorted by title, so Harbour stays
    // before Cave.
    EXPECT_EQ(Titles(workshop.m_subscribedItems), (std::vector<std::string>{"Harbour", "Cave"}));
    // The 600-character description arrives whole.
    EXPECT_EQ(workshop.m_subscribedItems[0]->m_details.m_rgchDescription, first.description);
    const std::string folder = workshop.m_subscribedItems[0]->m_details.m_pchFileName;
    // The map path is built from the install folder the details report.
    EXPECT_EQ(workshop.m_subscribedItems[0]->m_mapFilePath, folder + "/level.map");

    // Loading again empties the list first.
    workshop.LoadSubscribedItems();
    // The list is emptied before the call returns, with no tick. The reload then raises two more
    // events, one for the empty list and one for the filled list.
    EXPECT_TRUE(workshop.m_subscribedItems.empty());
    ASSERT_TRUE(TickUntil([&] { return m_events->subscribedSizes.size() == 4; }));
    EXPECT_EQ(workshop.m_subscribedItems.size(), 2u);
}

TEST_F(SteamWorkshopTest, AFailedSubscribedQueryLeavesTheListEmpty) {
    const PublishedFileId_t id = Publish(kBob, ItemToPublish());
    ASSERT_EQ(Admin({"subscribe", std::to_string(kAlice), std::to_string(id)}), 0);
    // With a subscription present, the queued fault meets the subscribed query, as the warning
    // shows, and the authored load still succeeds.
    SteamFaults_Add(k_ESteamRequestSendQueryUGCRequest, k_ESteamFaultResult, k_EResultLimitExceeded);
    SteamWorkshop& workshop = StartWorkshop();
    // The authored event marks the point by which both queries have been answered.
    ASSERT_TRUE(TickUntil([&] { return !m_events->authoredSizes.empty(); }));
    Tick(50);
    EXPECT_EQ(CountInLog("Warning: Failed trying to load subscribed workshop items, 25.\n"), 1u);
    // Only the event for emptying the list at start is present; the failed answer raises none.
    EXPECT_EQ(m_events->subscribedSizes, std::vector<std::size_t>{0});
    EXPECT_TRUE(workshop.m_subscribedItems.empty());
}

TEST_F(SteamWorkshopTest, InstallsOfThisAppAreAppendedEveryTime) {
    const PublishedFileId_t ours = Publish(kBob, ItemToPublish());
    // This item is published for another app, kApp + 1.
    const PublishedFileId_t theirs = Publish(kBob, kApp + 1, {ItemToPublish()}).front();
    SteamWorkshop& workshop = StartWorkshop();
    // Waiting for the first load before subscribing keeps the initial events apart from the
    // install events.
    ASSERT_TRUE(TickUntil([&] { return !m_events->authoredSizes.empty(); }));

    ASSERT_EQ(Admin({"subscribe", std::to_string(kAlice), std::to_string(theirs)}), 0);
    ASSERT_EQ(Admin({"subscribe", std::to_string(kAlice), std::to_string(ours)}), 0);
    // The install of the other app's item raised no event, so the second event is for ours.
    ASSERT_TRUE(TickUntil([&] { return m_events->subscribedSizes.size() == 2; }));
    ASSERT_EQ(Admin({"unsubscribe", std::to_string(kAlice), std::to_string(ours)}), 0);
    // Unsubscribing and subscribing again installs the same item a second time, and it is appended
    // as another entry.
    ASSERT_EQ(Admin({"subscribe", std::to_string(kAlice), std::to_string(ours)}), 0);
    ASSERT_TRUE(TickUntil([&] { return m_events->subscribedSizes.size() == 3; }));
    Tick(50);

    // The item of the other app was ignored; ours is listed once per install.
    EXPECT_EQ(m_events->subscribedSizes, (std::vector<std::size_t>{0, 1, 2}));
    ASSERT_EQ(workshop.m_subscribedItems.size(), 2u);
    // The appended entry becomes valid only once its details arrive.
    ASSERT_TRUE(TickUntil([&] { return workshop.m_subscribedItems[1]->m_valid; }));
    EXPECT_EQ(workshop.m_subscribedItems[0]->m_details.m_nPublishedFileId, ours);
    EXPECT_EQ(workshop.m_subscribedItems[1]->m_details.m_nPublishedFileId, ours);
}

TEST_F(SteamWorkshopTest, ACreatedItemIsAuthoredAtOnceWithoutAnEvent) {
    SteamWorkshop& workshop = StartWorkshop();
    ASSERT_TRUE(TickUntil([&] { return !m_events->authoredSizes.empty(); }));
    // CreateItem adds the new item to the authored list before returning.
    auto item = workshop.CreateItem();
    ASSERT_EQ(workshop.m_authoredItems.size(), 1u);
    EXPECT_EQ(workshop.m_authoredItems.back(), item);
    // The app id is set at once, before the platform has answered.
    EXPECT_EQ(item->m_details.m_nConsumerAppID, kApp);
    ASSERT_TRUE(TickUntil([&] { return item->m_valid; }));
    Tick(50);
    // Only the event of the initial load is present; adding the created item raised none.
    EXPECT_EQ(m_events->authoredSizes, std::vector<std::size_t>{0});
}

namespace {
// Remembers the result of an item's delete request.
struct DeleteResult : EventReceiver {
    explicit DeleteResult(SteamWorkshopItem& item) {
        item.m_itemDeleted.Connect(this, MakeDelegate<&DeleteResult::OnDeleted>(this));
    }
    // result stays 0 until an answer comes, so the wait below ends on any nonzero code.
    void OnDeleted(SteamWorkshopItem&, int code) { result = code; }
    int result = 0;
};
}  // namespace

TEST_F(SteamWorkshopTest, ARefreshReplacesTheListKeepingTheObjectsOfItemsStillThere) {
    ItemToPublish apple;
    apple.title = "Apple";
    ItemToPublish zebra;
    zebra.title = "Zebra";
    Publish(kAlice, kApp, {zebra, apple});
    SteamWorkshop& workshop = StartWorkshop();
    ASSERT_TRUE(TickUntil([&] { return m_events->authoredSizes.size() == 1; }));
    ASSERT_EQ(Titles(workshop.m_authoredItems), (std::vector<std::string>{"Apple", "Zebra"}));
    // Keeps Zebra's object so it can be compared after the refresh.
    std::shared_ptr<SteamWorkshopItem> kept = workshop.m_authoredItems[1];

    DeleteResult deleted(*workshop.m_authoredItems[0]);
    workshop.m_authoredItems[0]->Delete();
    ASSERT_TRUE(TickUntil([&] { return deleted.result != 0; }));
    EXPECT_EQ(deleted.result, k_EResultOK);
    EXPECT_EQ(workshop.m_authoredItems.size(), 2u) << "the list changes when it is read again";

    // Rereads the authored items and replaces the list, raising a second event.
    workshop.RefreshAuthoredItems();
    ASSERT_TRUE(TickUntil([&] { return m_events->authoredSizes.size() == 2; }));
    EXPECT_EQ(Titles(workshop.m_authoredItems), std::vector<std::string>{"Zebra"});
    EXPECT_EQ(workshop.m_authoredItems[0], kept) << "the same object, so holders of it stay in the list";

    // Removes the object from the list at once and raises a third event.
    workshop.ForgetAuthoredItem(*kept);
    EXPECT_TRUE(workshop.m_authoredItems.empty());
    EXPECT_EQ(m_events->authoredSizes.size(), 3u);
}
