// steamclientpublic.h: result codes, user and lobby ids, and the enumerations shared by interfaces.
#pragma once

#include "steam/steamtypes.h"

// The platform's result codes. Every answer record that reports an outcome carries one;
// k_EResultOK is success. The values are fixed: callers store and compare them as plain ints.
// A fixed underlying type: a value a caller sends outside the list is data the local Workshop
// refuses with a result code, not undefined behaviour. The values are the platform's.
enum EResult : int {
    k_EResultNone = 0,
    k_EResultOK = 1,
    k_EResultFail = 2,
    k_EResultNoConnection = 3,
    k_EResultInvalidPassword = 5,
    k_EResultLoggedInElsewhere = 6,
    k_EResultInvalidProtocolVer = 7,
    k_EResultInvalidParam = 8,
    k_EResultFileNotFound = 9,
    k_EResultBusy = 10,
    k_EResultInvalidState = 11,
    k_EResultInvalidName = 12,
    k_EResultInvalidEmail = 13,
    k_EResultDuplicateName = 14,
    k_EResultAccessDenied = 15,
    k_EResultTimeout = 16,
    k_EResultBanned = 17,
    k_EResultAccountNotFound = 18,
    k_EResultInvalidSteamID = 19,
    k_EResultServiceUnavailable = 20,
    k_EResultNotLoggedOn = 21,
    k_EResultPending = 22,
    k_EResultEncryptionFailure = 23,
    k_EResultInsufficientPrivilege = 24,
    k_EResultLimitExceeded = 25,
    k_EResultRevoked = 26,
    k_EResultExpired = 27,
    k_EResultAlreadyRedeemed = 28,
    k_EResultDuplicateRequest = 29,
    k_EResultAlreadyOwned = 30,
    k_EResultIPNotFound = 31,
    k_EResultPersistFailed = 32,
    k_EResultLockingFailed = 33,
    k_EResultLogonSessionReplaced = 34,
    k_EResultConnectFailed = 35,
    k_EResultHandshakeFailed = 36,
    k_EResultIOFailure = 37,
    k_EResultRemoteDisconnect = 38,
    k_EResultShoppingCartNotFound = 39,
    k_EResultBlocked = 40,
    k_EResultIgnored = 41,
    k_EResultNoMatch = 42,
    k_EResultAccountDisabled = 43,
    k_EResultServiceReadOnly = 44,
    k_EResultAccountNotFeatured = 45,
    k_EResultAdministratorOK = 46,
    k_EResultContentVersion = 47,
    k_EResultTryAnotherCM = 48,
    k_EResultPasswordRequiredToKickSession = 49,
    k_EResultAlreadyLoggedInElsewhere = 50,
    k_EResultSuspended = 51,
    k_EResultCancelled = 52,
    k_EResultDataCorruption = 53,
    k_EResultDiskFull = 54,
    k_EResultRemoteCallFailed = 55,
    k_EResultPasswordUnset = 56,
    k_EResultExternalAccountUnlinked = 57,
    k_EResultPSNTicketInvalid = 58,
    k_EResultExternalAccountAlreadyLinked = 59,
    k_EResultRemoteFileConflict = 60,
    k_EResultIllegalPassword = 61,
    k_EResultSameAsPreviousValue = 62,
    k_EResultAccountLogonDenied = 63,
    k_EResultCannotUseOldPassword = 64,
    k_EResultInvalidLoginAuthCode = 65,
    k_EResultAccountLogonDeniedNoMail = 66,
    k_EResultHardwareNotCapableOfIPT = 67,
    k_EResultIPTInitError = 68,
    k_EResultParentalControlRestricted = 69,
    k_EResultFacebookQueryError = 70,
    k_EResultExpiredLoginAuthCode = 71,
    k_EResultIPLoginRestrictionFailed = 72,
    k_EResultAccountLockedDown = 73,
    k_EResultAccountLogonDeniedVerifiedEmailRequired = 74,
    k_EResultNoMatchingURL = 75,
    k_EResultBadResponse = 76,
    k_EResultRequirePasswordReEntry = 77,
    k_EResultValueOutOfRange = 78,
    k_EResultUnexpectedError = 79,
    k_EResultDisabled = 80,
    k_EResultInvalidCEGSubmission = 81,
    k_EResultRestrictedDevice = 82,
    k_EResultRegionLocked = 83,
    k_EResultRateLimitExceeded = 84,
    k_EResultAccountLoginDeniedNeedTwoFactor = 85,
    k_EResultItemDeleted = 86,
    k_EResultAccountLoginDeniedThrottle = 87,
    k_EResultTwoFactorCodeMismatch = 88,
    k_EResultTwoFactorActivationCodeMismatch = 89,
    k_EResultAccountAssociatedToMultiplePartners = 90,
    k_EResultNotModified = 91,
    k_EResultNoMobileDevice = 92,
    k_EResultTimeNotSynced = 93,
    k_EResultSmsCodeFailed = 94,
    k_EResultAccountLimitExceeded = 95,
    k_EResultAccountActivityLimitExceeded = 96,
    k_EResultPhoneActivityLimitExceeded = 97,
    k_EResultRefundToWallet = 98,
    k_EResultEmailSendFailure = 99,
    k_EResultNotSettled = 100,
    k_EResultNeedCaptcha = 101,
    k_EResultGSLTDenied = 102,
    k_EResultGSOwnerDenied = 103,
    k_EResultInvalidItemType = 104,
    k_EResultIPBanned = 105,
    k_EResultGSLTExpired = 106,
    k_EResultInsufficientFunds = 107,
    k_EResultTooManyPending = 108,
    k_EResultNoSiteLicensesFound = 109,
    k_EResultWGNetworkSendExceeded = 110,
    k_EResultAccountNotFriends = 111,
    k_EResultLimitedUserAccount = 112,
    k_EResultCantRemoveItem = 113,
    k_EResultAccountDeleted = 114,
    k_EResultExistingUserCancelledLicense = 115,
    k_EResultCommunityCooldown = 116,
    k_EResultNoLauncherSpecified = 117,
    k_EResultMustAgreeToSSA = 118,
    k_EResultLauncherMigrated = 119,
    k_EResultSteamRealmMismatch = 120,
    k_EResultInvalidSignature = 121,
    k_EResultParseFailure = 122,
    k_EResultNoVerifiedPhone = 123,
    k_EResultInsufficientBattery = 124,
    k_EResultChargerRequired = 125,
    k_EResultCachedCredentialInvalid = 126,
    K_EResultPhoneNumberIsVOIP = 127,
    k_EResultNotSupported = 128,
    k_EResultFamilySizeLimitExceeded = 129,
    k_EResultOfflineAppCacheInvalid = 130,
    k_EResultTryLater = 131,
};

