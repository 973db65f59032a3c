/*
 * Implements the platform-neutral parts of the online service: appending lobbies read from info
 * text, looking up members of the current lobby by identity, and the verify-then-navigate console
 * command. FindPlayer and GetPlayerName both go through FindMember, which scans the current
 * lobby's members in order and returns the first match. OnVerifyMultiplayerAndNavTo queues a
 * navigation command, going through VerifyMultiplayer to set the verified flag when it is still
 * false.
 */
#include "engine/steam/OnlineService.h"

#include "engine/base/Log.h"
#include "engine/console/CommandDeclarations.h"
#include "engine/console/CommandSystem.h"
#include "engine/steam/MultiplayerIDUint64.h"

OnlineService* g_onlineService = nullptr;

OnlineService::~OnlineService() {
    // Unregisters only while the command still points at this object's handler, so a binding made
    // by another service is left alone.
    if (verifyMultiplayerAndNavTo.GetHandler() == MakeDelegate<&OnlineService::OnVerifyMultiplayerAndNavTo>(this)) {
        verifyMultiplayerAndNavTo.UnregisterCommand();
    }
    if (g_onlineService == this) {
        g_onlineService = nullptr;
    }
}

void OnlineService::AddLobby(const std::string& info) {
    AppendLobby(std::make_shared<LobbyData>(), info);
}

void OnlineService::AppendLobby(const std::shared_ptr<LobbyData>& lobby, const std::string& info) {
    if (!lobby->ReadInfo(info)) {
        LogWarningLine("Ignoring a lobby whose info text is malformed.");
        return;
    }
    m_lobbies.push_back(lobby);
}

std::shared_ptr<PlayerInfo> OnlineService::FindPlayer(uint64_t id) {
    // The raw id is wrapped as a MultiplayerIDUint64, so Equals matches only members whose
    // identity is of that same kind.
    return FindMember(MultiplayerIDUint64(id));
}

std::string OnlineService::GetPlayerName(const MultiplayerID& id) {
    const auto member = FindMember(id);
    return member ? member->m_name : std::string();
}

std::shared_ptr<PlayerInfo> OnlineService::FindMember(const MultiplayerID& id) const {
    if (!m_currentLobby) {
        return nullptr;
    }
    for (const auto& member : m_currentLobby->m_members) {
        if (member->GetID().Equals(id)) {
            return member;
        }
    }
    return nullptr;
}

void OnlineService::VerifyMultiplayer(const std::string& command) {
    m_multiplayerVerified = true;
    // The trailing semicolon ends the queued command.
    GetCommandSystem().QueueCommand(command + ";");
}

void OnlineService::OnVerifyMultiplayerAndNavTo(const CommandArgs& args) {
    if (args.empty()) {
        LogWarningLine("verifyMultiplayerAndNavTo needs the name of the screen to open.");
        return;
    }
    const std::string command = "gui_navForward " + args[0];
    if (m_multiplayerVerified) {
        GetCommandSystem().QueueCommand(command + ";");
    } else {
        VerifyMultiplayer(command);
    }
}
