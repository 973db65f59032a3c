// SteamBenchmark.cpp: the Steam stand-in's costs that the uploader feels.
//
// - An idle SteamAPI_RunCallbacks, which the main loop calls 120 times a second.
// - A submission whose content folder holds 500 MB, timed beside the system's own copy of the
//   same folder (`cp -r`, on Windows `xcopy`) in the same iteration (counters: cp_seconds,
//   submit_seconds and their ratio). The data is made in a temporary folder and removed
//   afterwards. While waiting, the caller runs callbacks once a millisecond: a caller spinning on
//   SteamAPI_RunCallbacks competes with the upload worker for the processor.
#include "bench/SteamBenchmarkSystem.h"
#include "steam/steam_api.h"
#include "tests/support/WorkshopSandbox.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr AppId_t k_app = 480;

// A fresh local Workshop with one account and a running session; removed with the object.
class BenchSession {
public:
    BenchSession() : m_sandbox(k_app) { m_started = m_sandbox.AddAccount(1, "Bench") && SteamAPI_Init(); }
    bool Started() const { return m_started; }
    std::string Path(const std::string& relative) const { return m_sandbox.WorkPath(relative); }

private:
    WorkshopSandbox m_sandbox;
    bool m_started = false;
};

// A map folder of 500 MB: a few large files and many small ones, of incompressible bytes.
void MakeContent(const std::string& folder) {
    fs::create_directories(folder + "/textures");
    std::vector<char> block(1 << 20);
    std::mt19937_64 random(42);
    for (std::size_t i = 0; i < block.size(); i += 8) {
        const std::uint64_t value = random();
        std::memcpy(&block[i], &value, 8);
    }
    auto write = [&](const std::string& path, int megabytes) {
        std::ofstream file(path, std::ios::binary);
        for (int i = 0; i < megabytes; ++i) {
            block[0] = static_cast<char>(i);
            file.write(block.data(), static_cast<std::streamsize>(block.size()));
        }
    };
    for (int i = 0; i < 4; ++i)
        write(folder + "/level" + std::to_string(i) + ".map", 100);
    for (int i = 0; i < 100; ++i)
        write(folder + "/textures/t" + std::to_string(i) + ".dds", 1);
}

struct Submitter {
    CCallResult<Submitter, SubmitItemUpdateResult_t> call;
    CCallResult<Submitter, CreateItemResult_t> create;
    bool done = false;
    EResult result = k_EResultNone;
    PublishedFileId_t id = 0;
    void OnSubmitted(SubmitItemUpdateResult_t* answer, bool) {
        result = answer->m_eResult;
        done = true;
    }
    void OnCreated(CreateItemResult_t* answer, bool) {
        id = answer->m_nPublishedFileId;
        done = true;
    }
    void WaitForAnswer() {
        while (!done) {
            SteamAPI_RunCallbacks();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        done = false;
    }
};

void BM_IdleRunCallbacks(benchmark::State& state) {
    BenchSession session;
    if (!session.Started()) {
        state.SkipWithError("the session did not start");
        return;
    }
    for (auto _ : state)
        SteamAPI_RunCallbacks();
}
BENCHMARK(BM_IdleRunCallbacks);

void BM_SubmitFiveHundredMegabytesBesideCpR(benchmark::State& state) {
    BenchSession session;
    if (!session.Started()) {
        state.SkipWithError("the session did not start");
        return;
    }
    const std::string content = session.Path("content");
    MakeContent(content);
    std::ofstream(session.Path("preview.png"), std::ios::binary) << std::string(4096, 'p');
    Submitter submitter;
    submitter.create.Set(SteamUGC()->CreateItem(k_app, k_EWorkshopFileTypeCommunity), &submitter,
                         &Submitter::OnCreated);
    submitter.WaitForAnswer();

    double copySeconds = 0;
    double submitSeconds = 0;
    int round = 0;
    for (auto _ : state) {
        const std::string copy = session.Path("copy" + std::to_string(round));
        auto copyOnce = [&] {
            FlushWrittenFiles(content);
            const auto start = std::chrono::steady_clock::now();
            if (!CopyWithSystemTool(content, copy))
                state.SkipWithError("the system's copy failed");
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        auto submitOnce = [&] {
            FlushWrittenFiles(content);
            const auto start = std::chrono::steady_clock::now();
            const UGCUpdateHandle_t update = SteamUGC()->StartItemUpdate(k_app, submitter.id);
            SteamUGC()->SetItemTitle(update, "Benchmark");
            SteamUGC()->SetItemPreview(update, session.Path("preview.png").c_str());
            SteamUGC()->SetItemContent(update, content.c_str());
            submitter.call.Set(SteamUGC()->SubmitItemUpdate(update, "benchmark"), &submitter, &Submitter::OnSubmitted);
            submitter.WaitForAnswer();
            if (submitter.result != k_EResultOK)
                state.SkipWithError("the submission failed");
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        // Alternating which goes first keeps the order out of the comparison.
        double copyTime = 0;
        double submitTime = 0;
        if (round++ % 2 == 0) {
            copyTime = copyOnce();
            submitTime = submitOnce();
        } else {
            submitTime = submitOnce();
            copyTime = copyOnce();
        }
        state.SetIterationTime(submitTime);
        copySeconds += copyTime;
        submitSeconds += submitTime;
        std::error_code error;
        fs::remove_all(copy, error);
    }
    state.counters["cp_seconds"] = copySeconds / static_cast<double>(state.iterations());
    state.counters["submit_seconds"] = submitSeconds / static_cast<double>(state.iterations());
    state.counters["submit_per_cp"] = submitSeconds / copySeconds;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 500 * (1 << 20));
}
BENCHMARK(BM_SubmitFiveHundredMegabytesBesideCpR)->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
