/*
 * Tests the process-wide variable registry through its public entry points: lookup by name or
 * alias, setting from console text, name completion, alias conflicts and what happens to names
 * when a variable is destroyed. Each test derives from ConsoleRegistryTest, so variables declared
 * inside a test register when constructed and must be gone again by TearDown, which compares the
 * registries with what SetUp saw. Execute runs console text and returns only its log text, and
 * Complete returns the completion list for a prefix. Tests that change a program variable write
 * its default back directly before they return.
 */
#include "engine/console/CvarSystem.h"

#include "engine/base/LogCapture.h"
#include "engine/console/Command.h"
#include "engine/console/CommandSystem.h"
#include "engine/console/Cvar.h"
#include "engine/console/CvarsApplication.h"
#include "tests/engine/console/ConsoleRegistryTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

class CvarSystemTest : public ConsoleRegistryTest {
protected:
    // The log output of running text at once.
    static std::string Execute(const std::string& text) {
        // The capture lives only for this call, so the returned text holds just the messages of
        // this one command line.
        LogCapture capture;
        GetCommandSystem().ExecuteCommands(text);
        // EXPECT rather than ASSERT, because the helper must still return the text. Streaming the
        // command into the message names it in the failure.
        EXPECT_TRUE(capture.GetAssertions().empty()) << text;
        return capture.GetText();
    }

    // The names are gathered into a fresh vector, so the result holds nothing but the matches for
    // this prefix.
    static Names Complete(const char* prefix) {
        Names names;
        GetCvarSystem().CompleteCvarNames(prefix, names);
        return names;
    }
};

// dynamic_cast succeeds only when the variable really is a Cvar<T>. A missing variable gives a
// null pointer, and the cast of null is null, so a missing variable also reads as the wrong type.
template <class T>
bool HasType(const CvarBase* cvar) {
    return dynamic_cast<const Cvar<T>*>(cvar) != nullptr;
}

