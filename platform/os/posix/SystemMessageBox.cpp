/*
 * Shows no message box; Show returns no result for any input.
 */
#include "platform/os/SystemMessageBox.h"

std::optional<MessageBoxResult> SystemMessageBox::Show(const std::string&, const std::string&, MessageBoxButtons) {
    return std::nullopt;
}
