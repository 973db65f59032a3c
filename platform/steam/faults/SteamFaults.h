// SteamFaults.h: fault controls, to make requests misbehave on purpose (tests, trying by hand).
//
// A fault is queued for a kind of request and consumed by the next request of that kind in this
// process; several faults for one kind apply to successive requests in the order added.
// - Result: answer with `value` as the record's EResult without doing the work (LobbyEnter_t
//   takes it as its m_EChatRoomEnterResponse; LobbyMatchList_t answers no lobbies).
// - IOFailure: answer with the I/O-failure flag set and an all-zero record, without doing the work.
// - Delay: do the work, but answer `value` SteamAPI_RunCallbacks later than usual.
// - NeverAnswer: return a call handle that is never answered; the work is not done.
// - NoHandle: return call handle 0; the work is not done.
// The environment variable BRIX_STEAM_FAULTS, read by SteamAPI_Init, queues faults as a list
// of "Kind:Fault[=value]" separated by commas, for example
//   BRIX_STEAM_FAULTS="SubmitItemUpdate:Result=15,CreateItem:Delay=240,RequestLobbyList:NoHandle"
// with the names below without their prefix (case ignored). A malformed entry is reported on
// standard error and SteamAPI_Init fails, so a mistyped fault is never silently ignored.
#pragma once

enum ESteamRequestKind : int {
    k_ESteamRequestCreateItem,
    k_ESteamRequestSubmitItemUpdate,
    k_ESteamRequestSendQueryUGCRequest,
    k_ESteamRequestRequestUGCDetails,
    k_ESteamRequestCreateLobby,
    k_ESteamRequestJoinLobby,
    k_ESteamRequestRequestLobbyList,
    k_ESteamRequestDeleteItem,
};

enum ESteamFault : int {
    k_ESteamFaultResult,
    k_ESteamFaultIOFailure,
    k_ESteamFaultDelay,
    k_ESteamFaultNeverAnswer,
    k_ESteamFaultNoHandle,
};

// Queues a fault for the next request of `kind`; `value` is the EResult or the number of runs.
void SteamFaults_Add(ESteamRequestKind kind, ESteamFault fault, int value = 0);
// Adds the faults of a BRIX_STEAM_FAULTS text; false (adding nothing) when it is malformed.
bool SteamFaults_Parse(const char* text);
// Drops every queued fault.
void SteamFaults_Clear();
// Faults still queued for `kind`.
int SteamFaults_Pending(ESteamRequestKind kind);
