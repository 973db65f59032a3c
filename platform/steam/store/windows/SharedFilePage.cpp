// SharedFilePage.cpp: a view of a file mapping over the file's first page. The mapping is made a
// page long, which lengthens a shorter file; the view keeps the mapping alive after its handles
// are closed.
#include "platform/steam/store/SharedFilePage.h"

#include "platform/os/LastError.h"
#include "platform/os/windows/WideText.h"

#include <windows.h>

namespace steamlocal {

void* SharedFilePage::Map(const std::string& path, std::string& problem) {
    // Opening the reparse point itself, so that a link is seen as one and never followed.
    HANDLE file = CreateFileW(WideFromUtf8(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        problem = LastError::GetText();
        return nullptr;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file, &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
        problem = "it is a link or a folder, not a file";
        CloseHandle(file);
        return nullptr;
    }
    HANDLE mapping = CreateFileMappingW(file, nullptr, PAGE_READWRITE, 0, static_cast<DWORD>(k_size), nullptr);
    void* view = mapping != nullptr ? MapViewOfFile(mapping, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, k_size) : nullptr;
    if (view == nullptr)
        problem = LastError::GetText();
    if (mapping != nullptr)
        CloseHandle(mapping);
    CloseHandle(file);
    return view;
}

void SharedFilePage::Unmap(void* page) {
    UnmapViewOfFile(page);
}

}  // namespace steamlocal
