// SdkDriftTest: the stand-in's platform headers against the SDK's description of its interfaces.
//
// steam_api.json (from the SDK given to the build) lists every enumeration, record, callback id,
// constant and interface method of the platform. Each check below takes what the engine and the
// tools use from the stand-in's headers, spelled the way the JSON spells types once its typedefs
// are resolved, and compares: enumeration values, callback ids, record fields (names, order,
// types; every field of the stand-in's record is listed, which the layout check enforces),
// constants and method signatures. A mismatch names the declaration, so the stand-in and the SDK
// never drift apart silently.
#include "steam/steam_api.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The spelling of a type in steam_api.json, after its typedefs are resolved.
template <class T>
struct TypeName;
// Gives a type its JSON spelling by turning the type's own tokens into text, so each listed type
// is spelled exactly as it is written in the list.
#define TYPE_NAME(T)                            \
    template <>                                 \
    struct TypeName<T> {                        \
        static std::string Get() { return #T; } \
    };
// Only these types, and the const, pointer and array forms built on them, have a spelling. A
// field, parameter or return of any other type leaves TypeName undefined, and the test does not
// compile.
TYPE_NAME(void)
TYPE_NAME(bool)
TYPE_NAME(char)
TYPE_NAME(signed char)
TYPE_NAME(unsigned char)
TYPE_NAME(short)
TYPE_NAME(unsigned short)
TYPE_NAME(int)
TYPE_NAME(unsigned int)
TYPE_NAME(long long)
TYPE_NAME(unsigned long long)
TYPE_NAME(float)
TYPE_NAME(CSteamID)
TYPE_NAME(SteamUGCDetails_t)
TYPE_NAME(SteamParamStringArray_t)
TYPE_NAME(EResult)
TYPE_NAME(EWorkshopFileType)
TYPE_NAME(ERemoteStoragePublishedFileVisibility)
TYPE_NAME(EUserUGCList)
TYPE_NAME(EUGCMatchingUGCType)
TYPE_NAME(EUserUGCListSortOrder)
TYPE_NAME(EItemUpdateStatus)
TYPE_NAME(ELobbyType)
TYPE_NAME(EChatEntryType)
TYPE_NAME(ENotificationPosition)
#undef TYPE_NAME
template <class T>
struct TypeName<const T> {
    // A const type gets the word const in front, for example const char.
    static std::string Get() { return "const " + TypeName<T>::Get(); }
};
template <class T>
struct TypeName<T*> {
    // Spells a pointer from its pointee's spelling, following the JSON's spacing.
    static std::string Get() {
        const std::string pointee = TypeName<T>::Get();
        // A plain pointee gets a space before the star, so char* becomes "char *". A pointee that
        // already ends in a star gets none, so char** becomes "char **".
        return pointee + (pointee.back() == '*' ? "*" : " *");
    }
};
template <class T, std::size_t N>
struct TypeName<T[N]> {
    // An array adds its length after a space, so char[8] becomes "char [8]".
    static std::string Get() { return TypeName<T>::Get() + " [" + std::to_string(N) + "]"; }
};

// Spells a member function as its return type followed by its parameter types in parentheses, for
// example int(int, const char *). The pattern R (C::*)(A...) matches only non-const member
// functions.
template <class R, class C, class... A>
std::string Signature(R (C::*)(A...)) {
    std::string text = TypeName<R>::Get() + "(";
    // The fold appends each parameter with the current separator, then sets the separator to a
    // comma and a space, so the first parameter gets none. With no parameters the fold is empty
    // and the separator goes unused.
    [[maybe_unused]] const char* separator = "";
    ((text += separator + TypeName<A>::Get(), separator = ", "), ...);
    return text + ")";
}

// One enumerator: the name it has in code, which the JSON must use as well, and its numeric value.
struct EnumValue {
    std::string name;
    long long value;
};
// The enumeration's JSON name and the values compiled here, each listed by name.
struct EnumCheck {
    std::string name;
    bool whole;  // the stand-in declares every value of the platform's, not only those it uses
    std::vector<EnumValue> values;
};
// Pairs an enumerator's name, as written, with its value widened to long long, the type the JSON
// values are parsed into below.
#define VALUE(v)                        \
    EnumValue {                         \
#v, static_cast < long long>(v) \
    }

// One field as the compiler lays it out, with its JSON-style type spelling. The offset, size and
// alignment feed the layout check.
struct Field {
    std::string name;
    std::string type;
    std::size_t offset;
    std::size_t size;
    std::size_t alignment;
};
// A record's compiled size and alignment, with its fields in the order listed, which must be
// declaration order.
struct RecordCheck {
    std::string name;
    int callbackId;  // 0 for a record that is no answer or notification
    std::size_t size;
    std::size_t alignment;
    std::vector<Field> fields;
};
// Takes the field's name, type spelling, offsetof position, size and alignment from the compiled
// record R.
#define FIELD(R, f)                                                                                   \
    Field {                                                                                           \
#f, TypeName < decltype(R::f)> ::Get(), offsetof(R, f), sizeof(R::f), alignof(decltype(R::f)) \
    }
// Builds a RecordCheck from R's name, the given callback id, sizeof(R), alignof(R) and the FIELD
// entries that follow.
#define RECORD(R, id, ...)               \
    RecordCheck {                        \
#R, id, sizeof(R), alignof(R), { \
            __VA_ARGS__                  \
        }                                \
    }
