/*
 * Reads and rewrites access lists of files and folders for tests. OnlyTheUserMayUse compares each
 * allowing entry of a path's list with the user of the process token and with the local system
 * account. AllowEveryone replaces the list with one that grants everyone full access.
 */
#include "tests/platform/os/windows/PrivateAccess.h"

#include "platform/os/windows/WideText.h"

#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

#include <vector>

namespace {
// Returns the TOKEN_USER record of the process, or an empty buffer on any failure. The first
// GetTokenInformation call only learns the size; the second fills a buffer of that size.
std::vector<BYTE> UserOfToken() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> user(size);
    if (size == 0 || !GetTokenInformation(token, TokenUser, user.data(), size, &size))
        user.clear();
    CloseHandle(token);
    return user;
}
}  // namespace

bool OnlyTheUserMayUse(const std::string& path) {
    const std::vector<BYTE> user = UserOfToken();
    PACL access = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (user.empty() || GetNamedSecurityInfoW(WideFromUtf8(path).c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                                              nullptr, nullptr, &access, nullptr, &descriptor) != ERROR_SUCCESS)
        return false;
    // The SID points into the user buffer, so user must stay alive for as long as userSid is used.
    const PSID userSid = reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid;
    BYTE system[SECURITY_MAX_SID_SIZE];
    DWORD systemSize = sizeof system;
    // A path with no access list fails the check at once, as does a failure to build the system
    // SID.
    bool only = access != nullptr && CreateWellKnownSid(WinLocalSystemSid, nullptr, system, &systemSize);
    bool userAllowed = false;
    for (DWORD index = 0; only && index < access->AceCount; ++index) {
        void* entry = nullptr;
        only = GetAce(access, index, &entry);
        // Entries other than access-allowed ones, such as denials, neither grant access nor spoil
        // the result.
        if (!only || static_cast<ACE_HEADER*>(entry)->AceType != ACCESS_ALLOWED_ACE_TYPE)
            continue;
        const PSID sid = &static_cast<ACCESS_ALLOWED_ACE*>(entry)->SidStart;
        userAllowed = userAllowed || EqualSid(sid, userSid);
        only = EqualSid(sid, userSid) || EqualSid(sid, system);
    }
    LocalFree(descriptor);
    // At least one entry must allow the user, so a list that names only the system is refused.
    return only && userAllowed;
}

bool AllowEveryone(const std::string& path) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:(A;OICI;FA;;;WD)", SDDL_REVISION_1, &descriptor,
                                                              nullptr))
        return false;
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL access = nullptr;
    const bool allowed = GetSecurityDescriptorDacl(descriptor, &present, &access, &defaulted) &&
                         SetNamedSecurityInfoW(WideFromUtf8(path).data(), SE_FILE_OBJECT,
                                               DACL_SECURITY_INFORMATION | UNPROTECTED_DACL_SECURITY_INFORMATION,
                                               nullptr, nullptr, access, nullptr) == ERROR_SUCCESS;
    LocalFree(descriptor);
    return allowed;
}
