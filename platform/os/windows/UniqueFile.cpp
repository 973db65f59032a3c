/*
 * Makes a new file under a given beginning plus six random letters or digits, drawing fresh
 * characters while the name is taken, and returns the open handle with its path.
 */
#include "platform/os/windows/UniqueFile.h"

#include "platform/os/windows/WidePath.h"

#include <random>

namespace {
// Names taken already are skipped; this many in a row means the folder itself is the problem.
constexpr int kAttempts = 100;

std::string UniqueCharacters() {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Each thread seeds its own generator once, so threads never share its state.
    thread_local std::mt19937_64 generator(std::random_device{}() ^ GetCurrentProcessId() ^ GetTickCount64());
    // sizeof counts the terminating null, so 63 - 2 = 61 is the last index of the 62 characters.
    std::uniform_int_distribution<size_t> pick(0, sizeof kAlphabet - 2);
    std::string characters(6, ' ');
    for (char& character : characters)
        character = kAlphabet[pick(generator)];
    return characters;
}
}  // namespace

HANDLE CreateUniqueFile(const std::string& beginning, std::string& path) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        path = beginning + UniqueCharacters();
        const HANDLE file =
            CreateFileW(WidePath(path).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                        FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        // Only a taken name earns another draw; success or any other error ends the loop.
        if (file != INVALID_HANDLE_VALUE ||
            (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS))
            return file;
    }
    return INVALID_HANDLE_VALUE;
}