// The definition system's two variables are registered by the definition system itself.
TEST_F(CvarSystemTest, RegistersTheProgramsVariables) {
    // One expected registration. The type is checked while the table is built, because T differs
    // from row to row and cannot be stored as a value.
    struct Registered {
        const char* name;
        bool hasType;
        const char* printed;
        int flags;
        Names aliases;
        const char* description;
    };
    // Every FindCvar in this table runs before the loop. A missing variable therefore shows up
    // first as hasType being false, and then as the ASSERT_NE in the loop.
    const Registered variables[] = {
        {"sys_debug", HasType<bool>(GetCvarSystem().FindCvar("sys_debug")), "0", 0, {}, "Debug output."},
        {"app_fullScreen",
         HasType<bool>(GetCvarSystem().FindCvar("app_fullScreen")),
         "0",
         CVAR_DISPLAY_SETTING,
         {"r_fullScreen"},
         ""},
        {"app_fullScreenResolution",
         HasType<FlexVector2<int>>(GetCvarSystem().FindCvar("app_fullScreenResolution")),
         "( -1, -1 )",
         CVAR_DISPLAY_SETTING,
         {},
         ""},
        {"app_fullScreenRefreshRate",
         HasType<int>(GetCvarSystem().FindCvar("app_fullScreenRefreshRate")),
         "-1",
         CVAR_DISPLAY_SETTING,
         {},
         ""},
        {"app_windowedResolution",
         HasType<FlexVector2<int>>(GetCvarSystem().FindCvar("app_windowedResolution")),
         "( 1280, 720 )",
         CVAR_DISPLAY_SETTING,
         {},
         ""},
        {"app_minMaxAspectRatio",
         HasType<FlexVector2<float>>(GetCvarSystem().FindCvar("app_minMaxAspectRatio")),
         "( 1.32, 1.78 )",
         0,
         {},
         ""},
        {"app_askFullScreenOrWindowed",
         HasType<bool>(GetCvarSystem().FindCvar("app_askFullScreenOrWindowed")),
         "1",
         CVAR_DISPLAY_SETTING,
         {},
         ""},
        {"IsCoop", HasType<bool>(GetCvarSystem().FindCvar("IsCoop")), "0", 0, {}, ""},
        {"IsDeathmatch", HasType<bool>(GetCvarSystem().FindCvar("IsDeathmatch")), "1", 0, {}, ""},
        {"gui_draw", HasType<bool>(GetCvarSystem().FindCvar("gui_draw")), "1", 0, {}, ""},
        {"loc_debug", HasType<bool>(GetCvarSystem().FindCvar("loc_debug")), "0", 0, {}, ""},
        {"loc_DebugLanguage", HasType<std::string>(GetCvarSystem().FindCvar("loc_DebugLanguage")), "", 0, {}, ""},
        {"showFps", HasType<bool>(GetCvarSystem().FindCvar("showFps")), "0", 0, {}, ""},
    };
    for (const Registered& expected : variables) {
        // Each failure below carries the name of the variable being checked.
        SCOPED_TRACE(expected.name);
        const CvarBase* cvar = GetCvarSystem().FindCvar(expected.name);
        // ASSERT ends the whole test at the first missing variable, so the loop never dereferences
        // null.
        ASSERT_NE(cvar, nullptr);
        EXPECT_EQ(ToStdString(cvar->GetName()), expected.name);
        EXPECT_TRUE(expected.hasType);
        EXPECT_EQ(cvar->ToString(), expected.printed);
        // Each variable must still hold its default here. This is why the other tests write back
        // any program variable they change.
        EXPECT_FALSE(cvar->IsModified());
        EXPECT_EQ(cvar->GetFlags(), expected.flags);
        EXPECT_EQ(cvar->GetAliases(), expected.aliases);
        EXPECT_EQ(cvar->GetDescription(), expected.description);
    }
    // ToString prints floats to six significant digits, so the stored pair is also compared
    // exactly with the float literals.
    EXPECT_EQ(app_minMaxAspectRatio.m_value, (FlexVector2<float>{1.32f, 1.78f}));
}

TEST_F(CvarSystemTest, SetsByNameOrAliasInAnyLetterCase) {
    // Counts only changes made through console text. All three sets below change the value, so the
    // count comes to 3.
    ChangeCounter counter;
    counter.Watch(app_fullScreen);

    EXPECT_EQ(Execute("app_fullScreen 1"), "");
    EXPECT_TRUE(app_fullScreen.m_value);
    // Reaches the same variable through the set command, with the name in upper case.
    EXPECT_EQ(Execute("cvar.Set APP_FULLSCREEN 0"), "");
    EXPECT_FALSE(app_fullScreen.m_value);
    // r_fullScreen is the alias registered for app_fullScreen.
    EXPECT_EQ(Execute("r_fullScreen 1"), "");
    EXPECT_TRUE(app_fullScreen.m_value);
    EXPECT_EQ(counter.count, 3);

    // Neither a word nor the same value changes anything or raises OnChanged.
    EXPECT_EQ(Execute("app_fullScreen false; app_fullScreen 1"), "");
    EXPECT_TRUE(app_fullScreen.m_value);
    EXPECT_EQ(counter.count, 3);
    // A direct write raises no event. It restores the default for the later IsModified check.
    app_fullScreen.m_value = false;

    // The quotes make "1920 1080" a single argument, which is then read as two
    // whitespace-separated components.
    EXPECT_EQ(Execute("app_windowedResolution \"1920 1080\""), "");
    EXPECT_EQ(app_windowedResolution.ToString(), "( 1920, 1080 )");
    // The printed form is not read back: its "(" fails the read of x, so the earlier value stays.
    EXPECT_EQ(Execute("app_windowedResolution \"( 800, 600 )\""), "");
    EXPECT_EQ(app_windowedResolution.ToString(), "( 1920, 1080 )");
    // Writes the default back directly, for the same reason as app_fullScreen above.
    app_windowedResolution.m_value = app_windowedResolution.GetDefaultValue();
}