// A callback record uses its own k_iCallback constant as the id, which is later compared with the
// JSON's callback_id.
#define CALLBACK_RECORD(R, ...) RECORD(R, R::k_iCallback, __VA_ARGS__)

// A method to compare: the interface and method name as the JSON writes them, and the signature as
// Signature spells it.
struct MethodCheck {
    std::string interface;
    std::string name;
    std::string signature;
};
// Takes the address of I::m for Signature, so m must name exactly one non-const member function.
// An overloaded or const one does not compile.
#define METHOD(I, m)             \
    MethodCheck {                \
#I, #m, Signature(&I::m) \
    }

struct ConstantCheck {
    std::string name;
    unsigned long long value;
};
// A named constant with its value widened to unsigned long long, compared with the JSON's constval
// after Evaluate.
#define CONSTANT(c)                              \
    ConstantCheck {                              \
#c, static_cast < unsigned long long>(c) \
    }

// The enumerations to check. With whole set, every value the platform has must also appear here.
// Without it, only the listed values must exist there, with the same numbers.
const std::vector<EnumCheck> kEnums = {
    {"EResult",
     true,
     {
         VALUE(k_EResultNone),
         VALUE(k_EResultOK),
         VALUE(k_EResultFail),
         VALUE(k_EResultNoConnection),
         VALUE(k_EResultInvalidPassword),
         VALUE(k_EResultLoggedInElsewhere),
         VALUE(k_EResultInvalidProtocolVer),
         VALUE(k_EResultInvalidParam),
         VALUE(k_EResultFileNotFound),
         VALUE(k_EResultBusy),
         VALUE(k_EResultInvalidState),
         VALUE(k_EResultInvalidName),
         VALUE(k_EResultInvalidEmail),
         VALUE(k_EResultDuplicateName),
         VALUE(k_EResultAccessDenied),
         VALUE(k_EResultTimeout),
         VALUE(k_EResultBanned),
         VALUE(k_EResultAccountNotFound),
         VALUE(k_EResultInvalidSteamID),
         VALUE(k_EResultServiceUnavailable),
         VALUE(k_EResultNotLoggedOn),
         VALUE(k_EResultPending),
         VALUE(k_EResultEncryptionFailure),
         VALUE(k_EResultInsufficientPrivilege),
         VALUE(k_EResultLimitExceeded),
         VALUE(k_EResultRevoked),
         VALUE(k_EResultExpired),
         VALUE(k_EResultAlreadyRedeemed),
         VALUE(k_EResultDuplicateRequest),
         VALUE(k_EResultAlreadyOwned),
         VALUE(k_EResultIPNotFound),
         VALUE(k_EResultPersistFailed),
         VALUE(k_EResultLockingFailed),
         VALUE(k_EResultLogonSessionReplaced),
         VALUE(k_EResultConnectFailed),
         VALUE(k_EResultHandshakeFailed),
         VALUE(k_EResultIOFailure),
         VALUE(k_EResultRemoteDisconnect),
         VALUE(k_EResultShoppingCartNotFound),
         VALUE(k_EResultBlocked),
         VALUE(k_EResultIgnored),
         VALUE(k_EResultNoMatch),
         VALUE(k_EResultAccountDisabled),
         VALUE(k_EResultServiceReadOnly),
         VALUE(k_EResultAccountNotFeatured),
         VALUE(k_EResultAdministratorOK),
         VALUE(k_EResultContentVersion),
         VALUE(k_EResultTryAnotherCM),
         VALUE(k_EResultPasswordRequiredToKickSession),
         VALUE(k_EResultAlreadyLoggedInElsewhere),
         VALUE(k_EResultSuspended),
         VALUE(k_EResultCancelled),
         VALUE(k_EResultDataCorruption),
         VALUE(k_EResultDiskFull),
         VALUE(k_EResultRemoteCallFailed),
         VALUE(k_EResultPasswordUnset),
         VALUE(k_EResultExternalAccountUnlinked),
         VALUE(k_EResultPSNTicketInvalid),
         VALUE(k_EResultExternalAccountAlreadyLinked),
         VALUE(k_EResultRemoteFileConflict),
         VALUE(k_EResultIllegalPassword),
         VALUE(k_EResultSameAsPreviousValue),
         VALUE(k_EResultAccountLogonDenied),
         VALUE(k_EResultCannotUseOldPassword),
         VALUE(k_EResultInvalidLoginAuthCode),
         VALUE(k_EResultAccountLogonDeniedNoMail),
         VALUE(k_EResultHardwareNotCapableOfIPT),
         VALUE(k_EResultIPTInitError),
         VALUE(k_EResultParentalControlRestricted),
         VALUE(k_EResultFacebookQueryError),
         VALUE(k_EResultExpiredLoginAuthCode),
         VALUE(k_EResultIPLoginRestrictionFailed),
         VALUE(k_EResultAccountLockedDown),
         VALUE(k_EResultAccountLogonDeniedVerifiedEmailRequired),
         VALUE(k_EResultNoMatchingURL),
         VALUE(k_EResultBadResponse),
         VALUE(k_EResultRequirePasswordReEntry),
         VALUE(k_EResultValueOutOfRange),
         VALUE(k_EResultUnexpectedError),
         VALUE(k_EResultDisabled),
         VALUE(k_EResultInvalidCEGSubmission),
         VALUE(k_EResultRestrictedDevice),
         VALUE(k_EResultRegionLocked),
         VALUE(k_EResultRateLimitExceeded),
         VALUE(k_EResultAccountLoginDeniedNeedTwoFactor),
         VALUE(k_EResultItemDeleted),
         VALUE(k_EResultAccountLoginDeniedThrottle),
         VALUE(k_EResultTwoFactorCodeMismatch),
         VALUE(k_EResultTwoFactorActivationCodeMismatch),
         VALUE(k_EResultAccountAssociatedToMultiplePartners),
         VALUE(k_EResultNotModified),
         VALUE(k_EResultNoMobileDevice),
         VALUE(k_EResultTimeNotSynced),
         VALUE(k_EResultSmsCodeFailed),
         VALUE(k_EResultAccountLimitExceeded),
         VALUE(k_EResultAccountActivityLimitExceeded),
         VALUE(k_EResultPhoneActivityLimitExceeded),
         VALUE(k_EResultRefundToWallet),
         VALUE(k_EResultEmailSendFailure),
         VALUE(k_EResultNotSettled),
         VALUE(k_EResultNeedCaptcha),
         VALUE(k_EResultGSLTDenied),
         VALUE(k_EResultGSOwnerDenied),
         VALUE(k_EResultInvalidItemType),
         VALUE(k_EResultIPBanned),
         VALUE(k_EResultGSLTExpired),
         VALUE(k_EResultInsufficientFunds),
         VALUE(k_EResultTooManyPending),
         VALUE(k_EResultNoSiteLicensesFound),
         VALUE(k_EResultWGNetworkSendExceeded),
         VALUE(k_EResultAccountNotFriends),
         VALUE(k_EResultLimitedUserAccount),
         VALUE(k_EResultCantRemoveItem),
         VALUE(k_EResultAccountDeleted),
         VALUE(k_EResultExistingUserCancelledLicense),
         VALUE(k_EResultCommunityCooldown),
         VALUE(k_EResultNoLauncherSpecified),
         VALUE(k_EResultMustAgreeToSSA),
         VALUE(k_EResultLauncherMigrated),
         VALUE(k_EResultSteamRealmMismatch),
         VALUE(k_EResultInvalidSignature),
         VALUE(k_EResultParseFailure),
         VALUE(k_EResultNoVerifiedPhone),
         VALUE(k_EResultInsufficientBattery),
         VALUE(k_EResultChargerRequired),
         VALUE(k_EResultCachedCredentialInvalid),
         VALUE(K_EResultPhoneNumberIsVOIP),
         VALUE(k_EResultNotSupported),
         VALUE(k_EResultFamilySizeLimitExceeded),
         VALUE(k_EResultOfflineAppCacheInvalid),
         VALUE(k_EResultTryLater),
     }},
    {"ELobbyType",
     true,
     {VALUE(k_ELobbyTypePrivate), VALUE(k_ELobbyTypeFriendsOnly), VALUE(k_ELobbyTypePublic),
      VALUE(k_ELobbyTypeInvisible), VALUE(k_ELobbyTypePrivateUnique)}},
    {"EItemUpdateStatus",
     true,
     {VALUE(k_EItemUpdateStatusInvalid), VALUE(k_EItemUpdateStatusPreparingConfig),
      VALUE(k_EItemUpdateStatusPreparingContent), VALUE(k_EItemUpdateStatusUploadingContent),
      VALUE(k_EItemUpdateStatusUploadingPreviewFile), VALUE(k_EItemUpdateStatusCommittingChanges)}},
    {"ERemoteStoragePublishedFileVisibility",
     true,
     {VALUE(k_ERemoteStoragePublishedFileVisibilityPublic), VALUE(k_ERemoteStoragePublishedFileVisibilityFriendsOnly),
      VALUE(k_ERemoteStoragePublishedFileVisibilityPrivate), VALUE(k_ERemoteStoragePublishedFileVisibilityUnlisted)}},
    {"EWorkshopFileType",
     false,
     {VALUE(k_EWorkshopFileTypeFirst), VALUE(k_EWorkshopFileTypeCommunity), VALUE(k_EWorkshopFileTypeMicrotransaction),
      VALUE(k_EWorkshopFileTypeCollection), VALUE(k_EWorkshopFileTypeArt), VALUE(k_EWorkshopFileTypeVideo),
      VALUE(k_EWorkshopFileTypeScreenshot), VALUE(k_EWorkshopFileTypeGame), VALUE(k_EWorkshopFileTypeSoftware),
      VALUE(k_EWorkshopFileTypeConcept), VALUE(k_EWorkshopFileTypeWebGuide), VALUE(k_EWorkshopFileTypeIntegratedGuide),
      VALUE(k_EWorkshopFileTypeMerch), VALUE(k_EWorkshopFileTypeControllerBinding),
      VALUE(k_EWorkshopFileTypeSteamworksAccessInvite), VALUE(k_EWorkshopFileTypeSteamVideo),
      VALUE(k_EWorkshopFileTypeGameManagedItem), VALUE(k_EWorkshopFileTypeClip), VALUE(k_EWorkshopFileTypeMax)}},
    {"EUserUGCList",
     true,
     {VALUE(k_EUserUGCList_Published), VALUE(k_EUserUGCList_VotedOn), VALUE(k_EUserUGCList_VotedUp),
      VALUE(k_EUserUGCList_VotedDown), VALUE(k_EUserUGCList_WillVoteLater), VALUE(k_EUserUGCList_Favorited),
      VALUE(k_EUserUGCList_Subscribed), VALUE(k_EUserUGCList_UsedOrPlayed), VALUE(k_EUserUGCList_Followed)}},
    {"EUserUGCListSortOrder",
     true,
     {VALUE(k_EUserUGCListSortOrder_CreationOrderDesc), VALUE(k_EUserUGCListSortOrder_CreationOrderAsc),
      VALUE(k_EUserUGCListSortOrder_TitleAsc), VALUE(k_EUserUGCListSortOrder_LastUpdatedDesc),
      VALUE(k_EUserUGCListSortOrder_SubscriptionDateDesc), VALUE(k_EUserUGCListSortOrder_VoteScoreDesc),
      VALUE(k_EUserUGCListSortOrder_ForModeration)}},
    {"EUGCMatchingUGCType", false, {VALUE(k_EUGCMatchingUGCType_Items)}},
    {"EChatMemberStateChange",
     true,
     {VALUE(k_EChatMemberStateChangeEntered), VALUE(k_EChatMemberStateChangeLeft),
      VALUE(k_EChatMemberStateChangeDisconnected), VALUE(k_EChatMemberStateChangeKicked),
      VALUE(k_EChatMemberStateChangeBanned)}},
    {"EChatEntryType", false, {VALUE(k_EChatEntryTypeInvalid), VALUE(k_EChatEntryTypeChatMsg)}},
    {"EChatRoomEnterResponse",
     false,
     {VALUE(k_EChatRoomEnterResponseSuccess), VALUE(k_EChatRoomEnterResponseDoesntExist),
      VALUE(k_EChatRoomEnterResponseNotAllowed), VALUE(k_EChatRoomEnterResponseFull),
      VALUE(k_EChatRoomEnterResponseError)}},
    {"ENotificationPosition",
     true,
     {VALUE(k_EPositionInvalid), VALUE(k_EPositionTopLeft), VALUE(k_EPositionTopRight), VALUE(k_EPositionBottomLeft),
      VALUE(k_EPositionBottomRight)}},
    {"EUniverse", false, {VALUE(k_EUniverseInvalid), VALUE(k_EUniversePublic)}},
    {"EAccountType", false, {VALUE(k_EAccountTypeInvalid), VALUE(k_EAccountTypeIndividual), VALUE(k_EAccountTypeChat)}},
    {"ESteamAPIInitResult",
     true,
     {VALUE(k_ESteamAPIInitResult_OK), VALUE(k_ESteamAPIInitResult_FailedGeneric),
      VALUE(k_ESteamAPIInitResult_NoSteamClient), VALUE(k_ESteamAPIInitResult_VersionMismatch)}},
};

