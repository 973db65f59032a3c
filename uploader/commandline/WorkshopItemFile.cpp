/*
 * Reads and edits the item description file, a "workshopitem" block of key/value pairs read by the
 * engine's Parser. ReadText first checks that the file is regular and small enough.
 * ItemBlockReader then walks the block once, filling a WorkshopItemDescription and noting in
 * ItemBlockPlaces where the "publishedfileid" value lies. Read keeps only the description.
 * WritePublishedFileId reads the file again, lets SetPublishedFileId replace that value in the
 * text (or add a line right after the "{" when there is none), and writes the whole text back.
 * Paths in the file are joined to the file's own folder.
 */
#include "uploader/commandline/WorkshopItemFile.h"

#include "engine/base/Format.h"
#include "engine/base/Parser.h"
#include "engine/base/Paths.h"
#include "engine/base/WholeFile.h"
#include "platform/os/FileAttributes.h"
#include "platform/os/FileSize.h"

#include <strings.h>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
const char* const kDelimiters = " \n\r\t";

// Keys match without regard to case, so "Title" and "TITLE" both set the title.
bool SameKey(const std::string& a, const char* b) {
    return strcasecmp(a.c_str(), b) == 0;
}

// A decimal number without sign or other characters, or nothing.
std::optional<uint64_t> ParseNumber(const std::string& text) {
    // Unlike the --item id, 0 is accepted here, because a "publishedfileid" of 0 means the item is
    // still to be created. Range checks are left to the callers.
    if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    errno = 0;
    unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
    if (errno != 0)
        return std::nullopt;
    return value;
}

// An empty value stays empty, so that it is refused as a missing path rather than read as the folder.
std::string ResolvePath(const std::string& folder, const std::string& path) {
    return path.empty() ? path : JoinPath(folder, path);
}

bool ReadText(const std::string& path, std::string& text, std::string& problem) {
    // Nothing is opened before it is known to be a regular file: a FIFO would block the read.
    if (!FileAttributes::IsRegularFile(path)) {
        problem = path + ": no such item description file";
        return false;
    }
    const std::optional<uint64_t> size = FileSize::Of(path);
    // A size that cannot be read does not refuse the file; only a known size over kMaxBytes does.
    if (size && *size > WorkshopItemFile::kMaxBytes) {
        problem = Format("%s: the file is %u bytes; an item description file may be at most %u bytes.", path, *size,
                         WorkshopItemFile::kMaxBytes);
        return false;
    }
    text = ReadWholeFileText(path);
    return true;
}

// Where the block's body begins (just after its "{"), and the stretch of text the parser read for
// the "publishedfileid" value, when present.
struct ItemBlockPlaces {
    // -1 marks a place not found. valueBefore stays -1 when the block has no "publishedfileid",
    // which makes SetPublishedFileId insert a line at bodyStart instead.
    int bodyStart = -1;
    int valueBefore = -1;
    int valueAfter = -1;
};

bool IsDelimiter(char ch) {
    // strchr also finds the string's terminating '\0', so that character has to be excluded by
    // hand.
    return std::strchr(kDelimiters, ch) != nullptr && ch != '\0';
}

