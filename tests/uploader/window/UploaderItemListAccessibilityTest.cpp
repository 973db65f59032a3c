// The item list as assistive technology reads it: the real window on a private accessibility
// bus, read by a second process through AT-SPI while this one keeps the window's loop running
// (the window answers the reader's calls from that loop); and as the keyboard moves through it.
#include "app/MainLoop.h"
#include "platform/os/CurrentProcess.h"
#include "platform/steam/store/Store.h"
#include "platform/steam/store/WorkshopStore.h"
#include "tests/support/AccessibilityBus.h"
#include "tests/support/ChildProcess.h"
#include "tests/uploader/window/UploaderWindowFixture.h"

#include <wx/uiaction.h>

#include <cstdlib>
#include <sstream>

namespace {
struct AccessibleRow {
    std::string name;
    bool selected = false;
};

bool operator==(const AccessibleRow& a, const AccessibleRow& b) {
    return a.name == b.name && a.selected == b.selected;
}

std::ostream& operator<<(std::ostream& out, const AccessibleRow& row) {
    return out << '"' << row.name << '"' << (row.selected ? " (selected)" : "");
}

// Two items in the store before the program starts, one with a title that is not markup.
class UploaderItemListKeyboardTest : public UploaderWindowFixture {
protected:
    void SetUp() override {
        PrepareEnvironment();
        StartWithTwoItems();
    }

    void StartWithTwoItems() {
        steamlocal::Store store;
        ASSERT_TRUE(store.Open(std::getenv("BRIX_STEAM_DATA_DIR"), false));
        steamlocal::WorkshopStore workshop(store);
        for (const char* title : {"Abbey", "Castle & <b>Keep</b>"}) {
            auto id = workshop.CreateItem(1, kAppId, k_EWorkshopFileTypeCommunity);
            ASSERT_TRUE(id);
            steamlocal::VersionRecord version;
            version.title = title;
            version.changeNote = "Initial creation update.";
            ASSERT_TRUE(workshop.AddVersion(*id, version));
            m_ids.push_back(std::to_string(*id));
        }
        StartProgram();
        AttachToWindow();
        ASSERT_TRUE(RunUntil([this] { return m_ui.ListRowCount() == 3; }));
    }

    std::vector<std::string> m_ids;
};

// The same, read by assistive technology over a private accessibility bus, which must be there
// before the toolkit starts.
class UploaderItemListAccessibilityTest : public UploaderItemListKeyboardTest {
protected:
    void SetUp() override {
        PrepareEnvironment();
        ASSERT_TRUE(m_bus.Start()) << m_bus.GetProblem();
        StartWithTwoItems();
    }

    // The list's rows as the reader found them; the reader's own notes go to the test's output.
    std::vector<AccessibleRow> ReadAccessibleRows(size_t expectedRows) {
        ChildProcess reader({"/usr/bin/python3", TESSEL_ITEM_LIST_READER, std::to_string(CurrentProcess::GetId()),
                             std::to_string(expectedRows)},
                            {}, [] { RunMainLoopIteration(); });
        EXPECT_EQ(reader.Wait(), 0) << "the reader failed (see its errors above)";
        std::vector<AccessibleRow> rows;
        std::istringstream lines(reader.GetOutput());
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("note ", 0) == 0)
                ADD_FAILURE() << "reader: " << line.substr(5);
            if (line.rfind("row ", 0) != 0)
                continue;
            std::istringstream words(line.substr(4));
            int index = 0;
            int selected = 0;
            words >> index >> selected;
            std::string name;
            std::getline(words >> std::ws, name);
            rows.push_back({name, selected != 0});
        }
        return rows;
    }

    AccessibilityBus m_bus;
};
}  // namespace

TEST_F(UploaderItemListAccessibilityTest, EveryRowIsReadWithItsTitleAndIdAndTheSelection) {
    SelectRow(2);
    const std::vector<AccessibleRow> expected = {
        {"Create New", false},
        {"Abbey  (" + m_ids[0] + ")", false},
        {"Castle & <b>Keep</b>  (" + m_ids[1] + ")", true},
    };
    EXPECT_EQ(ReadAccessibleRows(expected.size()), expected);

    SelectRow(0);
    const std::vector<AccessibleRow> afterSelecting = {
        {"Create New", true},
        expected[1],
        {expected[2].name, false},
    };
    EXPECT_EQ(ReadAccessibleRows(afterSelecting.size()), afterSelecting);
}

// Real key presses reach the list as the user makes them; giving the list the focus back after an
// edit selects nothing anew, so the edit stays.
TEST_F(UploaderItemListKeyboardTest, ArrowKeysMoveThroughTheRowsAndFocusKeepsTheFields) {
    SelectRow(1);
    Type(m_ui.m_titleText, "Abbey, edited");
    m_ui.m_workshopItemList->SetFocus();
    // The focus goes to the list itself (GTK's native list) or to the part of it that holds the
    // rows (the toolkit's own list, on Windows).
    ASSERT_TRUE(RunUntil([this] {
        wxWindow* focus = wxWindow::FindFocus();
        return focus == m_ui.m_workshopItemList || (focus && focus->GetParent() == m_ui.m_workshopItemList);
    }));
    RunTicks(5);
    EXPECT_EQ(m_ui.SelectedListRow(), 1);
    EXPECT_EQ(m_ui.m_titleText->GetValue(), "Abbey, edited");

    wxUIActionSimulator keyboard;
    keyboard.Char(WXK_DOWN);
    ASSERT_TRUE(RunUntil([this] { return m_ui.SelectedListRow() == 2; }));
    EXPECT_EQ(m_ui.m_titleText->GetValue(), "Castle & <b>Keep</b>");
    keyboard.Char(WXK_HOME);
    ASSERT_TRUE(RunUntil([this] { return m_ui.SelectedListRow() == 0; }));
    EXPECT_EQ(m_ui.m_titleText->GetValue(), "");
    EXPECT_FALSE(m_ui.m_changeNoteText->IsEnabled());
}