// The records to check. Each list names every field of its record in declaration order. A record
// with id 0 is looked up among plain structs; the others among callback structs.
const std::vector<RecordCheck> kRecords = {
    RECORD(SteamUGCDetails_t, 0, FIELD(SteamUGCDetails_t, m_nPublishedFileId), FIELD(SteamUGCDetails_t, m_eResult),
           FIELD(SteamUGCDetails_t, m_eFileType), FIELD(SteamUGCDetails_t, m_nCreatorAppID),
           FIELD(SteamUGCDetails_t, m_nConsumerAppID), FIELD(SteamUGCDetails_t, m_rgchTitle),
           FIELD(SteamUGCDetails_t, m_rgchDescription), FIELD(SteamUGCDetails_t, m_ulSteamIDOwner),
           FIELD(SteamUGCDetails_t, m_rtimeCreated), FIELD(SteamUGCDetails_t, m_rtimeUpdated),
           FIELD(SteamUGCDetails_t, m_rtimeAddedToUserList), FIELD(SteamUGCDetails_t, m_eVisibility),
           FIELD(SteamUGCDetails_t, m_bBanned), FIELD(SteamUGCDetails_t, m_bAcceptedForUse),
           FIELD(SteamUGCDetails_t, m_bTagsTruncated), FIELD(SteamUGCDetails_t, m_rgchTags),
           FIELD(SteamUGCDetails_t, m_hFile), FIELD(SteamUGCDetails_t, m_hPreviewFile),
           FIELD(SteamUGCDetails_t, m_pchFileName), FIELD(SteamUGCDetails_t, m_nFileSize),
           FIELD(SteamUGCDetails_t, m_nPreviewFileSize), FIELD(SteamUGCDetails_t, m_rgchURL),
           FIELD(SteamUGCDetails_t, m_unVotesUp), FIELD(SteamUGCDetails_t, m_unVotesDown),
           FIELD(SteamUGCDetails_t, m_flScore), FIELD(SteamUGCDetails_t, m_unNumChildren),
           FIELD(SteamUGCDetails_t, m_ulTotalFilesSize)),
    RECORD(SteamParamStringArray_t, 0, FIELD(SteamParamStringArray_t, m_ppStrings),
           FIELD(SteamParamStringArray_t, m_nNumStrings)),
    CALLBACK_RECORD(SteamUGCQueryCompleted_t, FIELD(SteamUGCQueryCompleted_t, m_handle),
                    FIELD(SteamUGCQueryCompleted_t, m_eResult), FIELD(SteamUGCQueryCompleted_t, m_unNumResultsReturned),
                    FIELD(SteamUGCQueryCompleted_t, m_unTotalMatchingResults),
                    FIELD(SteamUGCQueryCompleted_t, m_bCachedData), FIELD(SteamUGCQueryCompleted_t, m_rgchNextCursor)),
    CALLBACK_RECORD(SteamUGCRequestUGCDetailsResult_t, FIELD(SteamUGCRequestUGCDetailsResult_t, m_details),
                    FIELD(SteamUGCRequestUGCDetailsResult_t, m_bCachedData)),
    CALLBACK_RECORD(CreateItemResult_t, FIELD(CreateItemResult_t, m_eResult),
                    FIELD(CreateItemResult_t, m_nPublishedFileId),
                    FIELD(CreateItemResult_t, m_bUserNeedsToAcceptWorkshopLegalAgreement)),
    CALLBACK_RECORD(SubmitItemUpdateResult_t, FIELD(SubmitItemUpdateResult_t, m_eResult),
                    FIELD(SubmitItemUpdateResult_t, m_bUserNeedsToAcceptWorkshopLegalAgreement),
                    FIELD(SubmitItemUpdateResult_t, m_nPublishedFileId)),
    CALLBACK_RECORD(ItemInstalled_t, FIELD(ItemInstalled_t, m_unAppID), FIELD(ItemInstalled_t, m_nPublishedFileId),
                    FIELD(ItemInstalled_t, m_hLegacyContent), FIELD(ItemInstalled_t, m_unManifestID)),
    CALLBACK_RECORD(DeleteItemResult_t, FIELD(DeleteItemResult_t, m_eResult),
                    FIELD(DeleteItemResult_t, m_nPublishedFileId)),
    CALLBACK_RECORD(LobbyCreated_t, FIELD(LobbyCreated_t, m_eResult), FIELD(LobbyCreated_t, m_ulSteamIDLobby)),
    CALLBACK_RECORD(LobbyEnter_t, FIELD(LobbyEnter_t, m_ulSteamIDLobby), FIELD(LobbyEnter_t, m_rgfChatPermissions),
                    FIELD(LobbyEnter_t, m_bLocked), FIELD(LobbyEnter_t, m_EChatRoomEnterResponse)),
    CALLBACK_RECORD(LobbyMatchList_t, FIELD(LobbyMatchList_t, m_nLobbiesMatching)),
    CALLBACK_RECORD(LobbyChatUpdate_t, FIELD(LobbyChatUpdate_t, m_ulSteamIDLobby),
                    FIELD(LobbyChatUpdate_t, m_ulSteamIDUserChanged), FIELD(LobbyChatUpdate_t, m_ulSteamIDMakingChange),
                    FIELD(LobbyChatUpdate_t, m_rgfChatMemberStateChange)),
    CALLBACK_RECORD(LobbyChatMsg_t, FIELD(LobbyChatMsg_t, m_ulSteamIDLobby), FIELD(LobbyChatMsg_t, m_ulSteamIDUser),
                    FIELD(LobbyChatMsg_t, m_eChatEntryType), FIELD(LobbyChatMsg_t, m_iChatID)),
    CALLBACK_RECORD(LobbyDataUpdate_t, FIELD(LobbyDataUpdate_t, m_ulSteamIDLobby),
                    FIELD(LobbyDataUpdate_t, m_ulSteamIDMember), FIELD(LobbyDataUpdate_t, m_bSuccess)),
    CALLBACK_RECORD(LobbyGameCreated_t, FIELD(LobbyGameCreated_t, m_ulSteamIDLobby),
                    FIELD(LobbyGameCreated_t, m_ulSteamIDGameServer), FIELD(LobbyGameCreated_t, m_unIP),
                    FIELD(LobbyGameCreated_t, m_usPort)),
    CALLBACK_RECORD(GameLobbyJoinRequested_t, FIELD(GameLobbyJoinRequested_t, m_steamIDLobby),
                    FIELD(GameLobbyJoinRequested_t, m_steamIDFriend)),
};

