// EngineLifetime: the order in which the engine systems come up, tick and go down.
//
// StartUp brings up every engine system and opens the uploader window; TickEngineSystems is
// one engine tick; ShutdownEngineSystems tears down the few systems that are torn down at all
// (online service, application manager, timer) — everything else ends with the process.
// All of it runs on the thread that entered the program.
#pragma once

#include "engine/globals/EngineGlobals.h"

void StartUp();
void InitEngineSystems();

// One engine tick: the timer, the pending command text, the online service's callbacks, the
// editor tools. It does not pump the window system's events: the main loop runs a tick only once
// its wait has found none waiting, so a pump would cost a call into the window system for nothing.
void TickEngineSystems();
void ShutdownEngineSystems();

// Sets g_quitRequested. A free function so it can be connected to an event without a receiver.
void RequestQuit();
