/*
 * Keeps the Steam id twice: raw for GetSteamID, wrapped for GetID.
 */
#include "engine/steam/PlayerInfoSteam.h"

PlayerInfoSteam::PlayerInfoSteam(std::string name, uint64_t steamId)
    : PlayerInfo(std::move(name)), m_steamId(steamId), m_id(steamId) {}
