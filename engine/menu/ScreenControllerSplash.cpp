/*
 * Declares the splash controller's three editable ports: the list of images, how long each is
 * shown, and the commands run at the end.
 */
#include "engine/menu/ScreenControllerSplash.h"

#include "engine/objects/TypeInfo.h"

void ScreenControllerSplash::DeclarePorts(TypeInfo* type) {
    // The images stay one comma-separated string, and nothing here splits it.
    type->AddPort("images", PORT_STRING, PORT_FLAG_EDITABLE, &ScreenControllerSplash::m_images,
                  "Images shown in turn, separated by \",\".");
    // The value is in milliseconds and defaults to 0 in the header.
    type->AddPort("timeToWaitOnEachImageMs", PORT_INT, PORT_FLAG_EDITABLE,
                  &ScreenControllerSplash::m_timeToWaitOnEachImageMs, "Milliseconds each image is shown.");
    type->AddPort("commandsOnDone", PORT_STRING, PORT_FLAG_EDITABLE, &ScreenControllerSplash::m_commandsOnDone,
                  "Command text run after the last image.");
}
