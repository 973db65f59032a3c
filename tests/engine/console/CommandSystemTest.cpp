/*
 * Tests the global command system, which finds commands by name in any letter case.
 * ExecuteCommands splits a text into command lines at ";" and each line into words, then runs each
 * bound command with its remaining words as CommandArgs. A first word naming no bound command
 * goes, with the rest of its line, to the bound "cvar.Set" command. That command needs exactly two
 * words and otherwise logs a usage or a not-found warning. Commands can be found once constructed
 * but run only after SetHandler; destruction removes them, and QueueCommand defers text to the
 * next ExecutePendingCommands call.
 */
#include "engine/console/CommandSystem.h"

#include "engine/base/LogCapture.h"
#include "engine/console/Command.h"
#include "engine/console/CommandArgs.h"
#include "engine/console/Cvar.h"
#include "engine/console/CvarsApplication.h"
#include "tests/engine/console/ConsoleRegistryTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Both are defined with static initialisers in another unit, so they are registered before any
// test runs.
extern Command test_declaredElsewhere;
extern Cvar<int> test_declaredElsewhereValue;

namespace {

// Logged when the set command gets other than two words.
const std::string kUsage = "Warning: Invalid args to setCvar command.\n    setCvar <cvar-name> <cvar-value>\n";

std::string NotFound(const std::string& name) {
    return "Warning: Could not find Cvar named '" + name + "'.\n";
}

// A recording command and two variables, one hidden, for the duration of one test.
class CommandSystemTest : public ConsoleRegistryTest {
protected:
    // The name was registered when the member was built, before this body; binding makes it
    // runnable.
    CommandSystemTest() { m_record.SetHandler<&CommandRecorder::OnCommand>(&m_recorder); }

    // The log output of running text at once.
    std::string Execute(const std::string& text) {
        LogCapture capture;
        GetCommandSystem().ExecuteCommands(text);
        // Every text run through this helper must also raise no assertion.
        EXPECT_TRUE(capture.GetAssertions().empty()) << text;
        return capture.GetText();
    }

    Command m_record{"test_record", ""};
    CommandRecorder m_recorder;
    Cvar<int> m_number{"test_number", "", 0, "", 0};
    // Hidden, so the set command reports it as not found.
    Cvar<int> m_hidden{"test_hidden", "", CVAR_HIDDEN, "", 0};
};

TEST_F(CommandSystemTest, DeclaresEveryCommandOfTheProgramWithItsDescription) {
    struct Declared {
        const char* name;
        const char* description;
    };
    const Declared commands[] = {
        {"cvar.Set", "Sets the value of an Cvar"},
        {"verifyMultiplayerAndNavTo", "verify multiplayer privelages"},
        {"lockFrustum", "Locks the frustum to the current view."},
        {"wireFrame", "Toggles wire frame rendering."},
        {"createLobby", "Create a lobby."},
        {"leaveLobby", "Leave created lobby."},
        {"startLobby", "Start a created lobby"},
        {"joinLobby", "Join selected lobby."},
        {"requestLobbyList", "Request a list of lobbies."},
        {"onShowLobbyScreen", ""},
        {"onShowCreateLobbyScreen", ""},
        {"onShowWorkshopMaps", ""},
        {"onHideWorkshopMaps", ""},
        {"gui_navForward", ""},
        {"gui_navBackward", ""},
        {"gui_navLateral", ""},
        {"gui_showDialog", ""},
        {"gui_clearScreenStack", ""},
        {"gui_showScreenStack", ""},
        {"gui_trackData", ""},
        {"gui_showPopup", ""},
        {"gui_saveAllScreens", ""},
        {"loc_cycleLanguage", "Debug command to cycle through supported languages."},
        {"font_dumpGlyphs", ""},
    };
    for (const Declared& declared : commands) {
        const Command* command = GetCommandSystem().FindCommand(declared.name);
        ASSERT_NE(command, nullptr) << declared.name;
        EXPECT_EQ(ToStdString(command->GetName()), declared.name);
        EXPECT_EQ(command->GetDescription(), declared.description) << declared.name;
        // Of these only the set command has a handler without the online service.
        EXPECT_EQ(command->IsBound(), command->GetName() == "cvar.Set") << declared.name;
    }
}

TEST_F(CommandSystemTest, FindsWhatAnotherUnitDeclaredDuringStaticInitialisation) {
    const Command* command = GetCommandSystem().FindCommand("TEST_declaredElsewhere");
    ASSERT_EQ(command, &test_declaredElsewhere);
    EXPECT_EQ(command->GetDescription(), "Declared by another unit's static initialiser.");
    // The variable is reached through FindCvar as "test_elsewhereAlias" and through the set
    // command as "test_declaredElsewhereValue".
    EXPECT_EQ(GetCvarSystem().FindCvar("test_elsewhereAlias"), &test_declaredElsewhereValue);

    CommandRecorder recorder;
    test_declaredElsewhere.SetHandler<&CommandRecorder::OnCommand>(&recorder);
    EXPECT_EQ(Execute("test_declaredElsewhere now; test_declaredElsewhereValue 8"), "");
    // The global command must not keep a pointer to the local recorder once the test ends.
    test_declaredElsewhere.UnregisterCommand();
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0], CommandArgs{"now"});
    EXPECT_EQ(test_declaredElsewhereValue.m_value, 8);
    // The global outlives the test, so it is not left at 8.
    test_declaredElsewhereValue.m_value = 7;
}

