// fuzz_steam_faults: the fault-control text of BRIX_STEAM_FAULTS and the id parser of the Steam
// stand-in. A text is taken whole or not at all; ids are positive 32-bit numbers or nothing.
#include "platform/steam/client/ClientEnvironment.h"
#include "platform/steam/faults/FaultControl.h"
#include "platform/steam/faults/SteamFaults.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    steamlocal::FaultControl control;
    const bool parsed = control.Parse(text);
    int pending = 0;
    for (int kind = k_ESteamRequestCreateItem; kind <= k_ESteamRequestRequestLobbyList; ++kind)
        pending += control.Pending(static_cast<ESteamRequestKind>(kind));
    if (!parsed && pending != 0)
        std::abort();
    for (int kind = k_ESteamRequestCreateItem; kind <= k_ESteamRequestRequestLobbyList; ++kind)
        while (control.Take(static_cast<ESteamRequestKind>(kind)))
            --pending;
    if (pending != 0)
        std::abort();

    const std::optional<uint32> id = steamlocal::ClientEnvironment::ParseId(text);
    if (id && (*id == 0 || std::to_string(*id) != text.substr(text.find_first_not_of('0'))))
        std::abort();
    return 0;
}
