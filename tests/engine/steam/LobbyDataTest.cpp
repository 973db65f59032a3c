// The lobby "info" text in both directions, and lobby identities.
#include "engine/steam/LobbyDataSteam.h"
#include "engine/steam/LobbySettings.h"
#include "engine/steam/MultiplayerIDUint64.h"
#include "engine/steam/PlayerInfoSteam.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// The settings that, together with the lobby and owner ids set below, produce kCastleInfo.
LobbySettings CastleSettings() {
    LobbySettings settings;
    settings.name = "Castle run";
    settings.gameMode = 3;
    settings.maxPlayers = 6;
    settings.levelId = 12345678901234ull;
    settings.levelName = "Castle";
    settings.fragLimit = 2;
    settings.timeLimit = 4;
    settings.friendlyFire = true;
    settings.monsterDifficulty = 3;
    settings.isPrivate = false;
    settings.respawnMarkers = true;
    return settings;
}

// One value per line: magic value, format number 1, name, game mode, max players, level id and
// name, frag and time limits, friendly fire, difficulty, private and respawn markers with booleans
// as 0 or 1, two counters, then lobby id, owner id and a third id, the last without a newline.
const char* const kCastleInfo =
    "-559038737\n1\nCastle run\n3\n6\n12345678901234\nCastle\n2\n4\n1\n3\n0\n1\n0\n0\n"
    "109775240917155841\n76561197960287930\n0";
}  // namespace

TEST(LobbyData, WritesInfoOneValuePerLineWithTheSteamIdsLast) {
    LobbyDataSteam lobby(CastleSettings());
    lobby.m_lobbyId = 109775240917155841ull;
    lobby.m_ownerId = 76561197960287930ull;
    EXPECT_EQ(lobby.WriteInfo(), kCastleInfo);

    // Without a platform part every line, the last included, ends with a newline.
    LobbyData plain(CastleSettings());
    EXPECT_EQ(plain.WriteInfo(), "-559038737\n1\nCastle run\n3\n6\n12345678901234\nCastle\n2\n4\n1\n3\n0\n1\n0\n0\n");
}

TEST(LobbyData, ReadsBackEveryFieldItWrote) {
    LobbyDataSteam written(CastleSettings());
    // 4000000000 does not fit a signed 32-bit int, so the counter must round-trip as unsigned;
    // ~0ull and 1ull << 63 test the same for the 64-bit ids.
    written.m_counters = {7, 4000000000u};
    written.m_gameMode = 5;
    written.m_private = true;
    written.m_lobbyId = ~0ull;
    written.m_ownerId = 1;
    written.m_extraId = 1ull << 63;

    // A default object, so each field checked below must have come from the text.
    LobbyDataSteam read;
    ASSERT_TRUE(read.ReadInfo(written.WriteInfo()));
    EXPECT_EQ(read.m_magic, LobbyData::kMagic);
    EXPECT_EQ(read.m_formatNumber, 1);
    EXPECT_EQ(read.m_name, "Castle run");
    EXPECT_EQ(read.m_gameMode, 5);
    EXPECT_EQ(read.m_maxPlayers, 6);
    EXPECT_EQ(read.m_levelId, 12345678901234ull);
    EXPECT_EQ(read.m_levelName, "Castle");
    EXPECT_EQ(read.m_fragLimit, 2);
    EXPECT_EQ(read.m_timeLimit, 4);
    EXPECT_TRUE(read.m_friendlyFire);
    EXPECT_EQ(read.m_monsterDifficulty, 3);
    EXPECT_TRUE(read.m_private);
    EXPECT_TRUE(read.m_respawnMarkers);
    EXPECT_EQ(read.m_counters[0], 7u);
    EXPECT_EQ(read.m_counters[1], 4000000000u);
    EXPECT_EQ(read.m_lobbyId, ~0ull);
    EXPECT_EQ(read.GetOwnerID(), 1u);
    EXPECT_EQ(read.m_extraId, 1ull << 63);
    EXPECT_FALSE(read.m_joinRequested);  // not part of the text
}

TEST(LobbyData, ANewlineInANameDoesNotShiftTheFollowingValues) {
    LobbySettings settings = CastleSettings();
    settings.name = "two\nlines";
    LobbyDataSteam written(settings);
    written.m_lobbyId = 42;

    LobbyDataSteam read;
    ASSERT_TRUE(read.ReadInfo(written.WriteInfo()));
    // The round trip turns the newline into a space, keeping the name on one line so the lobby id
    // still reads back as 42.
    EXPECT_EQ(read.m_name, "two lines");
    EXPECT_EQ(read.m_lobbyId, 42u);
}

// The text comes from another player's process: anything malformed is refused as a whole.
TEST(LobbyData, RefusesMalformedInfoAndKeepsItsFields) {
    const std::string good = kCastleInfo;
    // Each case breaks kCastleInfo in one place: the last id or the whole id part dropped, text
    // after the first number, friendly fire written as 2, -5 in the unsigned level id, an 11-digit
    // first value, or an empty max-players line.
    const struct {
        const char* why;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"last id missing", good.substr(0, good.rfind('\n'))},
        {"platform part missing", good.substr(0, good.find("109775"))},
        {"number with trailing text", "-559038737x" + good.substr(10)},
        {"boolean other than 0 or 1", std::string(kCastleInfo).replace(good.find("\n1\n3\n0\n1\n"), 3, "\n2\n")},
        {"negative unsigned", std::string(kCastleInfo).replace(good.find("12345678901234"), 14, "-5")},
        {"int out of range", std::string(kCastleInfo).replace(0, 10, "99999999999")},
        {"empty number", std::string(kCastleInfo).replace(good.find("\n6\n"), 3, "\n\n")},
    };
    // A fresh object with marker values per case, so a read that wrote any field before failing
    // would show.
    for (const auto& c : cases) {
        LobbyDataSteam lobby;
        lobby.m_name = "kept";
        lobby.m_lobbyId = 9;
        EXPECT_FALSE(lobby.ReadInfo(c.text)) << c.why;
        EXPECT_EQ(lobby.m_name, "kept") << c.why;
        EXPECT_EQ(lobby.m_lobbyId, 9u) << c.why;
    }
}

// large has its top bit set, so a signed comparison would put it below small; sameLow shares
// small's low 32 bits, so all 64 bits must be compared.
TEST(MultiplayerIDUint64, ComparesAsUnsigned64BitNumbers) {
    const MultiplayerIDUint64 small(1);
    const MultiplayerIDUint64 large(0x8000000000000001ull);
    const MultiplayerIDUint64 sameLow(0x0000000100000001ull);  // same low half as small
    EXPECT_TRUE(small.LessThan(large));
    EXPECT_FALSE(large.LessThan(small));
    EXPECT_TRUE(small.LessThan(sameLow));
    EXPECT_FALSE(small.Equals(sameLow));
    EXPECT_TRUE(small.NotEquals(sameLow));
    EXPECT_TRUE(large.Equals(MultiplayerIDUint64(0x8000000000000001ull)));
    EXPECT_FALSE(large.NotEquals(MultiplayerIDUint64(0x8000000000000001ull)));

    // The player's id wraps the raw 64-bit value, and a newly built PlayerInfoSteam is not the
    // owner.
    const PlayerInfoSteam player("Ann", 0x8000000000000001ull);
    EXPECT_TRUE(player.GetID().Equals(large));
    EXPECT_FALSE(player.m_isOwner);
}
