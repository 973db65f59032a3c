#include "bench/ProgramBenchmarkSystem.h"

#include <wx/dataview.h>

#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

namespace {
double Seconds(const FILETIME& time) {
    ULARGE_INTEGER value{};
    value.LowPart = time.dwLowDateTime;
    value.HighPart = time.dwHighDateTime;
    return static_cast<double>(value.QuadPart) / 1e7;
}

// The window the list draws its rows in: the toolkit's own control on this system, whose paint
// events the toolkit sends like any window's.
wxWindow* RowsWindow(wxWindow* list) {
    auto* view = dynamic_cast<wxDataViewCtrl*>(list);
    return view != nullptr ? view->GetMainWindow() : list;
}
}  // namespace

double ProcessCpuSeconds() {
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        return 0;
    return Seconds(kernel) + Seconds(user);
}

long PeakMemoryKib() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof(counters);
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters)))
        return -1;
    return static_cast<long>(counters.PeakWorkingSetSize / 1024);
}

double SecondsSinceProcessStart() {
    FILETIME created, exited, kernel, user, now;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        return 0;
    GetSystemTimePreciseAsFileTime(&now);
    return Seconds(now) - Seconds(created);
}

// The toolkit needs nothing set beforehand on this system.
void PrepareToolkitEnvironment() {}

// Flushing a whole volume takes administrator rights here; each copy is written through the
// system's cache as an ordinary program's would be.
void SyncFileSystem(const std::filesystem::path&) {}

double CopyTwiceWithSystemTool(const std::filesystem::path& file, const std::filesystem::path& first,
                               const std::filesystem::path& second) {
    const double before = ProcessCpuSeconds();
    for (const std::filesystem::path& copy : {first, second})
        if (!CopyFileW(file.wstring().c_str(), copy.wstring().c_str(), FALSE))
            return -1;
    return ProcessCpuSeconds() - before;
}

ListDrawWatch::ListDrawWatch(wxWindow* list, std::function<void()> onDraw)
    : m_list(RowsWindow(list)), m_onDraw(std::move(onDraw)) {
    m_list->Bind(wxEVT_PAINT, &ListDrawWatch::OnPaint, this);
}

ListDrawWatch::~ListDrawWatch() {
    m_list->Unbind(wxEVT_PAINT, &ListDrawWatch::OnPaint, this);
}

// Noted as the painting starts; the control's own handler draws the rows after it.
void ListDrawWatch::OnPaint(wxPaintEvent& event) {
    event.Skip();
    m_onDraw();
}
