// PrivateFolder.cpp: the owner and the access list of the folder, read through a handle opened on
// the folder itself (a link is opened as a link, never followed).
//
// Trusted besides this user and the owner this user's token gives what it makes (the Administrators
// group for an elevated administrator): the system, the administrators, and the stand-in for
// whoever creates a child ("CREATOR OWNER"), which can only be someone allowed to write already.
#include "platform/steam/store/PrivateFolder.h"

#include "platform/os/LastError.h"
#include "platform/os/windows/CurrentUser.h"
#include "platform/os/windows/WidePath.h"
#include "platform/os/windows/WideText.h"
#include "platform/steam/base/StandInLog.h"

#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

namespace steamlocal {

namespace {

// Rights that let a holder put, replace or remove what the folder holds, or take the folder over.
constexpr ACCESS_MASK k_writeRights = FILE_ADD_FILE | FILE_ADD_SUBDIRECTORY | FILE_DELETE_CHILD | DELETE | WRITE_DAC |
                                      WRITE_OWNER | GENERIC_WRITE | GENERIC_ALL;

bool IsTrusted(PSID sid) {
    return CurrentUser::Owns(sid) || IsWellKnownSid(sid, WinLocalSystemSid) ||
           IsWellKnownSid(sid, WinBuiltinAdministratorsSid) || IsWellKnownSid(sid, WinCreatorOwnerSid);
}

std::string SidText(PSID sid) {
    LPWSTR text = nullptr;
    if (!ConvertSidToStringSidW(sid, &text))
        return "an unknown account";
    std::string result = Utf8FromWide(text);
    LocalFree(text);
    return result;
}

// "DOMAIN\name" of an account, or its SID when it has no name here.
std::string AccountName(PSID sid) {
    wchar_t name[256];
    wchar_t domain[256];
    DWORD nameLength = 256;
    DWORD domainLength = 256;
    SID_NAME_USE use{};
    if (!LookupAccountSidW(nullptr, sid, name, &nameLength, domain, &domainLength, &use))
        return SidText(sid);
    return domainLength > 0 ? Utf8FromWide(domain) + "\\" + Utf8FromWide(name) : Utf8FromWide(name);
}

// The first account other than the trusted ones that the access list lets write; nullptr when none.
PSID OtherWriter(PACL acl) {
    for (DWORD index = 0; index < acl->AceCount; ++index) {
        void* entry = nullptr;
        if (!GetAce(acl, index, &entry))
            continue;
        const auto* header = static_cast<const ACE_HEADER*>(entry);
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE)
            continue;
        auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(entry);
        PSID sid = &allowed->SidStart;
        if ((allowed->Mask & k_writeRights) != 0 && !IsTrusted(sid))
            return sid;
    }
    return nullptr;
}

bool Refuse(const std::string& path, const std::string& reason) {
    ReportLine("the store folder " + path + " " + reason + ": the store refuses to use it");
    return false;
}

// What is wrong with the folder open as `folder`; false (reported) when it is not private.
bool CheckOpenFolder(const std::string& path, HANDLE folder) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(folder, &info)) {
        ReportLine("cannot examine the store folder " + path + ": " + LastError::GetText());
        return false;
    }
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        return Refuse(path, "is not a folder (a link or a file)");
    PSID owner = nullptr;
    PACL acl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD error = GetSecurityInfo(folder, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                                        &owner, nullptr, &acl, nullptr, &descriptor);
    if (error != ERROR_SUCCESS) {
        ReportLine("cannot read the access list of the store folder " + path + ": " + LastError::Describe(error));
        return false;
    }
    bool isPrivate = false;
    if (!CurrentUser::Owns(owner)) {
        Refuse(path, "belongs to another user (" + (owner != nullptr ? AccountName(owner) : "no owner") + ")");
    } else if (acl == nullptr) {
        Refuse(path, "has no access list, so everyone may write into it");
    } else if (PSID writer = OtherWriter(acl)) {
        const std::string name = AccountName(writer);
        ReportLine("the store folder " + path + " can be written by other users (" + name +
                   "): the store refuses to use it; make it private with: icacls \"" + path +
                   "\" /inheritance:r /grant:r \"%USERNAME%:(OI)(CI)F\" /remove:g \"" + name + "\"");
    } else {
        isPrivate = true;
    }
    LocalFree(descriptor);
    return isPrivate;
}

// Makes the folder `path` with the private access list; true when it was made or is there.
bool CreatePrivateDirectory(const std::string& path) {
    return CreateDirectoryW(WidePath(path).c_str(), CurrentUser::GetPrivateAttributes()) != 0 ||
           GetLastError() == ERROR_ALREADY_EXISTS;
}

bool IsDirectory(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

// The length of the part of `path` that names no folder to make: "C:\", "\\server\share\",
// "\\?\C:\", or nothing for a relative path.
std::size_t RootLength(const std::string& path) {
    std::size_t start = 0;
    if (path.rfind("\\\\?\\", 0) == 0)
        start = 4;
    if (path.size() >= start + 2 && path[start + 1] == ':')
        return start + 2;
    if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
        std::size_t separators = 0;
        for (std::size_t i = 2; i < path.size(); ++i)
            if (IsSeparator(path[i]) && ++separators == 2)
                return i;
        return path.size();
    }
    return 0;
}

}  // namespace

bool PrivateFolder::Check(const std::string& path) {
    HANDLE folder = CreateFileW(WidePath(path).c_str(), READ_CONTROL | FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (folder == INVALID_HANDLE_VALUE) {
        ReportLine("cannot examine the store folder " + path + ": " + LastError::GetText());
        return false;
    }
    const bool isPrivate = CheckOpenFolder(path, folder);
    CloseHandle(folder);
    return isPrivate;
}

bool PrivateFolder::MakeOne(const std::string& path, std::string& reason) {
    if (CreatePrivateDirectory(path))
        return true;
    reason = LastError::GetText();
    return false;
}

bool PrivateFolder::MakeWithParents(const std::string& path) {
    for (std::size_t i = RootLength(path) + 1; i <= path.size(); ++i) {
        if (i == path.size() || IsSeparator(path[i])) {
            const std::string partial = path.substr(0, i);
            if (!IsDirectory(partial) && !CreatePrivateDirectory(partial) && !IsDirectory(partial))
                return false;
        }
    }
    return true;
}

}  // namespace steamlocal