// Constants whose values must equal the JSON's, compared after any sum in the JSON text is added
// up.
const std::vector<ConstantCheck> kConstants = {
    CONSTANT(k_uAppIdInvalid),
    CONSTANT(k_uAPICallInvalid),
    CONSTANT(k_PublishedFileIdInvalid),
    CONSTANT(k_UGCHandleInvalid),
    CONSTANT(k_UGCQueryHandleInvalid),
    CONSTANT(k_UGCUpdateHandleInvalid),
    CONSTANT(kNumUGCResultsPerPage),
    CONSTANT(k_cchDeveloperMetadataMax),
    CONSTANT(k_cchPublishedDocumentTitleMax),
    CONSTANT(k_cchPublishedDocumentDescriptionMax),
    CONSTANT(k_cchPublishedDocumentChangeDescriptionMax),
    CONSTANT(k_cchTagListMax),
    CONSTANT(k_cchFilenameMax),
    CONSTANT(k_cchPublishedFileURLMax),
};

// Interface methods whose signatures must match the JSON's, compared with the first JSON method of
// the same name.
const std::vector<MethodCheck> kMethods = {
    METHOD(ISteamUGC, CreateQueryUserUGCRequest),
    METHOD(ISteamUGC, CreateQueryUGCDetailsRequest),
    METHOD(ISteamUGC, SetReturnLongDescription),
    METHOD(ISteamUGC, SetReturnMetadata),
    METHOD(ISteamUGC, SendQueryUGCRequest),
    METHOD(ISteamUGC, GetQueryUGCResult),
    METHOD(ISteamUGC, GetQueryUGCNumTags),
    METHOD(ISteamUGC, GetQueryUGCTag),
    METHOD(ISteamUGC, GetQueryUGCMetadata),
    METHOD(ISteamUGC, ReleaseQueryUGCRequest),
    METHOD(ISteamUGC, GetNumSubscribedItems),
    METHOD(ISteamUGC, GetSubscribedItems),
    METHOD(ISteamUGC, CreateItem),
    METHOD(ISteamUGC, StartItemUpdate),
    METHOD(ISteamUGC, SetItemTitle),
    METHOD(ISteamUGC, SetItemDescription),
    METHOD(ISteamUGC, SetItemVisibility),
    METHOD(ISteamUGC, SetItemTags),
    METHOD(ISteamUGC, SetItemMetadata),
    METHOD(ISteamUGC, SetItemContent),
    METHOD(ISteamUGC, SetItemPreview),
    METHOD(ISteamUGC, SubmitItemUpdate),
    METHOD(ISteamUGC, GetItemUpdateProgress),
    METHOD(ISteamUGC, RequestUGCDetails),
    METHOD(ISteamUGC, GetItemInstallInfo),
    METHOD(ISteamUGC, DeleteItem),
    METHOD(ISteamMatchmaking, CreateLobby),
    METHOD(ISteamMatchmaking, JoinLobby),
    METHOD(ISteamMatchmaking, LeaveLobby),
    METHOD(ISteamMatchmaking, RequestLobbyList),
    METHOD(ISteamMatchmaking, GetLobbyByIndex),
    METHOD(ISteamMatchmaking, GetLobbyData),
    METHOD(ISteamMatchmaking, SetLobbyData),
    METHOD(ISteamMatchmaking, GetLobbyDataCount),
    METHOD(ISteamMatchmaking, GetLobbyDataByIndex),
    METHOD(ISteamMatchmaking, GetNumLobbyMembers),
    METHOD(ISteamMatchmaking, GetLobbyMemberByIndex),
    METHOD(ISteamMatchmaking, GetLobbyOwner),
    METHOD(ISteamMatchmaking, SendLobbyChatMsg),
    METHOD(ISteamMatchmaking, GetLobbyChatEntry),
    METHOD(ISteamMatchmaking, RequestLobbyData),
    METHOD(ISteamMatchmaking, SetLobbyGameServer),
    METHOD(ISteamFriends, GetPersonaName),
    METHOD(ISteamFriends, GetFriendPersonaName),
    METHOD(ISteamFriends, ActivateGameOverlay),
    METHOD(ISteamUser, BLoggedOn),
    METHOD(ISteamUser, GetSteamID),
    METHOD(ISteamUtils, GetAppID),
    METHOD(ISteamUtils, SetOverlayNotificationPosition),
    METHOD(ISteamApps, GetCurrentGameLanguage),
};

