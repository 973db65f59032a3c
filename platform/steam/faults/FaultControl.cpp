// FaultControl.cpp: one queue of faults per kind of request.
#include "platform/steam/faults/FaultControl.h"

#include "platform/steam/base/StandInLog.h"
#include "platform/steam/faults/SteamFaults.h"

#include <strings.h>
#include <cerrno>
#include <cstdlib>
#include <utility>
#include <vector>

namespace steamlocal {

namespace {

// These are the names accepted before the colon. Lookup ignores case, so "createitem" matches too.
const std::pair<const char*, ESteamRequestKind> k_requestNames[] = {
    {"CreateItem", k_ESteamRequestCreateItem},
    {"SubmitItemUpdate", k_ESteamRequestSubmitItemUpdate},
    {"SendQueryUGCRequest", k_ESteamRequestSendQueryUGCRequest},
    {"RequestUGCDetails", k_ESteamRequestRequestUGCDetails},
    {"DeleteItem", k_ESteamRequestDeleteItem},
    {"CreateLobby", k_ESteamRequestCreateLobby},
    {"JoinLobby", k_ESteamRequestJoinLobby},
    {"RequestLobbyList", k_ESteamRequestRequestLobbyList},
};

// These are the names accepted after the colon. Result and Delay must carry =value, and the others
// must not.
const std::pair<const char*, ESteamFault> k_faultNames[] = {
    {"Result", k_ESteamFaultResult},           {"IOFailure", k_ESteamFaultIOFailure}, {"Delay", k_ESteamFaultDelay},
    {"NeverAnswer", k_ESteamFaultNeverAnswer}, {"NoHandle", k_ESteamFaultNoHandle},
};

// Scans in order and returns the first case-insensitive match, or nullopt when no name matches.
template <class Value, std::size_t Count>
std::optional<Value> Lookup(const std::pair<const char*, Value> (&names)[Count], const std::string& name) {
    for (const auto& entry : names)
        if (strcasecmp(entry.first, name.c_str()) == 0)
            return entry.second;
    return std::nullopt;
}

bool NeedsValue(ESteamFault fault) {
    return fault == k_ESteamFaultResult || fault == k_ESteamFaultDelay;
}

// One "Kind:Fault[=value]" entry.
std::optional<std::pair<ESteamRequestKind, Fault>> ParseEntry(const std::string& entry) {
    const std::size_t colon = entry.find(':');
    if (colon == std::string::npos)
        return std::nullopt;
    // The search for '=' starts at the colon. For "DeleteItem:Result=2", colon is 10 and equals is
    // 17, so the fault name is substr(11, 6) = "Result".
    const std::size_t equals = entry.find('=', colon);
    const auto request = Lookup(k_requestNames, entry.substr(0, colon));
    const auto fault = Lookup(
        k_faultNames, entry.substr(colon + 1, equals == std::string::npos ? std::string::npos : equals - colon - 1));
    // Rejects an unknown kind or fault, a value on a fault that takes none, and a missing value
    // where one is required.
    if (!request || !fault || NeedsValue(*fault) != (equals != std::string::npos))
        return std::nullopt;
    int value = 0;
    if (equals != std::string::npos) {
        const std::string number = entry.substr(equals + 1);
        char* end = nullptr;
        errno = 0;
        const long parsed = std::strtol(number.c_str(), &end, 10);
        // The rest must parse fully as a base-10 number from 0 to 1000000. An empty value,
        // trailing text or overflow rejects the entry.
        if (number.empty() || *end != '\0' || errno != 0 || parsed < 0 || parsed > 1000000)
            return std::nullopt;
        value = static_cast<int>(parsed);
    }
    return std::make_pair(*request, Fault{*fault, value});
}

// Strips spaces and tabs at both ends. All-blank text becomes empty, and Parse skips empty
// entries.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

}  // namespace

FaultControl& FaultControl::Get() {
    static FaultControl control;
    return control;
}

// Faults of one kind are served first in, first out, by Take.
void FaultControl::Add(ESteamRequestKind request, Fault fault) {
    if (static_cast<std::size_t>(request) < k_requestKinds)
        m_queues[request].push_back(fault);
}

bool FaultControl::Parse(const std::string& text) {
    std::vector<std::pair<ESteamRequestKind, Fault>> parsed;
    std::size_t start = 0;
    // The <= makes sure the segment after the last comma is still parsed. For "A, ,B" the entries
    // are A, an empty one that is skipped, and B; an empty text queues nothing and returns true.
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::string entry =
            Trimmed(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        start = comma == std::string::npos ? text.size() + 1 : comma + 1;
        if (entry.empty())
            continue;
        auto fault = ParseEntry(entry);
        if (!fault) {
            ReportLine("malformed fault \"" + entry +
                       "\": expected Kind:Fault or Kind:Result=<code> or Kind:Delay=<runs>");
            return false;
        }
        parsed.push_back(*fault);
    }
    // Faults are queued only after every entry has parsed, so a malformed entry leaves all queues
    // as they were.
    for (const auto& entry : parsed)
        Add(entry.first, entry.second);
    return true;
}

void FaultControl::Clear() {
    for (auto& queue : m_queues)
        queue.clear();
}

int FaultControl::Pending(ESteamRequestKind request) const {
    return static_cast<std::size_t>(request) < k_requestKinds ? static_cast<int>(m_queues[request].size()) : 0;
}

// Pops the oldest fault for the kind. Returns nullopt when the kind is out of range or its queue
// is empty.
std::optional<Fault> FaultControl::Take(ESteamRequestKind request) {
    if (static_cast<std::size_t>(request) >= k_requestKinds || m_queues[request].empty())
        return std::nullopt;
    const Fault fault = m_queues[request].front();
    m_queues[request].pop_front();
    return fault;
}

}  // namespace steamlocal
