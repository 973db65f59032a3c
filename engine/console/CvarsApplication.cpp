/*
 * Defines the application manager's console variables with their defaults, each registering itself
 * during static initialisation. Only app_fullScreen has an alias. Five of them carry
 * CVAR_DISPLAY_SETTING; app_minMaxAspectRatio and sys_debug do not.
 */
#include "engine/console/CvarsApplication.h"

Cvar<bool> sys_debug("sys_debug", "Debug output.", 0, "", false);
Cvar<bool> app_fullScreen("app_fullScreen", "", CVAR_DISPLAY_SETTING, "r_fullScreen", false);
Cvar<FlexVector2<int>> app_fullScreenResolution("app_fullScreenResolution", "", CVAR_DISPLAY_SETTING, "", {-1, -1});
Cvar<int> app_fullScreenRefreshRate("app_fullScreenRefreshRate", "", CVAR_DISPLAY_SETTING, "", -1);
Cvar<FlexVector2<int>> app_windowedResolution("app_windowedResolution", "", CVAR_DISPLAY_SETTING, "", {1280, 720});
Cvar<FlexVector2<float>> app_minMaxAspectRatio("app_minMaxAspectRatio", "", 0, "", {1.32f, 1.78f});
Cvar<bool> app_askFullScreenOrWindowed("app_askFullScreenOrWindowed", "", CVAR_DISPLAY_SETTING, "", true);
