// isteamugc.h: the Workshop: queries, item creation, submissions, subscriptions, installs.
//
// Requests returning SteamAPICall_t answer inside a later SteamAPI_RunCallbacks (never inside the
// request) and return 0 only when a fault control says so. While the account is signed out every
// request answers k_EResultNotLoggedOn. Other accounts' private, friends-only and unlisted items
// are never returned, and only an item's owner may submit to it. Records are plain and copied
// whole; text fields are always zero-terminated within their size.
#pragma once

#include "steam/isteamremotestorage.h"
#include "steam/steam_api_common.h"
#include "steam/steamclientpublic.h"
#include "steam/steamtypes.h"

typedef uint64 UGCQueryHandle_t;
typedef uint64 UGCUpdateHandle_t;

constexpr UGCQueryHandle_t k_UGCQueryHandleInvalid = 0xffffffffffffffffull;
constexpr UGCUpdateHandle_t k_UGCUpdateHandleInvalid = 0xffffffffffffffffull;

// Results per page of a user query.
constexpr uint32 kNumUGCResultsPerPage = 50;
// Bytes of an item's developer metadata, its terminating zero included.
constexpr uint32 k_cchDeveloperMetadataMax = 5000;

enum EUGCMatchingUGCType {
    k_EUGCMatchingUGCType_Items = 0,
};

enum EUserUGCList {
    k_EUserUGCList_Published = 0,
    k_EUserUGCList_VotedOn = 1,
    k_EUserUGCList_VotedUp = 2,
    k_EUserUGCList_VotedDown = 3,
    k_EUserUGCList_WillVoteLater = 4,
    k_EUserUGCList_Favorited = 5,
    k_EUserUGCList_Subscribed = 6,
    k_EUserUGCList_UsedOrPlayed = 7,
    k_EUserUGCList_Followed = 8,
};

enum EUserUGCListSortOrder {
    k_EUserUGCListSortOrder_CreationOrderDesc = 0,
    k_EUserUGCListSortOrder_CreationOrderAsc = 1,
    k_EUserUGCListSortOrder_TitleAsc = 2,
    k_EUserUGCListSortOrder_LastUpdatedDesc = 3,
    k_EUserUGCListSortOrder_SubscriptionDateDesc = 4,
    k_EUserUGCListSortOrder_VoteScoreDesc = 5,
    k_EUserUGCListSortOrder_ForModeration = 6,
};

// Stage of a pending submission, as GetItemUpdateProgress reports it.
enum EItemUpdateStatus {
    k_EItemUpdateStatusInvalid = 0,           // no such update, or its answer was delivered
    k_EItemUpdateStatusPreparingConfig = 1,   // queued, checks not run yet
    k_EItemUpdateStatusPreparingContent = 2,  // measuring the content folder
    k_EItemUpdateStatusUploadingContent = 3,  // copying the content folder
    k_EItemUpdateStatusUploadingPreviewFile = 4,
    k_EItemUpdateStatusCommittingChanges = 5,
};

// One item's published data, as the latest accepted submission left it. The local Workshop fills
// the identity, texts, owner, times, visibility and sizes; it has no votes, tags, URLs or file
// handles, so those stay zero (the handles k_UGCHandleInvalid).
struct SteamUGCDetails_t {
    PublishedFileId_t m_nPublishedFileId;
    EResult m_eResult;  // k_EResultOK, or why the item could not be read
    EWorkshopFileType m_eFileType;
    AppId_t m_nCreatorAppID;
    AppId_t m_nConsumerAppID;
    char m_rgchTitle[k_cchPublishedDocumentTitleMax];
    char m_rgchDescription[k_cchPublishedDocumentDescriptionMax];  // cut in short query results
    uint64 m_ulSteamIDOwner;
    RTime32 m_rtimeCreated;
    RTime32 m_rtimeUpdated;
    RTime32 m_rtimeAddedToUserList;
    ERemoteStoragePublishedFileVisibility m_eVisibility;
    bool m_bBanned;
    bool m_bAcceptedForUse;
    bool m_bTagsTruncated;
    char m_rgchTags[k_cchTagListMax];  // comma-separated
    UGCHandle_t m_hFile;
    UGCHandle_t m_hPreviewFile;
    char m_pchFileName[k_cchFilenameMax];  // always empty: an item's content is a folder
    int32 m_nFileSize;                     // bytes of the content, at most 2^31 - 1
    int32 m_nPreviewFileSize;
    char m_rgchURL[k_cchPublishedFileURLMax];
    uint32 m_unVotesUp;
    uint32 m_unVotesDown;
    float m_flScore;
    uint32 m_unNumChildren;
    uint64 m_ulTotalFilesSize;  // bytes of the content folder's files
};

// Answer to ISteamUGC::SendQueryUGCRequest.
struct SteamUGCQueryCompleted_t {
    static constexpr int k_iCallback = k_iSteamUGCCallbacks + 1;
    UGCQueryHandle_t m_handle;
    EResult m_eResult;
    uint32 m_unNumResultsReturned;
    uint32 m_unTotalMatchingResults;
    bool m_bCachedData;
    char m_rgchNextCursor[k_cchPublishedFileURLMax];  // always empty: queries page by number here
};

