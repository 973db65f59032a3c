// fuzz_parser: runs the tokenizer over arbitrary text in every mode with a mix of operations.
//
// Input: one byte choosing the mode, one choosing the delimiter set, one seeding the sequence of
// operations (NextToken, ReadUntil, ExpectToken, ReadBlock, ReadRestOfLine, GetContextPrefix),
// then the text. Checked besides memory safety: the position never moves backwards or past the
// end, NextToken always makes progress before the end, and the line counter equals one plus the
// line ends the position has moved onto. Messages are captured so the run is not slowed by output.
#include "engine/base/LogCapture.h"
#include "engine/base/Parser.h"
#include "platform/os/Debugger.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
const ParserMode kModes[] = {PARSER_PLAIN, PARSER_KEEP_QUOTES, PARSER_PUNCTUATION};
const char* const kDelimiterSets[] = {" \n\r\t", ";", "/\\", ".", "|", ",;", " \n\r\t,()", "\n", "\"", ":;{}"};

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

int ExpectedLine(const std::string& text, int position) {
    const int last = std::min(position, static_cast<int>(text.size()) - 1);
    return 1 + static_cast<int>(std::count(text.begin() + std::min(1, last + 1), text.begin() + last + 1, '\n'));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // No debugger is asked about on every assertion, and messages are kept out of the output.
    static Debugger::Simulation debugger(false);
    static LogCapture capture;
    if (size < 3) {
        return 0;
    }
    const ParserMode mode = kModes[data[0] % std::size(kModes)];
    const char* delimiters = kDelimiterSets[data[1] % std::size(kDelimiterSets)];
    uint32_t operations = data[2] * 2654435761u;
    const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);

    Parser parser(text, "fuzz", delimiters, mode);
    std::string block;
    for (int step = 0; parser.GetPosition() < parser.GetTextLength(); ++step) {
        Check(step <= 2 * parser.GetTextLength() + 8);
        const int before = parser.GetPosition();
        operations = operations * 1103515245u + 12345u;
        switch ((operations >> 16) % 8) {
            case 0:
                parser.ReadUntil(';');
                parser.NextToken();
                break;
            case 1:
                parser.ExpectToken(";");
                break;
            case 2:
                parser.ReadBlock(block);
                Check(block.size() <= text.size());
                break;
            case 3:
                parser.ReadRestOfLine();
                parser.NextToken();
                break;
            case 4:
                parser.GetContextPrefix();
                parser.NextToken();
                break;
            default:
                parser.NextToken();
                Check(parser.GetPosition() > before);
                break;
        }
        Check(parser.GetPosition() >= before && parser.GetPosition() <= parser.GetTextLength());
        Check(parser.GetLine() == ExpectedLine(text, parser.GetPosition()));
    }
    Check(parser.NextToken().empty());
    capture.Clear();
    return 0;
}
