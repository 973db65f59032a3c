// BareFrameBenchmark: the yardstick for the program's memory. A plain wxWidgets program with
// nothing of the engine or the uploader: the toolkit started as the program's entry point starts
// it, one frame with a list of 101 text rows (a "Create New" row and 100 items, as the program
// lists a local Workshop of 100 items) in the same kind of control, shown, then idle in the
// toolkit's own event loop until SIGTERM or SIGINT ends it. scripts/bench-program.sh
// runs it exactly as it runs the program's executable and prints the two peaks and their ratio.
//   bench_bare_frame [rows]
#include <wx/app.h>
#include <wx/dataview.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <glib-unix.h>

#include <csignal>
#include <cstdlib>

namespace {
constexpr int kDefaultRows = 101;

class BareFrameApp : public wxApp {
public:
    bool OnInit() override {
        const int rows = argc > 1 ? std::atoi(argv[1].utf8_str()) : kDefaultRows;
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Bare frame", wxDefaultPosition, wxSize(920, 640));
        auto* list = new wxDataViewListCtrl(frame, wxID_ANY);
        list->AppendTextColumn(wxString());
        for (int row = 0; row < rows; ++row) {
            wxVector<wxVariant> values;
            values.push_back(row == 0 ? wxString("Create New") : wxString::Format("Seeded Map %03d  (%d)", row, row));
            list->AppendItem(values);
        }
        frame->Show();
        for (int signal : {SIGTERM, SIGINT})
            g_unix_signal_add(signal, &BareFrameApp::OnQuitSignal, nullptr);
        return true;
    }

private:
    // Ends the event loop; the toolkit's clean-up destroys the frame.
    static gboolean OnQuitSignal(gpointer) {
        wxTheApp->ExitMainLoop();
        return G_SOURCE_CONTINUE;
    }
};
}  // namespace

wxIMPLEMENT_APP_NO_MAIN(BareFrameApp);

int main(int argc, char** argv) {
    // As the program's entry point: no OpenGL probe when the display opens.
    setenv("GDK_GL", "disable", 0);
    return wxEntry(argc, argv);
}
