// RadioBoxArrowKeys: the arrow keys choose in a radio box, as in other programs' choice groups.
//
// On GTK the toolkit's radio box moves only the keyboard focus between its buttons on an arrow
// key, leaving the choice where it was. This catches the arrow keys at the top-level window
// (before the toolkit's own handling) while the box has the focus, selects the next shown choice
// in the key's direction, raises the box's selection event as a click would, and keeps the focus
// on the chosen button.
#pragma once

#include <wx/radiobox.h>

// Binds the handling to the box's top-level window; does nothing for a null box.
void ChooseWithArrowKeys(wxRadioBox* box);
