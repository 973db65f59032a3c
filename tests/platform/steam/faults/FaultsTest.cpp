// Tests of the fault controls: every fault kind, their queueing, and the environment variable.
#include "platform/os/EnvironmentVariable.h"
#include "platform/steam/base/SteamIds.h"
#include "platform/steam/faults/SteamFaults.h"
#include "tests/platform/steam/AnswerCatcher.h"
#include "tests/platform/steam/SteamTestSession.h"

namespace {

// Each test starts with a running session, so the faults it queues apply to that session's
// requests. SetUp asserts the start so that no test body runs without a session.
class FaultsTest : public SteamTestSession {
protected:
    void SetUp() override {
        SteamTestSession::SetUp();
        ASSERT_TRUE(StartSession());
    }

    // Counts the items alice has published by sending a query for her published list and pumping
    // until its one answer arrives. It returns the answer's total matching count, so a failed
    // CreateItem shows up as 0.
    int PublishedCount() {
        AnswerCatcher<SteamUGCQueryCompleted_t> completed;
        completed.Bind(SteamUGC()->SendQueryUGCRequest(
            SteamUGC()->CreateQueryUserUGCRequest(k_alice, k_EUserUGCList_Published, k_EUGCMatchingUGCType_Items,
                                                  k_EUserUGCListSortOrder_TitleAsc, k_app, k_app, 1)));
        EXPECT_TRUE(PumpUntil([&] { return completed.count == 1; }));
        return static_cast<int>(completed.record.m_unTotalMatchingResults);
    }
};

TEST_F(FaultsTest, ResultFaultAnswersTheGivenCodeWithoutDoingTheWork) {
    // The queued fault stands in for the next CreateItem. One pump brings its answer, with the
    // given code and no I/O failure flag, and the published count of 0 shows no item was made.
    SteamFaults_Add(k_ESteamRequestCreateItem, k_ESteamFaultResult, k_EResultAccessDenied);
    AnswerCatcher<CreateItemResult_t> created;
    created.Bind(SteamUGC()->CreateItem(k_app, k_EWorkshopFileTypeCommunity));
    Pump(1);
    EXPECT_EQ(created.count, 1);
    EXPECT_EQ(created.record.m_eResult, k_EResultAccessDenied);
    EXPECT_FALSE(created.ioFailure);
    EXPECT_EQ(PublishedCount(), 0);

    // Faults are used up one per request: this CreateItem finds the queue empty and succeeds, and
    // of the two submits only the first gets LimitExceeded.
    const PublishedFileId_t id = CreateItem();
    SteamFaults_Add(k_ESteamRequestSubmitItemUpdate, k_ESteamFaultResult, k_EResultLimitExceeded);
    EXPECT_EQ(Submit(id), k_EResultLimitExceeded);
    EXPECT_EQ(Submit(id), k_EResultOK) << "a fault is used up by one request";
}

TEST_F(FaultsTest, IOFailureFaultAnswersWithTheFlagAndAnEmptyRecord) {
    // An IOFailure answer carries the failure flag and an empty record, so its published file id
    // reads 0 whatever id was asked for.
    SteamFaults_Add(k_ESteamRequestRequestUGCDetails, k_ESteamFaultIOFailure);
    AnswerCatcher<SteamUGCRequestUGCDetailsResult_t> details;
    details.Bind(SteamUGC()->RequestUGCDetails(4294967300ull, 60));
    Pump(1);
    EXPECT_EQ(details.count, 1);
    EXPECT_TRUE(details.ioFailure);
    EXPECT_EQ(details.record.m_details.m_nPublishedFileId, 0u);
}

TEST_F(FaultsTest, DelayFaultAnswersThatManyRunsLater) {
    // A delay of 5 holds the answer back through five pumps and lets it arrive on the sixth; only
    // the timing changes, and the request still succeeds.
    SteamFaults_Add(k_ESteamRequestSendQueryUGCRequest, k_ESteamFaultDelay, 5);
    AnswerCatcher<SteamUGCQueryCompleted_t> completed;
    completed.Bind(SteamUGC()->SendQueryUGCRequest(
        SteamUGC()->CreateQueryUserUGCRequest(k_alice, k_EUserUGCList_Published, k_EUGCMatchingUGCType_Items,
                                              k_EUserUGCListSortOrder_TitleAsc, k_app, k_app, 1)));
    Pump(5);
    EXPECT_EQ(completed.count, 0);
    Pump(1);
    EXPECT_EQ(completed.count, 1);
    EXPECT_EQ(completed.record.m_eResult, k_EResultOK);
}

TEST_F(FaultsTest, NeverAnswerFaultGivesAHandleThatIsNeverAnswered) {
    const PublishedFileId_t id = CreateItem();
    // NeverAnswer still hands out a valid call handle, and the call stays active after 200 pumps
    // without an answer. The update handle reads as invalid afterwards, so the submit used it up
    // even though nothing was answered.
    SteamFaults_Add(k_ESteamRequestSubmitItemUpdate, k_ESteamFaultNeverAnswer);
    const UGCUpdateHandle_t update = SteamUGC()->StartItemUpdate(k_app, id);
    SteamUGC()->SetItemTitle(update, "never");
    AnswerCatcher<SubmitItemUpdateResult_t> submitted;
    const SteamAPICall_t call = SteamUGC()->SubmitItemUpdate(update, "never");
    EXPECT_NE(call, k_uAPICallInvalid);
    submitted.Bind(call);
    Pump(200);
    EXPECT_EQ(submitted.count, 0);
    EXPECT_TRUE(submitted.call.IsActive());
    EXPECT_EQ(SteamUGC()->GetItemUpdateProgress(update, nullptr, nullptr), k_EItemUpdateStatusInvalid);
}

TEST_F(FaultsTest, NoHandleFaultReturnsCallHandleZero) {
    // Only the first CreateLobby gets handle zero; the second gets a real handle because the fault
    // was used up.
    SteamFaults_Add(k_ESteamRequestCreateLobby, k_ESteamFaultNoHandle);
    EXPECT_EQ(SteamMatchmaking()->CreateLobby(k_ELobbyTypePublic, 4), k_uAPICallInvalid);
    EXPECT_NE(SteamMatchmaking()->CreateLobby(k_ELobbyTypePublic, 4), k_uAPICallInvalid);
}

TEST_F(FaultsTest, FaultsOfAKindApplyInOrderToThatKindOnly) {
    // Two JoinLobby faults queue in the order they were added. The RequestLobbyList sent between
    // them is untouched. The third join, with no fault left, gets the real answer that lobby 1
    // doesn't exist, and the pending count falls to 0.
    SteamFaults_Add(k_ESteamRequestJoinLobby, k_ESteamFaultResult, k_EChatRoomEnterResponseFull);
    SteamFaults_Add(k_ESteamRequestJoinLobby, k_ESteamFaultIOFailure);
    EXPECT_EQ(SteamFaults_Pending(k_ESteamRequestJoinLobby), 2);
    EXPECT_EQ(SteamFaults_Pending(k_ESteamRequestRequestLobbyList), 0);

    AnswerCatcher<LobbyMatchList_t> list;
    list.Bind(SteamMatchmaking()->RequestLobbyList());
    AnswerCatcher<LobbyEnter_t> first;
    first.Bind(SteamMatchmaking()->JoinLobby(steamlocal::LobbySteamId(1)));
    AnswerCatcher<LobbyEnter_t> second;
    second.Bind(SteamMatchmaking()->JoinLobby(steamlocal::LobbySteamId(1)));
    AnswerCatcher<LobbyEnter_t> third;
    third.Bind(SteamMatchmaking()->JoinLobby(steamlocal::LobbySteamId(1)));
    Pump(1);
    EXPECT_FALSE(list.ioFailure);
    EXPECT_EQ(first.record.m_EChatRoomEnterResponse, static_cast<uint32>(k_EChatRoomEnterResponseFull));
    EXPECT_TRUE(second.ioFailure);
    EXPECT_FALSE(third.ioFailure);
    EXPECT_EQ(third.record.m_EChatRoomEnterResponse, static_cast<uint32>(k_EChatRoomEnterResponseDoesntExist));
    EXPECT_EQ(SteamFaults_Pending(k_ESteamRequestJoinLobby), 0);
}

TEST_F(FaultsTest, EnvironmentVariableQueuesFaultsAtInit) {
    // Faults are read from BRIX_STEAM_FAULTS when a session starts, so the running session is shut
    // down first. This text shows that spaces around entries are trimmed, request names match in
    // any case, and two faults for CreateItem queue in order. The first answers with code 15,
    // checked below as AccessDenied; the second makes the next CreateItem return no handle.
    SteamAPI_Shutdown();
    EnvironmentVariable::Set(
        "BRIX_STEAM_FAULTS",
        " CreateItem:Result=15 , createitem:nohandle,RequestLobbyList:Delay=30,JoinLobby:NeverAnswer");
    ASSERT_TRUE(StartSession());
    EXPECT_EQ(SteamFaults_Pending(k_ESteamRequestCreateItem), 2);
    EXPECT_EQ(SteamFaults_Pending(k_ESteamRequestRequestLobbyList), 1);
    EXPECT_EQ(SteamFaults_Pending(k_ESteamRequestJoinLobby), 1);
    AnswerCatcher<CreateItemResult_t> created;
    created.Bind(SteamUGC()->CreateItem(k_app, k_EWorkshopFileTypeCommunity));
    Pump(1);
    EXPECT_EQ(created.record.m_eResult, k_EResultAccessDenied);
    EXPECT_EQ(SteamUGC()->CreateItem(k_app, k_EWorkshopFileTypeCommunity), k_uAPICallInvalid);
}

TEST_F(FaultsTest, MalformedFaultTextIsRejectedWhole) {
    // Each text is wrong in just one way: no fault, a fault without its value, an empty or
    // negative delay, a value on a fault that takes none, an unknown request or fault, trailing
    // characters, or a result too large. The last text starts with a valid JoinLobby entry. The
    // pending counts staying at 0 show that nothing from a rejected text is queued.
    for (const char* text : {"CreateItem", "CreateItem:Result", "CreateItem:Delay=", "CreateItem:Delay=-1",
                             "CreateItem:NoHandle=3", "Nothing:NoHandle", "CreateItem:Explode", "CreateItem:Result=15x",
                             "JoinLobby:IOFailure,CreateItem:Result=99999999999"}) {
        EXPECT_FALSE(SteamFaults_Parse(text)) << text;
        EXPECT_EQ(SteamFaults_Pending(k_ESteamRequestJoinLobby), 0) << text;
        EXPECT_EQ(SteamFaults_Pending(k_ESteamRequestCreateItem), 0) << text;
    }
    EXPECT_TRUE(SteamFaults_Parse(""));
    // The session is shut down so that the next start reads the variable again. There, a mistyped
    // fault makes the start fail rather than being skipped.
    SteamAPI_Shutdown();
    EnvironmentVariable::Set("BRIX_STEAM_FAULTS", "CreateItem:Sometimes");
    EXPECT_FALSE(StartSession()) << "a mistyped fault stops the session from starting";
}

}  // namespace
