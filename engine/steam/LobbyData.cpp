/*
 * Turns a lobby's settings into its newline-separated info text and parses that text back.
 * WriteInfo writes the fields in a fixed order, booleans as 1 or 0, then the subclass's values.
 * ReadInfo reads the same order into locals through LobbyInfoReader and copies them into the
 * members only after every read and ReadExtra succeed. Any change to the order or number of fields
 * must be made in both functions and in the subclass's pair.
 */
#include "engine/steam/LobbyData.h"

#include "engine/steam/LobbyInfoReader.h"
#include "engine/steam/LobbySettings.h"

#include <algorithm>

namespace {
// A newline inside a text value would shift every following line for the reader.
std::string OneLine(std::string text) {
    // Only '\n' is replaced, because the reader splits lines on '\n' alone; a '\r' stays inside
    // the value.
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

void AppendLine(std::string& info, const std::string& value) {
    info += value;
    info += '\n';
}
}  // namespace

LobbyData::LobbyData(const LobbySettings& settings)
    : m_formatNumber(1),
      m_name(settings.name),
      m_gameMode(settings.gameMode),
      m_maxPlayers(settings.maxPlayers),
      m_levelId(settings.levelId),
      m_levelName(settings.levelName),
      m_fragLimit(settings.fragLimit),
      m_timeLimit(settings.timeLimit),
      m_friendlyFire(settings.friendlyFire),
      m_monsterDifficulty(settings.monsterDifficulty),
      m_private(settings.isPrivate),
      m_respawnMarkers(settings.respawnMarkers) {}

std::string LobbyData::WriteInfo() const {
    std::string info;
    AppendLine(info, std::to_string(m_magic));
    AppendLine(info, std::to_string(m_formatNumber));
    AppendLine(info, OneLine(m_name));
    // The mode is written as unsigned to match the reader's unsigned read. With a 32-bit unsigned,
    // -1 is written as 4294967295, and the int cast in ReadInfo turns it back into -1.
    AppendLine(info, std::to_string(static_cast<unsigned>(m_gameMode)));
    AppendLine(info, std::to_string(m_maxPlayers));
    AppendLine(info, std::to_string(m_levelId));
    AppendLine(info, OneLine(m_levelName));
    AppendLine(info, std::to_string(m_fragLimit));
    AppendLine(info, std::to_string(m_timeLimit));
    AppendLine(info, m_friendlyFire ? "1" : "0");
    AppendLine(info, std::to_string(m_monsterDifficulty));
    AppendLine(info, m_private ? "1" : "0");
    AppendLine(info, m_respawnMarkers ? "1" : "0");
    AppendLine(info, std::to_string(m_counters[0]));
    AppendLine(info, std::to_string(m_counters[1]));
    // The last base line ends with a newline, so the subclass's first value starts on its own
    // line.
    WriteExtra(info);
    return info;
}

bool LobbyData::ReadInfo(const std::string& info) {
    LobbyInfoReader reader(info);
    // The parse goes into locals, so a failure part-way through leaves every member as it was.
    int magic = 0;
    int formatNumber = 0;
    std::string name;
    unsigned gameMode = 0;
    int maxPlayers = 0;
    uint64_t levelId = 0;
    std::string levelName;
    int fragLimit = 0;
    int timeLimit = 0;
    bool friendlyFire = false;
    int monsterDifficulty = 0;
    bool isPrivate = false;
    bool respawnMarkers = false;
    std::array<unsigned, 2> counters = {0, 0};
    // The && chain stops at the first failed read and must follow WriteInfo line for line. For
    // example, a maxPlayers line of "8x" fails, and the remaining fields are not read.
    const bool wellFormed = reader.Read(magic) && reader.Read(formatNumber) && reader.Read(name) &&
                            reader.Read(gameMode) && reader.Read(maxPlayers) && reader.Read(levelId) &&
                            reader.Read(levelName) && reader.Read(fragLimit) && reader.Read(timeLimit) &&
                            reader.Read(friendlyFire) && reader.Read(monsterDifficulty) && reader.Read(isPrivate) &&
                            reader.Read(respawnMarkers) && reader.Read(counters[0]) && reader.Read(counters[1]);
    // Because of the short-circuit, ReadExtra runs only after every base field has parsed.
    if (!wellFormed || !ReadExtra(reader)) {
        return false;
    }
    m_magic = magic;
    m_formatNumber = formatNumber;
    m_name = std::move(name);
    m_gameMode = static_cast<int>(gameMode);
    m_maxPlayers = maxPlayers;
    m_levelId = levelId;
    m_levelName = std::move(levelName);
    m_fragLimit = fragLimit;
    m_timeLimit = timeLimit;
    m_friendlyFire = friendlyFire;
    m_monsterDifficulty = monsterDifficulty;
    m_private = isPrivate;
    m_respawnMarkers = respawnMarkers;
    m_counters = counters;
    return true;
}

bool LobbyData::HasMemberNamed(const std::string& name) const {
    // Compares names exactly, letter case included; an empty member list gives false.
    return std::any_of(m_members.begin(), m_members.end(), [&](const auto& member) { return member->m_name == name; });
}