// steam_api.json, read once; the typedefs resolved to the types they name.
class SdkDescription {
public:
    // Parses the JSON on first use and hands every caller the same instance. C++ runs the
    // initialization of a local static only once, even across threads.
    static const SdkDescription& Get() {
        static const SdkDescription description;
        return description;
    }

    // Searches the array named by section for the first entry whose key member equals name.
    // Returns null when the file did not load, the section is absent or nothing matches.
    const rapidjson::Value* Find(const char* section, const char* key, const std::string& name) const {
        if (!m_loaded || !m_document.HasMember(section))
            return nullptr;
        for (const rapidjson::Value& entry : m_document[section].GetArray()) {
            if (entry.HasMember(key) && name == entry[key].GetString())
                return &entry;
        }
        return nullptr;
    }

    // A JSON type with every typedef in it replaced by the type it names.
    std::string Resolve(const std::string& type) const {
        // Splits on whitespace, looks each word up as a whole and joins the results with single
        // spaces. It makes one pass only, so a typedef whose type names another typedef keeps that
        // second name.
        std::istringstream words(type);
        std::string word;
        std::string resolved;
        while (words >> word) {
            const auto typedefEntry = m_typedefs.find(word);
            resolved +=
                (resolved.empty() ? "" : " ") + (typedefEntry != m_typedefs.end() ? typedefEntry->second : word);
        }
        return resolved;
    }

