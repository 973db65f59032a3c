/*
 * Reads the process token's user and owner identifiers once each and caches the raw buffers in
 * function-local statics. From them it builds the user's identifier as text, ownership and
 * access-list checks, and security attributes granting only that user full control. The private
 * descriptor is made on the first call and kept for the process's life, so every caller shares it.
 */
#include "platform/os/windows/CurrentUser.h"

#include <sddl.h>

#include <memory>
#include <vector>

namespace {
// The token's information of one class, in a buffer of the size the system asks for.
std::vector<BYTE> ReadToken(TOKEN_INFORMATION_CLASS kind) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    DWORD size = 0;
    // The first call passes no buffer and only learns the size. A size of zero or a failing second
    // call leaves an empty buffer, which UserSid and OwnerSid turn into null.
    GetTokenInformation(token, kind, nullptr, 0, &size);
    std::vector<BYTE> buffer(size);
    if (size == 0 || !GetTokenInformation(token, kind, buffer.data(), size, &size))
        buffer.clear();
    CloseHandle(token);
    return buffer;
}

PSID UserSid(const std::vector<BYTE>& user) {
    // The identifier points into the cached buffer, which lives as long as the process.
    return user.empty() ? nullptr : reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid;
}

PSID OwnerSid(const std::vector<BYTE>& owner) {
    return owner.empty() ? nullptr : reinterpret_cast<const TOKEN_OWNER*>(owner.data())->Owner;
}

const std::vector<BYTE>& UserOfToken() {
    static const std::vector<BYTE> user = ReadToken(::TokenUser);
    return user;
}

const std::vector<BYTE>& OwnerOfToken() {
    static const std::vector<BYTE> owner = ReadToken(::TokenOwner);
    return owner;
}

struct LocalFree_ {
    void operator()(void* memory) const { LocalFree(memory); }
};

// Full control for the user (inherited by what is made inside), nothing from the parents.
std::unique_ptr<void, LocalFree_> MakePrivateDescriptor() {
    const std::wstring sid = CurrentUser::GetSidText();
    if (sid.empty())
        return nullptr;
    // A protected list (P) with one allow entry for full file access (FA), inherited by files (OI)
    // and folders (CI) made inside.
    const std::wstring text = L"D:P(A;OICI;FA;;;" + sid + L")";
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(text.c_str(), SDDL_REVISION_1, &descriptor, nullptr))
        return nullptr;
    return std::unique_ptr<void, LocalFree_>(descriptor);
}
}  // namespace

std::wstring CurrentUser::GetSidText() {
    const PSID sid = UserSid(UserOfToken());
    LPWSTR text = nullptr;
    if (sid == nullptr || !ConvertSidToStringSidW(sid, &text))
        return {};
    std::wstring result = text;
    LocalFree(text);
    return result;
}

bool CurrentUser::Owns(PSID sid) {
    const PSID user = UserSid(UserOfToken());
    const PSID owner = OwnerSid(OwnerOfToken());
    return sid != nullptr && ((user != nullptr && EqualSid(sid, user)) || (owner != nullptr && EqualSid(sid, owner)));
}

bool CurrentUser::IsOnlyAllowed(PACL access) {
    const PSID user = UserSid(UserOfToken());
    BYTE system[SECURITY_MAX_SID_SIZE];
    DWORD systemSize = sizeof system;
    if (access == nullptr || user == nullptr || !CreateWellKnownSid(WinLocalSystemSid, nullptr, system, &systemSize))
        return false;
    for (DWORD index = 0; index < access->AceCount; ++index) {
        void* entry = nullptr;
        if (!GetAce(access, index, &entry))
            return false;
        // Only allow entries are checked; deny and other kinds are skipped, so a list of nothing
        // but deny entries passes.
        if (static_cast<ACE_HEADER*>(entry)->AceType != ACCESS_ALLOWED_ACE_TYPE)
            continue;
        const PSID sid = &static_cast<ACCESS_ALLOWED_ACE*>(entry)->SidStart;
        if (!EqualSid(sid, user) && !EqualSid(sid, system))
            return false;
    }
    return true;
}

SECURITY_ATTRIBUTES* CurrentUser::GetPrivateAttributes() {
    static const std::unique_ptr<void, LocalFree_> descriptor = MakePrivateDescriptor();
    static SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), descriptor.get(), FALSE};
    // When the descriptor could not be made, the static attributes would hold null, so none are
    // handed out.
    return descriptor ? &attributes : nullptr;
}
