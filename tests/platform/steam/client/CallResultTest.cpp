// Tests of the call-result and notification binding contract and of when answers arrive.
#include "platform/steam/base/SteamIds.h"
#include "tests/platform/steam/AnswerCatcher.h"
#include "tests/platform/steam/NotificationCatcher.h"
#include "tests/platform/steam/SteamTestSession.h"

#include <memory>

namespace {

// Starts a session before every test. A fatal failure in SetUp skips the test body, so no test
// runs without live interfaces.
class CallResultTest : public SteamTestSession {
protected:
    void SetUp() override {
        SteamTestSession::SetUp();
        ASSERT_TRUE(StartSession());
    }

    // Returns only the call handle. The answer reaches whatever the caller binds to that handle,
    // even when no item has the id.
    SteamAPICall_t RequestDetails(PublishedFileId_t id) { return SteamUGC()->RequestUGCDetails(id, 60); }
};

// Right after CreateItem the handle must be non-zero and the catcher active with no answer. One
// Pump then delivers exactly one answer and clears the active state, and three more Pumps must not
// deliver it again.
TEST_F(CallResultTest, EveryRequestGetsAHandleAtOnceAndItsAnswerInALaterRun) {
    AnswerCatcher<CreateItemResult_t> created;
    const SteamAPICall_t call = SteamUGC()->CreateItem(k_app, k_EWorkshopFileTypeCommunity);
    EXPECT_NE(call, k_uAPICallInvalid);
    created.Bind(call);
    EXPECT_TRUE(created.call.IsActive());
    EXPECT_EQ(created.count, 0);
    Pump(1);
    EXPECT_EQ(created.count, 1);
    EXPECT_FALSE(created.call.IsActive());
    EXPECT_EQ(created.record.m_eResult, k_EResultOK);
    EXPECT_GT(created.record.m_nPublishedFileId, 0xFFFFFFFFull) << "ids start above 2^32";
    Pump(3);
    EXPECT_EQ(created.count, 1) << "answered once";
}

// Binding the second handle to the same catcher replaces the first. After three runs only the
// answer for 222 has arrived, so the answer for 111 was dropped, not queued behind it.
TEST_F(CallResultTest, BindingANewCallAbandonsThePendingOne) {
    AnswerCatcher<SteamUGCRequestUGCDetailsResult_t> details;
    details.Bind(RequestDetails(111));
    details.Bind(RequestDetails(222));
    Pump(3);
    EXPECT_EQ(details.count, 1);
    EXPECT_EQ(details.record.m_details.m_nPublishedFileId, 222u);
    // A request for an item that does not exist is still answered. The error travels inside
    // m_details.m_eResult.
    EXPECT_EQ(details.record.m_details.m_eResult, k_EResultFileNotFound);
}

TEST_F(CallResultTest, HandleZeroIsNeverAnswered) {
    AnswerCatcher<SteamUGCRequestUGCDetailsResult_t> details;
    // k_uAPICallInvalid is the zero handle. Binding it leaves the catcher inactive, and nothing
    // arrives in the later runs.
    details.Bind(k_uAPICallInvalid);
    EXPECT_FALSE(details.call.IsActive());
    Pump(3);
    EXPECT_EQ(details.count, 0);
}

// A handler that binds a new request to the call result that is calling it.
struct ChainedRequests {
    CCallResult<ChainedRequests, SteamUGCRequestUGCDetailsResult_t> call;
    std::vector<PublishedFileId_t> answered;
    // Starts true, so a false value proves the handler ran and saw the handle already cleared.
    bool activeInHandler = true;

