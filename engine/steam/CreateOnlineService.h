// CreateOnlineService: brings up the process's online service (the last step of engine start-up).
#pragma once

class OnlineService;

// Creates the Steam service, makes it g_onlineService, initialises it (the process ends when the
// Steam client cannot be reached; see OnlineServiceSteam::Init) and binds the command
// "verifyMultiplayerAndNavTo" to it. Call once; the caller deletes g_onlineService at shut-down.
OnlineService* CreateOnlineService();
