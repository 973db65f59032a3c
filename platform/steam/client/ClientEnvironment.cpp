// ClientEnvironment.cpp: environment variables and steam_appid.txt.
#include "platform/steam/client/ClientEnvironment.h"

#include "platform/os/EnvironmentVariable.h"
#include "platform/os/UserDataFolder.h"
#include "platform/steam/client/FileStart.h"

#include <cstdlib>

namespace steamlocal {

namespace {

// An app id file holds at most ten digits with some blanks around them; what lies further on
// cannot make it valid, so no more than this is read.
constexpr std::size_t k_appIdFileBytes = 64;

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
// is missing or not a regular file.
std::optional<std::string> FirstWordOf(const char* path, std::string& problem) {
    std::string text;
    switch (FileStart::Read(path, k_appIdFileBytes, text)) {
        case FileStart::Outcome::Missing:
            problem = "no app id: set SteamAppId or write it into steam_appid.txt in the working directory";
            return std::nullopt;
        case FileStart::Outcome::NotRegular:
            problem = std::string(path) + " is not a readable regular file";
            return std::nullopt;
        case FileStart::Outcome::Read:
            break;
    }
    const std::size_t first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_first_of(" \t\r\n\v\f", first) - first);
}

}  // namespace

std::string ClientEnvironment::DataDirectory() {
    const std::string overridden = EnvironmentVariable::GetOrEmpty("BRIX_STEAM_DATA_DIR");
    if (!overridden.empty())
        return overridden;
    return UserDataFolder::Path() + "/brix-steam";
}

std::optional<AppId_t> ClientEnvironment::AppId(std::string& problem) {
    std::string text = EnvironmentVariable::GetOrEmpty("SteamAppId");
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
    const std::string text = EnvironmentVariable::GetOrEmpty("BRIX_STEAM_ACCOUNT");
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
