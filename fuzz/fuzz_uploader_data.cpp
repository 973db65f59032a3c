// fuzz_uploader_data: the uploader's data file read from arbitrary bytes, and entries written and
// read back.
//
// The whole input is first read as the text of a data file, which may give any entries but never
// a crash or a sanitizer report. Then it is split at zero bytes into paths, taken in pairs as the
// map and preview paths of entries 1, 2, 3, ...; the last pair goes under the largest id. Those
// entries are formatted as the data file holds them and read back, and every path must come back
// exactly, every entry under its own id.
#include "engine/base/LogCapture.h"
#include "uploader/publishing/UploaderData.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

ItemPathsMap EntriesOf(const std::string& text) {
    std::vector<std::string> paths(1);
    for (char ch : text) {
        if (ch == '\0')
            paths.emplace_back();
        else
            paths.back() += ch;
    }
    ItemPathsMap entries;
    for (std::size_t i = 0; i < paths.size(); i += 2) {
        const bool last = i + 2 >= paths.size();
        const uint64_t id = last ? std::numeric_limits<uint64_t>::max() : i / 2 + 1;
        entries[id] = {paths[i], i + 1 < paths.size() ? paths[i + 1] : std::string()};
    }
    return entries;
}

void Fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "fuzz_uploader_data: %s in:\n%s\n", what, text.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LogCapture capture;
    const std::string input(reinterpret_cast<const char*>(data), size);
    ItemPathsMap read;
    ParseUploaderData(input, read);

    const ItemPathsMap saved = EntriesOf(input);
    const std::string text = FormatUploaderData(saved);
    ItemPathsMap loaded;
    ParseUploaderData(text, loaded);
    if (loaded.size() != saved.size())
        Fail("an entry was lost or added", text);
    for (const auto& [id, paths] : saved) {
        const auto found = loaded.find(id);
        if (found == loaded.end() || found->second.mapFilePath != paths.mapFilePath ||
            found->second.previewImageFilePath != paths.previewImageFilePath)
            Fail("a path changed", text);
    }
    return 0;
}
