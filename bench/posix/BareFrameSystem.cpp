#include "bench/BareFrameSystem.h"

#include <wx/app.h>

#include <glib-unix.h>

#include <csignal>
#include <cstdlib>

namespace {
// Ends the event loop; the toolkit's clean-up destroys the frame.
gboolean OnQuitSignal(gpointer) {
    wxTheApp->ExitMainLoop();
    return G_SOURCE_CONTINUE;
}
}  // namespace

// As the program's entry point: no OpenGL probe when the display opens.
void PrepareBareFrameEnvironment() {
    setenv("GDK_GL", "disable", 0);
}

void EndLoopOnQuitRequest() {
    for (int signal : {SIGTERM, SIGINT})
        g_unix_signal_add(signal, &OnQuitSignal, nullptr);
}
