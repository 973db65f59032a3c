// WorkshopTest.h: the fixture of the Workshop's tests: a session, with helpers to switch
// accounts, read an item's details and versions, and run queries.
#pragma once

#include "platform/steam/store/Store.h"
#include "platform/steam/store/WorkshopStore.h"
#include "tests/platform/steam/AnswerCatcher.h"
#include "tests/platform/steam/SteamTestSession.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

class WorkshopTest : public SteamTestSession {
protected:
    // The account the next session starts as.
    static void ChooseAccount(AccountID_t account) { setenv("BRIX_STEAM_ACCOUNT", std::to_string(account).c_str(), 1); }

    // Starts a session as `account` (ending the current one).
    void RunAs(AccountID_t account) {
        SteamAPI_Shutdown();
        ChooseAccount(account);
        ASSERT_TRUE(StartSession());
    }

    SteamUGCRequestUGCDetailsResult_t Details(PublishedFileId_t id) {
        AnswerCatcher<SteamUGCRequestUGCDetailsResult_t> details;
        details.Bind(SteamUGC()->RequestUGCDetails(id, 60));
        EXPECT_TRUE(PumpUntil([&] { return details.count == 1; }));
        return details.record;
    }

    // How many submissions the store accepted for the item (0 when it is unknown).
    std::int64_t VersionCount(PublishedFileId_t id) {
        steamlocal::Store store;
        EXPECT_TRUE(store.Open(m_dataDirectory, false));
        const std::optional<steamlocal::ItemRecord> item = steamlocal::WorkshopStore(store).Find(id);
        return item ? item->versionCount : 0;
    }

    // Runs a query and returns its answer and results.
    std::vector<SteamUGCDetails_t> Query(UGCQueryHandle_t query, SteamUGCQueryCompleted_t* answer = nullptr) {
        AnswerCatcher<SteamUGCQueryCompleted_t> completed;
        completed.Bind(SteamUGC()->SendQueryUGCRequest(query));
        EXPECT_TRUE(PumpUntil([&] { return completed.count == 1; }));
        std::vector<SteamUGCDetails_t> results(completed.record.m_unNumResultsReturned);
        for (uint32 i = 0; i < results.size(); ++i)
            EXPECT_TRUE(SteamUGC()->GetQueryUGCResult(query, i, &results[i]));
        EXPECT_FALSE(
            SteamUGC()->GetQueryUGCResult(query, static_cast<uint32>(results.size()), &results.emplace_back()));
        results.pop_back();
        SteamUGC()->ReleaseQueryUGCRequest(query);
        if (answer != nullptr)
            *answer = completed.record;
        return results;
    }

    UGCQueryHandle_t PublishedBy(AccountID_t account, uint32 page = 1) {
        return SteamUGC()->CreateQueryUserUGCRequest(account, k_EUserUGCList_Published, k_EUGCMatchingUGCType_Items,
                                                     k_EUserUGCListSortOrder_TitleAsc, k_app, k_app, page);
    }

    static std::vector<std::string> Titles(const std::vector<SteamUGCDetails_t>& results) {
        std::vector<std::string> titles;
        for (const auto& details : results)
            titles.push_back(details.m_rgchTitle);
        return titles;
    }
};
