/*
 * Checks that LoadProgramIcon returns a valid icon of exactly the requested square side, and that
 * a size of -1 by -1 gives an icon 128 pixels wide.
 */
#include "tests/support/WxTestEnvironment.h"

#include "wx/ProgramIcon.h"

namespace {
class ProgramIconTest : public WxTest {};

TEST_F(ProgramIconTest, ComesInTheSizeAskedFor) {
    for (int side : {16, 32, 48, 256}) {
        const wxIcon icon = LoadProgramIcon(wxSize(side, side));
        ASSERT_TRUE(icon.IsOk()) << side;
        EXPECT_EQ(icon.GetWidth(), side);
        EXPECT_EQ(icon.GetHeight(), side);
    }
}

TEST_F(ProgramIconTest, KeepsItsOwnSizeWhenTheSystemReportsNone) {
    const wxIcon icon = LoadProgramIcon(wxSize(-1, -1));
    ASSERT_TRUE(icon.IsOk());
    EXPECT_EQ(icon.GetWidth(), 128);
}
}  // namespace
