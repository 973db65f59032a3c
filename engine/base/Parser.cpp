#include "engine/base/Parser.h"

#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/base/Trim.h"
#include "engine/base/WholeFile.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
}

Parser::Parser(const std::string& delimiters, ParserMode mode) : m_mode(mode), m_delimiters(delimiters) {
    for (const char ch : m_delimiters) {
        m_isDelimiter[static_cast<unsigned char>(ch)] = true;
        m_needsAttention[static_cast<unsigned char>(ch)] = true;
    }
    for (const unsigned char ch : {'"', '/', '\\', '\n'}) {
        m_needsAttention[ch] = true;
    }
    if (m_mode == PARSER_PUNCTUATION) {
        m_needsAttention[static_cast<unsigned char>(':')] = true;
        m_needsAttention[static_cast<unsigned char>(';')] = true;
    }
    for (const unsigned char ch : {'"', '/', '\n'}) {
        m_needsAttentionUntil[ch] = true;
    }
    for (const unsigned char ch : {'"', '\\', '\n'}) {
        m_needsAttentionQuoted[ch] = true;
    }
}

Parser::Parser(std::string text, std::string name, const std::string& delimiters, ParserMode mode)
    : Parser(delimiters, mode) {
    SetText(std::move(text), std::move(name));
}

void Parser::Reset() {
    m_name.clear();
    m_text.clear();
    m_position = 0;
    m_end = 0;
    m_line = 1;
    m_braces.clear();
    m_bracesIndexed = false;
}

void Parser::SetText(std::string text, std::string name) {
    Reset();
    m_name = std::move(name);
    m_text = std::move(text);
    m_end = static_cast<int>(m_text.size());
}

bool Parser::LoadFile(const std::string& path) {
    Reset();
    m_name = path;
    m_text = ReadWholeFileText(path);
    m_end = static_cast<int>(m_text.size());
    if (m_text.empty()) {
        return false;
    }
    if (m_text.compare(0, 3, kByteOrderMark) == 0) {
        m_position = 3;
    }
    return true;
}

std::string Parser::NextToken() {
    // The usual token, a plain word ended by a delimiter, ":", ";" or the end, is taken at once;
    // anything else goes through the full rules.
    SkipDelimiters();
    const int start = m_position;
    const int end = SkipPlainCharacters(start, m_needsAttention);
    const char stop = end < GetTextLength() ? m_text[end] : '\0';
    const bool endsWord = end >= GetTextLength() || (stop != '"' && stop != '/' && IsDelimiter(stop)) ||
                          (m_mode == PARSER_PUNCTUATION && (stop == ':' || stop == ';'));
    if (end > start && endsWord) {
        m_position = end;
        if (stop == '\n') {
            ++m_line;
        }
        return m_text.substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
    }
    return ReadToken(false, '\0');
}

std::string Parser::ReadUntil(char terminator) {
    // The terminator joins the characters that need attention for the length of this read.
    bool& attention = m_needsAttentionUntil[static_cast<unsigned char>(terminator)];
    const bool marked = attention;
    attention = true;
    std::string value;
    if (!ReadSimpleValue(terminator, value)) {
        value = ReadToken(true, terminator);
    }
    attention = marked;
    TrimInPlace(value);
    return value;
}

// The usual value, a plain run or one quoted run without escapes, that the terminator follows
// (after blanks, for the quoted run), is taken at once; false, with nothing read, for anything
// that needs the full rules.
bool Parser::ReadSimpleValue(char terminator, std::string& value) {
    if (terminator == '"' || terminator == '/') {
        return false;
    }
    SkipDelimiters();
    const int length = GetTextLength();
    int start = m_position;
    int end = 0;
    int next = 0;
    if (start < length && m_text[start] == '"') {
        if (m_mode == PARSER_KEEP_QUOTES) {
            return false;
        }
        ++start;
        end = SkipPlainCharacters(start, m_needsAttentionQuoted);
        if (end >= length || m_text[end] != '"') {
            return false;
        }
        next = end + 1;
        while (next < length && (m_text[next] == ' ' || m_text[next] == '\t')) {
            ++next;
        }
    } else {
        end = next = SkipPlainCharacters(start, m_needsAttentionUntil);
    }
    if (next >= length || m_text[next] != terminator) {
        return false;
    }
    if (next > m_position && terminator == '\n') {
        ++m_line;
    }
    m_position = next;
    value.assign(m_text, static_cast<size_t>(start), static_cast<size_t>(end - start));
    return true;
}

