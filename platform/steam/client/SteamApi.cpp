// SteamApi.cpp: the exported session functions, registration functions, accessors and faults.
#include "steam/steam_api.h"

#include "platform/steam/client/CallbackDispatcher.h"
#include "platform/steam/client/LocalClient.h"
#include "platform/steam/faults/FaultControl.h"
#include "platform/steam/faults/SteamFaults.h"

#include <algorithm>
#include <cstring>
#include <string>

using steamlocal::CallbackDispatcher;
using steamlocal::FaultControl;
using steamlocal::LocalClient;

// Same start as SteamAPI_InitEx, but the reason for a failure is not collected.
bool SteamAPI_Init() {
    return LocalClient::Start();
}

// The local client has one way to fail: it is not usable as set up. The reason is the one
// SteamAPI_Init prints on standard error (no app id, no account set up, a store that cannot be
// written, ...), cut to fit the message buffer.
ESteamAPIInitResult SteamAPI_InitEx(SteamErrMsg* errorMessage) {
    std::string why;
    const bool started = LocalClient::Start(&why);
    if (errorMessage != nullptr) {
        // *errorMessage is the array itself, so sizeof gives its full size. With an N-byte buffer,
        // at most N-1 characters are copied, which leaves room for the terminator.
        const std::size_t length = std::min(why.size(), sizeof *errorMessage - 1);
        std::memcpy(*errorMessage, why.data(), length);
        (*errorMessage)[length] = '\0';
    }
    // Every failure maps to NoSteamClient, so callers that need the cause must read the message.
    return started ? k_ESteamAPIInitResult_OK : k_ESteamAPIInitResult_NoSteamClient;
}

void SteamAPI_RunCallbacks() {
    LocalClient::RunCallbacks();
}

void SteamAPI_Shutdown() {
    LocalClient::Stop();
}

// Registration goes straight to the process-wide CallbackDispatcher and does not check whether a
// client is running.
void SteamAPI_RegisterCallback(CCallbackBase* callback, int iCallback) {
    CallbackDispatcher::Get().RegisterCallback(callback, iCallback);
}

void SteamAPI_UnregisterCallback(CCallbackBase* callback) {
    CallbackDispatcher::Get().UnregisterCallback(callback);
}

void SteamAPI_RegisterCallResult(CCallbackBase* callback, SteamAPICall_t call) {
    CallbackDispatcher::Get().RegisterCallResult(callback, call);
}

void SteamAPI_UnregisterCallResult(CCallbackBase* callback, SteamAPICall_t call) {
    CallbackDispatcher::Get().UnregisterCallResult(callback, call);
}

// Each accessor returns null when LocalClient::Instance() has no client; otherwise it returns the
// interface object held by that client.
ISteamUGC* SteamUGC() {
    LocalClient* client = LocalClient::Instance();
    return client != nullptr ? &client->Ugc() : nullptr;
}

ISteamUser* SteamUser() {
    LocalClient* client = LocalClient::Instance();
    return client != nullptr ? &client->User() : nullptr;
}

ISteamUtils* SteamUtils() {
    LocalClient* client = LocalClient::Instance();
    return client != nullptr ? &client->Utils() : nullptr;
}

ISteamFriends* SteamFriends() {
    LocalClient* client = LocalClient::Instance();
    return client != nullptr ? &client->Friends() : nullptr;
}

ISteamMatchmaking* SteamMatchmaking() {
    LocalClient* client = LocalClient::Instance();
    return client != nullptr ? &client->Matchmaking() : nullptr;
}

ISteamApps* SteamApps() {
    LocalClient* client = LocalClient::Instance();
    return client != nullptr ? &client->Apps() : nullptr;
}

// Queued faults are consumed per request kind by FaultControl::Take. Add ignores a kind outside
// the table.
void SteamFaults_Add(ESteamRequestKind kind, ESteamFault fault, int value) {
    FaultControl::Get().Add(kind, steamlocal::Fault{fault, value});
}

// A null text is rejected before the queues are touched. Otherwise nothing is queued unless every
// entry parses.
bool SteamFaults_Parse(const char* text) {
    return text != nullptr && FaultControl::Get().Parse(text);
}

void SteamFaults_Clear() {
    FaultControl::Get().Clear();
}

// Counts the faults still queued for the kind, or 0 for an out-of-range kind.
int SteamFaults_Pending(ESteamRequestKind kind) {
    return FaultControl::Get().Pending(kind);
}
