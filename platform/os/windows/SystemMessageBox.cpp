/*
 * Shows a blocking system message box with the requested buttons and maps the pressed button back
 * to a result. StyleOf turns the button set into a Win32 style, and ResultOf turns the returned
 * button id into the program's result.
 */
#include "platform/os/SystemMessageBox.h"

#include "platform/os/windows/WideText.h"

#include <windows.h>

namespace {
UINT StyleOf(MessageBoxButtons buttons) {
    switch (buttons) {
        case MessageBoxButtons::OkCancel:
            return MB_OKCANCEL;
        case MessageBoxButtons::YesNo:
            return MB_YESNO;
        case MessageBoxButtons::YesNoCancel:
            return MB_YESNOCANCEL;
        // Ok, and any value outside the enum, leaves the switch and gets a plain OK button.
        case MessageBoxButtons::Ok:
            break;
    }
    return MB_OK;
}

std::optional<MessageBoxResult> ResultOf(int pressed) {
    switch (pressed) {
        case IDOK:
            return MessageBoxResult::Ok;
        case IDCANCEL:
            return MessageBoxResult::Cancel;
        case IDYES:
            return MessageBoxResult::Yes;
        case IDNO:
            return MessageBoxResult::No;
        // Any other return gives nothing, including 0 when MessageBoxW fails.
        default:
            return std::nullopt;
    }
}
}  // namespace

// Without an owner the box is task-modal, so the process's other windows wait for it too.
std::optional<MessageBoxResult> SystemMessageBox::Show(const std::string& text, const std::string& caption,
                                                       MessageBoxButtons buttons) {
    // MB_SETFOREGROUND puts the box in front so it is not hidden behind other windows.
    const int pressed = MessageBoxW(nullptr, WideFromUtf8(text).c_str(), WideFromUtf8(caption).c_str(),
                                    StyleOf(buttons) | MB_TASKMODAL | MB_SETFOREGROUND);
    return ResultOf(pressed);
}