// None of these four lines changes a value. The first two give the set command the wrong number of
// arguments, and the last two name nothing the set command can see.
TEST_F(CvarSystemTest, SetCommandMessagesChangeNothing) {
    Cvar<int> number("test_number", "", 0, "", 4);
    // Hidden, yet its alias still registers. The set command refuses it in any letter case.
    Cvar<int> hidden("test_hidden", "", CVAR_HIDDEN, "test_hiddenAlias", 4);
    const std::string usage = "Warning: Invalid args to setCvar command.\n    setCvar <cvar-name> <cvar-value>\n";

    // With a name but no value the set command prints its usage. The next line shows that three
    // arguments print the same usage.
    EXPECT_EQ(Execute("cvar.Set test_number"), usage);
    EXPECT_EQ(Execute("cvar.Set test_number 5 6"), usage);
    // A near miss of an existing name is simply not found. No closest match is offered.
    EXPECT_EQ(Execute("cvar.Set test_numbers 5"), "Warning: Could not find Cvar named 'test_numbers'.\n");
    EXPECT_EQ(Execute("cvar.Set TEST_hiddenAlias 5"), "Warning: Could not find Cvar named 'TEST_hiddenAlias'.\n");
    EXPECT_EQ(number.m_value, 4);
    EXPECT_EQ(hidden.m_value, 4);

    // Hidden variables are still there for their owners.
    EXPECT_EQ(GetCvarSystem().FindCvar("test_hiddenalias"), &hidden);
}

// Completion matches the prefix in any letter case and skips hidden variables. Names come back in
// case-insensitive order.
TEST_F(CvarSystemTest, CompletesVisibleNamesAndAliasesInOrder) {
    // Sorts between app_fullScreen and app_fullScreenRefreshRate: skipped, without ending the walk.
    Cvar<int> hidden("app_fullScreenHidden", "", CVAR_HIDDEN, "", 0);

    // This order follows the case-insensitive comparison: after "app_fullScreenRe", 'F' sorts
    // before 'S'.
    const Names fullScreen = {"app_fullScreen", "app_fullScreenRefreshRate", "app_fullScreenResolution"};
    EXPECT_EQ(Complete("app_f"), fullScreen);
    EXPECT_EQ(Complete("APP_F"), fullScreen);
    EXPECT_EQ(Complete("r_"), Names{"r_fullScreen"});
    // A complete name is also a prefix of itself, so it completes to itself alone.
    EXPECT_EQ(Complete("app_fullScreenRefreshRate"), Names{"app_fullScreenRefreshRate"});
    EXPECT_EQ(Complete("zz"), Names{});

    // The empty prefix matches every visible name and alias. The test checks that the list is
    // sorted rather than listing every entry.
    const Names all = Complete("");
    for (const char* name : {"app_askFullScreenOrWindowed", "r_fullScreen", "showFps", "sys_debug"}) {
        EXPECT_NE(std::find(all.begin(), all.end(), name), all.end()) << name;
    }
    EXPECT_EQ(std::find(all.begin(), all.end(), "app_fullScreenHidden"), all.end());
    // The comparison goes through ToCiString, which matches the order of the registry's own
    // case-insensitive keys.
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](const std::string& a, const std::string& b) {
        return ToCiString(a) < ToCiString(b);
    }));

    // What a console front end sees through the set command's completion event.
    Command* setCommand = GetCommandSystem().GetBoundCommands().at("cvar.Set");
    // Starts non-empty to show that the handler appends its matches and leaves earlier entries in
    // place.
    Names offered{"kept"};
    // The arguments are empty and only the partial word is passed, as a front end does while the
    // user types.
    setCommand->OnAutoComplete.Raise(CommandArgs{}, "app_f", offered);
    EXPECT_EQ(offered, (Names{"kept", "app_fullScreen", "app_fullScreenRefreshRate", "app_fullScreenResolution"}));
}

