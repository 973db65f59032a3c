/*
 * Sends each box down a fixed order. The innermost Interception records it and returns its set
 * answer. Otherwise, unless the process runs unattended, the installed handler shows it, then the
 * system's own box. Failing all of these, the box is printed to standard error and answered with
 * its default button. The handler, the showing count and the interception chain are function-local
 * statics, each built on first use. Interceptions are chained through m_previous, so they have to
 * be destroyed in the reverse order of their creation.
 */
#include "platform/os/MessageBox.h"

#include "platform/os/SystemMessageBox.h"

#include <cstdio>
#include <cstdlib>

namespace {
// TESSEL_UNATTENDED set and not empty: boxes go to standard error, as without any box to show.
bool RunsUnattended() {
    const char* unattended = std::getenv("TESSEL_UNATTENDED");
    return unattended != nullptr && *unattended != '\0';
}
}  // namespace

MessageBoxResult MessageBox::Show(const std::string& text, const std::string& caption, MessageBoxButtons buttons) {
    // An Interception is checked before the unattended variable and the handler, so a test records
    // every box whatever the environment.
    if (Interception* interception = ActiveInterception()) {
        interception->m_requests.push_back({text, caption, buttons});
        return interception->m_answer;
    }
    if (!RunsUnattended()) {
        if (const Handler& handler = InstalledHandler()) {
            // A count rather than a flag keeps IsShowing true while a handler shows a box inside
            // another box. It is atomic so that IsShowing reads it without a lock.
            ++ShowingCount();
            const MessageBoxResult result = handler(text, caption, buttons);
            --ShowingCount();
            return result;
        }
        if (const std::optional<MessageBoxResult> pressed = SystemMessageBox::Show(text, caption, buttons))
            return *pressed;
    }
    std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
    std::fflush(stderr);
    // For example, YesNoCancel answers Yes and OkCancel answers Ok.
    return GetDefaultResult(buttons);
}

MessageBox::Handler MessageBox::SetHandler(Handler handler) {
    // Moving out leaves the static valid but unspecified, and the next line assigns it at once.
    Handler previous = std::move(InstalledHandler());
    InstalledHandler() = std::move(handler);
    return previous;
}

bool MessageBox::IsShowing() {
    return ShowingCount().load() > 0;
}

MessageBoxResult MessageBox::GetDefaultResult(MessageBoxButtons buttons) {
    switch (buttons) {
        case MessageBoxButtons::YesNo:
        case MessageBoxButtons::YesNoCancel:
            return MessageBoxResult::Yes;
        case MessageBoxButtons::Ok:
        case MessageBoxButtons::OkCancel:
            break;
    }
    return MessageBoxResult::Ok;
}

MessageBox::Handler& MessageBox::InstalledHandler() {
    static Handler handler;
    return handler;
}

std::atomic<int>& MessageBox::ShowingCount() {
    static std::atomic<int> count{0};
    return count;
}

MessageBox::Interception*& MessageBox::ActiveInterception() {
    static Interception* active = nullptr;
    return active;
}

// Captures the current innermost interception before taking its place, so the destructor can put
// it back.
MessageBox::Interception::Interception(MessageBoxResult answer) : m_answer(answer), m_previous(ActiveInterception()) {
    ActiveInterception() = this;
}

MessageBox::Interception::~Interception() {
    ActiveInterception() = m_previous;
}
