// ShowToolkitMessageBox: the message box of the operating-system services, shown by the toolkit.
//
// The toolkit application installs it as the MessageBox handler at initialisation, so that engine
// code shows real, modal message boxes (tests replace it with an interception). Texts are UTF-8.
#pragma once

#include "platform/os/MessageBox.h"

#include <string>

// Shows a modal box with the caption, the text and the buttons, over the active window if there
// is one, and returns the button pressed; closing the box counts as its cancel (or no) button.
MessageBoxResult ShowToolkitMessageBox(const std::string& text, const std::string& caption, MessageBoxButtons buttons);
