// SystemMessageBox: the system's own message box, for when no toolkit shows boxes.
//
// MessageBox falls back to it with no handler installed. On Windows it is a modal box without an
// owner window; a system without one (POSIX) shows nothing, and MessageBox writes the box to
// standard error instead.
#pragma once

#include "platform/os/MessageBox.h"

#include <optional>
#include <string>

class SystemMessageBox {
public:
    // The button pressed; nothing when the system has no box or could not show it.
    static std::optional<MessageBoxResult> Show(const std::string& text, const std::string& caption,
                                                MessageBoxButtons buttons);
};
