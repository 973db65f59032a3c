#include "engine/Parser.h"

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Trim.h"
#include "engine/WholeFile.h"

namespace
{
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
}

Parser::Parser(const std::string& delimiters, ParserMode mode)
    : m_mode(mode), m_delimiters(delimiters)
{
    for (const char ch : m_delimiters)
    {
        m_isDelimiter[static_cast<unsigned char>(ch)] = true;
        m_needsAttention[static_cast<unsigned char>(ch)] = true;
    }
    for (const unsigned char ch : {'"', '/', '\\', '\n'})
    {
        m_needsAttention[ch] = true;
    }
    if (m_mode == PARSER_PUNCTUATION)
    {
        m_needsAttention[static_cast<unsigned char>(':')] = true;
        m_needsAttention[static_cast<unsigned char>(';')] = true;
    }
}

Parser::Parser(std::string text, std::string name, const std::string& delimiters, ParserMode mode)
    : Parser(delimiters, mode)
{
    SetText(std::move(text), std::move(name));
}

void Parser::Reset()
{
    m_name.clear();
    m_text.clear();
    m_position = 0;
    m_line = 1;
}

void Parser::SetText(std::string text, std::string name)
{
    Reset();
    m_name = std::move(name);
    m_text = std::move(text);
}

bool Parser::LoadFile(const std::string& path)
{
    Reset();
    m_name = path;
    const std::vector<char> bytes = ReadWholeFile(path);
    m_text.assign(bytes.begin(), bytes.end());
    if (m_text.empty())
    {
        return false;
    }
    if (m_text.compare(0, 3, kByteOrderMark) == 0)
    {
        m_position = 3;
    }
    return true;
}

std::string Parser::NextToken()
{
    return ReadToken(false, '\0');
}

std::string Parser::ReadUntil(char terminator)
{
    // The terminator joins the characters that need attention for the length of this read.
    bool& attention = m_needsAttention[static_cast<unsigned char>(terminator)];
    const bool marked = attention;
    attention = true;
    std::string value = Trim(ReadToken(true, terminator));
    attention = marked;
    return value;
}

bool Parser::ExpectToken(const std::string& expected)
{
    const std::string token = NextToken();
    if (token == expected)
    {
        return true;
    }
    LogError("%s Expected token '%s' and got '%s'.\n", GetContextPrefix(), expected, token);
    return false;
}

bool Parser::ReadBlock(std::string& block)
{
    const int start = m_position;
    const int length = GetTextLength();
    int depth = 0;
    while (m_position < length)
    {
        const char ch = m_text[m_position];
        Advance();
        if (ch == '{')
        {
            ++depth;
        }
        else if (ch == '}' && --depth < 0)
        {
            block.assign(m_text, start, m_position - 1 - start);
            return true;
        }
    }
    block.assign(m_text, start, m_position - start);
    return false;
}

std::string Parser::ReadRestOfLine()
{
    const int start = m_position;
    const int length = GetTextLength();
    while (m_position < length && m_text[m_position] != '\n')
    {
        Advance();
    }
    return Trim(std::string_view(m_text).substr(start, m_position - start));
}

std::string Parser::GetContextPrefix() const
{
    if (m_name.empty())
    {
        return std::string();
    }
    return Format("%s(%i): ", ResolveDisplayPath(m_name), m_line);
}

// The tokenizing routine behind NextToken (terminator unused) and ReadUntil.
std::string Parser::ReadToken(bool useTerminator, char terminator)
{
    std::string out;
    SkipDelimiters();
    const int length = GetTextLength();
    const bool processEscapes = m_mode != PARSER_KEEP_QUOTES;
    const bool punctuation = m_mode == PARSER_PUNCTUATION && !useTerminator;
    bool inQuotes = false;
    while (m_position < length)
    {
        // Runs of characters no rule acts on are appended at once.
        const int runStart = m_position;
        m_position = SkipPlainCharacters(runStart);
        out.append(m_text, runStart, m_position - runStart);
        if (m_position >= length)
        {
            break;
        }
        if (m_position > runStart && m_text[m_position] == '\n')
        {
            ++m_line;
        }

        const char ch = m_text[m_position];
        if (!inQuotes && ch == '/' && m_position + 1 < length &&
            (m_text[m_position + 1] == '/' || m_text[m_position + 1] == '*'))
        {
            SkipComment(out.empty() || useTerminator);
            continue;
        }
        if (ch == '"')
        {
            if (!processEscapes)
            {
                out += ch;
            }
            if (inQuotes && processEscapes && !useTerminator)
            {
                Advance();
                break;
            }
            inQuotes = !inQuotes;
        }
        else if (punctuation && !inQuotes && (ch == ':' || ch == ';'))
        {
            if (!out.empty())
            {
                break;
            }
            out += ch;
            if (ch == ';')
            {
                Advance();
                break;
            }
        }
        else if (inQuotes && processEscapes && ch == '\\')
        {
            AppendEscape(out);
        }
        else
        {
            const bool stops = useTerminator ? ch == terminator : IsDelimiter(ch);
            if (stops && !inQuotes)
            {
                break;
            }
            out += ch;
        }
        Advance();
    }
    return out;
}

// With the position on a backslash inside quotes: a known escape is decoded and the position
// left on its letter; any other character is reported and kept, after the backslash, for the
// next step to append.
void Parser::AppendEscape(std::string& out)
{
    if (m_position + 1 >= GetTextLength())
    {
        out += '\\';
        return;
    }
    const char escaped = m_text[m_position + 1];
    switch (escaped)
    {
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

void Parser::Advance()
{
    ++m_position;
    if (m_position < GetTextLength() && m_text[m_position] == '\n')
    {
        ++m_line;
    }
}

void Parser::SkipDelimiters()
{
    const char* text = m_text.data();
    const int length = GetTextLength();
    int position = m_position;
    int line = m_line;
    while (position < length && IsDelimiter(text[position]))
    {
        ++position;
        line += position < length && text[position] == '\n';
    }
    m_position = position;
    m_line = line;
}

// The position of the first character at or after start that a rule acts on, or the length.
int Parser::SkipPlainCharacters(int start) const
{
    const char* text = m_text.data();
    const int length = GetTextLength();
    int position = start;
    while (position < length && IsPlainCharacter(text[position]))
    {
        ++position;
    }
    return position;
}

// With the position on the "/" of "//" or "/*": moves past the comment onto the next character
// to examine. A block comment takes the delimiters after it along, so the text on both sides
// joins. A line comment stops on its line end, which ends a word begun before the comment; the
// delimiters after it are skipped only where they could not end anything: before any token text,
// and inside a value read up to a terminator.
void Parser::SkipComment(bool skipFollowingDelimiters)
{
    const int length = GetTextLength();
    const bool blockComment = m_text[m_position + 1] == '*';
    Advance();
    Advance();
    if (blockComment)
    {
        while (m_position + 1 < length && !(m_text[m_position] == '*' && m_text[m_position + 1] == '/'))
        {
            Advance();
        }
        for (int i = 0; i < 2 && m_position < length; ++i)
        {
            Advance();
        }
        SkipDelimiters();
        return;
    }
    while (m_position < length && m_text[m_position] != '\n')
    {
        Advance();
    }
    if (skipFollowingDelimiters)
    {
        SkipDelimiters();
    }
}
