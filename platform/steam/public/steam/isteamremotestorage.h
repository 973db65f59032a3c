// isteamremotestorage.h: the Workshop's file types, visibilities, limits and file handles.
//
// Only what the Workshop interface uses; the cloud file interface itself is not provided here.
#pragma once

#include "steam/steamtypes.h"

typedef uint64 PublishedFileId_t;
typedef uint64 UGCHandle_t;

constexpr PublishedFileId_t k_PublishedFileIdInvalid = 0;
constexpr UGCHandle_t k_UGCHandleInvalid = 0xffffffffffffffffull;

// Sizes of the fixed text fields of SteamUGCDetails_t, terminating zero included:
// a title holds at most 128 bytes of text, a description at most 7999, tags 1024 (joined by ',').
constexpr uint32 k_cchPublishedDocumentTitleMax = 128 + 1;
constexpr uint32 k_cchPublishedDocumentDescriptionMax = 8000;
constexpr uint32 k_cchPublishedDocumentChangeDescriptionMax = 8000;
constexpr uint32 k_cchTagListMax = 1024 + 1;
constexpr uint32 k_cchFilenameMax = 260;
constexpr uint32 k_cchPublishedFileURLMax = 256;

// A list of texts passed to the platform (for example an item's tags); the texts are copied.
struct SteamParamStringArray_t {
    const char** m_ppStrings;
    int32 m_nNumStrings;
};

// A fixed underlying type: a value a caller sends outside the list is data the local Workshop
// refuses with a result code, not undefined behaviour. The values are the platform's.
enum EWorkshopFileType : int {
    k_EWorkshopFileTypeFirst = 0,
    k_EWorkshopFileTypeCommunity = 0,
    k_EWorkshopFileTypeMicrotransaction = 1,
    k_EWorkshopFileTypeCollection = 2,
    k_EWorkshopFileTypeArt = 3,
    k_EWorkshopFileTypeVideo = 4,
    k_EWorkshopFileTypeScreenshot = 5,
    k_EWorkshopFileTypeGame = 6,
    k_EWorkshopFileTypeSoftware = 7,
    k_EWorkshopFileTypeConcept = 8,
    k_EWorkshopFileTypeWebGuide = 9,
    k_EWorkshopFileTypeIntegratedGuide = 10,
    k_EWorkshopFileTypeMerch = 11,
    k_EWorkshopFileTypeControllerBinding = 12,
    k_EWorkshopFileTypeSteamworksAccessInvite = 13,
    k_EWorkshopFileTypeSteamVideo = 14,
    k_EWorkshopFileTypeGameManagedItem = 15,
    k_EWorkshopFileTypeClip = 16,
    k_EWorkshopFileTypeMax = 17,
};

// A fixed underlying type: a value a caller sends outside the list is data the local Workshop
// refuses with a result code, not undefined behaviour. The values are the platform's.
enum ERemoteStoragePublishedFileVisibility : int {
    k_ERemoteStoragePublishedFileVisibilityPublic = 0,
    k_ERemoteStoragePublishedFileVisibilityFriendsOnly = 1,
    k_ERemoteStoragePublishedFileVisibilityPrivate = 2,
    k_ERemoteStoragePublishedFileVisibilityUnlisted = 3,
};
