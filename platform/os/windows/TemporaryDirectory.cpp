#include "platform/os/TemporaryDirectory.h"

#include "platform/os/windows/CurrentUser.h"
#include "platform/os/windows/WidePath.h"

#include <aclapi.h>
#include <windows.h>

namespace {
using GetTempPath2WFunction = DWORD(WINAPI*)(DWORD, LPWSTR);

// GetTempPath2W (Windows 11, later Windows 10 updates) gives processes of the system account a
// folder of their own; elsewhere GetTempPathW. Both read TMP, then TEMP, then the user's profile.
std::wstring GetBaseDirectory() {
    auto getTempPath2 = reinterpret_cast<GetTempPath2WFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetTempPath2W")));
    wchar_t buffer[MAX_PATH + 1];
    const DWORD length = getTempPath2 ? getTempPath2(MAX_PATH + 1, buffer) : GetTempPathW(MAX_PATH + 1, buffer);
    if (length == 0 || length > MAX_PATH)
        return {};
    return std::wstring(buffer, length);
}

// Sets the folder's access list to the user alone when it lets in anyone else.
bool NarrowAccess(HANDLE folder, PACL current) {
    if (CurrentUser::IsOnlyAllowed(current))
        return true;
    const SECURITY_ATTRIBUTES* owned = CurrentUser::GetPrivateAttributes();
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL access = nullptr;
    return owned != nullptr && GetSecurityDescriptorDacl(owned->lpSecurityDescriptor, &present, &access, &defaulted) &&
           SetSecurityInfo(folder, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                           nullptr, nullptr, access, nullptr) == ERROR_SUCCESS;
}

// Opens the folder itself, never a link's target, and checks that it belongs to this user; an
// access list that lets in anyone else is narrowed to the user.
bool IsPrivateDirectoryOfUser(const std::wstring& path) {
    const HANDLE folder = CreateFileW(path.c_str(), READ_CONTROL | WRITE_DAC | FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (folder == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION information;
    bool usable = GetFileInformationByHandle(folder, &information) &&
                  (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
                  (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
    PSID owner = nullptr;
    PACL access = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    usable = usable &&
             GetSecurityInfo(folder, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &owner,
                             nullptr, &access, nullptr, &descriptor) == ERROR_SUCCESS &&
             CurrentUser::Owns(owner) && NarrowAccess(folder, access);
    LocalFree(descriptor);
    CloseHandle(folder);
    return usable;
}
}  // namespace

std::string TemporaryDirectory::GetPath() {
    const std::wstring base = GetBaseDirectory();
    const std::wstring user = CurrentUser::GetSidText();
    if (base.empty() || user.empty()) {
        return std::string();
    }
    const std::string path = Utf8PathFromWide(base + L"tessel-" + user);
    const std::wstring wide = WidePath(path);
    if (!CreateDirectoryW(wide.c_str(), CurrentUser::GetPrivateAttributes()) &&
        GetLastError() != ERROR_ALREADY_EXISTS) {
        return std::string();
    }
    if (!IsPrivateDirectoryOfUser(wide)) {
        return std::string();
    }
    return path + "/";
}
