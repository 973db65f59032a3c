/*
 * Turns the words after "publish" into a PublishArguments. Parse walks them once: a bare word
 * becomes the item description file, and each known option takes the word after it as its value;
 * the combinations that cannot go together are checked after the loop. Field options fill `fields`
 * as they come, so a repeated option keeps its last value, and --description and
 * --description-file overwrite each other the same way. ReadDescriptionFile is a separate, later
 * step that replaces the app id, item id, fields and warnings wholesale with what WorkshopItemFile
 * reads from the file.
 */
#include "uploader/commandline/PublishArguments.h"

#include "engine/base/Format.h"
#include "engine/base/WholeFile.h"
#include "engine/steam/WorkshopItemUpdate.h"
#include "platform/os/FileAttributes.h"
#include "platform/os/FileSize.h"
#include "uploader/commandline/WorkshopItemFile.h"

#include <cerrno>
#include <cstdlib>

const char* const kPublishUsage =
    "usage: brix-workshop-uploader publish <item.vdf> [--json] [--timeout SECONDS]\n"
    "       brix-workshop-uploader publish [--item ID] (--map FILE | --content FOLDER) --preview FILE\n"
    "              --title TEXT (--description TEXT | --description-file FILE)\n"
    "              [--visibility public|friends|private|unlisted] [--tags TAG,TAG...] [--note TEXT]\n"
    "              [--json] [--timeout SECONDS]\n"
    "\n"
    "Publishes a new Workshop item, or a new version of the item given by its id. A description\n"
    "file is the platform's item file (\"workshopitem\" block); after creating an item the new\n"
    "\"publishedfileid\" is written back into it. Updating an existing item needs a change note;\n"
    "fields not given stay as they are.\n"
    "\n"
    "  --tags TAG,TAG...   comma-separated tags, replacing the item's (\"\" removes them all)\n"
    "  --json              print the outcome as one JSON object\n"
    "  --timeout SECONDS   give up when the platform has not finished in this time (status 3)\n"
    "\n"
    "Exit status: 0 published, 2 bad input, 3 the platform refused or failed, 4 the platform could\n"
    "not be reached.\n";

namespace {
// The index of each name is its visibility number: public 0, friends 1, private 2, unlisted 3.
// These are the same numbers a description file's "visibility" key takes.
const char* const kVisibilityNames[] = {"public", "friends", "private", "unlisted"};

// Only up to 20 digits are accepted, so signs, spaces and hex are refused before strtoull runs. A
// 20-digit number beyond 64 bits sets ERANGE and is refused, and 0 is refused because an id of 0
// means "create". Example: "42" gives 42, while "0" and "-1" give nothing.
std::optional<uint64_t> ParseId(const std::string& text) {
    if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    // errno is cleared first because strtoull only sets it on failure, and a value left from an
    // earlier call would make a good number look refused.
    errno = 0;
    unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
    return errno == 0 && value != 0 ? std::optional<uint64_t>(value) : std::nullopt;
}

// strtod must consume the whole text, and NaN fails `value > 0`, so only positive numbers pass.
// Example: "2.5" gives 2.5, while "0", "-1" and "5s" give nothing.
std::optional<double> ParseSeconds(const std::string& text) {
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !(value > 0))
        return std::nullopt;
    return value;
}

// The text of --description-file, refused unread when it is larger than the Workshop takes.
bool ReadDescriptionText(const std::string& path, ItemFields& fields, std::string& problem) {
    // This is checked before anything is opened, so a folder or special file gets this message
    // instead of a read.
    if (!FileAttributes::IsRegularFile(path)) {
        problem = "--description-file: no such file \"" + path + "\"";
        return false;
    }
    // When the size cannot be read, the file is still read; only a known size over
    // kMaxItemDescriptionBytes is refused.
    const std::optional<uint64_t> size = FileSize::Of(path);
    if (size && *size > kMaxItemDescriptionBytes) {
        problem = Format("--description-file: %s is %u bytes; the Workshop takes a description of at most %u bytes.",
                         path, *size, kMaxItemDescriptionBytes);
        return false;
    }
    fields.description = ReadWholeFileText(path);
    return true;
}