// An alias that is already another variable's name or alias is dropped with a warning, and the
// earlier owner keeps it.
TEST_F(CvarSystemTest, AnAliasAnotherVariableHasIsDroppedWithAWarning) {
    Cvar<int> first("test_first", "", 0, "test_shared", 1);
    LogCapture capture;
    // The list is split on '|'. test_first collides with a name and test_shared with an alias. The
    // trailing empty piece makes neither a warning nor an alias, as the exact log text below
    // shows.
    Cvar<int> second("test_second", "", 0, "test_first|test_other|test_shared|", 2);
    EXPECT_EQ(capture.GetText(),
              "Warning: Trying to add Cvar alias 'test_first' for 'test_second' when alias by that name already "
              "exists for 'test_first'.\n"
              "Warning: Trying to add Cvar alias 'test_shared' for 'test_second' when alias by that name already "
              "exists for 'test_first'.\n");
    EXPECT_EQ(second.GetAliases(), Names{"test_other"});
    EXPECT_EQ(GetCvarSystem().FindCvar("test_first"), &first);
    EXPECT_EQ(GetCvarSystem().FindCvar("test_shared"), &first);
    // Alias lookup ignores letter case, like lookup by name.
    EXPECT_EQ(GetCvarSystem().FindCvar("TEST_OTHER"), &second);

    // Adding an alias again to the variable that already owns it succeeds. Only a different owner
    // is refused.
    EXPECT_TRUE(GetCvarSystem().AddAlias("test_extra", &second));
    EXPECT_TRUE(GetCvarSystem().AddAlias("test_extra", &second));
    // The alias differs only in case, so it counts as the same alias and is refused for first.
    EXPECT_FALSE(GetCvarSystem().AddAlias("TEST_EXTRA", &first));
    EXPECT_EQ(GetCvarSystem().FindCvar("test_extra"), &second);
    // A refused alias raises no assertion.
    EXPECT_TRUE(capture.GetAssertions().empty());
}

// Destroying a variable removes its name, its declared aliases and any alias added later.
TEST_F(CvarSystemTest, ADestroyedVariableLeavesNoNameBehind) {
    {
        Cvar<int> temporary("test_temporary", "", 0, "test_temporaryAlias", 1);
        // An alias added after construction must also disappear when the variable is destroyed.
        GetCvarSystem().AddAlias("test_addedLater", &temporary);
        EXPECT_EQ(GetCvarSystem().FindCvar("test_addedLater"), &temporary);
    }
    for (const char* name : {"test_temporary", "test_temporaryAlias", "test_addedLater"}) {
        EXPECT_EQ(GetCvarSystem().FindCvar(name), nullptr) << name;
    }
    // After destruction the set command cannot find the name either.
    EXPECT_EQ(Execute("test_addedLater 1"), "Warning: Could not find Cvar named 'test_addedLater'.\n");
}

// A second variable whose name differs only in case asserts and takes over the lookup. The first
// variable stays in the list of all variables.
TEST_F(CvarSystemTest, ASecondVariableOfTheSameNameAssertsAndTakesTheName) {
    Cvar<int> first("test_twin", "", 0, "", 1);
    LogCapture capture;
    {
        // Only the letter case differs from test_twin, so the two names count as the same.
        Cvar<int> second("TEST_TWIN", "", 0, "", 2);
        EXPECT_EQ(capture.GetAssertions(), std::vector<std::string>{"Two app vars with the same name."});
        EXPECT_EQ(GetCvarSystem().FindCvar("test_twin"), &second);
        const std::vector<CvarBase*>& all = GetCvarSystem().GetAllCvars();
        // The first variable is still registered by pointer, even though its name now leads to the
        // second.
        EXPECT_NE(std::find(all.begin(), all.end(), &first), all.end());
    }
    // The name went with the variable that held it: the first lost it when the second took it.
    EXPECT_EQ(GetCvarSystem().FindCvar("test_twin"), nullptr);
}

}  // namespace
