// ParserBenchmark: tokenizer throughput on a large definition-like text.
//
// The Parser in PARSER_PUNCTUATION mode reads 5 MB of generated definitions token by token. Beside
// it, RapidJSON parses the same content written as JSON (a fast, well-known parser) and memchr
// scans the definition text for line ends (the upper bound of any byte-wise walk).
#include "engine/base/Parser.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <cstring>
#include <string>

namespace {
// Generation stops once the definition text reaches this size; the JSON is whatever size the same
// definitions come to.
constexpr size_t kTextSize = 5 * 1024 * 1024;

// The same definitions in two notations, built together so both benchmarks read equal content.
struct GeneratedTexts {
    std::string definitions;
    std::string json;
};

// One definition with keys, a comment and a nested definition, in both notations.
void AppendDefinition(int index, GeneratedTexts& texts) {
    const std::string id = std::to_string(index);
    texts.definitions += "def Screen_" + id +
                         " : BaseScreen {\n"
                         "\t// generated screen " +
                         id +
                         "\n"
                         "\ttitle: \"Main menu " +
                         id +
                         "\";\n"
                         "\tcommandsOnShow: \"gui.show " +
                         id +
                         "; cvar.Set gui_scale 1.5\";\n"
                         "\tposition: 10 " +
                         id +
                         ";\n"
                         "\tsize: 320 240;\n"
                         "\tdef Button_" +
                         id +
                         " {\n"
                         "\t\tdataBind: \"player.name\";\n"
                         "\t\tnavForward: Button_" +
                         std::to_string(index + 1) +
                         ";\n"
                         "\t};\n"
                         "};\n";
    // The separator: json starts as "[" (size 1), so the first entry gets only a newline and every
    // later one a comma first.
    texts.json += std::string(texts.json.size() > 1 ? ",\n" : "\n") + "{\"name\": \"Screen_" + id +
                  "\", \"parent\": \"BaseScreen\",\n"
                  " \"title\": \"Main menu " +
                  id +
                  "\",\n"
                  " \"commandsOnShow\": \"gui.show " +
                  id +
                  "; cvar.Set gui_scale 1.5\",\n"
                  " \"position\": [10, " +
                  id +
                  "],\n"
                  " \"size\": [320, 240],\n"
                  " \"children\": [{\"name\": \"Button_" +
                  id +
                  "\", \"dataBind\": \"player.name\", "
                  "\"navForward\": \"Button_" +
                  std::to_string(index + 1) + "\"}]}";
}

const GeneratedTexts& GetTexts() {
    // Built once on first use by a static initializer, so generation happens outside every timed
    // loop and all three benchmarks share one copy.
    static const GeneratedTexts texts = [] {
        GeneratedTexts generated;
        generated.json = "[";
        // Appends whole definitions until the text reaches kTextSize, so it ends slightly past 5
        // MB rather than being cut mid-definition.
        for (int index = 0; generated.definitions.size() < kTextSize; ++index) {
            AppendDefinition(index, generated);
        }
        // Closes the array opened before the loop; the result is one JSON array with one object
        // per definition.
        generated.json += "\n]\n";
        return generated;
    }();
    return texts;
}

void BM_ParserPunctuation(benchmark::State& state) {
    const std::string& text = GetTexts().definitions;
    // One parser is made outside the loop and given the text again with SetText each iteration, so
    // its construction is not timed.
    Parser parser(" \n\r\t", PARSER_PUNCTUATION);
    for (auto _ : state) {
        parser.SetText(text, "bench.def");
        size_t tokens = 0;
        // Reads tokens until the position reaches the end of the text; the count is reported as a
        // counter beside the timing.
        while (parser.GetPosition() < parser.GetTextLength()) {
            benchmark::DoNotOptimize(parser.NextToken());
            ++tokens;
        }
        state.counters["tokens"] = static_cast<double>(tokens);
    }
    // Throughput is the definition text's bytes times the iterations, so results read as bytes per
    // second.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParserPunctuation)->Unit(benchmark::kMillisecond);

void BM_RapidJsonSameContent(benchmark::State& state) {
    const std::string& json = GetTexts().json;
    for (auto _ : state) {
        rapidjson::Document document;
        document.Parse(json.c_str(), json.size());
        // A parse error would make the timing meaningless, so the run stops with an error instead.
        if (document.HasParseError()) {
            state.SkipWithError("the generated JSON does not parse");
            break;
        }
        // Using the array's size keeps the parse from being discarded.
        benchmark::DoNotOptimize(document.Size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(json.size()));
}
BENCHMARK(BM_RapidJsonSameContent)->Unit(benchmark::kMillisecond);

void BM_MemchrLineEnds(benchmark::State& state) {
    const std::string& text = GetTexts().definitions;
    for (auto _ : state) {
        size_t lines = 0;
        const char* cursor = text.data();
        const char* end = text.data() + text.size();
        // Each memchr call starts after the previous newline and searches only the bytes left
        // before end; a null result ends the scan.
        while ((cursor = static_cast<const char*>(std::memchr(cursor, '\n', static_cast<size_t>(end - cursor))))) {
            ++cursor;
            ++lines;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_MemchrLineEnds)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
