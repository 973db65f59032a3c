/*
 * Checks Parser, a tokenizer with the modes PARSER_PLAIN, PARSER_KEEP_QUOTES and
 * PARSER_PUNCTUATION. It covers quoting, escapes, comments, line counting, file loading,
 * ExpectToken, ReadUntil, and brace blocks read as a copy with ReadBlock or in place with
 * EnterBlock and LeaveBlock. Parsers are mostly built from text with an empty or made-up name,
 * which only shapes the context prefix of messages. Where a LogCapture is checked for empty text,
 * the input must log nothing.
 */
#include "engine/base/Parser.h"
#include "engine/base/Paths.h"
#include "engine/base/Trim.h"

#include "engine/base/LogCapture.h"
#include "platform/os/Debugger.h"
#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>

namespace {
// Space, newline, carriage return and tab: the delimiters most cases use.
const char* const kWords = " \n\r\t";

// Reads tokens the way every caller does: while the position is before the end.
std::vector<std::string> Tokenize(const std::string& text, const char* delimiters, ParserMode mode) {
    Parser parser(text, "", delimiters, mode);
    std::vector<std::string> tokens;
    while (parser.GetPosition() < parser.GetTextLength()) {
        tokens.push_back(parser.NextToken());
    }
    // Once the text is used up, NextToken keeps returning an empty string.
    EXPECT_EQ(parser.NextToken(), "") << "after the end of: " << text;
    return tokens;
}

using Tokens = std::vector<std::string>;

struct TokenCase {
    const char* why;
    ParserMode mode;
    const char* delimiters;
    std::string text;
    Tokens tokens;
};

// A trailing delimiter leaves one empty token because callers loop while the position is before
// the end. In "a " the position is 1 after "a", which is below the length 2, so one more NextToken
// runs and returns "". Leading delimiters are skipped, so "a|b||c" gives no empty token. In
// punctuation mode a ':' starts a token that takes what follows it, while ';' always stands alone.
// Kept quotes disable escapes. A block comment joins the text on both sides into one token.
const TokenCase kTokenCases[] = {
    {"quotes group delimiters and are removed", PARSER_PLAIN, kWords, "set  \"a b\"  c", {"set", "a b", "c"}},
    {"escapes inside quotes", PARSER_PLAIN, kWords, R"("q\"t\\ \n\r\t")", {"q\"t\\ \n\r\t"}},
    {"a backslash outside quotes is ordinary", PARSER_PLAIN, kWords, R"(C:\maps\a.map b)", {R"(C:\maps\a.map)", "b"}},
    {"a closing quote ends the token", PARSER_PLAIN, kWords, "\"ab\"cd", {"ab", "cd"}},
    {"an unterminated quote runs to the end", PARSER_PLAIN, kWords, "\"abc def", {"abc def"}},
    {"a trailing delimiter leaves one empty token", PARSER_PLAIN, kWords, "a ", {"a", ""}},
    {"doubled delimiters make no empty token", PARSER_PLAIN, "|", "a|b||c", {"a", "b", "c"}},
    {"a backslash that ends the text stays", PARSER_PLAIN, kWords, "\"a\\", {"a\\"}},

    {"quotes kept and the inner delimiter ignored", PARSER_KEEP_QUOTES, ";", "a \"b;c\";d", {"a \"b;c\"", "d"}},
    {"no escapes with kept quotes", PARSER_KEEP_QUOTES, "\n", R"("a\n" "b\"c")", {R"("a\n" "b\"c")"}},
    {"a closing kept quote does not end the token", PARSER_KEEP_QUOTES, kWords, "\"ab\"cd e", {"\"ab\"cd", "e"}},

    {"a colon joins what follows it", PARSER_PUNCTUATION, kWords, "key:value;", {"key", ":value", ";"}},
    {"spaced punctuation", PARSER_PUNCTUATION, kWords, "key : value ;", {"key", ":", "value", ";"}},
    {"two colons are two tokens", PARSER_PUNCTUATION, kWords, "a::b", {"a", ":", ":b"}},
    {"semicolons stand alone", PARSER_PUNCTUATION, kWords, ";;a;", {";", ";", "a", ";"}},
    {"punctuation inside quotes is text", PARSER_PUNCTUATION, kWords, "\"a:b;c d\" ;", {"a:b;c d", ";"}},
    {"braces are ordinary characters", PARSER_PUNCTUATION, kWords, "def Foo{ }", {"def", "Foo{", "}"}},

    {"a block comment joins its neighbours", PARSER_PLAIN, kWords, "abc/*x*/def", {"abcdef"}},
    {"delimiters after a comment are skipped too", PARSER_PLAIN, kWords, "abc/* x */  def", {"abcdef"}},
    {"a line comment ends at the line end", PARSER_PLAIN, kWords, "abc//x\ndef", {"abc", "def"}},
    {"a line comment first", PARSER_PUNCTUATION, kWords, "// note\n\nkey;", {"key", ";"}},
    {"a block comment first", PARSER_PUNCTUATION, kWords, "/* a */ /* b */\nkey;", {"key", ";"}},
    {"a line comment after a delimiter", PARSER_PLAIN, kWords, "abc // x\ndef", {"abc", "def"}},
    {"comment markers inside quotes are text", PARSER_PLAIN, kWords, "\"a//b\" \"/*c*/\"", {"a//b", "/*c*/"}},
    {"an unterminated block comment ends the text", PARSER_PLAIN, kWords, "ab/* never", {"ab"}},
    {"a lone slash is ordinary", PARSER_PLAIN, kWords, "a/b /", {"a/b", "/"}},
};
}  // namespace

