/*
 * Lists Screen's ports. The controller, the show and hide command texts and the back switch are
 * editable. Three states the program keeps while running carry only the not-saved flag.
 */
#include "engine/menu/Screen.h"

#include "engine/objects/TypeInfo.h"

void Screen::DeclarePorts(TypeInfo* type) {
    // For a PORT_DEF_NAME port the last argument names the def parent, here ScreenControllers,
    // whose children the value refers to.
    type->AddPort("controller", PORT_DEF_NAME, PORT_FLAG_EDITABLE, &Screen::m_controller,
                  "Screen controller that drives the screen.", "ScreenControllers");
    type->AddPort("commandsOnShow", PORT_STRING, PORT_FLAG_EDITABLE, &Screen::m_commandsOnShow,
                  "Command text run when the screen is shown.");
    type->AddPort("commandsOnHide", PORT_STRING, PORT_FLAG_EDITABLE, &Screen::m_commandsOnHide,
                  "Command text run when the screen is hidden.");
    type->AddPort("noNavBack", PORT_BOOL, PORT_FLAG_EDITABLE, &Screen::m_noNavBack,
                  "Whether the back action is ignored on this screen.");
    // These three ports have no editable flag, only PORT_FLAG_NOT_SAVED, so they are set at run
    // time and left out of saving.
    type->AddPort("isPrecached", PORT_BOOL, PORT_FLAG_NOT_SAVED, &Screen::m_isPrecached,
                  "Whether the screen is kept loaded while hidden.");
    type->AddPort("isInEditor", PORT_BOOL, PORT_FLAG_NOT_SAVED, &Screen::m_isInEditor,
                  "Whether the screen is open in the layout editor.");
    type->AddPort("isInEditorPreview", PORT_BOOL, PORT_FLAG_NOT_SAVED, &Screen::m_isInEditorPreview,
                  "Whether the screen is previewed by the layout editor.");
}
