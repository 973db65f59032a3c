// ConsoleRegistryTest: the fixture of tests that declare console variables and commands.
//
// SetUp binds the set command as start-up does and notes what the process-wide registries hold;
// TearDown checks that the test left them exactly so (its own variables and commands gone, the
// program's still there, bindings as they were). Helpers record command calls and change events.
#pragma once

#include "engine/console/Command.h"
#include "engine/console/CommandSystem.h"
#include "engine/console/CvarBase.h"
#include "engine/console/CvarSystem.h"
#include "engine/events/EventReceiver.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

struct ConsoleRegistryState {
    std::vector<CvarBase*> cvars;
    std::vector<std::string> visibleNames;
    std::set<Command*> unboundCommands;
    std::map<ci_string, Command*> boundCommands;

    static ConsoleRegistryState Take() {
        ConsoleRegistryState state;
        state.cvars = GetCvarSystem().GetAllCvars();
        GetCvarSystem().CompleteCvarNames("", state.visibleNames);
        state.unboundCommands = GetCommandSystem().GetUnboundCommands();
        state.boundCommands = GetCommandSystem().GetBoundCommands();
        return state;
    }

    friend bool operator==(const ConsoleRegistryState&, const ConsoleRegistryState&) = default;
};

class ConsoleRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        GetCvarSystem().Init();
        m_before = ConsoleRegistryState::Take();
    }

    void TearDown() override {
        EXPECT_TRUE(ConsoleRegistryState::Take() == m_before) << "the test left the console registries changed";
    }

private:
    ConsoleRegistryState m_before;
};

// Records the arguments of every call of a command bound to it.
struct CommandRecorder {
    void OnCommand(const CommandArgs& args) { calls.push_back(args); }
    std::vector<CommandArgs> calls;
};

// Counts the raises of an event it is connected to.
struct ChangeCounter : EventReceiver {
    void Watch(CvarBase& cvar) { cvar.OnChanged.Connect(this, MakeDelegate<&ChangeCounter::OnChanged>(this)); }
    void OnChanged() { ++count; }
    int count = 0;
};