// The match is exact and case-sensitive, and the index found is the visibility number.
std::optional<int> ParseVisibility(const std::string& text) {
    for (int i = 0; i < 4; ++i)
        if (text == kVisibilityNames[i])
            return i;
    return std::nullopt;
}
}  // namespace

bool PublishArguments::Parse(const std::vector<std::string>& words, std::string& problem) {
    // Every option with a value except --timeout sets this. So --json and --timeout may go with a
    // description file, while any field option beside one is a conflict, found only after all
    // words are read.
    bool anyField = false;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // --help wins wherever it stands: the words after it are not read, and the words before it
        // have already been accepted.
        if (word == "--help" || word == "-h") {
            help = true;
            return true;
        }
        if (word == "--json") {
            json = true;
            continue;
        }
        // Any word not starting with "--" counts as the description file, and only one is allowed.
        if (word.rfind("--", 0) != 0) {
            if (!descriptionFile.empty()) {
                problem = "more than one item description file: \"" + descriptionFile + "\" and \"" + word + "\"";
                return false;
            }
            descriptionFile = word;
            continue;
        }
        // Every option here takes the next word as its value, even a word starting with "--".
        // Example: "--title --json" sets the title to "--json".
        static const char* const kWithValue[] = {"--timeout",    "--item",  "--map",         "--content",
                                                 "--preview",    "--title", "--description", "--description-file",
                                                 "--visibility", "--note",  "--tags"};
        bool known = false;
        for (const char* option : kWithValue)
            known = known || word == option;
        if (!known) {
            problem = "unknown option \"" + word + "\"";
            return false;
        }
        // A known option given as the last word has no value.
        if (i + 1 >= words.size()) {
            problem = "the option " + word + " needs a value";
            return false;
        }
        const std::string& value = words[++i];
        if (word == "--timeout") {
            timeoutSeconds = ParseSeconds(value);
            if (!timeoutSeconds) {
                problem = "--timeout needs a positive number of seconds, not \"" + value + "\"";
                return false;
            }
            continue;
        }
        anyField = true;
        if (word == "--item") {
            auto id = ParseId(value);
            if (!id) {
                problem = "--item needs a published file id (a positive number), not \"" + value + "\"";
                return false;
            }
            publishedFileId = *id;
        } else if (word == "--map") {
            fields.mapFilePath = value;
        } else if (word == "--content") {
            fields.contentFolder = value;
        } else if (word == "--preview") {
            fields.previewFilePath = value;
        } else if (word == "--title") {
            fields.title = value;
        } else if (word == "--description") {
            fields.description = value;
        } else if (word == "--description-file") {
            // The file is read during parsing, so its existence and size limit are checked
            // together with the other arguments.
            if (!ReadDescriptionText(value, fields, problem))
                return false;
        } else if (word == "--visibility") {
            auto visibility = ParseVisibility(value);
            if (!visibility) {
                problem = "--visibility must be public, friends, private or unlisted, not \"" + value + "\"";
                return false;
            }
            fields.visibility = *visibility;
        } else if (word == "--note") {
            fields.changeNote = value;
        } else if (word == "--tags") {
            fields.tags = value;
        }
    }
    // Because this is checked after the loop, the order of the file and the options does not
    // matter.
    if (!descriptionFile.empty() && anyField) {
        problem = "give either an item description file or field options, not both";
        return false;
    }
    // Only options can set both at this point; the fields from a description file arrive later,
    // through ReadDescriptionFile.
    if (fields.mapFilePath && fields.contentFolder) {
        problem = "give either --map or --content, not both";
        return false;
    }
    return true;
}

// Called after Parse, once the caller holds the file's lock. On failure the arguments stay as
// Parse left them, since they are assigned only after the read succeeds.
bool PublishArguments::ReadDescriptionFile(std::string& problem) {
    WorkshopItemDescription description;
    if (!WorkshopItemFile::Read(descriptionFile, description, problem))
        return false;
    appId = description.appId;
    publishedFileId = description.publishedFileId;
    fields = description.fields;
    warnings = description.warnings;
    return true;
}
