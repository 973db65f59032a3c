#include "app/MainLoop.h"

#include "app/EngineLifetime.h"
#include "engine/Parser.h"
#include "wx/WxWidgetsApp.h"
#include "wx/WxWidgetsEventLoop.h"

#include <chrono>

namespace
{
// Engine ticks are due 120 times a second; an idle loop waits for toolkit events at most this long.
constexpr std::chrono::microseconds kTickInterval{1'000'000 / 120};
} // namespace

std::vector<std::string> SplitCommandLine(const std::string& text)
{
    std::vector<std::string> words;
    Parser parser(text, "Command Line", " \n\r\t", PARSER_PLAIN);
    while (parser.GetPosition() < parser.GetTextLength())
    {
        std::string word = parser.NextToken();
        if (!word.empty())
            words.push_back(std::move(word));
    }
    return words;
}

bool RunMainLoopIteration()
{
    WxWidgetsEventLoop* loop = WxWidgetsApp::Get().m_eventLoop.get();
    if (loop->RunOnce())
        return false;
    auto tickStart = std::chrono::steady_clock::now();
    TickEngineSystems();
    bool moreIdleWork = loop->ProcessIdle();
    if (!g_quitRequested && !moreIdleWork)
        loop->WaitForEventsUntil(tickStart + kTickInterval);
    return true;
}

void RunMainLoop(const std::string& commandLine)
{
    // Nothing reads the words; they are held for the run as the entry point hands them over.
    std::vector<std::string> arguments = SplitCommandLine(commandLine);
    StartUp();
    while (!g_quitRequested)
        RunMainLoopIteration();
    ShutdownEngineSystems();
}
