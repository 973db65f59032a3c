// WorkshopStore.h: Workshop items, their versions, subscriptions and installs in the store.
//
// An item belongs to one app and one owner account. Its current data is that of its latest
// version; every accepted submission adds a version (title, description, visibility, preview,
// content snapshot, change note, time). Paths are relative to the data directory. Who may see
// what: the owner sees everything of its own; others see public items, and unlisted ones by id
// only; friends-only and private items of other accounts are never shown.
#pragma once

#include "steam/isteamugc.h"
#include "steam/steam_api.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace steamlocal {

class Store;

struct ItemRecord {
    PublishedFileId_t id = 0;
    AppId_t app = 0;
    AccountID_t owner = 0;
    int fileType = 0;
    std::int64_t created = 0;
    std::int64_t updated = 0;
    std::int64_t versionCount = 0;
    std::string title;
    std::string description;
    int visibility = k_ERemoteStoragePublishedFileVisibilityPrivate;
    std::string contentDir;  // empty until a submission set content
    std::uint64_t contentSize = 0;
    std::string previewPath;  // empty until a submission set a preview
    std::uint64_t previewSize = 0;
    std::string tags;      // comma-separated, as the platform's details record holds them
    std::string metadata;  // the app's own text kept with the item
};

struct VersionRecord {
    std::int64_t version = 0;
    std::string title;
    std::string description;
    int visibility = 0;
    std::string contentDir;
    std::uint64_t contentSize = 0;
    std::string previewPath;
    std::uint64_t previewSize = 0;
    std::string changeNote;
    std::int64_t created = 0;
};

struct UserListQuery {
    AccountID_t listOwner = 0;
    EUserUGCList list = k_EUserUGCList_Published;
    EUserUGCListSortOrder sortOrder = k_EUserUGCListSortOrder_TitleAsc;
    AppId_t creatorApp = 0;
    AppId_t consumerApp = 0;
    uint32 page = 1;
};

struct UserListPage {
    EResult result = k_EResultOK;
    std::vector<ItemRecord> items;
    uint32 totalMatching = 0;
};

struct InstallRecord {
    std::int64_t version = 0;
    std::string folder;  // relative to the data directory
    std::uint64_t size = 0;
    std::int64_t installed = 0;
};

class WorkshopStore {
public:
    // Published file ids start above 2^32, so a truncation to 32 bits anywhere shows at once.
    static constexpr PublishedFileId_t k_firstItemId = (1ull << 32) + 1;

    explicit WorkshopStore(Store& store) : m_store(store) {}

    std::optional<PublishedFileId_t> CreateItem(AccountID_t owner, AppId_t app, EWorkshopFileType fileType);
    std::optional<ItemRecord> Find(PublishedFileId_t id);
    static bool IsVisibleTo(const ItemRecord& item, AccountID_t viewer);
    // The details record of an item as `viewer` reads it.
    static SteamUGCDetails_t Details(const ItemRecord& item, bool longDescription);

    UserListPage QueryUserList(AccountID_t viewer, const UserListQuery& query);
    // The visible items among `ids`, in their order.
    std::vector<ItemRecord> FindVisible(AccountID_t viewer, const std::vector<PublishedFileId_t>& ids);
    std::vector<ItemRecord> ItemsOfApp(AppId_t app);

    // Inside the caller's transaction: makes `version` the item's latest; returns its number.
    std::optional<std::int64_t> AddVersion(PublishedFileId_t id, const VersionRecord& version);
    // Inside the caller's transaction: replaces the item's tags (comma-separated).
    bool SetTags(PublishedFileId_t id, const std::string& tags);
    // Inside the caller's transaction: replaces the item's developer metadata.
    bool SetMetadata(PublishedFileId_t id, const std::string& metadata);
    // Removes the item with its versions, tags, subscriptions and install records; the folders of
    // its versions are no longer referenced, so the next start of a session removes them.
    bool DeleteItem(PublishedFileId_t id);
    std::vector<VersionRecord> Versions(PublishedFileId_t id);
    std::optional<VersionRecord> Version(PublishedFileId_t id, std::int64_t version);

    bool Subscribe(AccountID_t account, PublishedFileId_t id);
    bool Unsubscribe(AccountID_t account, PublishedFileId_t id);
    // Subscribed items of `app`, oldest subscription first.
    std::vector<PublishedFileId_t> Subscriptions(AccountID_t account, AppId_t app);
    std::vector<AccountID_t> Subscribers(PublishedFileId_t id);

    std::optional<InstallRecord> FindInstall(AccountID_t account, PublishedFileId_t id);
    // Inside the caller's transaction.
    bool RecordInstall(AccountID_t account, PublishedFileId_t id, const InstallRecord& install);
    bool RemoveInstall(AccountID_t account, PublishedFileId_t id);

    // Every directory under "items/" that a version refers to (the parent of its content and preview).
    std::vector<std::string> ReferencedVersionDirectories();

private:
    Store& m_store;
};

}  // namespace steamlocal
