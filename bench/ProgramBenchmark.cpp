// ProgramBenchmark: the whole uploader in this process, measured from outside its code.
//
// Runs the program as its entry point does (toolkit start, StartUp, then the engine's main loop
// one iteration at a time) against a fresh local Workshop in a temporary folder, and prints
// figures. One program start per process, so each mode is a run of its own:
//   bench_program startup [items]
//       start to the window drawn with the item list filled (the store seeded with that many
//       published items of account 1, 100 unless given), peak memory, then processor time,
//       engine ticks and loop ticks over 10 idle seconds
//   bench_program publish [megabytes] [items]
//       a new map of that many MiB (300 unless given) published through the window's fields and
//       upload button: click to the list showing the item, beside `cp` of the same file twice,
//       timed before and after the upload in the same run, and the longest gap between two
//       engine ticks from the click to the end (how long the window could not repaint or answer
//       the window manager). With BENCH_SCREENSHOT set to a file name, the window and its
//       progress view are saved there as a PNG once a third of the map is uploaded.
//   bench_program prepare <folder> [items]
//       only the environment (folder/publisher with xrc and def, folder/steam-data seeded,
//       folder/tmp), for timing the program's own executable
// Needs a display (on Linux an X display). The same program builds for Windows; what it reads
// from the system is in ProgramBenchmarkSystem (the peak memory there is the peak working set).
// The repository is found through TESSEL_SOURCE_DIR, else the working
// directory. Temporary files live under $TMPDIR (else /tmp) and are removed at the end.
#include "app/EngineLifetime.h"
#include "app/MainLoop.h"
#include "app/Timer.h"
#include "bench/ProgramBenchmarkSystem.h"
#include "engine/steam/OnlineServiceSteam.h"
#include "engine/steam/SteamWorkshop.h"
#include "engine/steam/SteamWorkshopItem.h"
#include "platform/os/MessageBox.h"
#include "platform/steam/store/Store.h"
#include "platform/steam/store/WorkshopStore.h"
#include "tests/support/WorkshopSandbox.h"
#include "tests/uploader/window/UploaderWindowControls.h"
#include "uploader/window/WorkshopUploaderTool.h"
#include "uploader/window/WxWorkshopUploaderFrame.h"
#include "wx/EditorToolRegistry.h"

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/debug.h>
#include <wx/gauge.h>
#include <wx/image.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr AppId_t kAppId = 480;
constexpr AccountID_t kAccount = 1;
constexpr int kDefaultItems = 100;
constexpr int kDefaultMapMebibytes = 300;
constexpr double kSettleSeconds = 1;
constexpr double kIdleSeconds = 10;
// Only keeps a broken run from hanging.
constexpr double kWaitLimitSeconds = 600;

double SecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

double Milliseconds(double seconds) {
    return seconds * 1000;
}

// The system's load average, where it keeps one in /proc (also under Wine, whose drive Z: is the
// Linux file system and which starts the program there).
std::string LoadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    if (!(file >> one >> five >> fifteen))
        return "not known";
    return one + " " + five + " " + fifteen;
}

unsigned ProcessorCount() {
    return std::thread::hardware_concurrency();
}

void Report(const std::string& name, double value, const std::string& unit) {
    std::printf("%-44s %12.1f %s\n", name.c_str(), value, unit.c_str());
    std::fflush(stdout);
}

// The folder of the run's sandbox, removed also when the run fails; empty for a folder to keep.
std::string s_temporaryRoot;

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "bench_program: %s\n", message.c_str());
    std::fflush(stderr);
    if (!s_temporaryRoot.empty()) {
        std::error_code ignored;
        fs::remove_all(s_temporaryRoot, ignored);
    }
    std::_Exit(EXIT_FAILURE);
}

