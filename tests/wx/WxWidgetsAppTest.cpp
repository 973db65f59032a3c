/*
 * Tests the application object's start-up: OnInit creates the engine's event loop, routes message
 * boxes to the toolkit and registers the PNG image handler, and toolkit log messages become engine
 * log lines. StartUpShell repeats OnInit and then loads an "xrc" folder relative to the working
 * directory, which the tests set with a scratch directory.
 */
#include "tests/support/WxTestEnvironment.h"

#include "engine/base/LogCapture.h"
#include "platform/os/MessageBox.h"
#include "tests/support/ScratchDirectory.h"
#include "wx/LoadXrcDirectory.h"
#include "wx/ShowToolkitMessageBox.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <wx/image.h>
#include <wx/log.h>

namespace {
using ShowFunction = MessageBoxResult (*)(const std::string&, const std::string&, MessageBoxButtons);

class WxWidgetsAppTest : public WxTest {
protected:
    // Initialises the application again, then loads the working directory's "xrc" folder, as
    // start-up loads the folder it found.
    void StartUpShell() {
        GetTestApp().OnInit();
        LoadXrcDirectory("xrc");
    }
};

int CountOccurrences(const std::string& text, const std::string& part) {
    int count = 0;
    // Counts non-overlapping matches: the search resumes after each match, so "aaaa" holds "aa"
    // twice.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

TEST_F(WxWidgetsAppTest, OnInitMakesTheLoopAndRoutesMessageBoxesToTheToolkit) {
    // Clearing the loop and the handler first shows that OnInit itself sets both.
    GetTestApp().m_eventLoop.reset();
    MessageBox::SetHandler(MessageBox::Handler());

    GetTestApp().OnInit();

    EXPECT_NE(GetTestApp().m_eventLoop, nullptr);
    // OnInit does not make its loop the toolkit's main loop.
    EXPECT_EQ(wxTheApp->GetMainLoop(), nullptr);
    // SetHandler returns the previous handler, so swapping in an empty one reveals what OnInit
    // installed; it is put back afterwards.
    const MessageBox::Handler installed = MessageBox::SetHandler(MessageBox::Handler());
    ASSERT_NE(installed.target<ShowFunction>(), nullptr);
    EXPECT_EQ(*installed.target<ShowFunction>(), &ShowToolkitMessageBox);
    MessageBox::SetHandler(installed);
}

TEST_F(WxWidgetsAppTest, OnInitAddsThePngImageHandler) {
    const wxImageHandler* png = wxImage::FindHandler(wxBITMAP_TYPE_PNG);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->GetName(), "PNG file");
    EXPECT_EQ(png->GetExtension(), "png");
    EXPECT_EQ(png->GetMimeType(), "image/png");
}

TEST_F(WxWidgetsAppTest, ToolkitLogMessagesBecomeEngineLogLines) {
    LogCapture capture;

    wxLogError("Toolkit error %d", 1);
    wxLogWarning("Toolkit warning");
    wxLogMessage("Toolkit message");

    // Errors and warnings both become "Warning:" lines; plain messages carry no prefix.
    EXPECT_EQ(capture.GetText(), "Warning: Toolkit error 1\nWarning: Toolkit warning\nToolkit message\n");
}

TEST_F(WxWidgetsAppTest, WithoutAnXrcFolderNothingWarns) {
    ScratchDirectory directory{ScratchDirectory::Enter::Yes};
    LogCapture capture;

    StartUpShell();

    EXPECT_EQ(capture.GetText(), "");
}

// The application object loads no layouts of its own, so a bad file is read and reported once.
TEST_F(WxWidgetsAppTest, AMalformedXrcFileIsReportedOnce) {
    ScratchDirectory directory{ScratchDirectory::Enter::Yes};
    std::filesystem::create_directories("xrc/nested");
    // An unclosed start tag makes the file malformed; putting it in a subfolder shows that nested
    // folders are read.
    std::ofstream("xrc/nested/Broken.xrc") << "<resource><object class=\"wxFrame\"";
    LogCapture capture;

    StartUpShell();

    EXPECT_EQ(CountOccurrences(capture.GetText(), "Warning: Could not load xrc files for wxWidgets.\n"), 1);
}
}  // namespace
