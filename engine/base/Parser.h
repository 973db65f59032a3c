// Parser: the one text tokenizer of the program.
//
// A Parser holds a whole text with a name (a file path or a fixed label used in messages) and
// walks it with a position and a line counter. The caller chooses the delimiter characters (each
// character of the string is one delimiter) and a mode:
//
//   PARSER_PLAIN        double quotes group delimiters and are removed; inside quotes the escapes
//                       \" \\ \n \r \t are decoded; a closing quote ends the token.
//   PARSER_KEEP_QUOTES  quotes group delimiters and stay in the token; no escapes are decoded and
//                       a closing quote does not end the token.
//   PARSER_PUNCTUATION  as PARSER_PLAIN, and ":" and ";" outside quotes are tokens of their own:
//                       ";" always alone, ":" joined to the characters directly after it.
//
// In every mode "//" (to the end of the line) and "/*" ... "*/" outside quotes are comments. A
// block comment and the delimiters after it are skipped as if absent, so text on both sides joins
// ("abc/*x*/ def" is one token); a line comment ends where its line ends ("abc//x" newline "def"
// gives two tokens).
// The line counter is 1 after Reset and grows each time the position moves onto a "\n".
// Messages about the text begin with GetContextPrefix ("path(line): "). Errors are logged and
// parsing goes on; nothing here ends the program. Typical use:
//
//   Parser parser(text, "name", " \n\r\t", PARSER_PLAIN);
//   while (parser.GetPosition() < parser.GetTextLength())
//       tokens.push_back(parser.NextToken());
#pragma once

#include <string>
#include <utility>
#include <vector>

enum ParserMode {
    PARSER_PLAIN = 0,
    PARSER_KEEP_QUOTES = 1,
    PARSER_PUNCTUATION = 4,
};

class Parser {
public:
    Parser(const std::string& delimiters, ParserMode mode);
    Parser(std::string text, std::string name, const std::string& delimiters, ParserMode mode);
    virtual ~Parser() = default;

    // Empty text and name, position 0, line 1.
    void Reset();

    // Reset, then parse this text under this name.
    void SetText(std::string text, std::string name);

    // Reset, then parse the file's bytes under its path, starting after a UTF-8 byte-order mark.
    // False, without a message, when the file is missing or empty.
    bool LoadFile(const std::string& path);

    // The next token; the empty string at the end of the text.
    std::string NextToken();

    // The text up to the terminator outside double quotes, quotes removed, escapes decoded,
    // comments skipped, trimmed. The position stays on the terminator: the caller consumes it.
    std::string ReadUntil(char terminator);

    // Reads the next token; true when it equals expected (case-sensitive). Otherwise logs
    // "Expected token" at error level and returns false. The token is consumed either way.
    bool ExpectToken(const std::string& expected);

    // Called just after an opening "{": block receives everything up to the matching "}" (only
    // braces are counted, quotes and comments are not looked at) and the position moves past it.
    // Without a matching "}" block receives the rest of the text and the result is false.
    bool ReadBlock(std::string& block);

    // A block read in place: EnterBlock narrows the text to a block's body, LeaveBlock widens it
    // again. Reading a nested body this way costs no copy and no second pass over its characters.
    struct Block {
        int end;       // the position of the closing "}", or the outer end when there is none
        int outerEnd;  // the end of the readable text before the block was entered
        bool closed;   // a matching "}" was found
    };
    // Called just after an opening "{": the readable text ends at the matching "}", found as
    // ReadBlock finds it. GetTextLength reports that end until LeaveBlock.
    Block EnterBlock();
    // Moves over what is left of the body, counting its lines, past the "}" when there is one,
    // and makes the text outside the block readable again.
    void LeaveBlock(const Block& block);

    // The characters up to the next "\n" (or the end), trimmed; the position stays on the "\n".
    std::string ReadRestOfLine();

    // "path(line): " with the name made absolute when it names an existing file; the empty
    // string when the text has no name.
    std::string GetContextPrefix() const;

    int GetPosition() const { return m_position; }
    // The end of the readable text: the text's length, or the end of the block entered last.
    int GetTextLength() const { return m_end; }
    int GetLine() const { return m_line; }
    const std::string& GetName() const { return m_name; }
    const std::string& GetText() const { return m_text; }

    // Lets a text cut from a larger one count lines from where it began there.
    void SetLine(int line) { m_line = line; }

private:
    std::string ReadToken(bool useTerminator, char terminator);
    void Advance();
    void SkipDelimiters();
    bool NextIsLonePunctuation(const std::string& expected);
    bool ReadSimpleValue(char terminator, std::string& value);
    int SkipPlainCharacters(int start, const bool* attention) const;
    int FindBlockEnd(int start);
    void IndexBraces();
    void SkipComment(bool skipFollowingDelimiters);
    void AppendEscape(std::string& out);
    bool IsDelimiter(char ch) const { return m_isDelimiter[static_cast<unsigned char>(ch)]; }

    ParserMode m_mode;
    std::string m_name;
    std::string m_text;
    int m_position = 0;
    int m_end = 0;
    int m_line = 1;
    std::string m_delimiters;
    bool m_isDelimiter[256] = {};
    // Characters that a rule of the tokenizer may act on; every other character is kept as is.
    // Outside quotes in a token, outside quotes in a value read up to a terminator, and inside
    // quotes.
    bool m_needsAttention[256] = {};
    bool m_needsAttentionUntil[256] = {};
    bool m_needsAttentionQuoted[256] = {};
    // Each "{" of the text with the position of its matching "}" (-1: none), in text order; made
    // when the first block is entered.
    std::vector<std::pair<int, int>> m_braces;
    bool m_bracesIndexed = false;
};