// Puts `count` published items of the default account into the local client's store.
void SeedItems(const std::string& dataDirectory, int count) {
    steamlocal::Store store;
    if (!store.Open(dataDirectory, false))
        Fail("cannot open the local client's store");
    steamlocal::WorkshopStore workshop(store);
    for (int i = 1; i <= count; ++i) {
        auto id = workshop.CreateItem(kAccount, kAppId, k_EWorkshopFileTypeCommunity);
        steamlocal::VersionRecord version;
        char title[32];
        std::snprintf(title, sizeof title, "Seeded Map %03d", i);
        version.title = title;
        version.description = std::string("A seeded map for timing the uploader, number ") + std::to_string(i) + ".";
        version.visibility = k_ERemoteStoragePublishedFileVisibilityPublic;
        version.changeNote = "Initial creation update.";
        version.created = std::time(nullptr);
        if (!id || !workshop.AddVersion(*id, version))
            Fail("cannot seed the store");
    }
}

// Readies the sandbox for a program run (its publisher folder the working directory, its tmp
// folder the temporary directory), signs in the default account and seeds `items` items.
void Prepare(WorkshopSandbox& sandbox, int items) {
    if (!sandbox.IsReady())
        Fail("cannot create the run's folder");
    if (!sandbox.PrepareProgram())
        Fail("no xrc folder in the repository (set TESSEL_SOURCE_DIR)");
    if (sandbox.Admin({"ensure-default", "--persona", "Builder"}) != 0)
        Fail("the local client's default account could not be set up");
    SeedItems(sandbox.GetDataDirectory(), items);
}

WxWorkshopUploaderFrame* GetFrame() {
    for (EditorTool* tool : GetEditorToolRegistry()->GetTools())
        if (auto* uploader = dynamic_cast<WorkshopUploaderTool*>(tool))
            return uploader->GetUploaderFrame();
    return nullptr;
}

// When the last engine tick ended, and the longest time between two ticks since s_lastTick was
// last set by hand.
Clock::time_point s_lastTick;
double s_longestTickGap = 0;

// Runs main-loop iterations until the condition holds; fails the run when the loop ends first.
// Returns the number of iterations that ran an engine tick.
long RunUntil(const std::function<bool()>& condition, const std::string& what) {
    auto limit = Clock::now() + std::chrono::duration<double>(kWaitLimitSeconds);
    long ticks = 0;
    while (!condition()) {
        if (g_quitRequested)
            Fail("the program ended while waiting for " + what);
        if (Clock::now() > limit)
            Fail("gave up waiting for " + what);
        if (RunMainLoopIteration()) {
            ++ticks;
            const Clock::time_point now = Clock::now();
            s_longestTickGap = std::max(s_longestTickGap, SecondsBetween(s_lastTick, now));
            s_lastTick = now;
        }
    }
    return ticks;
}

// Saves what the screen shows of the window (its progress view floats over it) as a PNG.
void SaveWindowPicture(wxWindow& frame, const std::string& path) {
    const wxRect area = frame.GetScreenRect();
    wxBitmap picture(area.GetWidth(), area.GetHeight());
    wxMemoryDC target(picture);
    wxScreenDC screen;
    target.Blit(0, 0, area.GetWidth(), area.GetHeight(), &screen, area.GetX(), area.GetY());
    target.SelectObject(wxNullBitmap);
    if (!picture.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG))
        Fail("could not save the picture " + path);
}

// Once the progress view's gauge passes a third: the moment the README's picture shows.
void SavePictureMidUpload(wxWindow& frame, const char* path, bool& saved) {
    auto* gauge = dynamic_cast<wxGauge*>(wxWindow::FindWindowByName("uploadGauge"));
    if (saved || path == nullptr || gauge == nullptr || gauge->GetValue() < gauge->GetRange() / 3)
        return;
    frame.Update();
    gauge->GetParent()->Update();
    SaveWindowPicture(frame, path);
    saved = true;
    // The picture is the benchmark's own work, not a pause of the program's.
    s_lastTick = Clock::now();
}

// The toolkit's assertions, as the entry point takes them: never a modal box. Each is written to
// standard error, so that a run with any is seen to be unclean.
int s_toolkitAssertions = 0;