// The stretch of text read for a value holds, besides the value's own characters, the delimiters
// and comments the parser passed over before it and after it, and inside it when the value goes on
// after a block comment ("1/*x*/2" reads as "12"). Only the value's own characters are replaced, by
// value written where the first of them stood: comments (with any brace in them, which the block's
// bounds count) and line breaks stay where they were, whatever follows the value.
std::string ReplaceValueCharacters(const std::string& text, int before, int after, const std::string& value) {
    std::string kept;
    bool written = false;
    bool inQuotes = false;
    // Example: for the stretch ` "0" // old` and the value `"7"`, the space is kept, the first
    // quote writes `"7"`, the rest of `"0"` is dropped, and the space and comment are kept, giving
    // ` "7" // old`.
    for (int i = before; i < after; ++i) {
        const char ch = text[i];
        // Comments are recognized only outside quotes, so a "//" inside a quoted value is dropped
        // along with the value.
        if (!inQuotes && ch == '/' && i + 1 < after && (text[i + 1] == '/' || text[i + 1] == '*')) {
            const bool lineComment = text[i + 1] == '/';
            const size_t close = lineComment ? text.find('\n', i + 2) : text.find("*/", i + 2);
            const int end =
                close == std::string::npos ? after : std::min(after, static_cast<int>(close) + (lineComment ? 0 : 2));
            kept.append(text, i, end - i);
            i = end - 1;
            continue;
        }
        if (!inQuotes && IsDelimiter(ch)) {
            kept += ch;
            continue;
        }
        // The new value is written once, where the first character of the old value stood; every
        // later character of the old value is dropped.
        if (!written) {
            kept += value;
            written = true;
        }
        // Quotes are tracked so that delimiters and slashes inside a quoted value count as value
        // characters and are dropped.
        if (ch == '"')
            inQuotes = !inQuotes;
        else if (inQuotes && ch == '\\' && i + 1 < after)
            ++i;  // an escaped character, a quote among them
    }
    // A stretch holding only delimiters and comments still gets the value, at its end.
    if (!written)
        kept += value;
    return text.substr(0, before) + kept + text.substr(after);
}

class ItemBlockReader {
public:
    ItemBlockReader(const std::string& text, const std::string& path)
        : m_parser(text, path, kDelimiters, PARSER_PLAIN), m_folder(FolderOfPath(path)) {}

    bool Read(WorkshopItemDescription& description, ItemBlockPlaces& places, std::string& problem) {
        // The first token must be "workshopitem", in any case, followed by "{"; anything else is
        // refused.
        if (!SameKey(m_parser.NextToken(), "workshopitem") || m_parser.NextToken() != "{") {
            problem = m_parser.GetContextPrefix() + "expected \"workshopitem\" followed by \"{\"";
            return false;
        }
        // Taken right after "{" is read, so an inserted "publishedfileid" line becomes the first
        // entry of the block.
        places.bodyStart = m_parser.GetPosition();
        Parser::Block block = m_parser.EnterBlock();
        while (m_parser.GetPosition() < m_parser.GetTextLength()) {
            std::string key = m_parser.NextToken();
            // An empty token ends the loop, and whether the block was closed is checked after it.
            if (key.empty())
                break;
            int line = m_parser.GetLine();
            // The position is taken before the value token, so the recorded stretch covers what
            // the parser skipped before the value as well as the value itself.
            int before = m_parser.GetPosition();
            std::string value = m_parser.NextToken();
            // A nested block is skipped whole and only warned about, so a key with a block value
            // never counts as "publishedfileid".
            if (value == "{") {
                m_parser.LeaveBlock(m_parser.EnterBlock());
                description.warnings.push_back(Prefix(line) + "unknown block \"" + key + "\" ignored");
                continue;
            }
            // When the key appears more than once, the places of the last one are kept, which is
            // also the value Take keeps.
            if (SameKey(key, "publishedfileid")) {
                places.valueBefore = before;
                places.valueAfter = m_parser.GetPosition();
            }
            if (!Take(key, value, line, description, problem))
                return false;
        }
        if (!block.closed) {
            problem = m_parser.GetContextPrefix() + "the \"workshopitem\" block has no closing \"}\"";
            return false;
        }
        m_parser.LeaveBlock(block);
        return true;
    }

private:
    std::string Prefix(int line) const { return m_parser.GetName() + "(" + std::to_string(line) + "): "; }

