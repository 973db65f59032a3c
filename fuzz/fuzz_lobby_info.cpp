// fuzz_lobby_info: reads arbitrary text as a lobby's "info", as another player's process may send.
//
// Checked besides memory safety: a text that is accepted reads back to the same values once
// written again (write, read, write gives the same text), and a refused text changes nothing.
#include "engine/steam/LobbyDataSteam.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    LobbyDataSteam lobby;
    const std::string before = lobby.WriteInfo();
    if (!lobby.ReadInfo(text)) {
        Check(lobby.WriteInfo() == before);
        return 0;
    }
    const std::string written = lobby.WriteInfo();
    LobbyDataSteam again;
    Check(again.ReadInfo(written));
    Check(again.WriteInfo() == written);

    LobbyData plain;
    plain.ReadInfo(text);
    return 0;
}
