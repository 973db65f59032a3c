#include "tests/support/WxTestEnvironment.h"

#include <fstream>
#include <string>

#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>

namespace {
using GtkIndicatorPicturesTest = WxTest;

// Whether GdkPixbuf's SVG loader (and with it librsvg) is mapped into this process.
bool SvgLoaderLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("pixbufloader-svg") != std::string::npos || line.find("librsvg") != std::string::npos)
            return true;
    return false;
}

// The toolkit started as the program starts it (the test environment's OnInit): checked and mixed
// marks are laid out and drawn from the theme's PNGs, and the SVG loader is never loaded.
TEST_F(GtkIndicatorPicturesTest, CheckedAndMixedMarksLeaveTheSvgLoaderUnloaded) {
    ASSERT_FALSE(SvgLoaderLoaded());
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Marks");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const wxString choices[] = {"Public", "Friends only"};
    sizer->Add(new wxRadioBox(frame, wxID_ANY, "Visibility", wxDefaultPosition, wxDefaultSize, 2, choices));
    auto* checked = new wxCheckBox(frame, wxID_ANY, "Checked");
    checked->SetValue(true);
    sizer->Add(checked);
    auto* mixed = new wxCheckBox(frame, wxID_ANY, "Mixed", wxDefaultPosition, wxDefaultSize, wxCHK_3STATE);
    mixed->Set3StateValue(wxCHK_UNDETERMINED);
    sizer->Add(mixed);
    frame->SetSizerAndFit(sizer);
    frame->Show();
    EXPECT_TRUE(RunLoopUntil([&] { return frame->IsShownOnScreen(); }));
    frame->Update();

    EXPECT_FALSE(SvgLoaderLoaded());
    frame->Destroy();
}
}  // namespace
