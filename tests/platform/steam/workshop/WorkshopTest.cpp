// Tests of the Workshop: creating and updating items, the submission checks, who sees what,
// queries with paging and description lengths, progress, large folders, subscriptions. Links in
// the content folder are tested per system (posix/, windows/).
#include "tests/platform/steam/workshop/WorkshopTest.h"

#include "platform/steam/admin/SteamAdmin.h"
#include "platform/steam/base/SteamIds.h"
#include "platform/steam/faults/SteamFaults.h"
#include "platform/steam/store/StoreTransaction.h"
#include "tests/platform/steam/NotificationCatcher.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// A freshly created item reads back as OK but with an empty title and private visibility. The
// expected title, description and sizes after the first Submit are those of the default submission
// that Submit sends.
TEST_F(WorkshopTest, CreatedAndSubmittedItemReadsBackWithItsDetails) {
    ASSERT_TRUE(StartSession());
    const PublishedFileId_t id = CreateItem();
    // The id must lie above the 32-bit range, so it only survives a path that keeps all 64 bits of
    // PublishedFileId_t.
    ASSERT_GT(id, 0xFFFFFFFFull);
    const SteamUGCDetails_t empty = Details(id).m_details;
    EXPECT_EQ(empty.m_eResult, k_EResultOK);
    EXPECT_STREQ(empty.m_rgchTitle, "");
    EXPECT_EQ(empty.m_eVisibility, k_ERemoteStoragePublishedFileVisibilityPrivate) << "private until first submitted";

    ASSERT_EQ(Submit(id), k_EResultOK);
    const SteamUGCDetails_t details = Details(id).m_details;
    EXPECT_EQ(details.m_nPublishedFileId, id);
    EXPECT_EQ(details.m_nConsumerAppID, k_app);
    EXPECT_EQ(details.m_nCreatorAppID, k_app);
    EXPECT_STREQ(details.m_rgchTitle, "Castle");
    EXPECT_STREQ(details.m_rgchDescription, "A castle on a hill.");
    EXPECT_EQ(details.m_eVisibility, k_ERemoteStoragePublishedFileVisibilityPublic);
    EXPECT_EQ(details.m_ulSteamIDOwner, steamlocal::UserSteamId(k_alice).ConvertToUint64());
    EXPECT_STREQ(details.m_pchFileName, "") << "no file name: the install folder is learned from GetItemInstallInfo";
    // Both size fields report the bytes of the whole content folder, which is 300 for the default
    // submission.
    EXPECT_EQ(details.m_nFileSize, 300);
    EXPECT_EQ(details.m_ulTotalFilesSize, 300u);
    EXPECT_EQ(details.m_nPreviewFileSize, 2000);
    // Each accepted submission adds one version, so the first submission counts 1.
    EXPECT_EQ(VersionCount(id), 1);

    // An update setting only some values keeps the others.
    const UGCUpdateHandle_t update = SteamUGC()->StartItemUpdate(k_app, id);
    // Only the title is set on this handle, so the description and the content size below must
    // still be those of the first submission.
    SteamUGC()->SetItemTitle(update, "Castle II");
    AnswerCatcher<SubmitItemUpdateResult_t> submitted;
    submitted.Bind(SteamUGC()->SubmitItemUpdate(update, "Renamed."));
    ASSERT_TRUE(PumpUntil([&] { return submitted.count == 1; }));
    EXPECT_EQ(submitted.record.m_eResult, k_EResultOK);
    EXPECT_EQ(submitted.record.m_nPublishedFileId, id);
    const SteamUGCDetails_t renamed = Details(id).m_details;
    EXPECT_STREQ(renamed.m_rgchTitle, "Castle II");
    EXPECT_STREQ(renamed.m_rgchDescription, "A castle on a hill.");
    EXPECT_EQ(renamed.m_nFileSize, 300);
    // The partial update still counts as a full version: 1 becomes 2.
    EXPECT_EQ(VersionCount(id), 2);
    EXPECT_FALSE(SteamUGC()->SetItemTitle(update, "too late")) << "a submitted handle takes no more values";
}

// One parameter row. `change` edits a default Submission and may call the given maker, which
// creates a file of the given size under the test's work folder and returns its path. `expected`
// is the result that Submit must answer.
struct LimitCase {
    const char* name;
    std::function<void(SteamTestSession::Submission&, std::function<std::string(const std::string&, std::size_t)>)>
        change;
    EResult expected;
};

