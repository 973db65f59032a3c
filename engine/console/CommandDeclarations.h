// CommandDeclarations: the program's commands that subsystems outside the console bind.
//
// Every command the engine knows is declared in CommandDeclarations.cpp, so that command text in
// menu definitions resolves to a declared command. Only verifyMultiplayerAndNavTo is bound in this
// program (by the online service, when it is created); the set command "cvar.Set" is declared and
// bound by the CvarSystem. The others (lobbies, menu screens, localization, rendering, fonts) stay
// unbound and fall back to the set command when run.
#pragma once

#include "engine/console/Command.h"

// Argument: the screen to navigate to once multiplayer privileges are confirmed.
extern Command verifyMultiplayerAndNavTo;