bool Parser::ExpectToken(const std::string& expected) {
    if (NextIsLonePunctuation(expected)) {
        Advance();
        return true;
    }
    const std::string token = NextToken();
    if (token == expected) {
        return true;
    }
    LogError("%s Expected token '%s' and got '%s'.\n", GetContextPrefix(), expected, token);
    return false;
}

bool Parser::ReadBlock(std::string& block) {
    const int start = m_position;
    const Block entered = EnterBlock();
    block.assign(m_text, static_cast<size_t>(start), static_cast<size_t>(entered.end - start));
    LeaveBlock(entered);
    return entered.closed;
}

Parser::Block Parser::EnterBlock() {
    const int end = FindBlockEnd(m_position);
    const Block block{end < 0 ? m_end : end, m_end, end >= 0};
    m_end = block.end;
    return block;
}

void Parser::LeaveBlock(const Block& block) {
    while (m_position < block.end) {
        Advance();
    }
    m_end = block.outerEnd;
    if (block.closed) {
        Advance();
    }
}

// The position of the "}" that closes a block whose body starts at start, or -1 when the
// readable text ends first. Only braces count: quotes and comments are not looked at.
int Parser::FindBlockEnd(int start) {
    if (start > 0 && m_text[start - 1] == '{') {
        // The usual case: the body follows a "{" of the text, whose match is known.
        IndexBraces();
        const auto brace = std::lower_bound(m_braces.begin(), m_braces.end(), std::make_pair(start - 1, -1));
        if (brace != m_braces.end() && brace->first == start - 1) {
            return brace->second < m_end ? brace->second : -1;
        }
    }
    int depth = 0;
    for (int position = start; position < m_end; ++position) {
        if (m_text[position] == '{') {
            ++depth;
        } else if (m_text[position] == '}' && --depth < 0) {
            return position;
        }
    }
    return -1;
}

// Pairs every brace of the whole text in one pass. Braces pair the same way inside any block:
// a block's body holds balanced braces, so the match of a "{" in it lies in it too. Braces are
// few, so the text is searched for each kind with memchr rather than looked at byte by byte.
void Parser::IndexBraces() {
    if (m_bracesIndexed) {
        return;
    }
    m_bracesIndexed = true;
    const char* const begin = m_text.data();
    const char* const end = begin + m_text.size();
    const auto next = [end](const char* from, char brace) {
        const void* found = std::memchr(from, brace, static_cast<size_t>(end - from));
        return found != nullptr ? static_cast<const char*>(found) : end;
    };
    std::vector<size_t> open;
    const char* nextOpen = next(begin, '{');
    const char* nextClose = next(begin, '}');
    while (nextOpen != end || nextClose != end) {
        if (nextOpen < nextClose) {
            open.push_back(m_braces.size());
            m_braces.emplace_back(static_cast<int>(nextOpen - begin), -1);
            nextOpen = next(nextOpen + 1, '{');
        } else {
            if (!open.empty()) {
                m_braces[open.back()].second = static_cast<int>(nextClose - begin);
                open.pop_back();
            }
            nextClose = next(nextClose + 1, '}');
        }
    }
}

std::string Parser::ReadRestOfLine() {
    const int start = m_position;
    const int length = GetTextLength();
    while (m_position < length && m_text[m_position] != '\n') {
        Advance();
    }
    return Trim(std::string_view(m_text).substr(start, m_position - start));
}

// Whether the next token is expected, a ":" or ";" of PARSER_PUNCTUATION, when the characters
// around it alone tell: after the delimiters comes a ";" (always a token of its own), or a ":"
// followed by the end, a delimiter, ":" or ";". Definition bodies are full of these separators.
// Skips the delimiters; the caller consumes the character.
bool Parser::NextIsLonePunctuation(const std::string& expected) {
    if (m_mode != PARSER_PUNCTUATION || expected.size() != 1 || (expected[0] != ':' && expected[0] != ';')) {
        return false;
    }
    SkipDelimiters();
    const int length = GetTextLength();
    if (m_position >= length || m_text[m_position] != expected[0]) {
        return false;
    }
    if (expected[0] == ';' || m_position + 1 >= length) {
        return true;
    }
    const char following = m_text[m_position + 1];
    return following == ':' || following == ';' || IsDelimiter(following);
}

std::string Parser::GetContextPrefix() const {
    if (m_name.empty()) {
        return std::string();
    }
    return Format("%s(%i): ", ResolveDisplayPath(m_name), m_line);
}

