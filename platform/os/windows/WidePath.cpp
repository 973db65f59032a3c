/*
 * Converts UTF-8 paths to the wide form Windows calls take, adding the long-path prefix only when
 * the absolute path reaches the classic limit. The reverse conversion strips that prefix and uses
 * forward slashes.
 */
#include "platform/os/windows/WidePath.h"

#include "platform/os/windows/WideText.h"

#include <windows.h>

#include <algorithm>

namespace {
// CreateDirectoryW's limit, the lowest of the file calls: room for an 8.3 name below the path.
constexpr size_t kClassicLimit = MAX_PATH - 12;
constexpr std::wstring_view kLongPrefix = L"\\\\?\\";
constexpr std::wstring_view kLongUncPrefix = L"\\\\?\\UNC\\";
constexpr std::wstring_view kDevicePrefix = L"\\\\.\\";

bool HasSystemPrefix(std::wstring_view path) {
    return path.starts_with(kLongPrefix) || path.starts_with(kDevicePrefix);
}

std::wstring FullPathOf(const std::wstring& path) {
    const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return {};
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    // A length not below size means the second call failed, and the empty result makes WidePath
    // keep the path as given.
    full.resize(length < size ? length : 0);
    return full;
}
}  // namespace

std::wstring WidePath(std::string_view path) {
    std::wstring wide = WideFromUtf8(path);
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    if (wide.empty() || HasSystemPrefix(wide))
        return wide;
    const std::wstring full = FullPathOf(wide);
    // With MAX_PATH at 260, the limit is 248: a full path of 100 characters keeps its relative,
    // unprefixed form.
    if (full.size() < kClassicLimit || HasSystemPrefix(full))
        return wide;
    // \\server\share becomes \\?\UNC\server\share; the prefix needs the absolute path.
    if (full.starts_with(L"\\\\"))
        return std::wstring(kLongUncPrefix) + full.substr(2);
    return std::wstring(kLongPrefix) + full;
}

std::string Utf8PathFromWide(std::wstring_view path) {
    std::wstring plain;
    if (path.starts_with(kLongUncPrefix))
        plain = L"\\\\" + std::wstring(path.substr(kLongUncPrefix.size()));
    else if (path.starts_with(kLongPrefix))
        plain = path.substr(kLongPrefix.size());
    else
        plain = path;
    std::replace(plain.begin(), plain.end(), L'\\', L'/');
    return Utf8FromWide(plain);
}