void ReportToolkitAssertion(const wxString& file, int line, const wxString&, const wxString& condition,
                            const wxString& message) {
    ++s_toolkitAssertions;
    std::fprintf(stderr, "toolkit assertion at %s:%d: %s: %s\n", file.utf8_string().c_str(), line,
                 condition.utf8_string().c_str(), message.utf8_string().c_str());
}

// The program as the entry point starts it; message boxes are recorded, never shown.
class ProgramRun {
public:
    ProgramRun() {
        static char name[] = "brix-workshop-uploader";
        static char* argv[] = {name, nullptr};
        int argc = 1;
        PrepareToolkitEnvironment();
        if (!wxEntryStart(argc, argv))
            Fail("the toolkit did not start (no display?)");
        wxSetAssertHandler(ReportToolkitAssertion);
        StartUp();
        // After start-up, which installs the toolkit's own message boxes.
        m_messageBoxes.emplace();
        m_frame = GetFrame();
        if (!m_frame)
            Fail("no uploader window");
    }
    ~ProgramRun() {
        for (const MessageBox::Request& box : m_messageBoxes->GetRequests())
            std::fprintf(stderr, "message box \"%s\": %s\n", box.caption.c_str(), box.text.c_str());
        m_messageBoxes.reset();
        ShutdownEngineSystems();
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    WxWorkshopUploaderFrame& Frame() const { return *m_frame; }
    // A clean run shows no message box and meets no toolkit assertion.
    bool WasClean() const { return m_messageBoxes->GetRequests().empty() && s_toolkitAssertions == 0; }
    std::string LastMessageBox() const {
        const auto& boxes = m_messageBoxes->GetRequests();
        return boxes.empty() ? "no message box" : "message box \"" + boxes.back().caption + "\": " + boxes.back().text;
    }

private:
    std::optional<MessageBox::Interception> m_messageBoxes;
    WxWorkshopUploaderFrame* m_frame = nullptr;
};

// Notes when the item list first holds every row (looked at between loop iterations and when it
// is drawn) and when it is first drawn on the display holding them.
struct ListProbe {
    const UploaderWindowControls* controls = nullptr;
    unsigned expectedRows = 0;
    std::optional<Clock::time_point> filled;
    std::optional<Clock::time_point> drawnFilled;

    bool IsFilled() {
        if (!filled && controls->ListRowCount() == expectedRows)
            filled = Clock::now();
        return filled.has_value();
    }

