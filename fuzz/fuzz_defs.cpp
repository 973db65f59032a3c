// fuzz_defs: definition text from arbitrary bytes, and def values written and read back.
//
// The first byte picks the case:
//   even: the rest is read as a definition file, linked, looked up, and its first top-level def
//         re-read in place from the same text and linked again;
//   odd:  the rest is split at zero bytes into a name and two values; a def of that name with
//         the first value is written into a new file, then rewritten with the second value.
//         Each write is read back, by the writing registry and by a fresh one, and must give the
//         written value whenever the format can hold it (see DefWriter.h).
// Bad text may produce any of the reader's messages but never a crash, a sanitizer report or an
// assertion (only error-level messages may reach the assertion handler); messages are captured
// so that the run is not slowed by output.

#include "engine/base/LogCapture.h"
#include "engine/base/QuoteText.h"
#include "engine/defs/Def.h"
#include "engine/defs/DefSystem.h"
#include "platform/os/Debugger.h"

#include <unistd.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The folder for the written files: in memory (/dev/shm) where the system has it, since every
// odd input writes, renames and removes files and a disk-backed folder makes that most of the run.
class ScratchFolder {
public:
    ScratchFolder() {
        const std::filesystem::path memory = "/dev/shm";
        std::error_code ignored;
        const std::filesystem::path base =
            std::filesystem::is_directory(memory, ignored) ? memory : std::filesystem::temp_directory_path();
        std::string pattern = (base / "tessel-fuzz-defs-XXXXXX").string();
        m_path = mkdtemp(pattern.data());
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    std::string File(const char* name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

void Fail(const char* what, std::string_view detail) {
    std::fprintf(stderr, "fuzz_defs: %s: [%.*s]\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

void CheckOnlyErrorsWereReported(const LogCapture& capture) {
    for (const std::string& message : capture.GetAssertions()) {
        if (message.rfind("Error: ", 0) != 0) {
            Fail("assertion", message);
        }
    }
}

bool BracesBalance(std::string_view text) {
    int depth = 0;
    for (char ch : text) {
        depth += ch == '{' ? 1 : ch == '}' ? -1 : 0;
        if (depth < 0) {
            return false;
        }
    }
    return depth == 0;
}

bool ValueIsWritable(std::string_view value) {
    const auto isSpace = [](char ch) {
        return std::isspace(static_cast<unsigned char>(ch)) != 0;
    };
    return BracesBalance(value) && (value.empty() || (!isSpace(value.front()) && !isSpace(value.back())));
}

bool NameIsWritable(std::string_view name) {
    return !name.empty() && name != ":" && name.find_first_of(".{}") == std::string_view::npos;
}

void ReadText(const std::string& text) {
    DefSystem system;
    system.AddDefFile("fuzz.def", text);
    system.LinkAll();
    for (const auto& [name, def] : system.GetMasterDefs()) {
        def->FindChild("a");
        def->GetValue("a");
        system.FindDef(def->GetFullName() + ".a.b", FIND_INCLUDE_REMOVED);
    }
    if (!system.GetMasterDefs().empty()) {
        system.ReloadDef(system.GetMasterDefs().begin()->second, "fuzz.def", text);
    }
}

void WriteAndReadBack(DefSystem& system, const std::string& path, const std::string& name, const std::string& value) {
    if (!system.WriteDef(name, name, path, " {\n\tv: " + QuoteText(value) + ";\n};", nullptr)) {
        Fail("write failed", name);
    }
    if (!NameIsWritable(name) || !ValueIsWritable(value)) {
        return;
    }
    const std::shared_ptr<Def> written = system.FindDef(name);
    if (!written || written->GetValue("v") != value) {
        Fail("value changed in the writing registry", value);
    }
    DefSystem reader;
    reader.LoadDefFile(path);
    const std::shared_ptr<Def> read = reader.FindDef(name);
    if (!read || read->GetValue("v") != value) {
        Fail("value changed in the file", value);
    }
}

void WriteValues(const std::string& text) {
    static ScratchFolder folder;
    const std::string path = folder.File("written.def");
    std::filesystem::remove(path);

    std::vector<std::string> parts(3);
    size_t part = 0;
    for (char ch : text) {
        if (ch == '\0' && part + 1 < parts.size()) {
            ++part;
        } else {
            parts[part] += ch;
        }
    }
    DefSystem system;
    WriteAndReadBack(system, path, parts[0], parts[1]);
    WriteAndReadBack(system, path, parts[0], parts[2]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    Debugger::Simulation noDebugger(false);
    LogCapture capture;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if ((data[0] & 1) == 0) {
        ReadText(text);
    } else {
        WriteValues(text);
    }
    CheckOnlyErrorsWereReported(capture);
    return 0;
}