TEST(ParserTest, TokenizesEveryModeByItsRules) {
    LogCapture capture;
    for (const TokenCase& c : kTokenCases) {
        EXPECT_EQ(Tokenize(c.text, c.delimiters, c.mode), c.tokens) << c.why;
    }
    EXPECT_EQ(capture.GetText(), "");
}

TEST(ParserTest, AnInvalidEscapeIsReportedAndKept) {
    LogCapture capture;
    Parser parser("x\n\"a\\qb\"", "missing/settings.txt", kWords, PARSER_PLAIN);
    EXPECT_EQ(parser.NextToken(), "x");
    EXPECT_EQ(parser.NextToken(), "a\\qb");
    EXPECT_EQ(capture.GetText(), "missing/settings.txt(2): Invalid escape sequence '\\q' found.\n");
    EXPECT_TRUE(capture.GetAssertions().empty());
}

TEST(ParserTest, CountsEachLineOnceWhereverThePositionMoves) {
    struct Case {
        const char* why;
        const char* delimiters;
        std::string text;
        int tokensToRead;
        int line;
    };
    const Case cases[] = {
        {"the position rests on the newline after a token", kWords, "a\nb", 1, 2},
        {"a newline at index 0 is never counted", kWords, "\nab", 1, 1},
        {"newlines skipped as delimiters", kWords, "a\n\n\nb", 2, 4},
        {"a newline inside quotes", kWords, "\"a\nb\" c", 2, 2},
        {"newlines inside a block comment", kWords, "a/*\n\n*/b c", 2, 3},
        {"a line comment", kWords, "a // x\nb", 2, 2},
        {"a comment before a newline that is not a delimiter", ";", "a//c\nb", 1, 2},
        {"an invalid escape of a newline", kWords, "\"a\\\nb\"", 1, 2},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        Parser parser(c.text, "", c.delimiters, PARSER_PLAIN);
        for (int i = 0; i < c.tokensToRead; ++i) {
            parser.NextToken();
        }
        EXPECT_EQ(parser.GetLine(), c.line) << c.why;
    }
}

TEST(ParserTest, ResetAndSetTextStartOver) {
    Parser parser("a\nb", "first", kWords, PARSER_PLAIN);
    parser.NextToken();
    parser.NextToken();
    parser.SetText("c", "second");
    EXPECT_EQ(parser.GetPosition(), 0);
    EXPECT_EQ(parser.GetLine(), 1);
    EXPECT_EQ(parser.GetName(), "second");
    EXPECT_EQ(parser.NextToken(), "c");
    parser.Reset();
    // Reset empties both the text and the name.
    EXPECT_EQ(parser.GetText(), "");
    EXPECT_EQ(parser.GetName(), "");
    EXPECT_EQ(parser.GetTextLength(), 0);
}

