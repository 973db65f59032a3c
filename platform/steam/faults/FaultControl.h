// FaultControl.h: the queued faults behind SteamFaults.h, consumed by requests.
//
// Process-wide; used from the thread that makes requests. See SteamFaults.h for what each fault
// does and for the text form read from BRIX_STEAM_FAULTS.
#pragma once

#include "platform/steam/faults/SteamFaults.h"

#include <array>
#include <deque>
#include <optional>
#include <string>

namespace steamlocal {

struct Fault {
    ESteamFault kind = k_ESteamFaultResult;
    int value = 0;
};

class FaultControl {
public:
    static FaultControl& Get();

    void Add(ESteamRequestKind request, Fault fault);
    // Adds every fault of `text`, or none when any entry is malformed (reported).
    bool Parse(const std::string& text);
    void Clear();
    int Pending(ESteamRequestKind request) const;
    // The fault for the request being made now, if one is queued.
    std::optional<Fault> Take(ESteamRequestKind request);

private:
    static constexpr std::size_t k_requestKinds = k_ESteamRequestDeleteItem + 1;

    std::array<std::deque<Fault>, k_requestKinds> m_queues;
};

}  // namespace steamlocal
