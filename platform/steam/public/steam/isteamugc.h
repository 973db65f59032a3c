// ISteamUGC.h: the Workshop: queries, item creation, submissions, subscriptions, installs.
//
// Requests returning SteamAPICall_t answer inside a later SteamAPI_RunCallbacks (never inside the
// request) and return 0 only when a fault control says so. While the account is signed out every
// request answers k_EResultNotLoggedOn. Other accounts' private, friends-only and unlisted items
// are never returned, and only an item's owner may submit to it.
#pragma once

#include "platform/steam/SteamTypes.h"
#include "platform/steam/SteamUGCRecords.h"

class ISteamUGC {
public:
    // A query of `accountId`'s list, 50 results per page, page numbers from 1. The query handle is
    // always valid; the answer to sending it is k_EResultInvalidParam for page 0 or a list type,
    // sort order or matching type not known here, and k_EResultAccessDenied for another account's
    // subscriptions.
    virtual UGCQueryHandle_t CreateQueryUserUGCRequest(AccountID_t accountId, EUserUGCList listType,
                                                       EUGCMatchingUGCType matchingType,
                                                       EUserUGCListSortOrder sortOrder, AppId_t creatorAppId,
                                                       AppId_t consumerAppId, uint32 page) = 0;
    // A query of these items' details, in the given order; ids that name no visible item are left
    // out of the results (so fewer results may come back than ids were given).
    virtual UGCQueryHandle_t CreateQueryUGCDetailsRequest(PublishedFileId_t* ids, uint32 count) = 0;
    // Query results carry descriptions cut to 255 bytes unless this is set. False for a bad handle.
    virtual bool SetReturnLongDescription(UGCQueryHandle_t handle, bool returnLongDescription) = 0;
    // Answers SteamUGCQueryCompleted_t. A query is sent once; sending it again answers
    // k_EResultInvalidState (k_EResultInvalidParam for a released or unknown handle).
    virtual SteamAPICall_t SendQueryUGCRequest(UGCQueryHandle_t handle) = 0;
    // Copies result `index` of a completed query; false when there is no such result.
    virtual bool GetQueryUGCResult(UGCQueryHandle_t handle, uint32 index, SteamUGCDetails_t* details) = 0;
    virtual bool ReleaseQueryUGCRequest(UGCQueryHandle_t handle) = 0;

    // Items of the running app the account is subscribed to (0 when signed out).
    virtual uint32 GetNumSubscribedItems() = 0;
    // Fills up to `maxEntries` ids, oldest subscription first; returns how many were filled.
    virtual uint32 GetSubscribedItems(PublishedFileId_t* ids, uint32 maxEntries) = 0;

    // Answers CreateItemResult_t with a new item owned by the account. `appId` must be the
    // running app's (else k_EResultInvalidParam). The item is private and empty until its first
    // submission.
    virtual SteamAPICall_t CreateItem(AppId_t appId, EWorkshopFileType fileType) = 0;
    // Starts collecting an update; never fails here: the submission checks the item.
    virtual UGCUpdateHandle_t StartItemUpdate(AppId_t appId, PublishedFileId_t id) = 0;
    // The setters only record the value (false for an unknown or already submitted handle, or a
    // text over its limit); the submission checks everything. A value not set keeps the item's.
    virtual bool SetItemTitle(UGCUpdateHandle_t handle, const char* title) = 0;
    virtual bool SetItemDescription(UGCUpdateHandle_t handle, const char* description) = 0;
    virtual bool SetItemVisibility(UGCUpdateHandle_t handle, ERemoteStoragePublishedFileVisibility visibility) = 0;
    virtual bool SetItemPreview(UGCUpdateHandle_t handle, const char* previewFile) = 0;
    virtual bool SetItemContent(UGCUpdateHandle_t handle, const char* contentFolder) = 0;
    // Answers SubmitItemUpdateResult_t once the preview and a snapshot of the content folder are
    // stored (copied on a worker thread). Codes: k_EResultFileNotFound (no such item, preview or
    // content folder), k_EResultAccessDenied (another account's item), k_EResultLimitExceeded
    // (title over 128 bytes, description over 7999, preview over 1,048,576 bytes),
    // k_EResultInvalidParam (preview under 16 bytes or not a file, content not a folder, bad
    // visibility, wrong app), k_EResultIOFailure (copying failed).
    virtual SteamAPICall_t SubmitItemUpdate(UGCUpdateHandle_t handle, const char* changeNote) = 0;
    // Progress of a submitted update until its answer is delivered; bytes count content and
    // preview together. k_EItemUpdateStatusInvalid (and zero bytes) for any other handle.
    virtual EItemUpdateStatus GetItemUpdateProgress(UGCUpdateHandle_t handle, uint64* bytesProcessed,
                                                    uint64* bytesTotal) = 0;

    // Answers SteamUGCRequestUGCDetailsResult_t; an invisible or unknown item answers with
    // m_details.m_eResult k_EResultFileNotFound and only m_nPublishedFileId set.
    virtual SteamAPICall_t RequestUGCDetails(PublishedFileId_t id, uint32 maxAgeSeconds) = 0;
    // Where the signed-in account's copy of a subscribed item lives. False (outputs untouched) when
    // it is not installed. Any output may be null; the folder text is cut to fit `folderSize`.
    virtual bool GetItemInstallInfo(PublishedFileId_t id, uint64* sizeOnDisk, char* folder, uint32 folderSize,
                                    uint32* timeStamp) = 0;

protected:
    ~ISteamUGC() = default;
};