// Command words that name no bound command go to the set command as a variable name.
TEST_F(CommandSystemTest, UnknownWordsFallBackToTheSetCommand) {
    struct FallBack {
        std::string text;
        std::string log;
    };
    // Traced from the expected logs: a name holding bytes 0x01, 0xFF and a NUL is logged whole, so
    // the NUL does not end the text. "%s%n%d" is logged literally, not used as a format. An
    // unknown escape "\q" logs its own warning and the line still runs. A megabyte word is kept
    // whole.
    const FallBack cases[] = {
        // A declared command without a handler is no different from an unknown word.
        {"gui_showDialog", kUsage},
        {"gui_showDialog main", NotFound("gui_showDialog")},
        {"test_noSuchThing 1", NotFound("test_noSuchThing")},
        {"test_noSuchThing", kUsage},
        {"test_noSuchThing 1 2", kUsage},
        {"cvar.Set", kUsage},
        {"cvar.Set test_noSuchThing 1", NotFound("test_noSuchThing")},
        // Hidden variables exist for their owners only.
        {"test_hidden 1", NotFound("test_hidden")},
        // A trailing blank leaves an empty last argument, so one value is two arguments.
        {"test_number 1 ", kUsage},
        // A text ending in ";" ends with an empty command line: one empty argument.
        {"test_noSuchThing 1;", NotFound("test_noSuchThing") + kUsage},
        {";", kUsage},
        {"", ""},
        // A comment is skipped, which leaves an empty command line.
        {"// test_number 5", kUsage},
        // An unterminated quote runs to the end of the text, making one word.
        {"\"test_number 5", kUsage},
        {"test_noSuchThing \"1", NotFound("test_noSuchThing")},
        {std::string("\x01\xff\0x 1", 6), NotFound(std::string("\x01\xff\0x", 4))},
        {"%s%n%d 1", NotFound("%s%n%d")},
        {"test_noSuchThing \"a\\qb\"",
         "InternalExecuteCommand(1): Invalid escape sequence '\\q' found.\n" + NotFound("test_noSuchThing")},
        {"/* unterminated", kUsage},
        // A run of separators is one separator.
        {std::string(100000, ';'), kUsage},
        {std::string(100000, '"'), kUsage},
        {std::string(1 << 20, 'x') + " 1", NotFound(std::string(1 << 20, 'x'))},
    };
    // Only 80 characters are printed, since some texts run to a megabyte.
    for (const FallBack& fallBack : cases) {
        EXPECT_EQ(Execute(fallBack.text), fallBack.log) << "text: " << fallBack.text.substr(0, 80);
    }
    // No case reached a variable: the hidden one is refused and the trailing blank made three
    // words.
    EXPECT_EQ(m_number.m_value, 0);
    EXPECT_EQ(m_hidden.m_value, 0);
}