    void OnDraw() {
        if (!drawnFilled && IsFilled())
            drawnFilled = Clock::now();
    }
};

int RunStartup(int items) {
    const double beforeMain = SecondsSinceProcessStart();
    WorkshopSandbox sandbox;
    s_temporaryRoot = sandbox.GetRoot();
    Prepare(sandbox, items);

    const double cpuAtStart = ProcessCpuSeconds();
    const Clock::time_point start = Clock::now();
    ProgramRun program;
    const Clock::time_point startedUp = Clock::now();
    const UploaderWindowControls controls(&program.Frame());
    wxDataViewCtrl* list = controls.m_workshopItemList;
    ListProbe probe{&controls, static_cast<unsigned>(items) + 1, std::nullopt, std::nullopt};
    {
        const ListDrawWatch drawWatch(list, [&probe] { probe.OnDraw(); });
        RunUntil(
            [&] {
                probe.IsFilled();
                return probe.drawnFilled.has_value();
            },
            "the item list to be filled and drawn");
    }
    const double cpuToShown = ProcessCpuSeconds() - cpuAtStart;
    const long peakAfterStart = PeakMemoryKib();

    auto settleEnd = Clock::now() + std::chrono::duration<double>(kSettleSeconds);
    RunUntil([&] { return Clock::now() >= settleEnd; }, "the window to settle");

    const double cpuBefore = ProcessCpuSeconds();
    const int32_t engineTicksBefore = g_tickCount;
    const Clock::time_point idleStart = Clock::now();
    const auto idleEnd = idleStart + std::chrono::duration<double>(kIdleSeconds);
    long iterations = 0;
    long loopTicks = 0;
    while (Clock::now() < idleEnd && !g_quitRequested) {
        loopTicks += RunMainLoopIteration() ? 1 : 0;
        ++iterations;
    }
    const double idleWall = SecondsBetween(idleStart, Clock::now());
    const double idleCpu = ProcessCpuSeconds() - cpuBefore;
    const int32_t engineTicks = g_tickCount - engineTicksBefore;

    std::printf("# program start-up and idle: %d published items, load average %s, %u processors\n", items,
                LoadAverage().c_str(), ProcessorCount());
    Report("process start to main (libraries loaded)", Milliseconds(beforeMain), "ms (Linux: 10 ms resolution)");
    Report("toolkit start + StartUp", Milliseconds(SecondsBetween(start, startedUp)), "ms");
    Report("start to item list filled", Milliseconds(SecondsBetween(start, *probe.filled)), "ms (+0..8 ms)");
    Report("start to filled list drawn (window shown)", Milliseconds(SecondsBetween(start, *probe.drawnFilled)), "ms");
    Report("  processor time in it", Milliseconds(cpuToShown), "ms");
    Report("list rows", static_cast<double>(controls.ListRowCount()), "");
    Report("peak memory (VmHWM) when shown", static_cast<double>(peakAfterStart) / 1024,
           "MiB (Windows: peak working set)");
    Report("idle wall time", idleWall, "s");
    Report("idle processor time", Milliseconds(idleCpu), "ms");
    Report("idle processor use", 100 * idleCpu / idleWall, "% of one core");
    Report("engine ticks per second (g_tickCount)", engineTicks / idleWall, "/s");
    Report("loop ticks run per second", static_cast<double>(loopTicks) / idleWall, "/s");
    Report("loop iterations per second", static_cast<double>(iterations) / idleWall, "/s");
    Report("idle processor time per loop tick", loopTicks > 0 ? 1e6 * idleCpu / static_cast<double>(loopTicks) : 0,
           "us");
    Report("peak memory (VmHWM) at end", static_cast<double>(PeakMemoryKib()) / 1024,
           "MiB (Windows: peak working set)");
    return program.WasClean() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// A file of `bytes` pseudo-random bytes (so no layer can shortcut zeros or repeats).
// A real picture (the window shows it as the preview's thumbnail): a sky over a field.
void WritePreviewPicture(const fs::path& path) {
    wxImage picture(640, 360);
    for (int y = 0; y < picture.GetHeight(); ++y) {
        const bool sky = y < picture.GetHeight() * 2 / 3;
        const auto shade = static_cast<unsigned char>(255 * y / picture.GetHeight());
        for (int x = 0; x < picture.GetWidth(); ++x)
            picture.SetRGB(x, y, sky ? 90 : 60, sky ? 140 + shade / 4 : 120 + shade / 8, sky ? 230 : 50);
    }
    if (!picture.SaveFile(path.string(), wxBITMAP_TYPE_PNG))
        Fail("could not write the preview " + path.string());
}

void WriteRandomFile(const fs::path& path, uint64_t bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    std::vector<uint64_t> block(1 << 17);
    uint64_t state = 0x9E3779B97F4A7C15ull;
    for (uint64_t written = 0; written < bytes && file;) {
        for (uint64_t& word : block) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            word = state;
        }
        size_t size = static_cast<size_t>(std::min<uint64_t>(bytes - written, block.size() * sizeof(uint64_t)));
        file.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(size));
        written += size;
    }
    if (!file.flush())
        Fail("cannot write " + path.string());
}

struct CpTiming {
    double wall = 0;
    double cpu = 0;
};

// `cp` of the map twice, as the upload copies it twice. The copies are removed afterwards
// (untimed), as are the upload's after it: every timed phase then writes into memory and disk
// blocks that the previous phase freed, so none of them pays alone for fresh ones.
CpTiming TimeCpTwice(const fs::path& map, const fs::path& root) {
    SyncFileSystem(root);
    const Clock::time_point start = Clock::now();
    const double cpu = CopyTwiceWithSystemTool(map, root / "cp-first", root / "cp-second");
    if (cpu < 0)
        Fail("could not copy " + map.string());
    CpTiming timing{SecondsBetween(start, Clock::now()), cpu};
    fs::remove(root / "cp-first");
    fs::remove(root / "cp-second");
    SyncFileSystem(root);
    return timing;
}

