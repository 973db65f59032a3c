#include "uploader/publishing/UploaderData.h"

#include "engine/base/LastErrorText.h"
#include "engine/base/Log.h"
#include "engine/base/Parser.h"
#include "engine/base/Paths.h"
#include "engine/base/QuoteText.h"
#include "engine/base/WholeFile.h"
#include "platform/os/FileAttributes.h"
#include "uploader/publishing/UploaderDataFile.h"

#include <cerrno>
#include <cstdlib>

namespace {
// Where the line starting at `start` ends: the first newline outside quotes, where inside quotes
// a backslash escapes the next character as the line reader decodes it (so an escaped quote
// does not close the quotes), or the end of the text.
std::size_t LineEnd(const std::string& text, std::size_t start) {
    bool quoted = false;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (text[i] == '\n' && !quoted)
            return i;
        if (text[i] == '"')
            quoted = !quoted;
        else if (text[i] == '\\' && quoted)
            ++i;
    }
    return text.size();
}

// The standard unsigned conversion: leading blanks and a sign allowed, trailing text ignored;
// anything that is not a number, or out of range, gives 0.
uint64_t ParseId(const std::string& token) {
    errno = 0;
    char* end = nullptr;
    unsigned long long value = std::strtoull(token.c_str(), &end, 10);
    if (end == token.c_str() || errno == ERANGE)
        return 0;
    return value;
}

// Replaces the data file with the text, making its folder first when the file is the first one in
// the user's data folder.
bool WriteDataFile(const std::string& text) {
    const std::string& path = UploaderDataFile::Get();
    const std::string folder = FolderOfPath(path);
    if (!folder.empty() && !FileAttributes::IsDirectory(folder))
        MakeDirectoryStructure(folder);
    return WriteWholeFile(path, text.data(), text.size());
}
}  // namespace

std::string FormatUploaderData(const ItemPathsMap& itemPaths) {
    std::string text;
    for (const auto& [id, paths] : itemPaths) {
        text += std::to_string(id);
        text += ' ';
        text += QuoteText(paths.mapFilePath);
        text += ' ';
        text += QuoteText(paths.previewImageFilePath);
        text += '\n';
    }
    return text;
}

void SaveUploaderData(const ItemPathsMap& itemPaths) {
    std::string text = FormatUploaderData(itemPaths);
    if (!WriteDataFile(text))
        LogWarningLine("Couldn't write out BrixWorkshopUploader data file.");
}

bool UpdateUploaderData(const ItemPathsMap& changed, std::string& problem) {
    ItemPathsMap itemPaths;
    LoadUploaderData(itemPaths);
    for (const auto& [id, paths] : changed)
        itemPaths[id] = paths;
    std::string text = FormatUploaderData(itemPaths);
    if (WriteDataFile(text))
        return true;
    const std::string reason = GetLastErrorText();
    problem = RememberedPath(UploaderDataFile::Get()) + ": " + reason;
    LogWarningLine("Couldn't write out BrixWorkshopUploader data file.");
    return false;
}

std::string RememberedPath(const std::string& path) {
    // Not MakeAbsolutePath: it normalizes, and reads a backslash as a separator on every system, as
    // written in the engine's own files made on Windows; a user's path names a file of this
    // system as it is. A relative path gets the working directory's separators, so that the whole
    // reads as one path of the system ("C:\Users\me\maps\a.map" for "maps/a.map").
    return IsAbsolutePath(path) ? path : JoinPath(GetWorkingDirectory(), WithPreferredSeparators(path));
}

void LoadUploaderData(ItemPathsMap& itemPaths) {
    std::vector<char> bytes = ReadWholeFile(UploaderDataFile::Get());
    ParseUploaderData(std::string(bytes.begin(), bytes.end()), itemPaths);
}

void ParseUploaderData(const std::string& text, ItemPathsMap& itemPaths) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = LineEnd(text, start);
        ParseUploaderDataLine(text.substr(start, end - start), itemPaths);
        start = end + 1;
    }
}

void ParseUploaderDataLine(const std::string& line, ItemPathsMap& itemPaths) {
    if (line.empty())
        return;
    Parser parser(line, "BrixWorkshopUploaderData line", " \n\r\t", PARSER_PLAIN);
    uint64_t id = ParseId(parser.NextToken());
    if (id == 0)
        return;
    ItemPaths& paths = itemPaths[id];
    paths.mapFilePath = parser.NextToken();
    paths.previewImageFilePath = parser.NextToken();
}
