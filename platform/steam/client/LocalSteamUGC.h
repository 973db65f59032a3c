// LocalSteamUGC.h: ISteamUGC over the store's Workshop.
//
// Queries and update handles live in this process until released or answered. A query's results
// are read when it is sent. A submission is handed to the upload worker; its progress is readable
// until its answer is delivered. Items keep their tags; only the owner may delete an item.
#pragma once

#include "platform/steam/store/WorkshopStore.h"
#include "platform/steam/workshop/ItemSubmission.h"
#include "steam/isteamugc.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace steamlocal {

class LocalClient;

class LocalSteamUGC final : public ISteamUGC {
public:
    explicit LocalSteamUGC(LocalClient& client) : m_client(client) {}

    UGCQueryHandle_t CreateQueryUserUGCRequest(AccountID_t accountId, EUserUGCList listType,
                                               EUGCMatchingUGCType matchingType, EUserUGCListSortOrder sortOrder,
                                               AppId_t creatorAppId, AppId_t consumerAppId, uint32 page) override;
    UGCQueryHandle_t CreateQueryUGCDetailsRequest(PublishedFileId_t* ids, uint32 count) override;
    bool SetReturnLongDescription(UGCQueryHandle_t handle, bool returnLongDescription) override;
    bool SetReturnMetadata(UGCQueryHandle_t handle, bool returnMetadata) override;
    SteamAPICall_t SendQueryUGCRequest(UGCQueryHandle_t handle) override;
    bool GetQueryUGCResult(UGCQueryHandle_t handle, uint32 index, SteamUGCDetails_t* details) override;
    uint32 GetQueryUGCNumTags(UGCQueryHandle_t handle, uint32 index) override;
    bool GetQueryUGCTag(UGCQueryHandle_t handle, uint32 index, uint32 tagIndex, char* value, uint32 valueSize) override;
    bool GetQueryUGCMetadata(UGCQueryHandle_t handle, uint32 index, char* metadata, uint32 metadataSize) override;
    bool ReleaseQueryUGCRequest(UGCQueryHandle_t handle) override;

    uint32 GetNumSubscribedItems(bool includeLocallyDisabled) override;
    uint32 GetSubscribedItems(PublishedFileId_t* ids, uint32 maxEntries, bool includeLocallyDisabled) override;

    SteamAPICall_t CreateItem(AppId_t appId, EWorkshopFileType fileType) override;
    UGCUpdateHandle_t StartItemUpdate(AppId_t appId, PublishedFileId_t id) override;
    bool SetItemTitle(UGCUpdateHandle_t handle, const char* title) override;
    bool SetItemDescription(UGCUpdateHandle_t handle, const char* description) override;
    bool SetItemVisibility(UGCUpdateHandle_t handle, ERemoteStoragePublishedFileVisibility visibility) override;
    bool SetItemTags(UGCUpdateHandle_t handle, const SteamParamStringArray_t* tags, bool allowAdminTags) override;
    bool SetItemPreview(UGCUpdateHandle_t handle, const char* previewFile) override;
    bool SetItemMetadata(UGCUpdateHandle_t handle, const char* metadata) override;
    bool SetItemContent(UGCUpdateHandle_t handle, const char* contentFolder) override;
    SteamAPICall_t SubmitItemUpdate(UGCUpdateHandle_t handle, const char* changeNote) override;
    EItemUpdateStatus GetItemUpdateProgress(UGCUpdateHandle_t handle, uint64* bytesProcessed,
                                            uint64* bytesTotal) override;

    SteamAPICall_t RequestUGCDetails(PublishedFileId_t id, uint32 maxAgeSeconds) override;
    bool GetItemInstallInfo(PublishedFileId_t id, uint64* sizeOnDisk, char* folder, uint32 folderSize,
                            uint32* timeStamp) override;
    SteamAPICall_t DeleteItem(PublishedFileId_t id) override;

private:
    struct Query {
        bool userList = false;
        UserListQuery list;
        EUGCMatchingUGCType matchingType = k_EUGCMatchingUGCType_Items;
        std::vector<PublishedFileId_t> ids;
        bool longDescription = false;
        bool metadata = false;
        bool sent = false;
        std::vector<SteamUGCDetails_t> results;
        std::vector<std::vector<std::string>> tags;  // of each result
        std::vector<std::string> metadataTexts;      // of each result; empty unless asked for
    };

    struct Update {
        ItemUpdateRequest request;
        bool submitted = false;
        std::shared_ptr<SubmissionProgress> progress;
    };

    void RunQuery(Query& query, SteamUGCQueryCompleted_t& answer);
    // The tags of a sent query's result, or null.
    const std::vector<std::string>* QueryTags(UGCQueryHandle_t handle, uint32 index) const;
    // The query collecting options (not yet sent), or null.
    Query* OpenQuery(UGCQueryHandle_t handle);
    // The update collecting values (not yet submitted), or null.
    Update* OpenUpdate(UGCUpdateHandle_t handle);

    LocalClient& m_client;
    std::unordered_map<UGCQueryHandle_t, Query> m_queries;
    UGCQueryHandle_t m_lastQuery = 0;
    std::unordered_map<UGCUpdateHandle_t, Update> m_updates;
    UGCUpdateHandle_t m_lastUpdate = 0;
};

}  // namespace steamlocal
