// ApplicationVideoSettingsManager: the application manager's link to the display-mode machinery.
//
// With a display device it would fill the "-1 = the display's current value" placeholders of
// app_fullScreenResolution and app_fullScreenRefreshRate from the device's mode. This program
// creates no display device (its user interface is a toolkit window), so the manager holds
// nothing and construction leaves the display variables as they are.
#pragma once

#include "engine/events/EventReceiver.h"

class ApplicationVideoSettingsManager : public EventReceiver {};