TEST(ParserTest, LoadFileSkipsTheByteOrderMarkAndRefusesMissingOrEmptyFiles) {
    ScratchDirectory scratch;
    // This constructor takes only delimiters and mode; the text comes from LoadFile.
    Parser parser(kWords, PARSER_PLAIN);
    // The leading byte order mark is dropped, so the first token is "hello" on its own.
    ASSERT_TRUE(parser.LoadFile(scratch.WriteFile("bom.txt", "\xEF\xBB\xBFhello world")));
    EXPECT_EQ(parser.GetName(), scratch.Path("bom.txt"));
    EXPECT_EQ(parser.NextToken(), "hello");

    ASSERT_TRUE(parser.LoadFile(scratch.WriteFile("crlf.txt", "a\r\nb")));
    // Line ends are kept as read: "\r\n" is not turned into "\n".
    EXPECT_EQ(parser.GetText(), "a\r\nb");

    LogCapture capture;
    EXPECT_FALSE(parser.LoadFile(scratch.WriteFile("empty.txt", "")));
    EXPECT_FALSE(parser.LoadFile(scratch.Path("missing.txt")));
    // A refused load is signalled only by the false result: nothing is logged and the position
    // stays at 0.
    EXPECT_EQ(parser.GetPosition(), 0);
    EXPECT_EQ(capture.GetText(), "");
}

TEST(ParserTest, ExpectTokenConsumesTheTokenAndReportsAMismatch) {
    Debugger::Simulation debugger(false);
    LogCapture capture;
    Parser parser("key x ;", "missing/a.def", kWords, PARSER_PUNCTUATION);
    EXPECT_TRUE(parser.ExpectToken("key"));
    EXPECT_FALSE(parser.ExpectToken(":"));
    EXPECT_TRUE(parser.ExpectToken(";"));
    // ExpectToken reports through LogError, hence the "Error: " prefix, the doubled line end and
    // the assertion. Its message begins with a space after a context prefix that already ends in
    // one, hence the two spaces. The mismatched "x" is consumed, so the next call sees ";".
    const std::string expected = "Error: missing/a.def(1):  Expected token ':' and got 'x'.\n\n";
    EXPECT_EQ(capture.GetText(), expected);
    EXPECT_EQ(capture.GetAssertions(), std::vector<std::string>{expected});

    capture.Clear();
    Parser unnamed("y", "", kWords, PARSER_PLAIN);
    EXPECT_FALSE(unnamed.ExpectToken("x"));
    // With no name the prefix is empty, leaving only the message's own leading space after "Error:
    // ".
    EXPECT_EQ(capture.GetText(), "Error:  Expected token 'x' and got 'y'.\n\n");
}

TEST(ParserTest, ReadUntilTakesAValueUpToTheTerminator) {
    LogCapture capture;
    Parser parser("key: \"a;b\" c:d /* note */ e // to the line end\n  f ;next", "", kWords, PARSER_PUNCTUATION);
    EXPECT_EQ(parser.NextToken(), "key");
    EXPECT_EQ(parser.NextToken(), ":");
    // ReadUntil joins the value's tokens with single spaces and strips the quotes around "a;b",
    // whose ';' therefore does not end the value. It skips both kinds of comment and stops with
    // the position on the terminator, not past it.
    EXPECT_EQ(parser.ReadUntil(';'), "a;b c:d e f");
    EXPECT_EQ(parser.GetText()[parser.GetPosition()], ';');
    EXPECT_TRUE(parser.ExpectToken(";"));
    EXPECT_EQ(parser.NextToken(), "next");
    EXPECT_EQ(capture.GetText(), "");

    Parser unterminated("  tail value  ", "", kWords, PARSER_PUNCTUATION);
    // Without a terminator the value runs to the end of the text, trimmed, and the position ends
    // at the length.
    EXPECT_EQ(unterminated.ReadUntil(';'), "tail value");
    EXPECT_EQ(unterminated.GetPosition(), unterminated.GetTextLength());
}