    bool Loaded() const { return m_loaded; }

private:
    // Reads the whole file into memory before parsing. A file that cannot be opened gives empty
    // text, which fails to parse, so m_loaded stays false and every Find returns null.
    SdkDescription() {
        std::ifstream file(STEAM_SDK_API_JSON);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Counts as loaded only when the text parses and its top level is an object, since the
        // lookups expect named sections.
        m_loaded = !m_document.Parse(text.c_str()).HasParseError() && m_document.IsObject();
        if (!m_loaded)
            return;
        // Builds the typedef map from the typedefs section; a repeated name keeps the last type
        // given for it.
        for (const rapidjson::Value& entry : m_document["typedefs"].GetArray())
            m_typedefs[entry["typedef"].GetString()] = entry["type"].GetString();
    }

    // Owns every value that Find returns, so those pointers stay valid for as long as the single
    // instance lives.
    rapidjson::Document m_document;
    // Maps each typedef name to the type it stands for, as the JSON writes both.
    std::map<std::string, std::string> m_typedefs;
    // False until a successful parse; SetUp refuses to run a test without it.
    bool m_loaded = false;
};

// A constant's value as the JSON writes it: a number (decimal or 0x, any suffix) or "a + b".
unsigned long long Evaluate(const std::string& text) {
    // Adds up every whitespace-separated term except the plus sign. strtoull with base 0 reads
    // both decimal and 0x forms and stops at a suffix. Example: "0x10 + 4" gives 16 + 4 = 20.
    unsigned long long total = 0;
    std::istringstream terms(text);
    std::string term;
    while (terms >> term) {
        if (term != "+")
            total += std::strtoull(term.c_str(), nullptr, 0);
    }
    return total;
}