// Removes the upload's two copies of the map (in the upload folder and in the store).
void RemoveUploadedCopies(const fs::path& root, uintmax_t mapBytes) {
    for (const char* folder : {"tmp", "steam-data"})
        for (const auto& entry : fs::recursive_directory_iterator(root / folder))
            if (entry.is_regular_file() && entry.file_size() == mapBytes)
                fs::remove(entry.path());
    SyncFileSystem(root);
}

// When the new item's answers arrive: created (after the frame's handler copied the map into
// the upload folder and submitted it), updated (the store holds the content), details received.
struct UploadProbe {
    static inline std::optional<Clock::time_point> created, updated, detailed;
    static void OnCreated(SteamWorkshopItem&, int) { created = Clock::now(); }
    static void OnUpdated(SteamWorkshopItem&, int) { updated = Clock::now(); }
    static void OnDetails(SteamWorkshopItem&, int) { detailed = Clock::now(); }
};

void Type(wxTextCtrl* field, const std::string& text) {
    field->SetValue(wxString::FromUTF8(text));
}

int RunPublish(int mebibytes, int items) {
    WorkshopSandbox sandbox;
    s_temporaryRoot = sandbox.GetRoot();
    Prepare(sandbox, items);
    const fs::path root = sandbox.GetRoot();
    fs::create_directories(root / "maps");
    const fs::path map = root / "maps" / "Big Fortress.map";
    const fs::path preview = root / "maps" / "preview.png";
    const uint64_t mapBytes = static_cast<uint64_t>(mebibytes) << 20;
    WriteRandomFile(map, mapBytes);

    const CpTiming cpBefore = TimeCpTwice(map, root);

    ProgramRun program;
    WritePreviewPicture(preview);
    WxWorkshopUploaderFrame& frame = program.Frame();
    UploaderWindowControls controls(&frame);
    RunUntil([] { return g_onlineServiceSteam != nullptr; }, "the online service");
    RunUntil([&] { return controls.ListRowCount() == static_cast<unsigned>(items) + 1; }, "the item list to be filled");
    const std::string title = "Big Fortress";

    controls.SelectListRow(0);
    Type(controls.m_titleText, title);
    Type(controls.m_descriptionText, "A very large map.");
    controls.m_visibilityRadioBox->SetSelection(0);
    Type(controls.m_mapFilePath->GetTextCtrl(), map.string());
    Type(controls.m_previewImageFilePath->GetTextCtrl(), preview.string());
    SyncFileSystem(root);

    const double cpuBefore = ProcessCpuSeconds();
    const Clock::time_point click = Clock::now();
    s_lastTick = click;
    s_longestTickGap = 0;
    wxCommandEvent upload(wxEVT_BUTTON, controls.m_uploadButton->GetId());
    upload.SetEventObject(controls.m_uploadButton);
    controls.m_uploadButton->ProcessWindowEvent(upload);
    const Clock::time_point clickHandled = Clock::now();
    SteamWorkshop& workshop = g_onlineServiceSteam->GetWorkshop();
    if (workshop.m_authoredItems.empty() || !frame.IsBusy())
        Fail("the upload did not start (" + program.LastMessageBox() + ")");
    SteamWorkshopItem& item = *workshop.m_authoredItems.back();
    item.m_itemCreated.Connect(nullptr, MakeDelegate<&UploadProbe::OnCreated>());
    item.m_itemUpdated.Connect(nullptr, MakeDelegate<&UploadProbe::OnUpdated>());
    item.m_detailsReceived.Connect(nullptr, MakeDelegate<&UploadProbe::OnDetails>());

    const unsigned expectedRows = static_cast<unsigned>(items) + 2;
    const char* picturePath = std::getenv("BENCH_SCREENSHOT");
    bool pictureSaved = false;
    auto listed = [&] {
        SavePictureMidUpload(frame, picturePath, pictureSaved);
        // The new item's row, wherever the list's order puts it, is listed and selected.
        const int selected = controls.SelectedListRow();
        return controls.ListRowCount() == expectedRows && selected > 0 &&
               controls.ListRowText(selected).find(title) != std::string::npos;
    };
    const long ticks = RunUntil(listed, "the list to show the new item");
    const Clock::time_point shown = Clock::now();
    const double uploadCpu = ProcessCpuSeconds() - cpuBefore;
    RunUntil([&] { return !frame.IsBusy(); }, "the window to leave its busy state");
    const Clock::time_point notBusy = Clock::now();
    SyncFileSystem(root);
    RemoveUploadedCopies(root, mapBytes);

    const CpTiming cpAfter = TimeCpTwice(map, root);

    const double uploadSeconds = SecondsBetween(click, shown);
    const double cpMean = (cpBefore.wall + cpAfter.wall) / 2;
    std::printf("# publish through the window: %d MiB map, %d items listed before, load average %s, %u processors\n",
                mebibytes, items, LoadAverage().c_str(), ProcessorCount());
    Report("cp twice, before the upload", Milliseconds(cpBefore.wall), "ms");
    Report("  processor time of cp before", Milliseconds(cpBefore.cpu), "ms");
    Report("cp twice, after the upload", Milliseconds(cpAfter.wall), "ms");
    Report("  processor time of cp after", Milliseconds(cpAfter.cpu), "ms");
    Report("click handled (create request sent)", Milliseconds(SecondsBetween(click, clickHandled)), "ms");
    if (UploadProbe::created)
        Report("click to created + map in upload folder", Milliseconds(SecondsBetween(click, *UploadProbe::created)),
               "ms");
    if (UploadProbe::updated)
        Report("click to submission stored", Milliseconds(SecondsBetween(click, *UploadProbe::updated)), "ms");
    if (UploadProbe::detailed)
        Report("click to details received", Milliseconds(SecondsBetween(click, *UploadProbe::detailed)), "ms");
    Report("click to list showing the item", Milliseconds(uploadSeconds), "ms");
    Report("  processor time of the program in it", Milliseconds(uploadCpu), "ms");
    Report("  engine ticks run in it", static_cast<double>(ticks), "");
    Report("click to window enabled again", Milliseconds(SecondsBetween(click, notBusy)), "ms");
    Report("longest gap between engine ticks", Milliseconds(s_longestTickGap), "ms (goal: under 100)");
    if (picturePath != nullptr)
        std::printf("# %s %s\n", pictureSaved ? "saved the window mid-upload as" : "no picture saved in", picturePath);
    Report("ratio upload / cp twice (mean of both)", uploadSeconds / cpMean, "x (goal: at most 1.3)");
    Report("peak memory (VmHWM)", static_cast<double>(PeakMemoryKib()) / 1024, "MiB (Windows: peak working set)");
    return program.WasClean() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int RunPrepare(const fs::path& folder, int items) {
    WorkshopSandbox sandbox(folder, WorkshopSandbox::kNoApp);
    Prepare(sandbox, items);
    std::printf("prepared %s: publisher/ (working directory), steam-data/ (%d items), tmp/\n",
                sandbox.GetRoot().c_str(), items);
    return EXIT_SUCCESS;
}

int NumberOr(int argc, char** argv, int index, int fallback) {
    return index < argc ? std::atoi(argv[index]) : fallback;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: bench_program startup [items] | publish [megabytes] [items] | prepare <folder> [items]\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "startup")
        return RunStartup(NumberOr(argc, argv, 2, kDefaultItems));
    if (mode == "publish")
        return RunPublish(NumberOr(argc, argv, 2, kDefaultMapMebibytes), NumberOr(argc, argv, 3, kDefaultItems));
    if (mode == "prepare" && argc > 2)
        return RunPrepare(argv[2], NumberOr(argc, argv, 3, kDefaultItems));
    return Usage();
}
