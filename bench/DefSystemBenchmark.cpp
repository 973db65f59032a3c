// Loading a generated tree of definition files with LoadDefDirectory, linking included: MB/s,
// the heap the loaded registry holds and the process's peak resident size, at 1,000 files
// (about 50,000 defs, 10 MB) and at twice that. Each file holds defs that inherit from shared
// templates, nest two levels deep and add screens to the one top-level "Screens" def, which so
// collects children from every file.
#include "engine/defs/DefSystem.h"

#include "engine/base/LogCapture.h"
#include "engine/defs/Def.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

constexpr int kFilesPerUnit = 1000;
constexpr int kFilesPerFolder = 50;
constexpr int kMenuItemsPerFile = 20;
constexpr int kScreensPerFile = 5;
constexpr int kWidgetsPerScreen = 4;

std::string Templates() {
    std::string text = "// Templates every generated def inherits from.\ndef WidgetTemplates {\n";
    for (int i = 0; i < 20; ++i) {
        text += "\tdef Template" + std::to_string(i) +
                " {\n\t\tobject-class: WidgetLabel;\n\t\tpos: \"0 0\";\n"
                "\t\tsize: \"100 20\";\n\t\tcolor: \"1 1 1 1\";\n\t\tfont: \"Default\";\n\t};\n";
    }
    return text +
           "}\ndef MenuBase {\n\tobject-class: WidgetGroup;\n\tisVisible: 1;\n}\n"
           "def ScreenBase {\n\tobject-class: Screen;\n\tcontroller: Default;\n}\n";
}

std::string WidgetBody(int file, int index, const char* indent) {
    const std::string n = std::to_string(file * 100 + index);
    return std::string(indent) + "pos: \"" + std::to_string(index * 12) + " " + std::to_string(file % 700) + "\";\n" +
           indent + "size: \"" + std::to_string(80 + index) + " 24\";\n" + indent + "text: \"Generated label number " +
           n + "; with a semicolon\";\n" + indent + "commandsOnShow: \"gui_navForward " + n + "\";\n" + indent +
           "color: \"0.5 0.25 1 1\"; // tinted\n";
}

std::string GeneratedFile(int file) {
    const std::string id = std::to_string(file);
    std::string text =
        "/* Generated file " + id + " */\ndef Menu" + id + " : MenuBase {\n\ttitle: \"Menu " + id + "\";\n";
    for (int item = 0; item < kMenuItemsPerFile; ++item) {
        text += "\tdef Item" + std::to_string(item) + " : WidgetTemplates.Template" + std::to_string(item % 20) +
                " {\n" + WidgetBody(file, item, "\t\t") + "\t};\n";
    }
    text += "};\ndef Screens {\n";
    for (int screen = 0; screen < kScreensPerFile; ++screen) {
        const std::string name = "Screen" + id + "_" + std::to_string(screen);
        text += "\tdef " + name + " : ScreenBase {\n\t\tcommandsOnShow: \"gui_show " + name + "\";\n";
        for (int widget = 0; widget < kWidgetsPerScreen; ++widget) {
            text += "\t\tdef Widget" + std::to_string(widget) + " : Menu" + id + ".Item" + std::to_string(widget) +
                    " {\n" + WidgetBody(file, widget, "\t\t\t") + "\t\t};\n";
        }
        text += "\t};\n";
    }
    return text + "}\n";
}

// The generated trees, written once per size and removed when the program ends.
class GeneratedTrees {
public:
    ~GeneratedTrees() {
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    // The folder holding `units` times kFilesPerUnit files, and the total of their sizes.
    const std::pair<std::string, long long>& Get(int units) {
        auto known = m_trees.find(units);
        if (known == m_trees.end()) {
            known = m_trees.emplace(units, Write(units)).first;
        }
        return known->second;
    }

private:
    std::pair<std::string, long long> Write(int units) {
        const std::filesystem::path folder = m_root / ("x" + std::to_string(units));
        long long bytes = 0;
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "templates.def") << Templates();
        bytes += static_cast<long long>(Templates().size());
        for (int file = 0; file < units * kFilesPerUnit; ++file) {
            const std::filesystem::path subfolder = folder / ("group" + std::to_string(file / kFilesPerFolder));
            std::filesystem::create_directories(subfolder);
            const std::string text = GeneratedFile(file);
            std::ofstream(subfolder / ("file" + std::to_string(file) + ".def")) << text;
            bytes += static_cast<long long>(text.size());
        }
        sync();  // so that writing the files back to disk does not run during the timed loads
        return {folder.string(), bytes};
    }

    std::filesystem::path m_root =
        std::filesystem::temp_directory_path() / ("tessel-def-benchmark-" + std::to_string(getpid()));
    std::map<int, std::pair<std::string, long long>> m_trees;
};

GeneratedTrees g_trees;

size_t HeapInUse() {
    return mallinfo2().uordblks;
}

// One untimed load, which gives the heap the registry holds and the number of screens; reading
// the heap's figures reorganises the heap, so the timed loads do not.
std::pair<size_t, size_t> MeasureRegistry(const std::string& folder) {
    const size_t heapBefore = HeapInUse();
    DefSystem system;
    system.LoadDefDirectory(folder);
    return {HeapInUse() - heapBefore, system.FindDef("Screens")->m_children.size()};
}

void LoadDefDirectory(benchmark::State& state) {
    const auto& [folder, bytes] = g_trees.Get(static_cast<int>(state.range(0)));
    const auto [registryHeap, defCount] = MeasureRegistry(folder);
    for (auto _ : state) {
        auto system = std::make_unique<DefSystem>();
        {
            LogCapture unexpectedMessages;
            system->LoadDefDirectory(folder);
            if (!unexpectedMessages.GetText().empty()) {
                state.SkipWithError("the generated tree logged messages");
            }
        }
        state.PauseTiming();
        system.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    // bytes_per_second is printed in binary units (M = 2^20); this is the same rate in MB of 10^6.
    state.counters["MB/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * bytes) / 1e6, benchmark::Counter::kIsRate);
    state.counters["registryMB"] = static_cast<double>(registryHeap) / 1e6;
    state.counters["peakRssMB"] = static_cast<double>(usage.ru_maxrss) / 1e3;
    state.counters["screens"] = static_cast<double>(defCount);
}

}  // namespace

BENCHMARK(LoadDefDirectory)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