// Answer to ISteamUGC::RequestUGCDetails.
struct SteamUGCRequestUGCDetailsResult_t {
    static constexpr int k_iCallback = k_iSteamUGCCallbacks + 2;
    SteamUGCDetails_t m_details;  // m_details.m_eResult tells whether the item was found
    bool m_bCachedData;
};

// Answer to ISteamUGC::CreateItem.
struct CreateItemResult_t {
    static constexpr int k_iCallback = k_iSteamUGCCallbacks + 3;
    EResult m_eResult;
    PublishedFileId_t m_nPublishedFileId;
    bool m_bUserNeedsToAcceptWorkshopLegalAgreement;
};

// Answer to ISteamUGC::SubmitItemUpdate.
struct SubmitItemUpdateResult_t {
    static constexpr int k_iCallback = k_iSteamUGCCallbacks + 4;
    EResult m_eResult;
    bool m_bUserNeedsToAcceptWorkshopLegalAgreement;
    PublishedFileId_t m_nPublishedFileId;
};

// Notification: a subscribed item's content was installed or updated for the signed-in account.
// Sent to every running process of that account, whatever its app; m_unAppID is the item's app.
struct ItemInstalled_t {
    static constexpr int k_iCallback = k_iSteamUGCCallbacks + 5;
    AppId_t m_unAppID;
    PublishedFileId_t m_nPublishedFileId;
    UGCHandle_t m_hLegacyContent;  // always k_UGCHandleInvalid here
    uint64 m_unManifestID;         // always 0 here
};

// Answer to ISteamUGC::DeleteItem.
struct DeleteItemResult_t {
    static constexpr int k_iCallback = k_iSteamUGCCallbacks + 17;
    EResult m_eResult;
    PublishedFileId_t m_nPublishedFileId;
};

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
    // Query results carry the items' developer metadata only when this is set.
    virtual bool SetReturnMetadata(UGCQueryHandle_t handle, bool returnMetadata) = 0;
    // Answers SteamUGCQueryCompleted_t. A query is sent once; sending it again answers
    // k_EResultInvalidState (k_EResultInvalidParam for a released or unknown handle).
    virtual SteamAPICall_t SendQueryUGCRequest(UGCQueryHandle_t handle) = 0;
    // Copies result `index` of a completed query; false when there is no such result.
    virtual bool GetQueryUGCResult(UGCQueryHandle_t handle, uint32 index, SteamUGCDetails_t* details) = 0;
    // The tags of result `index`: how many, and tag `tagIndex` copied into `value` (cut to fit
    // `valueSize`); 0 and false when there is no such result or tag.
    virtual uint32 GetQueryUGCNumTags(UGCQueryHandle_t handle, uint32 index) = 0;
    virtual bool GetQueryUGCTag(UGCQueryHandle_t handle, uint32 index, uint32 tagIndex, char* value,
                                uint32 valueSize) = 0;
    // The developer metadata of result `index`, cut to fit `metadataSize`; false when there is no
    // such result (an empty text when the query did not ask for metadata).
    virtual bool GetQueryUGCMetadata(UGCQueryHandle_t handle, uint32 index, char* metadata, uint32 metadataSize) = 0;
    virtual bool ReleaseQueryUGCRequest(UGCQueryHandle_t handle) = 0;

    // Items of the running app the account is subscribed to (0 when signed out). Nothing is
    // disabled locally here, so `includeLocallyDisabled` changes nothing.
    virtual uint32 GetNumSubscribedItems(bool includeLocallyDisabled = false) = 0;
    // Fills up to `maxEntries` ids, oldest subscription first; returns how many were filled.
    virtual uint32 GetSubscribedItems(PublishedFileId_t* ids, uint32 maxEntries,
                                      bool includeLocallyDisabled = false) = 0;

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
    // Replaces the item's tags when the update is submitted. False (nothing recorded) when a tag is
    // over 255 bytes or holds a character other than printable ASCII (a comma included).
    virtual bool SetItemTags(UGCUpdateHandle_t handle, const SteamParamStringArray_t* tags,
                             bool allowAdminTags = false) = 0;
    // Text the app keeps with the item for its own use; false (nothing recorded) when it is longer
    // than k_cchDeveloperMetadataMax - 1 bytes.
    virtual bool SetItemMetadata(UGCUpdateHandle_t handle, const char* metadata) = 0;
    virtual bool SetItemContent(UGCUpdateHandle_t handle, const char* contentFolder) = 0;
    virtual bool SetItemPreview(UGCUpdateHandle_t handle, const char* previewFile) = 0;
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

    // Answers DeleteItemResult_t: k_EResultOK once the item and all its versions are gone,
    // k_EResultFileNotFound for an unknown or invisible item, k_EResultAccessDenied for another
    // account's item.
    virtual SteamAPICall_t DeleteItem(PublishedFileId_t id) = 0;

protected:
    ~ISteamUGC() = default;
};