TEST_F(CommandSystemTest, RunsEachCommandOfATextInOrder) {
    // The unbound gui_showDialog only logs usage and the lines after it still run in order, so the
    // last line, matched in any case, leaves 2.
    EXPECT_EQ(Execute("gui_showDialog; test_number 1; test_record a; TEST_NUMBER 2"), kUsage);
    EXPECT_EQ(m_number.m_value, 2);
    ASSERT_EQ(m_recorder.calls.size(), 1u);
    EXPECT_EQ(m_recorder.calls[0], CommandArgs{"a"});
}

TEST_F(CommandSystemTest, MatchesCommandNamesInAnyLetterCase) {
    // Variable names, like command names, match in any case.
    EXPECT_EQ(Execute("TEST_RECORD x; CVAR.SET test_number 3; cvar.set TEST_number 4"), "");
    EXPECT_EQ(m_recorder.calls.size(), 1u);
    EXPECT_EQ(m_number.m_value, 4);
}

TEST_F(CommandSystemTest, QuotedArgumentsArriveAsOneWordWithoutQuotes) {
    // Quotes keep ";" and blanks inside one word and "\t" becomes a tab, while a single quote is
    // an ordinary character. The bare second "test_record" arrives with no words.
    EXPECT_EQ(Execute("test_record \"a b\" \"c;d\" \"tab\\there\" 'x; test_record; test_record \"q\\\"uote\""), "");
    ASSERT_EQ(m_recorder.calls.size(), 3u);
    EXPECT_EQ(m_recorder.calls[0], (CommandArgs{"a b", "c;d", "tab\there", "'x"}));
    EXPECT_EQ(m_recorder.calls[1], CommandArgs{});
    EXPECT_EQ(m_recorder.calls[2], CommandArgs{"q\"uote"});
}

TEST_F(CommandSystemTest, QueuedTextRunsAtTheNextTickOnly) {
    struct Requeuer {
        void OnCommand(const CommandArgs& args) {
            ++calls;
            // Text queued from inside a handler waits for the next tick, so each tick adds one
            // call.
            GetCommandSystem().QueueCommand("test_requeue " + args.at(0));
        }
        int calls = 0;
    } requeuer;
    Command requeue("test_requeue", "");
    requeue.SetHandler<&Requeuer::OnCommand>(&requeuer);

    GetCommandSystem().QueueCommand("test_requeue again");
    GetCommandSystem().QueueCommand("test_record queued");
    EXPECT_EQ(requeuer.calls, 0);
    GetCommandSystem().ExecutePendingCommands();
    EXPECT_EQ(requeuer.calls, 1);
    // Both texts queued before the tick ran in it.
    EXPECT_EQ(m_recorder.calls.size(), 1u);
    GetCommandSystem().ExecutePendingCommands();
    EXPECT_EQ(requeuer.calls, 2);

    // Once unbound, the pending "test_requeue again" becomes an unknown word and queues nothing,
    // so the second tick adds no text.
    requeue.UnregisterCommand();
    LogCapture capture;
    GetCommandSystem().ExecutePendingCommands();
    EXPECT_EQ(capture.GetText(), NotFound("test_requeue"));
    GetCommandSystem().ExecutePendingCommands();
    EXPECT_EQ(capture.GetText(), NotFound("test_requeue"));
}

TEST_F(CommandSystemTest, BindingUnbindingAndRebindingLeavesOneBinding) {
    LogCapture capture;
    // Unbinding keeps the command findable but no longer runnable.
    m_record.UnregisterCommand();
    EXPECT_FALSE(m_record.IsBound());
    EXPECT_EQ(GetCommandSystem().FindCommand("test_record"), &m_record);
    GetCommandSystem().ExecuteCommands("test_record 1");
    EXPECT_EQ(capture.GetText(), NotFound("test_record"));

    m_record.SetHandler<&CommandRecorder::OnCommand>(&m_recorder);
    // Binding the same handler twice leaves one binding: one call and no assertion.
    m_record.SetHandler<&CommandRecorder::OnCommand>(&m_recorder);
    GetCommandSystem().ExecuteCommands("test_record 1");
    EXPECT_EQ(m_recorder.calls.size(), 1u);
    EXPECT_TRUE(capture.GetAssertions().empty());
}

