// CvarsApplication: the console variables of the application manager (display mode, debug).
//
// Declared here, in the engine, so that they exist and can be set from command text whether or
// not an application manager is created. The application manager reads the display-mode
// variables; a display device may fill the -1 placeholders of the full-screen resolution and
// refresh rate with its current mode. Nothing in this program reads sys_debug or
// app_minMaxAspectRatio.
#pragma once

#include "engine/console/Cvar.h"
#include "engine/console/FlexVector2.h"

extern Cvar<bool> sys_debug;
extern Cvar<bool> app_fullScreen;                        // alias r_fullScreen
extern Cvar<FlexVector2<int>> app_fullScreenResolution;  // (-1, -1): the desktop's resolution
extern Cvar<int> app_fullScreenRefreshRate;              // -1: the desktop's refresh rate
extern Cvar<FlexVector2<int>> app_windowedResolution;
extern Cvar<FlexVector2<float>> app_minMaxAspectRatio;
extern Cvar<bool> app_askFullScreenOrWindowed;
