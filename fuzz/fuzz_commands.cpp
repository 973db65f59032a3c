// fuzz_commands: runs arbitrary bytes as command text, at once and through the pending queue.
//
// Bound here besides the set command: a command that reads its arguments, one that queues its
// arguments as more command text, and variables of every type, one of them hidden. Any text must
// run without a crash, a sanitizer report or an assertion (assertions mean programming errors,
// never bad input); messages are captured so that the run is not slowed by output.

#include "engine/base/LogCapture.h"
#include "engine/console/Command.h"
#include "engine/console/CommandArgs.h"
#include "engine/console/CommandSystem.h"
#include "engine/console/Cvar.h"
#include "engine/console/CvarSystem.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Handlers {
    void OnRead(const CommandArgs& args) {
        for (const std::string& arg : args) {
            bytesSeen += arg.size();
        }
    }

    void OnQueue(const CommandArgs& args) {
        ++queueCalls;
        for (const std::string& arg : args) {
            GetCommandSystem().QueueCommand(arg);
        }
    }

    std::size_t bytesSeen = 0;
    std::size_t queueCalls = 0;
};

Command fuzz_read("fuzz_read", "");
Command fuzz_queue("fuzz_queue", "");
Cvar<bool> fuzz_bool("fuzz_bool", "", 0, "fb|fuzz_b", false);
Cvar<int> fuzz_int("fuzz_int", "", 0, "", 0);
Cvar<unsigned int> fuzz_unsigned("fuzz_unsigned", "", 0, "", 0);
Cvar<std::string> fuzz_string("fuzz_string", "", 0, "", "");
Cvar<FlexVector2<int>> fuzz_size("fuzz_size", "", 0, "", {1, 2});
Cvar<FlexVector2<float>> fuzz_ratio("fuzz_ratio", "", 0, "", {1.5f, 2.5f});
Cvar<int> fuzz_hidden("fuzz_hidden", "", CVAR_HIDDEN, "", 0);

void BindOnce(Handlers& handlers) {
    static bool bound = false;
    if (!bound) {
        GetCvarSystem().Init();
        fuzz_read.SetHandler<&Handlers::OnRead>(&handlers);
        fuzz_queue.SetHandler<&Handlers::OnQueue>(&handlers);
        bound = true;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Handlers handlers;
    BindOnce(handlers);

    const std::string text(reinterpret_cast<const char*>(data), size);
    LogCapture capture;
    GetCommandSystem().ExecuteCommands(text);
    GetCommandSystem().QueueCommand(text);
    // Text queued by fuzz_queue is shorter than the line that queued it, so this ends, with the
    // queue empty for the next input.
    std::size_t queueCalls = 0;
    do {
        queueCalls = handlers.queueCalls;
        GetCommandSystem().ExecutePendingCommands();
    } while (handlers.queueCalls != queueCalls);

    std::vector<std::string> names;
    GetCvarSystem().CompleteCvarNames(ToCiString(text), names);

    if (!capture.GetAssertions().empty()) {
        std::abort();
    }
    return 0;
}
