/*
 * Declares the engine's commands as static Command objects, each entering the CommandSystem
 * unbound as it is constructed during static initialisation.
 */
#include "engine/console/CommandDeclarations.h"

// Outside the anonymous namespace, so the extern declaration in the header names this object and
// other units can bind it.
Command verifyMultiplayerAndNavTo("verifyMultiplayerAndNavTo", "verify multiplayer privelages");

namespace {

// These have internal linkage, so no other unit can name them to bind them and they stay declared
// but unbound; an empty description leaves the text blank.
Command lockFrustum("lockFrustum", "Locks the frustum to the current view.");
Command wireFrame("wireFrame", "Toggles wire frame rendering.");

Command createLobby("createLobby", "Create a lobby.");
Command leaveLobby("leaveLobby", "Leave created lobby.");
Command startLobby("startLobby", "Start a created lobby");
Command joinLobby("joinLobby", "Join selected lobby.");
Command requestLobbyList("requestLobbyList", "Request a list of lobbies.");
Command onShowLobbyScreen("onShowLobbyScreen", "");
Command onShowCreateLobbyScreen("onShowCreateLobbyScreen", "");
Command onShowWorkshopMaps("onShowWorkshopMaps", "");
Command onHideWorkshopMaps("onHideWorkshopMaps", "");

Command gui_navForward("gui_navForward", "");
Command gui_navBackward("gui_navBackward", "");
Command gui_navLateral("gui_navLateral", "");
Command gui_showDialog("gui_showDialog", "");
Command gui_clearScreenStack("gui_clearScreenStack", "");
Command gui_showScreenStack("gui_showScreenStack", "");
Command gui_trackData("gui_trackData", "");
Command gui_showPopup("gui_showPopup", "");
Command gui_saveAllScreens("gui_saveAllScreens", "");

Command loc_cycleLanguage("loc_cycleLanguage", "Debug command to cycle through supported languages.");
Command font_dumpGlyphs("font_dumpGlyphs", "");

}  // namespace