// The fixture stops each test before its body when the JSON could not be read, because a fatal
// failure in SetUp skips the test body.
class SdkDriftTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(sdk.Loaded()) << "cannot read " << STEAM_SDK_API_JSON; }

    // A reference to the one shared parse, so no fixture instance reads the file again.
    const SdkDescription& sdk = SdkDescription::Get();
};

// For each listed enumeration, finds it by enumname, checks the number of every listed value, then
// checks the count for complete ones.
TEST_F(SdkDriftTest, EnumerationsHoldThePlatformsValues) {
    for (const EnumCheck& check : kEnums) {
        // ASSERT ends the whole test at the first enumeration missing from the JSON, so the ones
        // after it go unchecked until it is fixed.
        const rapidjson::Value* entry = sdk.Find("enums", "enumname", check.name);
        ASSERT_NE(entry, nullptr) << check.name << " is not the platform's";
        std::map<std::string, long long> platform;
        // The JSON writes values as strings, hence stoll; names map to numbers so they can be
        // looked up by name.
        for (const rapidjson::Value& value : (*entry)["values"].GetArray())
            platform[value["name"].GetString()] = std::stoll(value["value"].GetString());
        for (const EnumValue& value : check.values) {
            const auto found = platform.find(value.name);
            ASSERT_NE(found, platform.end()) << value.name << " is not a value of the platform's " << check.name;
            EXPECT_EQ(value.value, found->second) << value.name;
        }
        // Every compiled name was found among the platform's unique names, so equal counts mean
        // none of the platform's values is missing. Example: ELobbyType lists 5 values and passes
        // only if the JSON also has exactly 5.
        if (check.whole) {
            EXPECT_EQ(check.values.size(), platform.size()) << check.name << " lacks values of the platform's";
        }
    }
}

