// Utf8Path: std::filesystem paths to and from UTF-8, as the program keeps its paths. A path made
// from a std::string, or read back with string(), is in the system's code page on Windows, which
// garbles every letter beyond ASCII. And a path in the system's own form.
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

// The path with the system's own separator: "\" on Windows, where "/" separates names too and the
// program shows and keeps a path in the system's form.
inline std::string SystemFormPath(const std::string& path) {
    return Utf8FromPath(PathFromUtf8(path).make_preferred());
}
