#include "bench/SteamBenchmarkSystem.h"

#include "platform/os/windows/WideText.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>

namespace {
// The path in the backslashes cmd.exe and xcopy read (a forward slash starts a switch there).
std::wstring WindowsPath(const std::string& path) {
    std::wstring wide = WideFromUtf8(path);
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    return wide;
}
}  // namespace

void FlushWrittenFiles(const std::string& folder) {
    wchar_t root[MAX_PATH];
    if (!GetVolumePathNameW(WindowsPath(folder).c_str(), root, MAX_PATH)) {
        return;
    }
    // "C:\" names the volume's root folder, "\\.\C:" the volume itself.
    std::wstring volume = L"\\\\.\\" + std::wstring(root);
    volume.pop_back();
    HANDLE handle = CreateFileW(volume.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        FlushFileBuffers(handle);
        CloseHandle(handle);
    }
}

bool CopyWithSystemTool(const std::string& from, const std::string& to) {
    // /e: every folder, empty ones too; /i: the target is a folder; /q /y: no listing, no questions.
    const std::wstring command = L"xcopy \"" + WindowsPath(from) + L"\" \"" + WindowsPath(to) + L"\" /e /i /q /y >nul";
    return _wsystem(command.c_str()) == 0;
}
