#include "bench/ProgramBenchmarkSystem.h"

#include <gtk/gtk.h>
#include <wx/window.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

namespace {
double CpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

gboolean OnListDrawn(GtkWidget*, cairo_t*, gpointer data) {
    (*static_cast<std::function<void()>*>(data))();
    return FALSE;
}
}  // namespace

double ProcessCpuSeconds() {
    return CpuSeconds(RUSAGE_SELF);
}

long PeakMemoryKib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// 10 ms resolution: the kernel counts a process's start in clock ticks.
double SecondsSinceProcessStart() {
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    // After the name: state is field 3, starttime is field 22.
    for (int index = 3; index <= 22 && fields >> field; ++index) {
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    double started = std::strtod(field.c_str(), nullptr) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - started;
}

// As the entry point: no OpenGL probe when the display opens.
void PrepareToolkitEnvironment() {
    setenv("GDK_GL", "disable", 0);
}

void SyncFileSystem(const std::filesystem::path& onIt) {
    int fd = open(onIt.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        syncfs(fd);
        close(fd);
    }
}

double CopyTwiceWithSystemTool(const std::filesystem::path& file, const std::filesystem::path& first,
                               const std::filesystem::path& second) {
    const double before = CpuSeconds(RUSAGE_CHILDREN);
    for (const std::filesystem::path& copy : {first, second}) {
        std::string command = "cp '" + file.string() + "' '" + copy.string() + "'";
        if (std::system(command.c_str()) != 0)
            return -1;
    }
    return CpuSeconds(RUSAGE_CHILDREN) - before;
}

// The list is a native GTK view: the toolkit sends no paint events for it, GTK's "draw" signal is
// what tells that it reached the display.
ListDrawWatch::ListDrawWatch(wxWindow* list, std::function<void()> onDraw) : m_list(list), m_onDraw(std::move(onDraw)) {
    m_handler = g_signal_connect_after(m_list->GetHandle(), "draw", G_CALLBACK(&OnListDrawn), &m_onDraw);
}

ListDrawWatch::~ListDrawWatch() {
    g_signal_handler_disconnect(m_list->GetHandle(), m_handler);
}