TEST_F(CommandSystemTest, ASecondBindingOfANameAssertsAndReplacesTheFirst) {
    CommandRecorder first;
    CommandRecorder second;
    Command firstTwin("test_twin", "");
    // The names differ only in letter case, so they clash; the later binding wins.
    Command secondTwin("TEST_TWIN", "");
    LogCapture capture;
    firstTwin.SetHandler<&CommandRecorder::OnCommand>(&first);
    secondTwin.SetHandler<&CommandRecorder::OnCommand>(&second);
    EXPECT_EQ(capture.GetAssertions(), std::vector<std::string>{"Can't have two commands with the same name."});

    GetCommandSystem().ExecuteCommands("test_twin 1");
    EXPECT_EQ(first.calls.size(), 0u);
    EXPECT_EQ(second.calls.size(), 1u);

    // Unbinding the replaced command must not take the name from the one that replaced it.
    firstTwin.UnregisterCommand();
    GetCommandSystem().ExecuteCommands("test_twin 2");
    EXPECT_EQ(second.calls.size(), 2u);
}

TEST_F(CommandSystemTest, ADestroyedCommandNoLongerRuns) {
    CommandRecorder recorder;
    {
        Command temporary("test_temporary", "");
        temporary.SetHandler<&CommandRecorder::OnCommand>(&recorder);
        EXPECT_EQ(Execute("test_temporary 1"), "");
    }
    // Destruction removes the command from lookup, unlike unbinding.
    EXPECT_EQ(GetCommandSystem().FindCommand("test_temporary"), nullptr);
    EXPECT_EQ(Execute("test_temporary 1"), NotFound("test_temporary"));
    EXPECT_EQ(recorder.calls.size(), 1u);
}

TEST_F(CommandSystemTest, AHandlerMayUnbindItsOwnCommand) {
    struct SelfUnbinder {
        void OnCommand(const CommandArgs&) {
            ++calls;
            command->UnregisterCommand();
        }
        Command* command = nullptr;
        int calls = 0;
    } unbinder;
    Command once("test_once", "");
    unbinder.command = &once;
    once.SetHandler<&SelfUnbinder::OnCommand>(&unbinder);

    // The next line of the same text already sees the command unbound.
    EXPECT_EQ(Execute("test_once; test_once 1"), NotFound("test_once"));
    EXPECT_EQ(unbinder.calls, 1);
}

// Without the set command (start-up not done) unknown words are a programming error, not a crash.
TEST_F(CommandSystemTest, WithoutTheSetCommandUnknownWordsOnlyAssert) {
    // at() throws if "cvar.Set" is not bound, so the test requires it at the start.
    Command* setCommand = GetCommandSystem().GetBoundCommands().at("cvar.Set");
    setCommand->UnregisterCommand();
    {
        LogCapture capture;
        GetCommandSystem().ExecuteCommands("test_noSuchThing 1; test_record 2");
        // The unknown word raises one assertion and logs nothing.
        EXPECT_EQ(capture.GetAssertions(), std::vector<std::string>{"command"});
        EXPECT_EQ(capture.GetText(), "");
    }
    GetCvarSystem().Init();
    // The known command after the unknown word still ran.
    EXPECT_EQ(m_recorder.calls.size(), 1u);
}

TEST(CommandArgs, SetFromStringSplitsIntoWords) {
    struct Split {
        const char* text;
        CommandArgs words;
    };
    const Split cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"set  \"a b\"  c", {"set", "a b", "c"}},
        {"\ta\r\nb", {"a", "b"}},
        // A trailing blank leaves an empty last word, as on a command line.
        {"a ", {"a", ""}},
        // A comment joins the text on both sides; one at the end leaves an empty last word.
        {"a /* note */b", {"a", "b"}},
        {"a/* note */b", {"ab"}},
        {"a // rest", {"a", ""}},
        {"C:\\maps\\one.map", {"C:\\maps\\one.map"}},
    };
    for (const Split& split : cases) {
        CommandArgs args{"left over"};
        args.SetFromString(split.text);
        EXPECT_EQ(args, split.words) << split.text;
    }
}

}  // namespace
