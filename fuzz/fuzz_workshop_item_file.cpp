// fuzz_workshop_item_file: an item description file read from arbitrary bytes, a new item's id
// written back into it, and the file read again.
//
// Reading may refuse the text but never crash or trip a sanitizer. A text that reads must take
// the id, wherever comments, quotes and blanks stand around or inside its "publishedfileid" value
// (or without one), and read back with exactly that id and every other field as it was; warnings
// about unknown keys stay the same apart from their line numbers.
#include "engine/base/LogCapture.h"
#include "uploader/commandline/WorkshopItemFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {
const char* const kPath = "maps/item.vdf";

void Fail(const char* what, const std::string& before, const std::string& after) {
    std::fprintf(stderr, "fuzz_workshop_item_file: %s\n--- read:\n%s\n--- written:\n%s\n", what, before.c_str(),
                 after.c_str());
    std::abort();
}

// A warning without its "path(line): " prefix.
std::vector<std::string> WithoutLines(const std::vector<std::string>& warnings) {
    std::vector<std::string> texts;
    for (const std::string& warning : warnings)
        texts.push_back(warning.substr(warning.find("): ") + 3));
    return texts;
}

bool SameFields(const ItemFields& a, const ItemFields& b) {
    return a.title == b.title && a.description == b.description && a.visibility == b.visibility &&
           a.changeNote == b.changeNote && a.mapFilePath == b.mapFilePath && a.contentFolder == b.contentFolder &&
           a.previewFilePath == b.previewFilePath && a.tags == b.tags;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LogCapture capture;
    const std::string input(reinterpret_cast<const char*>(data), size);
    WorkshopItemDescription read;
    std::string problem;
    if (!WorkshopItemFile::Parse(input, kPath, read, problem))
        return 0;

    // The largest id and one of a different length, so the value grows or shrinks.
    const uint64_t id = size % 2 ? std::numeric_limits<uint64_t>::max() : 4294967297u;
    std::string written = input;
    if (!WorkshopItemFile::SetPublishedFileId(written, kPath, id, problem))
        Fail("a text that reads took no id", input, written);
    WorkshopItemDescription again;
    if (!WorkshopItemFile::Parse(written, kPath, again, problem))
        Fail(("the written text does not read: " + problem).c_str(), input, written);
    if (again.publishedFileId != id)
        Fail("the id read back is another", input, written);
    if (again.appId != read.appId || !SameFields(again.fields, read.fields))
        Fail("a field changed", input, written);
    if (WithoutLines(again.warnings) != WithoutLines(read.warnings))
        Fail("the warnings changed", input, written);
    return 0;
}