// GoogleTest calls this to print a parameter in failure messages, so only the row's name is shown
// instead of the raw bytes of the struct with its std::function.
void PrintTo(const LimitCase& limit, std::ostream* out) {
    *out << limit.name;
}

class SubmissionLimitTest : public WorkshopTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(SubmissionLimitTest, AnswersThePlatformCode) {
    ASSERT_TRUE(StartSession());
    const PublishedFileId_t id = CreateItem();
    Submission submission;
    // The maker forwards to this fixture's MakeFile, so each row's files land in the work folder
    // of the running test instance.
    GetParam().change(submission, [this](const std::string& name, std::size_t size) { return MakeFile(name, size); });
    EXPECT_EQ(Submit(id, submission), GetParam().expected);
    // VersionCount reads the store itself, so this checks what was kept and not only what was
    // answered: 1 after OK, 0 after any refusal.
    EXPECT_EQ(VersionCount(id), GetParam().expected == k_EResultOK ? 1 : 0) << "a refused submission stores nothing";
}

// Each limit is tested at its last accepted value and its first refused one: title 128/129,
// description 7999/8000, preview 16 and 1048576 bytes accepted, 15 and 1048577 refused. "-missing"
// appended to a real file's path gives a path that does not exist. The parent of pdir/x is an
// existing folder where a preview file is required. content.map is a file where a folder is
// required. The last argument names each instance after its row, for example
// Checks/SubmissionLimitTest.AnswersThePlatformCode/Title129.
INSTANTIATE_TEST_SUITE_P(
    Checks, SubmissionLimitTest,
    ::testing::Values(
        LimitCase{"Title128", [](auto& s, auto) { s.title = std::string(128, 't'); }, k_EResultOK},
        LimitCase{"Title129", [](auto& s, auto) { s.title = std::string(129, 't'); }, k_EResultLimitExceeded},
        LimitCase{"Description7999", [](auto& s, auto) { s.description = std::string(7999, 'd'); }, k_EResultOK},
        LimitCase{"Description8000", [](auto& s, auto) { s.description = std::string(8000, 'd'); },
                  k_EResultLimitExceeded},
        LimitCase{"Visibility4",
                  [](auto& s, auto) { s.visibility = static_cast<ERemoteStoragePublishedFileVisibility>(4); },
                  k_EResultInvalidParam},
        LimitCase{"Preview15", [](auto& s, auto make) { s.preview = make("p15.png", 15); }, k_EResultInvalidParam},
        LimitCase{"Preview16", [](auto& s, auto make) { s.preview = make("p16.png", 16); }, k_EResultOK},
        LimitCase{"PreviewExactlyOneMegabyte", [](auto& s, auto make) { s.preview = make("p1m.png", 1048576); },
                  k_EResultOK},
        LimitCase{"PreviewOneByteTooLarge", [](auto& s, auto make) { s.preview = make("p1m1.png", 1048577); },
                  k_EResultLimitExceeded},
        LimitCase{"PreviewMissing", [](auto& s, auto make) { s.preview = make("x", 1) + "-missing"; },
                  k_EResultFileNotFound},
        LimitCase{"PreviewIsAFolder",
                  [](auto& s, auto make) { s.preview = fs::path(make("pdir/x", 1)).parent_path().string(); },
                  k_EResultInvalidParam},
        LimitCase{"ContentMissing", [](auto& s, auto make) { s.content = make("y", 1) + "-missing"; },
                  k_EResultFileNotFound},
        LimitCase{"ContentIsAFile", [](auto& s, auto make) { s.content = make("content.map", 10); },
                  k_EResultInvalidParam}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

// Bob owns a private item. Alice is then refused in four ways: another account's item answers
// AccessDenied, an unknown id answers FileNotFound, and both a handle for another app and an
// unknown handle answer InvalidParam.
TEST_F(WorkshopTest, UpdatesAreRefusedForUnknownItemsOtherAppsAndOtherAccounts) {
    ChooseAccount(k_bob);
    ASSERT_TRUE(StartSession());
    const PublishedFileId_t bobs = CreateItem();
    Submission secret;
    secret.title = "Bob's secret";
    secret.visibility = k_ERemoteStoragePublishedFileVisibilityPrivate;
    ASSERT_EQ(Submit(bobs, secret), k_EResultOK);

    RunAs(k_alice);
    EXPECT_EQ(Submit(bobs), k_EResultAccessDenied);
    // The id 1000 past Bob's is expected to match no item in this test's store.
    EXPECT_EQ(Submit(bobs + 1000), k_EResultFileNotFound);
    const PublishedFileId_t mine = CreateItem();
    // StartItemUpdate still hands out a handle for another app. The refusal only arrives with
    // SubmitItemUpdate's answer.
    const UGCUpdateHandle_t otherApp = SteamUGC()->StartItemUpdate(k_app + 1, mine);
    AnswerCatcher<SubmitItemUpdateResult_t> submitted;
    submitted.Bind(SteamUGC()->SubmitItemUpdate(otherApp, "wrong app"));
    ASSERT_TRUE(PumpUntil([&] { return submitted.count == 1; }));
    EXPECT_EQ(submitted.record.m_eResult, k_EResultInvalidParam);
    AnswerCatcher<SubmitItemUpdateResult_t> unknownHandle;
    // This handle was never returned by StartItemUpdate.
    unknownHandle.Bind(SteamUGC()->SubmitItemUpdate(987654, "no such update"));
    ASSERT_TRUE(PumpUntil([&] { return unknownHandle.count == 1; }));
    EXPECT_EQ(unknownHandle.record.m_eResult, k_EResultInvalidParam);

    AnswerCatcher<CreateItemResult_t> created;
    created.Bind(SteamUGC()->CreateItem(k_app + 1, k_EWorkshopFileTypeCommunity));
    ASSERT_TRUE(PumpUntil([&] { return created.count == 1; }));
    EXPECT_EQ(created.record.m_eResult, k_EResultInvalidParam) << "items are created for the running app only";

    // The check runs as Bob because, to Alice, a private item reads as not found.
    RunAs(k_bob);
    EXPECT_STREQ(Details(bobs).m_details.m_rgchTitle, "Bob's secret") << "Alice changed nothing";
}

// One item per visibility lets each rule be checked against the same owner and the same viewer.
TEST_F(WorkshopTest, OtherAccountsSeePublicItemsOnlyAndUnlistedOnesByIdOnly) {
    ChooseAccount(k_bob);
    ASSERT_TRUE(StartSession());
    std::map<ERemoteStoragePublishedFileVisibility, PublishedFileId_t> ids;
    for (auto [visibility, title] : {std::pair{k_ERemoteStoragePublishedFileVisibilityPublic, "Public"},
                                     std::pair{k_ERemoteStoragePublishedFileVisibilityFriendsOnly, "Friends"},
                                     std::pair{k_ERemoteStoragePublishedFileVisibilityPrivate, "Private"},
                                     std::pair{k_ERemoteStoragePublishedFileVisibilityUnlisted, "Unlisted"}}) {
        ids[visibility] = CreateItem();
        Submission submission;
        submission.title = title;
        submission.visibility = visibility;
        ASSERT_EQ(Submit(ids[visibility], submission), k_EResultOK);
    }
    // The owner's list holds all four items in ascending title order.
    EXPECT_EQ(Titles(Query(PublishedBy(k_bob))),
              (std::vector<std::string>{"Friends", "Private", "Public", "Unlisted"}));

    RunAs(k_alice);
    // To another account the published list shows only the public item. The unlisted item is not
    // listed but is still readable by id. Private and friends-only items read as FileNotFound,
    // with an empty title.
    EXPECT_EQ(Titles(Query(PublishedBy(k_bob))), (std::vector<std::string>{"Public"}));
    EXPECT_EQ(Details(ids[k_ERemoteStoragePublishedFileVisibilityPublic]).m_details.m_eResult, k_EResultOK);
    EXPECT_EQ(Details(ids[k_ERemoteStoragePublishedFileVisibilityUnlisted]).m_details.m_eResult, k_EResultOK);
    const SteamUGCDetails_t hidden = Details(ids[k_ERemoteStoragePublishedFileVisibilityPrivate]).m_details;
    EXPECT_EQ(hidden.m_eResult, k_EResultFileNotFound);
    EXPECT_STREQ(hidden.m_rgchTitle, "");
    EXPECT_EQ(Details(ids[k_ERemoteStoragePublishedFileVisibilityFriendsOnly]).m_details.m_eResult,
              k_EResultFileNotFound);

    // A details query by ids drops the private item and the zero id. It keeps the order in which
    // the ids were asked, Unlisted before Public, rather than sorting by title.
    std::vector<PublishedFileId_t> asked{ids[k_ERemoteStoragePublishedFileVisibilityPrivate],
                                         ids[k_ERemoteStoragePublishedFileVisibilityUnlisted], 0,
                                         ids[k_ERemoteStoragePublishedFileVisibilityPublic]};
    EXPECT_EQ(Titles(Query(SteamUGC()->CreateQueryUGCDetailsRequest(asked.data(), static_cast<uint32>(asked.size())))),
              (std::vector<std::string>{"Unlisted", "Public"}));

    // Another account's subscription list is closed, and the whole query answers AccessDenied.
    UGCQueryHandle_t othersSubscriptions =
        SteamUGC()->CreateQueryUserUGCRequest(k_bob, k_EUserUGCList_Subscribed, k_EUGCMatchingUGCType_Items,
                                              k_EUserUGCListSortOrder_TitleAsc, k_app, k_app, 1);
    // Zeroed first, so the result checked below is the one that Query copied in.
    SteamUGCQueryCompleted_t answer{};
    Query(othersSubscriptions, &answer);
    EXPECT_EQ(answer.m_eResult, k_EResultAccessDenied);
}

// The 120 items are written straight into the store through WorkshopStore, one version each,
// without the submit path. The block ends the Store's lifetime before the session runs its
// queries.
TEST_F(WorkshopTest, UserQueriesPageFiftyItemsAtATimeSortedByTitle) {
    ASSERT_TRUE(StartSession());
    std::vector<std::string> expected;
    {
        steamlocal::Store store;
        ASSERT_TRUE(store.Open(m_dataDirectory, false));
        steamlocal::WorkshopStore workshop(store);
        for (int i = 0; i < 120; ++i) {
            const std::optional<PublishedFileId_t> id =
                workshop.CreateItem(k_alice, k_app, k_EWorkshopFileTypeCommunity);
            ASSERT_TRUE(id);
            steamlocal::VersionRecord version;
            // Because 37 and 120 share no factor, (i*37)%120+1000 gives each number from 1000 to
            // 1119 exactly once. For example, i=1 gives "map 1037" and i=2 gives "Map 1074".
            // Titles are therefore unique and alternate in case.
            version.title = (i % 2 ? "map " : "Map ") + std::to_string((i * 37) % 120 + 1000);
            expected.push_back(version.title);
            // Each version is committed in its own transaction before the next item is created.
            steamlocal::StoreTransaction transaction(store);
            ASSERT_TRUE(workshop.AddVersion(*id, version));
            ASSERT_TRUE(transaction.Commit());
        }
    }
    // The expected order ignores case, so "map 1037" sorts between "Map 1036" and "Map 1038".
    // Unique numbers mean there are no ties.
    std::sort(expected.begin(), expected.end(),
              [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; });
    std::vector<std::string> seen;
    // 120 results at 50 per page: pages 1 and 2 are full, page 3 holds 20, and page 4 is empty but
    // still OK, reporting the total of 120.
    for (uint32 page = 1; page <= 4; ++page) {
        SteamUGCQueryCompleted_t answer{};
        const std::vector<std::string> titles = Titles(Query(PublishedBy(k_alice, page), &answer));
        EXPECT_EQ(answer.m_eResult, k_EResultOK);
        EXPECT_EQ(answer.m_unTotalMatchingResults, 120u);
        EXPECT_EQ(titles.size(), page < 3 ? 50u : page == 3 ? 20u : 0u);
        seen.insert(seen.end(), titles.begin(), titles.end());
    }
    // The pages joined equal the whole sorted list, so no item is repeated or skipped at a page
    // boundary.
    EXPECT_EQ(seen, expected);

    SteamUGCQueryCompleted_t answer{};
    Query(PublishedBy(k_alice, 0), &answer);
    EXPECT_EQ(answer.m_eResult, k_EResultInvalidParam) << "pages count from 1";
}

TEST_F(WorkshopTest, QueryResultsCutDescriptionsUnlessLongOnesAreAsked) {
    ASSERT_TRUE(StartSession());
    const PublishedFileId_t id = CreateItem();
    Submission submission;
    // 254 ASCII bytes, then a two-byte character straddling the 255-byte cut, then more.
    submission.description = std::string(254, 'x') + "\xC3\xA9" + std::string(600, 'y');
    ASSERT_EQ(Submit(id, submission), k_EResultOK);

    // The short description keeps at most 255 bytes. Byte 255 would be only the first half of the
    // two-byte character at offsets 254–255, so the cut falls back to 254 bytes. The full text is
    // 856 bytes.
    const std::vector<SteamUGCDetails_t> shortResults = Query(PublishedBy(k_alice));
    ASSERT_EQ(shortResults.size(), 1u);
    EXPECT_EQ(std::string(shortResults[0].m_rgchDescription), std::string(254, 'x'))
        << "cut without splitting a character";

    const UGCQueryHandle_t query = PublishedBy(k_alice);
    // The flag must be set before the query is sent. With it, the full 856 bytes come back, as
    // they also do from RequestUGCDetails here.
    EXPECT_TRUE(SteamUGC()->SetReturnLongDescription(query, true));
    const std::vector<SteamUGCDetails_t> longResults = Query(query);
    ASSERT_EQ(longResults.size(), 1u);
    EXPECT_EQ(std::string(longResults[0].m_rgchDescription), submission.description);
    EXPECT_EQ(std::string(Details(id).m_details.m_rgchDescription), submission.description);
}

TEST_F(WorkshopTest, ProgressIsReadableUntilTheAnswerIsDelivered) {
    ASSERT_TRUE(StartSession());
    const PublishedFileId_t id = CreateItem();
    const std::string content = WorkPath("big");
    MakeFile("big/a.map", 300000);
    MakeFile("big/sub/b.dat", 200000);
    const std::string preview = MakeFile("progress.png", 1000);

    // A delay fault is registered on submit requests before this update is started.
    SteamFaults_Add(k_ESteamRequestSubmitItemUpdate, k_ESteamFaultDelay, 3);
    const UGCUpdateHandle_t update = SteamUGC()->StartItemUpdate(k_app, id);
    // Both start at 1, so the check after the call proves that an unsubmitted handle writes zero
    // to each.
    uint64 done = 1;
    uint64 total = 1;
    EXPECT_EQ(SteamUGC()->GetItemUpdateProgress(update, &done, &total), k_EItemUpdateStatusInvalid)
        << "not submitted yet";
    EXPECT_EQ(done + total, 0u);
    SteamUGC()->SetItemContent(update, content.c_str());
    SteamUGC()->SetItemPreview(update, preview.c_str());
    AnswerCatcher<SubmitItemUpdateResult_t> submitted;
    submitted.Bind(SteamUGC()->SubmitItemUpdate(update, "progress"));
    // Right after submitting, the handle reports a live status, and null out-pointers are
    // accepted.
    EXPECT_NE(SteamUGC()->GetItemUpdateProgress(update, nullptr, nullptr), k_EItemUpdateStatusInvalid);
    // Without runs the answer cannot be delivered, so the finished state stays readable.
    while (SteamUGC()->GetItemUpdateProgress(update, &done, &total) != k_EItemUpdateStatusCommittingChanges ||
           done != total)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // 300000 + 200000 content bytes plus the 1000-byte preview give 501000, so the preview counts
    // towards the total.
    EXPECT_EQ(total, 501000u);
    ASSERT_TRUE(PumpUntil([&] { return submitted.count == 1; }));
    EXPECT_EQ(submitted.record.m_eResult, k_EResultOK);
    // Once the answer is delivered, the handle reads Invalid again.
    EXPECT_EQ(SteamUGC()->GetItemUpdateProgress(update, &done, &total), k_EItemUpdateStatusInvalid);
}

TEST_F(WorkshopTest, EveryFileOfALargeFolderIsStoredWithItsBytes) {
    ASSERT_TRUE(StartSession());
    const PublishedFileId_t id = CreateItem();
    std::uint64_t total = 0;
    for (int i = 0; i < 150; ++i) {
        // Sizes run from 0 upwards, below 5000: i=0 makes an empty file, i=1 makes 997 bytes, and
        // i=6 makes 5982%5000 = 982 bytes. Files are spread over the subfolders d0 to d6.
        const std::size_t size = static_cast<std::size_t>(i * 997 % 5000);
        MakeFile("many/d" + std::to_string(i % 7) + "/f" + std::to_string(i) + ".dat", size);
        total += size;
    }
    Submission submission;
    submission.content = WorkPath("many");
    ASSERT_EQ(Submit(id, submission), k_EResultOK);
    EXPECT_EQ(Details(id).m_details.m_ulTotalFilesSize, total);

    std::ostringstream output;
    // The admin export copies the item's stored content into the given folder. The test expects 0
    // from a successful run.
    ASSERT_EQ(steamlocal::SteamAdmin(output).Run({"export", std::to_string(id), WorkPath("exported")}), 0);
    int files = 0;
    // Walking the source tree means every original file must have a byte-identical copy at the
    // same relative path. Empty files compare equal.
    for (const auto& entry : fs::recursive_directory_iterator(WorkPath("many"))) {
        if (!entry.is_regular_file())
            continue;
        ++files;
        const fs::path copy = WorkPath("exported") / fs::relative(entry.path(), WorkPath("many"));
        ASSERT_TRUE(fs::exists(copy)) << copy;
        std::ifstream original(entry.path(), std::ios::binary);
        std::ifstream stored(copy, std::ios::binary);
        EXPECT_TRUE(std::equal(std::istreambuf_iterator<char>(original), std::istreambuf_iterator<char>(),
                               std::istreambuf_iterator<char>(stored), std::istreambuf_iterator<char>()))
            << copy;
    }
    EXPECT_EQ(files, 150);
}

TEST_F(WorkshopTest, SubscribingInstallsTheItemAndTellsTheAccountsProcesses) {
    ASSERT_TRUE(StartSession());
    const PublishedFileId_t id = CreateItem();
    ASSERT_EQ(Submit(id), k_EResultOK);

    RunAs(k_bob);
    NotificationCatcher<ItemInstalled_t> installed;
    // The marker shows that a failing GetItemInstallInfo leaves the buffer untouched.
    char folder[260] = "unchanged";
    // Bob has not subscribed yet, so there is no install info.
    EXPECT_FALSE(SteamUGC()->GetItemInstallInfo(id, nullptr, folder, sizeof folder, nullptr));
    EXPECT_STREQ(folder, "unchanged");
    std::ostringstream output;
    // The catcher exists before the command runs, so the ItemInstalled_t notification that the
    // subscription causes cannot be missed.
    ASSERT_EQ(steamlocal::SteamAdmin(output).Run({"subscribe", "2", std::to_string(id)}), 0);
    ASSERT_TRUE(PumpUntil([&] { return installed.records.size() == 1; }));
    EXPECT_EQ(installed.records[0].m_nPublishedFileId, id);
    EXPECT_EQ(installed.records[0].m_unAppID, k_app);

    uint64 size = 0;
    uint32 stamp = 0;
    ASSERT_TRUE(SteamUGC()->GetItemInstallInfo(id, &size, folder, sizeof folder, &stamp));
    // The install folder holds the default submission's level.map, and the reported size is its
    // 300 bytes.
    EXPECT_TRUE(fs::is_regular_file(std::string(folder) + "/level.map"));
    EXPECT_EQ(size, 300u);
    EXPECT_GT(stamp, 0u);
    // 8 bytes hold 7 characters plus the terminator.
    char tiny[8];
    ASSERT_TRUE(SteamUGC()->GetItemInstallInfo(id, nullptr, tiny, sizeof tiny, nullptr));
    EXPECT_EQ(std::string(tiny), std::string(folder).substr(0, 7)) << "cut to fit, still terminated";
    ASSERT_EQ(SteamUGC()->GetNumSubscribedItems(), 1u);
    // Room for three ids, but only the one subscription is written and counted.
    PublishedFileId_t subscribed[3] = {};
    EXPECT_EQ(SteamUGC()->GetSubscribedItems(subscribed, 3), 1u);
    EXPECT_EQ(subscribed[0], id);

    // A new version reaches the subscriber's install folder.
    RunAs(k_alice);
    // The new content folder holds only second.map. It is created after the path is set but before
    // Submit reads it.
    Submission update;
    update.content = WorkPath("v2");
    MakeFile("v2/second.map", 10);
    ASSERT_EQ(Submit(id, update), k_EResultOK);
    RunAs(k_bob);
    // The subscriber's folder now mirrors the new version: the old file is removed, not merged.
    ASSERT_TRUE(SteamUGC()->GetItemInstallInfo(id, nullptr, folder, sizeof folder, nullptr));
    EXPECT_TRUE(fs::exists(std::string(folder) + "/second.map"));
    EXPECT_FALSE(fs::exists(std::string(folder) + "/level.map"));
}

}  // namespace

namespace {

// Sets the tags on a fresh update of the item; false when the platform refuses them.
bool SetTags(UGCUpdateHandle_t update, std::vector<const char*> tags) {
    // The array borrows the vector's pointer storage, which lives until SetItemTags returns. An
    // empty vector gives a count of 0.
    SteamParamStringArray_t array{tags.data(), static_cast<int32>(tags.size())};
    return SteamUGC()->SetItemTags(update, &array);
}

}  // namespace

TEST_F(WorkshopTest, TagsAreStoredWithTheItemAndReturnedByQueriesAndDetails) {
    ASSERT_TRUE(StartSession());
    const PublishedFileId_t id = CreateItem();
    ASSERT_EQ(Submit(id), k_EResultOK);
    const UGCUpdateHandle_t update = SteamUGC()->StartItemUpdate(k_app, id);
    ASSERT_TRUE(SetTags(update, {"Castle", "Medieval PvP"}));
    AnswerCatcher<SubmitItemUpdateResult_t> submitted;
    submitted.Bind(SteamUGC()->SubmitItemUpdate(update, "Tagged."));
    ASSERT_TRUE(PumpUntil([&] { return submitted.count == 1; }));
    ASSERT_EQ(submitted.record.m_eResult, k_EResultOK);

    // Details join the tags with commas, in the order they were set.
    EXPECT_STREQ(Details(id).m_details.m_rgchTags, "Castle,Medieval PvP");
    const UGCQueryHandle_t query = PublishedBy(k_alice);
    AnswerCatcher<SteamUGCQueryCompleted_t> completed;
    completed.Bind(SteamUGC()->SendQueryUGCRequest(query));
    ASSERT_TRUE(PumpUntil([&] { return completed.count == 1; }));
    // Tags are counted per result index of the sent query.
    ASSERT_EQ(SteamUGC()->GetQueryUGCNumTags(query, 0), 2u);
    char tag[8] = {};
    // Tag index 1 is "Medieval PvP", cut to 7 characters plus the terminator in 8 bytes.
    EXPECT_TRUE(SteamUGC()->GetQueryUGCTag(query, 0, 1, tag, sizeof tag));
    EXPECT_STREQ(tag, "Medieva") << "cut to fit the buffer";
    // Tag index 2 is past the last of the two tags.
    EXPECT_FALSE(SteamUGC()->GetQueryUGCTag(query, 0, 2, tag, sizeof tag));
    EXPECT_EQ(SteamUGC()->GetQueryUGCNumTags(query, 1), 0u) << "no such result";
    SteamUGC()->ReleaseQueryUGCRequest(query);

    // An update that sets no tags keeps them; an empty list removes them.
    ASSERT_EQ(Submit(id), k_EResultOK);
    EXPECT_STREQ(Details(id).m_details.m_rgchTags, "Castle,Medieval PvP");
    const UGCUpdateHandle_t clear = SteamUGC()->StartItemUpdate(k_app, id);
    // An empty list is accepted and clears the tags on submit.
    ASSERT_TRUE(SetTags(clear, {}));
    AnswerCatcher<SubmitItemUpdateResult_t> cleared;
    cleared.Bind(SteamUGC()->SubmitItemUpdate(clear, "Untagged."));
    ASSERT_TRUE(PumpUntil([&] { return cleared.count == 1; }));
    EXPECT_STREQ(Details(id).m_details.m_rgchTags, "");
}

TEST_F(WorkshopTest, TagsThePlatformDoesNotTakeAreRefused) {
    ASSERT_TRUE(StartSession());
    const UGCUpdateHandle_t update = SteamUGC()->StartItemUpdate(k_app, CreateItem());
    const std::string longest(255, 't');
    const std::string tooLong(256, 't');
    // 255 characters is the longest tag accepted. Each refusal below is checked on the same
    // handle.
    EXPECT_TRUE(SetTags(update, {longest.c_str()}));
    EXPECT_FALSE(SetTags(update, {tooLong.c_str()}));
    EXPECT_FALSE(SetTags(update, {"tab\there"}));
    EXPECT_FALSE(SetTags(update, {"caf\xc3\xa9"})) << "printable ASCII only";
    EXPECT_FALSE(SetTags(update, {"a,b"})) << "a comma would split the details' tag list";
    EXPECT_FALSE(SetTags(update, {nullptr}));
    EXPECT_FALSE(SteamUGC()->SetItemTags(update, nullptr));
}

TEST_F(WorkshopTest, MetadataIsKeptWithTheItemAndReturnedOnlyWhenAQueryAsksForIt) {
    ASSERT_TRUE(StartSession());
    const PublishedFileId_t id = CreateItem();
    const UGCUpdateHandle_t update = SteamUGC()->StartItemUpdate(k_app, id);
    // The limit counts the terminator: k_cchDeveloperMetadataMax - 1 characters are accepted and
    // one more is refused.
    const std::string longest(k_cchDeveloperMetadataMax - 1, 'm');
    EXPECT_TRUE(SteamUGC()->SetItemMetadata(update, longest.c_str()));
    EXPECT_FALSE(SteamUGC()->SetItemMetadata(update, (longest + "m").c_str())) << "over the limit";
    EXPECT_FALSE(SteamUGC()->SetItemMetadata(update, nullptr));
    // This later value replaces the accepted longest one, as the "versi" read below shows.
    ASSERT_TRUE(SteamUGC()->SetItemMetadata(update, "version=1"));
    AnswerCatcher<SubmitItemUpdateResult_t> submitted;
    submitted.Bind(SteamUGC()->SubmitItemUpdate(update, "First."));
    ASSERT_TRUE(PumpUntil([&] { return submitted.count == 1; }));
    ASSERT_EQ(submitted.record.m_eResult, k_EResultOK);
    ASSERT_EQ(Submit(id), k_EResultOK) << "an update that sets no metadata keeps it";

    // Each pass builds a fresh query, once asking for metadata and once not.
    for (const bool asked : {true, false}) {
        const UGCQueryHandle_t query = PublishedBy(k_alice);
        ASSERT_TRUE(SteamUGC()->SetReturnMetadata(query, asked));
        AnswerCatcher<SteamUGCQueryCompleted_t> completed;
        completed.Bind(SteamUGC()->SendQueryUGCRequest(query));
        ASSERT_TRUE(PumpUntil([&] { return completed.count == 1; }));
        EXPECT_FALSE(SteamUGC()->SetReturnMetadata(query, true)) << "the query was sent";
        // The buffer starts as "x", so the unasked pass proves it is overwritten with an empty
        // string. The 6 bytes keep 5 characters, "versi".
        char metadata[6] = "x";
        ASSERT_TRUE(SteamUGC()->GetQueryUGCMetadata(query, 0, metadata, sizeof metadata));
        EXPECT_STREQ(metadata, asked ? "versi" : "") << "cut to fit the buffer";
        EXPECT_FALSE(SteamUGC()->GetQueryUGCMetadata(query, 1, metadata, sizeof metadata)) << "no such result";
        SteamUGC()->ReleaseQueryUGCRequest(query);
    }
}

TEST_F(WorkshopTest, OnlyTheOwnerDeletesAnItemAndItIsGoneForEveryone) {
    ChooseAccount(k_bob);
    ASSERT_TRUE(StartSession());
    const PublishedFileId_t bobs = CreateItem();
    ASSERT_EQ(Submit(bobs), k_EResultOK);

    RunAs(k_alice);
    // The refusal answer still names the item it refers to.
    AnswerCatcher<DeleteItemResult_t> refused;
    refused.Bind(SteamUGC()->DeleteItem(bobs));
    ASSERT_TRUE(PumpUntil([&] { return refused.count == 1; }));
    EXPECT_EQ(refused.record.m_eResult, k_EResultAccessDenied);
    EXPECT_EQ(refused.record.m_nPublishedFileId, bobs);
    AnswerCatcher<DeleteItemResult_t> unknown;
    unknown.Bind(SteamUGC()->DeleteItem(bobs + 1000));
    ASSERT_TRUE(PumpUntil([&] { return unknown.count == 1; }));
    EXPECT_EQ(unknown.record.m_eResult, k_EResultFileNotFound);

    RunAs(k_bob);
    AnswerCatcher<DeleteItemResult_t> deleted;
    deleted.Bind(SteamUGC()->DeleteItem(bobs));
    ASSERT_TRUE(PumpUntil([&] { return deleted.count == 1; }));
    EXPECT_EQ(deleted.record.m_eResult, k_EResultOK);
    // After deletion, details, the owner's list and the store all lose the item. VersionCount
    // reads 0 because the store no longer finds it.
    EXPECT_EQ(Details(bobs).m_details.m_eResult, k_EResultFileNotFound);
    EXPECT_TRUE(Query(PublishedBy(k_bob)).empty());
    EXPECT_EQ(VersionCount(bobs), 0);
    EXPECT_EQ(Submit(bobs), k_EResultFileNotFound) << "a deleted item takes no more submissions";
}
