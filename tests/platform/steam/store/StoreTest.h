// StoreTest.h: a session's sandbox with the store's own calls: a published item's stored content,
// a start that fails, and the admin program.
#pragma once

#include "platform/steam/admin/SteamAdmin.h"
#include "platform/steam/store/Store.h"
#include "platform/steam/store/WorkshopStore.h"
#include "tests/platform/steam/SteamTestSession.h"

#include <sstream>
#include <string>
#include <vector>

class StoreTest : public SteamTestSession {
protected:
    // An item with one submitted version; returns the folder of its stored content.
    std::string PublishedContent(PublishedFileId_t& id) {
        EXPECT_TRUE(StartSession());
        id = CreateItem();
        EXPECT_EQ(Submit(id), k_EResultOK);
        steamlocal::Store store;
        EXPECT_TRUE(store.Open(m_dataDirectory, false));
        const std::optional<steamlocal::ItemRecord> item = steamlocal::WorkshopStore(store).Find(id);
        SteamAPI_Shutdown();
        return item ? store.PathOf(item->contentDir) : std::string();
    }

    // Starts a session expecting it to fail; returns what it reported.
    std::string FailedStart() {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(StartSession());
        return testing::internal::GetCapturedStderr();
    }

    int Admin(const std::vector<std::string>& words) {
        std::ostringstream output;
        testing::internal::CaptureStderr();
        const int status = steamlocal::SteamAdmin(output).Run(words);
        testing::internal::GetCapturedStderr();
        return status;
    }
};
