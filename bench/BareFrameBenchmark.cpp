// BareFrameBenchmark: the yardstick for the program's memory. A plain wxWidgets program with
// nothing of the engine or the uploader: the toolkit started as the program's entry point starts
// it, one frame with a list of 101 text rows (a "Create New" row and 100 items, as the program
// lists a local Workshop of 100 items) in the same kind of control, shown, then idle in the
// toolkit's own event loop until it is asked to end (BareFrameSystem: on Linux SIGTERM or SIGINT,
// on Windows its window closed). scripts/bench-program.sh runs it exactly as it runs the program's
// executable and prints the two peaks and their ratio.
//   bench_bare_frame [rows]
#include "bench/BareFrameSystem.h"

#include <wx/app.h>
#include <wx/dataview.h>
#include <wx/frame.h>
#include <wx/init.h>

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
        EndLoopOnQuitRequest();
        return true;
    }
};
}  // namespace

wxIMPLEMENT_APP_NO_MAIN(BareFrameApp);

int main(int argc, char** argv) {
    PrepareBareFrameEnvironment();
    return wxEntry(argc, argv);
}
