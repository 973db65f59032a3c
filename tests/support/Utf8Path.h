// Utf8Path: std::filesystem paths to and from UTF-8, as the program keeps its paths. A path made
// from a std::string, or read back with string(), is in the system's code page on Windows, which
// garbles every letter beyond ASCII.
#pragma once

#include <filesystem>
#include <string>

inline std::filesystem::path PathFromUtf8(const std::string& path) {
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

inline std::string Utf8FromPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}