enum EUniverse {
    k_EUniverseInvalid = 0,
    k_EUniversePublic = 1,
};

enum EAccountType {
    k_EAccountTypeInvalid = 0,
    k_EAccountTypeIndividual = 1,
    k_EAccountTypeChat = 8,
};

enum EChatEntryType {
    k_EChatEntryTypeInvalid = 0,
    k_EChatEntryTypeChatMsg = 1,
};

enum EChatRoomEnterResponse {
    k_EChatRoomEnterResponseSuccess = 1,
    k_EChatRoomEnterResponseDoesntExist = 2,
    k_EChatRoomEnterResponseNotAllowed = 3,
    k_EChatRoomEnterResponseFull = 4,
    k_EChatRoomEnterResponseError = 5,
};

enum ENotificationPosition {
    k_EPositionInvalid = -1,
    k_EPositionTopLeft = 0,
    k_EPositionTopRight = 1,
    k_EPositionBottomLeft = 2,
    k_EPositionBottomRight = 3,
};

// CSteamID: the 64-bit id of a user, a lobby or a game server.
//
// A value type. From the low bits up: the account id (32 bits), the instance (20 bits), the
// account type (4 bits) and the universe (8 bits). A user's instance is 1 (the desktop); a lobby is
// a chat account whose instance carries the lobby flag. 0 is no id.
class CSteamID {
public:
    // The instance flag that marks a chat account as a lobby.
    static constexpr uint32 k_lobbyInstanceFlag = 0x40000;

    constexpr CSteamID() = default;
    constexpr explicit CSteamID(uint64 id) : m_id(id) {}
    // Deleted so that a 32-bit value, or a 64-bit one not of type uint64, does not pass for an id.
    CSteamID(uint32) = delete;
    CSteamID(int32) = delete;
    constexpr CSteamID(uint32 accountId, EUniverse universe, EAccountType type)
        : CSteamID(accountId, type == k_EAccountTypeIndividual ? 1u : 0u, universe, type) {}
    constexpr CSteamID(uint32 accountId, unsigned int instance, EUniverse universe, EAccountType type)
        : m_id(static_cast<uint64>(universe) << 56 | static_cast<uint64>(type) << 52 |
               static_cast<uint64>(instance & 0xFFFFFu) << 32 | accountId) {}

    constexpr uint64 ConvertToUint64() const { return m_id; }
    constexpr AccountID_t GetAccountID() const { return static_cast<AccountID_t>(m_id); }
    constexpr unsigned int GetUnAccountInstance() const { return static_cast<unsigned int>(m_id >> 32) & 0xFFFFFu; }
    constexpr EAccountType GetEAccountType() const { return static_cast<EAccountType>((m_id >> 52) & 0xFu); }
    constexpr EUniverse GetEUniverse() const { return static_cast<EUniverse>(m_id >> 56); }

    constexpr bool IsValid() const {
        return GetEAccountType() != k_EAccountTypeInvalid && GetEUniverse() != k_EUniverseInvalid;
    }
    constexpr bool BIndividualAccount() const { return GetEAccountType() == k_EAccountTypeIndividual; }
    constexpr bool IsLobby() const {
        return GetEAccountType() == k_EAccountTypeChat && (GetUnAccountInstance() & k_lobbyInstanceFlag) != 0;
    }

    friend constexpr bool operator==(CSteamID a, CSteamID b) { return a.m_id == b.m_id; }
    friend constexpr bool operator<(CSteamID a, CSteamID b) { return a.m_id < b.m_id; }

private:
    uint64 m_id = 0;
};
