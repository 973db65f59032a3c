// ProgramBenchmarkSystem: what bench_program (ProgramBenchmark.cpp) measures or does through the
// system, one implementation per system (posix/, windows/).
#pragma once

#include <filesystem>
#include <functional>

class wxPaintEvent;
class wxWindow;

// Processor time (user + system) of this process with all its threads, in seconds.
double ProcessCpuSeconds();

// The most memory this process has held in RAM so far (Linux: VmHWM; Windows: the peak working
// set), in KiB; -1 when the system does not tell.
long PeakMemoryKib();

// Seconds from the system's start of this process to now: the loading of the program and its
// libraries before main.
double SecondsSinceProcessStart();

// Sets what the entry point sets before the toolkit starts.
void PrepareToolkitEnvironment();

// Writes every dirty page of the file system holding the folder to disk (where the system lets an
// ordinary program do so), so that each timed copy starts alike.
void SyncFileSystem(const std::filesystem::path& onIt);

// Copies the file twice, to first and second, with the system's own copy (Linux: `cp`; Windows:
// CopyFileW, as Explorer and `copy` do); returns the processor seconds the copying took.
double CopyTwiceWithSystemTool(const std::filesystem::path& file, const std::filesystem::path& first,
                               const std::filesystem::path& second);

// Calls onDraw each time the list control is drawn on the display, for as long as it exists.
class ListDrawWatch {
public:
    ListDrawWatch(wxWindow* list, std::function<void()> onDraw);
    ~ListDrawWatch();
    ListDrawWatch(const ListDrawWatch&) = delete;
    ListDrawWatch& operator=(const ListDrawWatch&) = delete;

private:
    void OnPaint(wxPaintEvent& event);

    wxWindow* m_list;
    std::function<void()> m_onDraw;
    unsigned long m_handler = 0;  // the GTK signal's, on Linux
};
