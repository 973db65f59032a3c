/*
 * Publishes the Steam service in g_onlineService before Init, so code run during initialisation
 * already finds it.
 */
#include "engine/steam/CreateOnlineService.h"

#include "engine/base/Log.h"
#include "engine/console/CommandDeclarations.h"
#include "engine/steam/OnlineServiceSteam.h"

OnlineService* CreateOnlineService() {
    ASSERT(!g_onlineService);
    auto* service = new OnlineServiceSteam;
    g_onlineService = service;
    service->Init();
    verifyMultiplayerAndNavTo.SetHandler<&OnlineService::OnVerifyMultiplayerAndNavTo>(service);
    return service;
}
