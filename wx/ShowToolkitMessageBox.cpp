/*
 * Converts the engine's button set into toolkit style flags, shows the toolkit's modal box with
 * the UTF-8 texts converted, and maps the toolkit's answer code back to an engine result.
 */
#include "wx/ShowToolkitMessageBox.h"

#include <wx/msgdlg.h>

namespace {
long ToToolkitStyle(MessageBoxButtons buttons) {
    switch (buttons) {
        case MessageBoxButtons::OkCancel:
            return wxOK | wxCANCEL;
        case MessageBoxButtons::YesNo:
            return wxYES_NO;
        case MessageBoxButtons::YesNoCancel:
            return wxYES_NO | wxCANCEL;
        case MessageBoxButtons::Ok:
            // Ok, and any value outside the enumeration, gets the plain OK button below.
            break;
    }
    return wxOK;
}

// A box closed without a button answers "cancel", also when it has no such button.
MessageBoxResult FromToolkitAnswer(int answer, MessageBoxButtons buttons) {
    switch (answer) {
        case wxCANCEL:
            // A Yes/No box has no Cancel button, so closing it is reported as No; closing a
            // YesNoCancel or OkCancel box gives Cancel.
            return buttons == MessageBoxButtons::YesNo ? MessageBoxResult::No : MessageBoxResult::Cancel;
        case wxYES:
            return MessageBoxResult::Yes;
        case wxNO:
            return MessageBoxResult::No;
        default:
            break;
    }
    // wxOK and any other answer code become Ok.
    return MessageBoxResult::Ok;
}
}  // namespace

MessageBoxResult ShowToolkitMessageBox(const std::string& text, const std::string& caption, MessageBoxButtons buttons) {
    const int answer = wxMessageBox(wxString::FromUTF8(text), wxString::FromUTF8(caption), ToToolkitStyle(buttons));
    return FromToolkitAnswer(answer, buttons);
}
