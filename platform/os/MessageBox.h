// MessageBox: a modal message to the user with a caption, a text and a choice of buttons.
//
// Show hands the box to the installed handler, which shows it and returns the button pressed.
// The toolkit shell installs a handler that shows a real window; tests create an Interception,
// which takes every box while it exists, whatever handler is installed meanwhile, so that no test
// ever waits on a modal box. With no handler installed (no user interface yet) the system's own box
// shows it where the system has one (SystemMessageBox: Windows); otherwise the box is written to
// standard error and answered with its default button, the first one. The environment variable
// TESSEL_UNATTENDED (set, not empty) makes every box take the standard-error path, so that a script
// can run the program unattended and read what it would have told the user.
#pragma once

// The Win32 headers name MessageBox as a macro (for MessageBoxW), and the toolkit's headers take
// them in on Windows. Taken in here first (without the min and max macros, as the toolkit takes
// them) and the macro undefined, no header included later can bring it back: the class keeps its
// name whatever the order of the includes.
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#undef MessageBox
#endif

#include <atomic>
#include <functional>
#include <string>
#include <vector>

enum class MessageBoxButtons {
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel,
};

enum class MessageBoxResult {
    Ok,
    Cancel,
    Yes,
    No,
};

class MessageBox {
public:
    using Handler =
        std::function<MessageBoxResult(const std::string& text, const std::string& caption, MessageBoxButtons buttons)>;

    // Shows the box and returns the button the user pressed.
    static MessageBoxResult Show(const std::string& text, const std::string& caption,
                                 MessageBoxButtons buttons = MessageBoxButtons::Ok);

    // Installs the handler that shows every box (an empty handler removes it); returns the
    // previous one so that the caller can put it back.
    static Handler SetHandler(Handler handler);

    // True while the installed handler shows a box (not while an Interception takes it). Safe to
    // call from a signal handler.
    static bool IsShowing();

    // The button a box answers with when nobody is asked.
    static MessageBoxResult GetDefaultResult(MessageBoxButtons buttons);

    struct Request {
        std::string text;
        std::string caption;
        MessageBoxButtons buttons;
    };

    // Records every box shown while it exists and answers each with a fixed result. Interceptions
    // nest: the innermost takes the boxes.
    class Interception {
    public:
        explicit Interception(MessageBoxResult answer = MessageBoxResult::Ok);
        ~Interception();
        Interception(const Interception&) = delete;
        Interception& operator=(const Interception&) = delete;

        const std::vector<Request>& GetRequests() const { return m_requests; }
        void SetAnswer(MessageBoxResult answer) { m_answer = answer; }

    private:
        friend class MessageBox;

        MessageBoxResult m_answer;
        std::vector<Request> m_requests;
        Interception* m_previous;
    };

private:
    static Handler& InstalledHandler();
    static std::atomic<int>& ShowingCount();
    static Interception*& ActiveInterception();
};
