#include "uploader/commandline/WorkshopItemFile.h"

#include "engine/base/Parser.h"
#include "engine/base/WholeFile.h"
#include "platform/os/FileAttributes.h"

#include <strings.h>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

namespace {
const char* const kDelimiters = " \n\r\t";

bool SameKey(const std::string& a, const char* b) {
    return strcasecmp(a.c_str(), b) == 0;
}

// A decimal number without sign or other characters, or nothing.
std::optional<uint64_t> ParseNumber(const std::string& text) {
    if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    errno = 0;
    unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
    if (errno != 0)
        return std::nullopt;
    return value;
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ResolvePath(const std::string& folder, const std::string& path) {
    return path.empty() || path[0] == '/' ? path : folder + path;
}

bool ReadText(const std::string& path, std::string& text, std::string& problem) {
    // Nothing is opened before it is known to be a regular file: a FIFO would block the read.
    if (!FileAttributes::IsRegularFile(path)) {
        problem = path + ": no such item description file";
        return false;
    }
    text = ReadWholeFileText(path);
    return true;
}

// Where the block's body begins (just after its "{"), and where the "publishedfileid" value
// stands in the text, when present.
struct ItemBlockPlaces {
    int bodyStart = -1;
    int idStart = -1;
    int idEnd = -1;
};

// The text of the token just read, given the positions before and after reading it.
void FindTokenBounds(const std::string& text, int before, int after, const std::string& token, int& start, int& end) {
    end = after;
    while (end > before && std::string(kDelimiters).find(text[end - 1]) != std::string::npos)
        --end;
    if (end > before && text[end - 1] == '"') {
        size_t open = text.rfind('"', end - 2);
        start = open == std::string::npos ? before : static_cast<int>(open);
    } else {
        start = end - static_cast<int>(token.size());
    }
}

class ItemBlockReader {
public:
    ItemBlockReader(const std::string& text, const std::string& path)
        : m_parser(text, path, kDelimiters, PARSER_PLAIN), m_folder(FolderOf(path)) {}

    bool Read(WorkshopItemDescription& description, ItemBlockPlaces& places, std::string& problem) {
        if (!SameKey(m_parser.NextToken(), "workshopitem") || m_parser.NextToken() != "{") {
            problem = m_parser.GetContextPrefix() + "expected \"workshopitem\" followed by \"{\"";
            return false;
        }
        places.bodyStart = m_parser.GetPosition();
        Parser::Block block = m_parser.EnterBlock();
        while (m_parser.GetPosition() < m_parser.GetTextLength()) {
            std::string key = m_parser.NextToken();
            if (key.empty())
                break;
            int line = m_parser.GetLine();
            int before = m_parser.GetPosition();
            std::string value = m_parser.NextToken();
            if (value == "{") {
                m_parser.LeaveBlock(m_parser.EnterBlock());
                description.warnings.push_back(Prefix(line) + "unknown block \"" + key + "\" ignored");
                continue;
            }
            if (SameKey(key, "publishedfileid"))
                FindTokenBounds(m_parser.GetText(), before, m_parser.GetPosition(), value, places.idStart,
                                places.idEnd);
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
            if (!id || *id == 0 || *id > UINT32_MAX)
                return Fail(line, "\"appid\" must be a positive number, not \"" + value + "\"", problem);
            description.appId = static_cast<uint32_t>(*id);
        } else if (SameKey(key, "publishedfileid")) {
            auto id = ParseNumber(value);
            if (!id)
                return Fail(line, "\"publishedfileid\" must be a number, not \"" + value + "\"", problem);
            description.publishedFileId = *id;
        } else if (SameKey(key, "visibility")) {
            auto visibility = ParseNumber(value);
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
    if (!ReadText(path, text, problem))
        return false;
    ItemBlockPlaces places;
    return ItemBlockReader(text, path).Read(description, places, problem);
}

bool WorkshopItemFile::WritePublishedFileId(const std::string& path, uint64_t publishedFileId, std::string& problem) {
    std::string text;
    if (!ReadText(path, text, problem))
        return false;
    WorkshopItemDescription description;
    ItemBlockPlaces places;
    if (!ItemBlockReader(text, path).Read(description, places, problem))
        return false;
    std::string value = "\"" + std::to_string(publishedFileId) + "\"";
    if (places.idStart >= 0)
        text.replace(places.idStart, places.idEnd - places.idStart, value);
    else
        text.insert(places.bodyStart, "\n\t\"publishedfileid\"\t\t" + value);
    if (!WriteWholeFile(path, text.data(), text.size())) {
        problem = path + ": cannot be written";
        return false;
    }
    return true;
}
