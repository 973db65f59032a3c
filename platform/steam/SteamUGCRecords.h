// SteamUGCRecords.h: the Workshop's details record and its answer and notification records.
//
// Plain records, copied whole. Text fields are always zero-terminated within their size.
#pragma once

#include "platform/steam/EResult.h"
#include "platform/steam/SteamCallbackIds.h"
#include "platform/steam/SteamTypes.h"

// One item's published data, as the latest accepted submission left it.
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
    ERemoteStoragePublishedFileVisibility m_eVisibility;
    char m_pchFileName[k_cchFilenameMax];  // always empty: an item's content is a folder
    uint64 m_nFileSize;                    // bytes of the content folder's files
    uint64 m_nPreviewFileSize;
    uint32 m_unVersion;  // number of accepted submissions
};

// Answer to ISteamUGC::SendQueryUGCRequest.
struct SteamUGCQueryCompleted_t {
    static constexpr int k_iCallback = k_iSteamUGCQueryCompleted;
    UGCQueryHandle_t m_handle;
    EResult m_eResult;
    uint32 m_unNumResultsReturned;
    uint32 m_unTotalMatchingResults;
    bool m_bCachedData;
};

// Answer to ISteamUGC::RequestUGCDetails.
struct SteamUGCRequestUGCDetailsResult_t {
    static constexpr int k_iCallback = k_iSteamUGCRequestUGCDetailsResult;
    SteamUGCDetails_t m_details;  // m_details.m_eResult tells whether the item was found
    bool m_bCachedData;
};

// Answer to ISteamUGC::CreateItem.
struct CreateItemResult_t {
    static constexpr int k_iCallback = k_iCreateItemResult;
    EResult m_eResult;
    PublishedFileId_t m_nPublishedFileId;
    bool m_bUserNeedsToAcceptWorkshopLegalAgreement;
};

// Answer to ISteamUGC::SubmitItemUpdate.
struct SubmitItemUpdateResult_t {
    static constexpr int k_iCallback = k_iSubmitItemUpdateResult;
    EResult m_eResult;
    bool m_bUserNeedsToAcceptWorkshopLegalAgreement;
    PublishedFileId_t m_nPublishedFileId;
};

// Notification: a subscribed item's content was installed or updated for the signed-in account.
// Sent to every running process of that account, whatever its app; m_unAppID is the item's app.
struct ItemInstalled_t {
    static constexpr int k_iCallback = k_iItemInstalled;
    AppId_t m_unAppID;
    PublishedFileId_t m_nPublishedFileId;
};
