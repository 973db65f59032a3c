/*
 * Drives the engine's lifetime through shared globals. InitEngineSystems creates the systems in
 * order, and StartUp adds the uploader window and ties its closing to g_quitRequested.
 * TickEngineSystems advances whichever systems exist, and ShutdownEngineSystems deletes and nulls
 * the ones it owns.
 */
#include "app/EngineLifetime.h"

#include "app/ApplicationManager.h"
#include "app/Timer.h"
#include "engine/base/ResourceFolder.h"
#include "engine/console/CommandSystem.h"
#include "engine/console/CvarSystem.h"
#include "engine/defs/DefSystem.h"
#include "engine/objects/ObjectSystem.h"
#include "engine/steam/CreateOnlineService.h"
#include "engine/steam/OnlineService.h"
#include "engine/steam/OnlineServiceSteam.h"
#include "platform/os/MessageBox.h"
#include "platform/os/PerformanceCounter.h"
#include "uploader/window/WorkshopUploaderTool.h"
#include "uploader/window/WxWorkshopUploaderFrame.h"
#include "wx/EditorToolRegistry.h"
#include "wx/LoadXrcDirectory.h"
#include "wx/WxWidgetsApp.h"

#include <wx/event.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

void RequestQuit() {
    g_quitRequested = true;
}

void InitEngineSystems() {
    // Integer division: a counter at 10,000,000 Hz gives 10,000 counts per millisecond.
    g_countsPerMillisecond = PerformanceCounter::GetFrequency() / 1000;
    GetCvarSystem().Init();
    GetDefSystem().LoadAllDefs();
    GetObjectSystem().LinkTypes();
    g_timer = new Timer();
    g_timer->Init();
    g_applicationManager = CreateApplicationManager();
    g_applicationManager->Init();
    WxWidgetsApp::Get().OnInit();
    // StartUp reads g_onlineServiceSteam only after this call returns.
    CreateOnlineService();
}

void StartUp() {
    InitEngineSystems();
    // Nothing in the tool handles idle or update-UI events, so the toolkit need not send them to
    // every window at each idle pass, 120 times a second.
    wxIdleEvent::SetMode(wxIDLE_PROCESS_SPECIFIED);
    wxUpdateUIEvent::SetMode(wxUPDATE_UI_PROCESS_SPECIFIED);
    std::string problem;
    // On failure Find leaves its reason in problem. That reason is shown below when no layout
    // folder was found.
    const std::optional<std::string> layouts = ResourceFolder::Find("xrc", problem);
    if (layouts)
        LoadXrcDirectory(*layouts);
    auto* tool = new WorkshopUploaderTool(g_onlineServiceSteam->GetWorkshop());
    WxWorkshopUploaderFrame* frame = tool->GetUploaderFrame();
    if (!frame || !frame->IsLoaded()) {
        // Without its window the program can do nothing, and nothing would ever end it.
        if (layouts)
            problem = "The \"xrc\" folder " + *layouts + " holds no loadable BrixWorkshopUploader.xrc.";
        MessageBox::Show("The uploader window could not be loaded. " + problem, "Error");
        std::fflush(stdout);
        // std::_Exit runs no destructors or exit handlers, so standard output is flushed by hand
        // first.
        std::_Exit(EXIT_FAILURE);
    }
    // Closing the frame only sets g_quitRequested; nothing is torn down here.
    frame->m_closed.Connect(nullptr, MakeDelegate<&RequestQuit>());
}

void TickEngineSystems() {
    if (g_timer)
        g_timer->Advance();
    // Pending commands run only while an application manager exists, which is after start-up and
    // before shut-down.
    if (g_applicationManager)
        GetCommandSystem().ExecutePendingCommands();
    if (g_onlineService)
        g_onlineService->Tick();
    GetEditorToolRegistry()->Tick();
}

void ShutdownEngineSystems() {
    // Torn down in reverse order of creation: the service, then the manager (which destroys the
    // main window), then the timer. Each global is nulled so that later ticks skip it.
    if (g_onlineService) {
        g_onlineService->Shutdown();
        delete g_onlineService;
        g_onlineService = nullptr;
    }
    if (g_applicationManager) {
        g_applicationManager->Shutdown();
        delete g_applicationManager;
        g_applicationManager = nullptr;
    }
    if (g_timer) {
        g_timer->Shutdown();
        delete g_timer;
        g_timer = nullptr;
    }
}
