// SteamTypes.h: the plain types, limits and enumerations of the Steam client stand-in.
//
// The numbers, handles and enumerations that the Workshop, matchmaking and user interfaces pass
// around. Handles are plain integers; 0 (or the named "invalid" value) never names a live call,
// query or update.
#pragma once

#include <cstdint>

typedef std::uint8_t uint8;
typedef std::int32_t int32;
typedef std::uint16_t uint16;
typedef std::uint32_t uint32;
typedef std::uint64_t uint64;

typedef uint32 AppId_t;
typedef uint32 AccountID_t;
typedef uint32 RTime32;
typedef uint64 PublishedFileId_t;
typedef uint64 SteamAPICall_t;
typedef uint64 UGCQueryHandle_t;
typedef uint64 UGCUpdateHandle_t;

constexpr AppId_t k_uAppIdInvalid = 0;
constexpr PublishedFileId_t k_PublishedFileIdInvalid = 0;
constexpr SteamAPICall_t k_uAPICallInvalid = 0;
constexpr UGCQueryHandle_t k_UGCQueryHandleInvalid = ~0ull;
constexpr UGCUpdateHandle_t k_UGCUpdateHandleInvalid = ~0ull;

// Sizes of the fixed text fields of SteamUGCDetails_t, terminating zero included:
// a title holds at most 128 bytes of text, a description at most 7999.
constexpr int k_cchPublishedDocumentTitleMax = 129;
constexpr int k_cchPublishedDocumentDescriptionMax = 8000;
constexpr int k_cchFilenameMax = 260;
// Largest preview image a submission accepts, and the smallest (anything shorter is no image).
constexpr uint32 k_cubPreviewFileMax = 1024 * 1024;
constexpr uint32 k_cubPreviewFileMin = 16;
// Results per page of a user query.
constexpr uint32 kNumUGCResultsPerPage = 50;
// Description length in query results unless the query asked for long descriptions.
constexpr uint32 k_cchShortDescriptionMax = 255;
// Largest lobby chat message, in bytes.
constexpr int k_cubChatMessageMax = 4096;

enum EWorkshopFileType : int {
    k_EWorkshopFileTypeCommunity = 0,
    k_EWorkshopFileTypeMicrotransaction = 1,
};

enum ERemoteStoragePublishedFileVisibility : int {
    k_ERemoteStoragePublishedFileVisibilityPublic = 0,
    k_ERemoteStoragePublishedFileVisibilityFriendsOnly = 1,
    k_ERemoteStoragePublishedFileVisibilityPrivate = 2,
    k_ERemoteStoragePublishedFileVisibilityUnlisted = 3,
};

enum EUserUGCList : int {
    k_EUserUGCList_Published = 0,
    k_EUserUGCList_Subscribed = 6,
};

enum EUGCMatchingUGCType : int {
    k_EUGCMatchingUGCType_Items = 0,
};

enum EUserUGCListSortOrder : int {
    k_EUserUGCListSortOrder_CreationOrderDesc = 0,
    k_EUserUGCListSortOrder_CreationOrderAsc = 1,
    k_EUserUGCListSortOrder_TitleAsc = 2,
    k_EUserUGCListSortOrder_LastUpdatedDesc = 3,
};

// Stage of a pending submission, as GetItemUpdateProgress reports it.
enum EItemUpdateStatus : int {
    k_EItemUpdateStatusInvalid = 0,           // no such update, or its answer was delivered
    k_EItemUpdateStatusPreparingConfig = 1,   // queued, checks not run yet
    k_EItemUpdateStatusPreparingContent = 2,  // measuring the content folder
    k_EItemUpdateStatusUploadingContent = 3,  // copying the content folder
    k_EItemUpdateStatusUploadingPreviewFile = 4,
    k_EItemUpdateStatusCommittingChanges = 5,
};

enum ELobbyType : int {
    k_ELobbyTypePrivate = 0,      // joinable by id only, never listed
    k_ELobbyTypeFriendsOnly = 1,  // joinable by id only, never listed (there are no friends here)
    k_ELobbyTypePublic = 2,       // listed and joinable
    k_ELobbyTypeInvisible = 3,    // joinable by id only, never listed
};

enum EChatEntryType : int {
    k_EChatEntryTypeInvalid = 0,
    k_EChatEntryTypeChatMsg = 1,
};

enum EChatRoomEnterResponse : int {
    k_EChatRoomEnterResponseSuccess = 1,
    k_EChatRoomEnterResponseDoesntExist = 2,
    k_EChatRoomEnterResponseNotAllowed = 3,
    k_EChatRoomEnterResponseFull = 4,
    k_EChatRoomEnterResponseError = 5,
};

// Bits of LobbyChatUpdate_t::m_rgfChatMemberStateChange.
enum EChatMemberStateChange : int {
    k_EChatMemberStateChangeEntered = 0x1,
    k_EChatMemberStateChangeLeft = 0x2,
    k_EChatMemberStateChangeDisconnected = 0x4,
};

enum ENotificationPosition : int {
    k_EPositionTopLeft = 0,
    k_EPositionTopRight = 1,
    k_EPositionBottomLeft = 2,
    k_EPositionBottomRight = 3,
};