    bool Take(const std::string& key, const std::string& value, int line, WorkshopItemDescription& description,
              std::string& problem) {
        ItemFields& fields = description.fields;
        if (SameKey(key, "appid")) {
            auto id = ParseNumber(value);
            // The app id must be nonzero and fit in 32 bits: 0, or a value above UINT32_MAX such
            // as 4294967296, is refused.
            if (!id || *id == 0 || *id > UINT32_MAX)
                return Fail(line, "\"appid\" must be a positive number, not \"" + value + "\"", problem);
            description.appId = static_cast<uint32_t>(*id);
        } else if (SameKey(key, "publishedfileid")) {
            // 0 is allowed here and means the item is still to be created.
            auto id = ParseNumber(value);
            if (!id)
                return Fail(line, "\"publishedfileid\" must be a number, not \"" + value + "\"", problem);
            description.publishedFileId = *id;
        } else if (SameKey(key, "visibility")) {
            auto visibility = ParseNumber(value);
            // The number is stored as it is, 0 public through 3 unlisted; 4 and above are refused.
            if (!visibility || *visibility > 3)
                return Fail(line,
                            "\"visibility\" must be 0 (public), 1 (friends only), 2 (private) or 3 (unlisted), "
                            "not \"" +
                                value + "\"",
                            problem);
            fields.visibility = static_cast<int>(*visibility);
        } else if (SameKey(key, "contentfolder")) {
            fields.contentFolder = ResolvePath(m_folder, value);
        } else if (SameKey(key, "previewfile")) {
            fields.previewFilePath = ResolvePath(m_folder, value);
        } else if (SameKey(key, "title")) {
            fields.title = value;
        } else if (SameKey(key, "description")) {
            fields.description = value;
        } else if (SameKey(key, "changenote")) {
            fields.changeNote = value;
        } else {
            // An unknown key only adds a warning, and reading goes on.
            description.warnings.push_back(Prefix(line) + "unknown key \"" + key + "\" ignored");
        }
        return true;
    }

    bool Fail(int line, const std::string& message, std::string& problem) const {
        problem = Prefix(line) + message;
        return false;
    }

    Parser m_parser;
    std::string m_folder;
};
}  // namespace

bool WorkshopItemFile::Read(const std::string& path, WorkshopItemDescription& description, std::string& problem) {
    std::string text;
    // ReadText runs first, so Parse never sees a file that is not regular or is too large.
    return ReadText(path, text, problem) && Parse(text, path, description, problem);
}

bool WorkshopItemFile::WritePublishedFileId(const std::string& path, uint64_t publishedFileId, std::string& problem) {
    std::string text;
    // The file is read again instead of reusing what Read saw, so the edit starts from what is on
    // disk now. PublishCommand calls this while holding the file's lock.
    if (!ReadText(path, text, problem) || !SetPublishedFileId(text, path, publishedFileId, problem))
        return false;
    if (!WriteWholeFile(path, text.data(), text.size())) {
        problem = path + ": cannot be written";
        return false;
    }
    return true;
}

bool WorkshopItemFile::Parse(const std::string& text, const std::string& path, WorkshopItemDescription& description,
                             std::string& problem) {
    ItemBlockPlaces places;
    // The places are dropped here; only the description is returned.
    return ItemBlockReader(text, path).Read(description, places, problem);
}

bool WorkshopItemFile::SetPublishedFileId(std::string& text, const std::string& path, uint64_t publishedFileId,
                                          std::string& problem) {
    WorkshopItemDescription description;
    ItemBlockPlaces places;
    // The text is parsed again to find the value's places, so a file that no longer reads as an
    // item block is left unchanged.
    if (!ItemBlockReader(text, path).Read(description, places, problem))
        return false;
    // The id is always written quoted; 123, for example, becomes "123" with its quotes.
    const std::string value = "\"" + std::to_string(publishedFileId) + "\"";
    if (places.valueBefore >= 0)
        text = ReplaceValueCharacters(text, places.valueBefore, places.valueAfter, value);
    else
        text.insert(places.bodyStart, "\n\t\"publishedfileid\"\t\t" + value);
    return true;
}