// The layout check makes sure that each record's list names every field the stand-in declares:
// each field starts where the one before it ends (rounded up to its alignment), and the last one
// ends the record.
TEST_F(SdkDriftTest, RecordsDeclareThePlatformsFieldsAndCallbackIds) {
    // First the compiled layout proves the field list is complete, then the list is compared with
    // the JSON's.
    for (const RecordCheck& check : kRecords) {
        std::size_t end = 0;
        for (const Field& field : check.fields) {
            // The offset must equal the previous end rounded up to the field's alignment. Example:
            // after an 8-byte field at 0 (end 8), a 4-byte-aligned field must sit at (8 + 3) / 4 *
            // 4 = 8. A field left out of the list makes the next offset larger than this.
            EXPECT_EQ(field.offset, (end + field.alignment - 1) / field.alignment * field.alignment)
                << check.name << "::" << field.name << " does not follow the field listed before it";
            end = field.offset + field.size;
        }
        // The last end rounded up to the record's alignment must give sizeof. Example: end 12 with
        // alignment 8 gives (12 + 7) / 8 * 8 = 16. A trailing field left out of the list leaves
        // the end too small.
        EXPECT_EQ(check.size, (end + check.alignment - 1) / check.alignment * check.alignment)
            << check.name << " has fields the check does not list";

        // Id 0 means a plain record, looked up among structs; any other id is looked up among
        // callback_structs.
        const rapidjson::Value* entry =
            sdk.Find(check.callbackId != 0 ? "callback_structs" : "structs", "struct", check.name);
        ASSERT_NE(entry, nullptr) << check.name << " is not the platform's";
        // The id the compiled record declares must match the JSON's callback_id.
        if (check.callbackId != 0) {
            EXPECT_EQ(check.callbackId, (*entry)["callback_id"].GetInt()) << check.name;
        }
        // Both sides become "name: type" lines in order, with the JSON's types resolved through
        // its typedefs. A renamed, reordered, retyped or missing field therefore shows up in the
        // vector comparison.
        std::vector<std::string> platform;
        for (const rapidjson::Value& field : (*entry)["fields"].GetArray())
            platform.push_back(std::string(field["fieldname"].GetString()) + ": " +
                               sdk.Resolve(field["fieldtype"].GetString()));
        std::vector<std::string> standIn;
        for (const Field& field : check.fields)
            standIn.push_back(field.name + ": " + field.type);
        // Only names and types, in order, are compared with the JSON; positions were already
        // checked against the compiler above.
        EXPECT_EQ(standIn, platform) << check.name;
    }
}

// Each listed constant must exist in the consts section under its own name.
TEST_F(SdkDriftTest, ConstantsHoldThePlatformsValues) {
    for (const ConstantCheck& check : kConstants) {
        const rapidjson::Value* entry = sdk.Find("consts", "constname", check.name);
        ASSERT_NE(entry, nullptr) << check.name << " is not the platform's";
        // The JSON writes the value as text, possibly as a sum, so Evaluate turns it into a number
        // first.
        EXPECT_EQ(check.value, Evaluate((*entry)["constval"].GetString())) << check.name;
    }
}

// For each listed method, finds its interface by classname, rebuilds the JSON's signature from
// resolved return and parameter types, and compares the text.
TEST_F(SdkDriftTest, MethodsHaveThePlatformsSignatures) {
    for (const MethodCheck& check : kMethods) {
        const rapidjson::Value* interface = sdk.Find("interfaces", "classname", check.interface);
        ASSERT_NE(interface, nullptr) << check.interface << " is not the platform's";
        std::string platform;
        // Only the first JSON method with this name is used. If none matches, platform stays empty
        // and the comparison fails, showing an empty signature.
        for (const rapidjson::Value& method : (*interface)["methods"].GetArray()) {
            if (check.name != method["methodname"].GetString())
                continue;
            // Built the same way Signature builds the compiled side: the return type, then the
            // parameters joined by a comma and a space inside parentheses.
            platform = sdk.Resolve(method["returntype"].GetString()) + "(";
            const char* separator = "";
            for (const rapidjson::Value& parameter : method["params"].GetArray()) {
                platform += separator + sdk.Resolve(parameter["paramtype"].GetString());
                separator = ", ";
            }
            platform += ")";
            break;
        }
        // The message names the interface and the method, for example ISteamUser::GetSteamID.
        EXPECT_EQ(check.signature, platform) << check.interface << "::" << check.name;
    }
}

}  // namespace