    // Answers one and two each bind a request for the next id. The third answer makes the size 3,
    // so the chain asks for 10, 11 and 12 and then stops.
    void OnDetails(SteamUGCRequestUGCDetailsResult_t* answer, bool) {
        activeInHandler = call.IsActive();
        answered.push_back(answer->m_details.m_nPublishedFileId);
        if (answered.size() < 3)
            call.Set(SteamUGC()->RequestUGCDetails(answer->m_details.m_nPublishedFileId + 1, 60), this,
                     &ChainedRequests::OnDetails);
    }
};

// After one Pump only 10 is answered, even though 11 was requested inside that run's handler. The
// two further Pumps answer 11 and 12, one per run.
TEST_F(CallResultTest, HandleIsClearedBeforeTheHandlerRunsAndNewRequestsWaitForTheNextRun) {
    ChainedRequests chain;
    chain.call.Set(RequestDetails(10), &chain, &ChainedRequests::OnDetails);
    Pump(1);
    EXPECT_FALSE(chain.activeInHandler);
    EXPECT_EQ(chain.answered, (std::vector<PublishedFileId_t>{10}))
        << "a request made in a handler is not answered in the same run";
    Pump(2);
    EXPECT_EQ(chain.answered, (std::vector<PublishedFileId_t>{10, 11, 12}));
}

// The first catcher is destroyed while its request is pending, so its answer must not be delivered
// to it. The second catcher, bound afterwards, must still get its single answer within two runs.
TEST_F(CallResultTest, DestroyingTheOwnerCancelsItsPendingCall) {
    auto doomed = std::make_unique<AnswerCatcher<SteamUGCRequestUGCDetailsResult_t>>();
    doomed->Bind(RequestDetails(5));
    doomed.reset();
    AnswerCatcher<SteamUGCRequestUGCDetailsResult_t> other;
    other.Bind(RequestDetails(6));
    Pump(2);
    EXPECT_EQ(other.count, 1);
}

// Two receivers of one notification; the first removes the second while being called.
struct Remover {
    // Registers as it is constructed, so the object receives LobbyDataUpdate_t from the moment it
    // exists.
    CCallback<Remover, LobbyDataUpdate_t> callback{this, &Remover::OnUpdate};
    // Set by the test to the owner of the receiver to remove. OnUpdate resets that unique_ptr,
    // destroying the receiver while the notification is still being delivered.
    std::unique_ptr<NotificationCatcher<LobbyDataUpdate_t>>* victim = nullptr;
    int calls = 0;
    void OnUpdate(LobbyDataUpdate_t*) {
        ++calls;
        victim->reset();
    }
};

// The receivers are built in the order first, remover, last. First receives the update and remover
// runs once. Last is destroyed inside remover's call, and the test expects it to be skipped rather
// than called.
TEST_F(CallResultTest, NotificationsReachReceiversInOrderAndSkipOnesRemovedMeanwhile) {
    AnswerCatcher<LobbyCreated_t> created;
    created.Bind(SteamMatchmaking()->CreateLobby(k_ELobbyTypePublic, 4));
    Pump(1);
    // The first update concerns this lobby, which exists, so it reports success.
    const CSteamID lobby(created.record.m_ulSteamIDLobby);

    NotificationCatcher<LobbyDataUpdate_t> first;
    Remover remover;
    auto last = std::make_unique<NotificationCatcher<LobbyDataUpdate_t>>();
    remover.victim = &last;
    ASSERT_TRUE(SteamMatchmaking()->RequestLobbyData(lobby));
    Pump(1);
    EXPECT_EQ(first.records.size(), 1u);
    EXPECT_EQ(remover.calls, 1);
    EXPECT_EQ(last, nullptr);
    EXPECT_EQ(first.records[0].m_bSuccess, 1);

    // Once unregistered, remover gets nothing more. The second request names lobby 9999, which was
    // never created, and its failed update reaches only first, while remover.calls stays 1.
    remover.callback.Unregister();
    ASSERT_TRUE(SteamMatchmaking()->RequestLobbyData(steamlocal::LobbySteamId(9999)));
    Pump(1);
    ASSERT_EQ(first.records.size(), 2u);
    EXPECT_EQ(first.records[1].m_bSuccess, 0) << "unknown lobby";
    EXPECT_EQ(remover.calls, 1);
}

// The handler re-arms its call and then calls SteamAPI_RunCallbacks itself. If that inner call
// dispatched the new answer, OnCreated would run inside itself and depth would reach 2. maxDepth
// staying 1 over three Pumps shows that dispatch does not re-enter.
TEST_F(CallResultTest, RunCallbacksCalledFromAHandlerDoesNotNest) {
    struct Nester {
        CCallResult<Nester, CreateItemResult_t> call;
        int depth = 0;
        int maxDepth = 0;
        void OnCreated(CreateItemResult_t*, bool) {
            ++depth;
            maxDepth = std::max(maxDepth, depth);
            call.Set(SteamUGC()->CreateItem(k_app, k_EWorkshopFileTypeCommunity), this, &Nester::OnCreated);
            SteamAPI_RunCallbacks();
            --depth;
        }
    } nester;
    nester.call.Set(SteamUGC()->CreateItem(k_app, k_EWorkshopFileTypeCommunity), &nester, &Nester::OnCreated);
    Pump(3);
    EXPECT_EQ(nester.maxDepth, 1);
}

}  // namespace