// Short values come in many shapes; each reads the same whichever way the parser takes it, and
// the position ends on the terminator with the lines counted.
TEST(ParserTest, ReadUntilReadsEveryShapeOfValueAlike) {
    struct Case {
        const char* text;
        char terminator;
        const char* value;
        int line;
    };
    // With '\n' as the terminator the position stops on the newline, yet the line is already 2, as
    // with a token's trailing newline. A ';' inside a line comment does not end the value.
    const Case cases[] = {
        {"  plain value ;x", ';', "plain value", 1},
        {"\" quoted \"  \t;x", ';', "quoted", 1},
        {"\"a\" b;x", ';', "a b", 1},
        {"\"a\\\"b\";x", ';', "a\"b", 1},
        {"\"a\nb\";x", ';', "a\nb", 2},
        {"a // c;\n b;x", ';', "a b", 2},
        {"\"a;b\"\n;x", ';', "a;b", 2},
        {"\"a\"\nx", '\n', "a", 2},
        {"value\nx", '\n', "value", 2},
        {"\"a\"  x", 'x', "a", 1},
    };
    for (const Case& c : cases) {
        Parser parser(c.text, "", kWords, PARSER_PUNCTUATION);
        EXPECT_EQ(parser.ReadUntil(c.terminator), c.value) << c.text;
        // Stops the case before the text is indexed at or past its end.
        ASSERT_LT(parser.GetPosition(), parser.GetTextLength()) << c.text;
        EXPECT_EQ(parser.GetText()[parser.GetPosition()], c.terminator) << c.text;
        EXPECT_EQ(parser.GetLine(), c.line) << c.text;
    }
}

TEST(ParserTest, ReadBlockReadsToTheMatchingBrace) {
    // Called without a leading "{", ReadBlock starts inside one level. The inner "{ b }" nests and
    // the next "}" closes the block. The copy leaves that brace out, and the position lands just
    // after it.
    Parser parser("a { b } c } rest", "", kWords, PARSER_PUNCTUATION);
    std::string block;
    EXPECT_TRUE(parser.ReadBlock(block));
    EXPECT_EQ(block, "a { b } c ");
    EXPECT_EQ(parser.GetText().substr(parser.GetPosition()), " rest");

    // Called after the "{" token, as definition bodies are read; lines go on counting.
    Parser lines("{\n k: v;\n}\nx", "", kWords, PARSER_PUNCTUATION);
    EXPECT_EQ(lines.NextToken(), "{");
    EXPECT_TRUE(lines.ReadBlock(block));
    EXPECT_EQ(block, "\n k: v;\n");
    // After ReadBlock the position rests on the newline that follows "}", which already counts, so
    // the line is 4 before "x" is read.
    EXPECT_EQ(lines.GetLine(), 4);
    EXPECT_EQ(lines.NextToken(), "x");
    EXPECT_EQ(lines.GetLine(), 4);

    // Only braces count: one inside quotes closes the block all the same.
    Parser quoted("k: \"}\" }", "", kWords, PARSER_PUNCTUATION);
    EXPECT_TRUE(quoted.ReadBlock(block));
    EXPECT_EQ(block, "k: \"");
}

TEST(ParserTest, ReadBlockWithoutAClosingBraceKeepsTheWholeRest) {
    Parser parser(" k: v; { x }", "", kWords, PARSER_PUNCTUATION);
    std::string block;
    // A missing closing brace gives false, but the block still holds everything up to the end and
    // the position is left there; the nested "{ x }" is balanced, so it cannot close the outer
    // block.
    EXPECT_FALSE(parser.ReadBlock(block));
    EXPECT_EQ(block, " k: v; { x }");
    EXPECT_EQ(parser.GetPosition(), parser.GetTextLength());
}

