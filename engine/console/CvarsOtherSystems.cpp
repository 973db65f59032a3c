// The console variables of systems this program never creates: lobby options, the menu screens,
// localization and the frame counter. Nothing here reads them; they are registered so that
// command text setting them, as menu definitions do, finds them instead of logging a warning.

#include "engine/console/Cvar.h"

#include <string>

namespace {

Cvar<bool> IsCoop("IsCoop", "", 0, "", false);
Cvar<bool> IsDeathmatch("IsDeathmatch", "", 0, "", true);
Cvar<bool> gui_draw("gui_draw", "", 0, "", true);
Cvar<bool> loc_debug("loc_debug", "", 0, "", false);
Cvar<std::string> loc_DebugLanguage("loc_DebugLanguage", "", 0, "", "");
Cvar<bool> showFps("showFps", "", 0, "", false);

}  // namespace
