// ClientEnvironment.cpp: environment variables and steam_appid.txt.
#include "platform/steam/client/ClientEnvironment.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>

namespace steamlocal {

namespace {

// An app id file holds at most ten digits with some blanks around them; what lies further on
// cannot make it valid, so no more than this is read.
constexpr std::size_t k_appIdFileBytes = 64;

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// `text` as a message can show it: at most k_appIdFileBytes, control characters as '?'.
std::string Printable(std::string text) {
    if (text.size() > k_appIdFileBytes)
        text = text.substr(0, k_appIdFileBytes) + "...";
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    return text;
}

// The first word of the start of the regular file `path`; nothing (with `problem` set) when it
// is missing or not a regular file. The open does not wait: a FIFO would block until a writer came.
std::optional<std::string> FirstWordOf(const char* path, std::string& problem) {
    const int fd = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        problem = "no app id: set SteamAppId or write it into steam_appid.txt in the working directory";
        return std::nullopt;
    }
    struct stat info {};
    char start[k_appIdFileBytes];
    ssize_t length = -1;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        length = read(fd, start, sizeof start);
    close(fd);
    if (length < 0) {
        problem = std::string(path) + " is not a readable regular file";
        return std::nullopt;
    }
    const std::string text(start, static_cast<std::size_t>(length));
    const std::size_t first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_first_of(" \t\r\n\v\f", first) - first);
}

}  // namespace

std::string ClientEnvironment::DataDirectory() {
    const std::string overridden = Variable("BRIX_STEAM_DATA_DIR");
    if (!overridden.empty())
        return overridden;
    const std::string dataHome = Variable("XDG_DATA_HOME");
    if (!dataHome.empty() && dataHome.front() == '/')
        return dataHome + "/brix-steam";
    return Variable("HOME") + "/.local/share/brix-steam";
}

std::optional<AppId_t> ClientEnvironment::AppId(std::string& problem) {
    std::string text = Variable("SteamAppId");
    std::string source = "SteamAppId";
    if (text.empty()) {
        source = "steam_appid.txt";
        const std::optional<std::string> word = FirstWordOf("steam_appid.txt", problem);
        if (!word)
            return std::nullopt;
        text = *word;
    }
    const std::optional<uint32> id = ParseId(text);
    if (!id)
        problem = "the app id in " + source + " is not a positive number: \"" + Printable(text) + "\"";
    return id;
}

std::optional<AccountID_t> ClientEnvironment::AccountOverride(std::string& problem) {
    const std::string text = Variable("BRIX_STEAM_ACCOUNT");
    if (text.empty())
        return std::nullopt;
    const std::optional<uint32> id = ParseId(text);
    if (!id)
        problem = "BRIX_STEAM_ACCOUNT is not an account id: \"" + text + "\"";
    return id;
}

std::optional<uint32> ClientEnvironment::ParseId(const std::string& text) {
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
    if (value == 0 || value > 0xFFFFFFFFull)
        return std::nullopt;
    return static_cast<uint32>(value);
}

}  // namespace steamlocal