// The tokenizing routine behind NextToken (terminator unused) and ReadUntil. Characters that are
// kept as they stand are appended a stretch at a time: [pending, position) is read and not yet
// appended, so a token without escapes or comments costs one copy.
std::string Parser::ReadToken(bool useTerminator, char terminator) {
    std::string out;
    SkipDelimiters();
    const int length = GetTextLength();
    const bool processEscapes = m_mode != PARSER_KEEP_QUOTES;
    const bool punctuation = m_mode == PARSER_PUNCTUATION && !useTerminator;
    const bool* const attentionOutside = useTerminator ? m_needsAttentionUntil : m_needsAttention;
    bool inQuotes = false;
    int pending = m_position;
    const auto appendPending = [&]() {
        out.append(m_text, pending, m_position - pending);
        pending = m_position;
    };
    const auto hasText = [&]() {
        return !out.empty() || pending < m_position;
    };
    while (m_position < length) {
        const int runStart = m_position;
        m_position = SkipPlainCharacters(runStart, inQuotes ? m_needsAttentionQuoted : attentionOutside);
        if (m_position >= length) {
            break;
        }
        if (m_position > runStart && m_text[m_position] == '\n') {
            ++m_line;
        }

        const char ch = m_text[m_position];
        if (!inQuotes && ch == '/' && m_position + 1 < length &&
            (m_text[m_position + 1] == '/' || m_text[m_position + 1] == '*')) {
            appendPending();
            SkipComment(out.empty() || useTerminator);
            pending = m_position;
            continue;
        }
        if (ch == '"') {
            if (processEscapes) {
                appendPending();  // the quote itself is dropped
            }
            const bool endsToken = inQuotes && processEscapes && !useTerminator;
            inQuotes = !inQuotes;
            Advance();
            if (processEscapes) {
                pending = m_position;
            }
            if (endsToken) {
                break;
            }
        } else if (punctuation && !inQuotes && (ch == ':' || ch == ';')) {
            if (hasText()) {
                break;
            }
            Advance();
            if (ch == ';') {
                break;
            }
        } else if (inQuotes && processEscapes && ch == '\\') {
            appendPending();
            AppendEscape(out);
            Advance();
            pending = m_position;
        } else {
            const bool stops = useTerminator ? ch == terminator : IsDelimiter(ch);
            if (stops && !inQuotes) {
                break;
            }
            Advance();
        }
    }
    appendPending();
    return out;
}

// With the position on a backslash inside quotes: a known escape is decoded and the position
// left on its letter; any other character is reported and kept, after the backslash, for the
// next step to append.
void Parser::AppendEscape(std::string& out) {
    if (m_position + 1 >= GetTextLength()) {
        out += '\\';
        return;
    }
    const char escaped = m_text[m_position + 1];
    switch (escaped) {
        case '"':
        case '\\':
            out += escaped;
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        default:
            LogLine("%s(%i): Invalid escape sequence '\\%c' found.", ResolveDisplayPath(m_name),
                    m_line + (escaped == '\n' ? 1 : 0), escaped);
            out += '\\';
            return;
    }
    Advance();
}

void Parser::Advance() {
    ++m_position;
    if (m_position < GetTextLength() && m_text[m_position] == '\n') {
        ++m_line;
    }
}

void Parser::SkipDelimiters() {
    const char* text = m_text.data();
    const int length = GetTextLength();
    int position = m_position;
    int line = m_line;
    while (position < length && IsDelimiter(text[position])) {
        ++position;
        line += position < length && text[position] == '\n';
    }
    m_position = position;
    m_line = line;
}

// The position of the first character at or after start that is marked in attention, or the
// length.
int Parser::SkipPlainCharacters(int start, const bool* attention) const {
    const char* text = m_text.data();
    const int length = GetTextLength();
    int position = start;
    while (position < length && !attention[static_cast<unsigned char>(text[position])]) {
        ++position;
    }
    return position;
}

// With the position on the "/" of "//" or "/*": moves past the comment onto the next character
// to examine. A block comment takes the delimiters after it along, so the text on both sides
// joins. A line comment stops on its line end, which ends a word begun before the comment; the
// delimiters after it are skipped only where they could not end anything: before any token text,
// and inside a value read up to a terminator.
void Parser::SkipComment(bool skipFollowingDelimiters) {
    const int length = GetTextLength();
    const bool blockComment = m_text[m_position + 1] == '*';
    Advance();
    Advance();
    if (blockComment) {
        while (m_position + 1 < length && !(m_text[m_position] == '*' && m_text[m_position + 1] == '/')) {
            Advance();
        }
        for (int i = 0; i < 2 && m_position < length; ++i) {
            Advance();
        }
        SkipDelimiters();
        return;
    }
    while (m_position < length && m_text[m_position] != '\n') {
        Advance();
    }
    if (skipFollowingDelimiters) {
        SkipDelimiters();
    }
}
