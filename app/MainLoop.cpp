#include "app/MainLoop.h"

#include "app/EngineLifetime.h"
#include "engine/base/Parser.h"
#include "wx/WxWidgetsApp.h"
#include "wx/WxWidgetsEventLoop.h"

#include <chrono>

namespace {
using Clock = std::chrono::steady_clock;

// Engine ticks are due 120 times a second; an idle loop waits for toolkit events at most until
// the next one is due.
constexpr std::chrono::microseconds kTickInterval{1'000'000 / 120};

// Deadlines keep to a fixed grid, so a late wake-up does not push every later tick back; after a
// long stall the grid restarts from now instead of running the missed ticks back to back.
Clock::time_point NextTickDeadline() {
    static Clock::time_point deadline = Clock::now();
    Clock::time_point now = Clock::now();
    deadline += kTickInterval;
    if (deadline < now)
        deadline = now + kTickInterval;
    return deadline;
}

// Until when the next iteration waits for toolkit events before it ticks: the start of time
// (no wait) until a tick has set the next deadline, and again when the idle pass wants more.
Clock::time_point s_waitUntil;
}  // namespace

std::vector<std::string> SplitCommandLine(const std::string& text) {
    std::vector<std::string> words;
    Parser parser(text, "Command Line", " \n\r\t", PARSER_PLAIN);
    while (parser.GetPosition() < parser.GetTextLength()) {
        std::string word = parser.NextToken();
        if (!word.empty())
            words.push_back(std::move(word));
    }
    return words;
}

bool RunMainLoopIteration() {
    WxWidgetsEventLoop* loop = WxWidgetsApp::Get().m_eventLoop.get();
    if (loop->WaitForEventsUntil(s_waitUntil))
        return false;
    s_waitUntil = NextTickDeadline();
    TickEngineSystems();
    if (loop->ProcessIdleIfDue())
        s_waitUntil = Clock::time_point{};
    return true;
}

void RunMainLoop(const std::string& commandLine) {
    // Nothing reads the words; they are held for the run as the entry point hands them over.
    std::vector<std::string> arguments = SplitCommandLine(commandLine);
    StartUp();
    while (!g_quitRequested)
        RunMainLoopIteration();
    ShutdownEngineSystems();
}
