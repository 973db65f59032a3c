#include "tests/support/UniqueDirectory.h"

#include "platform/os/windows/WideText.h"

#include <windows.h>

#include <filesystem>
#include <random>

// Windows has no mkdtemp: random names are tried until CreateDirectoryW makes one that did not
// exist (it fails on an existing one).
std::string MakeUniqueDirectory(const std::string& prefix) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::error_code error;
    const std::wstring parent = std::filesystem::temp_directory_path(error).wstring();
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    for (int attempt = 0; !error && attempt < 100; ++attempt) {
        std::string name = prefix;
        for (int i = 0; i < 6; ++i) {
            name += kLetters[pick(random)];
        }
        const std::filesystem::path path = std::filesystem::path(parent) / WideFromUtf8(name);
        if (CreateDirectoryW(path.c_str(), nullptr)) {
            // With forward slashes, as the engine writes absolute paths.
            return Utf8FromWide(path.generic_wstring());
        }
        if (GetLastError() != ERROR_ALREADY_EXISTS) {
            break;
        }
    }
    return std::string();
}