// Reading a block in place stops where ReadBlock's copy would end and then goes on after it,
// with the lines counted as ReadBlock counts them; nested blocks narrow the text again.
TEST(ParserTest, AnEnteredBlockReadsInPlaceUpToItsBrace) {
    struct Case {
        const char* text;
        const char* tokensInside;
        bool closed;
        const char* after;
        int lineAfter;
    };
    const Case cases[] = {
        {"{\n a b\n}\nrest", "a b", true, "rest", 4},
        {"{ a \"}\" b } rest", "a", true, " b } rest", 1},  // a brace in quotes counts
        {"{ a { b } c } rest", "a { b } c", true, "rest", 1},
        {"{ a b", "a b", false, "", 1},
        {"\"{\" a } rest", "a", true, "rest", 1},  // a body after a quoted "{"
        {"{ a /* } */ b } rest", "a", true, "*/ b } rest", 1},
    };
    for (const Case& c : cases) {
        Parser parser(c.text, "", kWords, PARSER_PUNCTUATION);
        EXPECT_EQ(parser.NextToken(), "{") << c.text;
        const Parser::Block block = parser.EnterBlock();
        std::string inside;
        // While a block is entered, GetTextLength gives the block's end, which is what stops this
        // loop.
        while (parser.GetPosition() < parser.GetTextLength()) {
            inside += (inside.empty() ? "" : " ") + parser.NextToken();
        }
        EXPECT_EQ(Trim(inside), c.tokensInside) << c.text;
        EXPECT_EQ(block.closed, c.closed) << c.text;
        parser.LeaveBlock(block);
        std::string after;
        while (parser.GetPosition() < parser.GetTextLength()) {
            after += (after.empty() ? "" : " ") + parser.NextToken();
        }
        EXPECT_EQ(after, c.after) << c.text;
        EXPECT_EQ(parser.GetLine(), c.lineAfter) << c.text;
    }

    // Nested: the inner block ends at its own brace and the outer one at its own.
    Parser nested("{ x { y } z } w", "", kWords, PARSER_PUNCTUATION);
    nested.NextToken();
    const Parser::Block outer = nested.EnterBlock();
    EXPECT_EQ(nested.NextToken(), "x");
    EXPECT_EQ(nested.NextToken(), "{");
    const Parser::Block inner = nested.EnterBlock();
    EXPECT_EQ(nested.NextToken(), "y");
    // At the inner block's end NextToken gives an empty string instead of reading past the brace.
    EXPECT_EQ(nested.NextToken(), "");
    nested.LeaveBlock(inner);
    EXPECT_EQ(nested.NextToken(), "z");
    // Blocks are left in the reverse order of entering; "z" is read in the outer block's range
    // once the inner one is left.
    nested.LeaveBlock(outer);
    EXPECT_EQ(nested.NextToken(), "w");
}

TEST(ParserTest, ReadRestOfLineStopsOnTheNewline) {
    Parser parser("first   rest of  line  \nnext", "", kWords, PARSER_PLAIN);
    EXPECT_EQ(parser.NextToken(), "first");
    // The leading and trailing spaces are trimmed and the inner double space kept; the newline is
    // not consumed, and a line with nothing left gives an empty string.
    EXPECT_EQ(parser.ReadRestOfLine(), "rest of  line");
    EXPECT_EQ(parser.GetText()[parser.GetPosition()], '\n');
    EXPECT_EQ(parser.GetLine(), 2);
    EXPECT_EQ(parser.NextToken(), "next");
    EXPECT_EQ(parser.ReadRestOfLine(), "");
}

TEST(ParserTest, ContextPrefixNamesTheFileAndLine) {
    // The name is expanded against the working directory only when the file exists, which is why
    // a.def is created there first.
    ScratchDirectory scratch(ScratchDirectory::Enter::Yes);
    scratch.WriteFile("a.def", "x");
    Parser parser("one\ntwo", "a.def", kWords, PARSER_PLAIN);
    parser.NextToken();
    // The file's absolute path in the engine's normal form, with "/".
    EXPECT_EQ(parser.GetContextPrefix(),
              NormalizePathSeparators(std::filesystem::current_path().string()) + "/a.def(2): ");

    // A name that is no existing file, such as "Command Line", is shown as given, an empty name
    // gives no prefix at all, and SetLine replaces the counted line.
    parser.SetText("x", "Command Line");
    EXPECT_EQ(parser.GetContextPrefix(), "Command Line(1): ");
    parser.SetText("x", "");
    EXPECT_EQ(parser.GetContextPrefix(), "");

    parser.SetText("x", "n");
    parser.SetLine(41);
    EXPECT_EQ(parser.GetContextPrefix(), "n(41): ");
}
