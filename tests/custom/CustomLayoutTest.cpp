// The custom page's pixel arithmetic, without windows.
#include "custom/CustomLayout.h"
#include "qidlg.h"
#include "support/ButtonRow.h"
#include <gtest/gtest.h>

namespace {

TEST(ButtonRow, WidthsAndLeftEdges)
{
    const struct {
        int width, height;
        bool hideCancel, showBack, help;
        custom::ButtonRow expected;
    } cases[] = {
        // Empty page, OK and Cancel: 2 x 96 + 21 wide, 73 high.
        {0, 0, false, false, false, {2, 213, 73, 10, -1, -1, 21, 117}},
        // All four buttons: Back, OK, Cancel from the right, Help alone at 21.
        {0, 0, false, true, true, {4, 405, 73, 10, 21, 405 - 288, 405 - 192, 405 - 96}},
        // No Cancel, with Back: Back and OK take Cancel's and OK's slots.
        {0, 0, true, true, false, {2, 213, 73, 10, -1, 213 - 192, 213 - 96, -1}},
        // Only OK.
        {0, 0, true, false, false, {1, 117, 73, 10, -1, -1, 21, -1}},
        // A control reaching x = 500 makes the page 542 wide.
        {500, 300, false, false, false, {2, 542, 373, 310, -1, -1, 542 - 192, 542 - 96}},
        // Wide enough already, with Help and Back.
        {380, 40, false, true, true, {4, 422, 113, 50, 21, 422 - 288, 422 - 192, 422 - 96}},
    };
    for (const auto& c : cases) {
        const custom::ButtonRow row = custom::LayButtonRow(c.width, c.height, c.hideCancel, c.showBack, c.help);
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " hideCancel " << c.hideCancel
                                          << " back " << c.showBack << " help " << c.help);
        EXPECT_TRUE(testkit::SameRow(row, c.expected));
    }
}

TEST(ControlPlaces, FromTheLeftOriginAndTheFieldsRightEdge)
{
    EXPECT_EQ(custom::LeftOrigin(0), 21);
    EXPECT_EQ(custom::LeftOrigin(100), 121);
    const RECT r = custom::DescribedRect(10, 20, 200, 21, 121);
    EXPECT_EQ(r.left, 131);
    EXPECT_EQ(r.top, 20);
    EXPECT_EQ(r.right, 331);
    EXPECT_EQ(r.bottom, 41);

    const RECT browse = custom::BrowseRect(r, SIZE{26, 22});
    EXPECT_EQ(browse.left, 341);
    EXPECT_EQ(browse.top, 20);
    EXPECT_EQ(browse.right, 367);
    EXPECT_EQ(browse.bottom, 42);

    int width = 0, height = 0;
    custom::Enclose(width, height, r);
    custom::Enclose(width, height, RECT{0, 0, 100, 300});
    EXPECT_EQ(width, 331);
    EXPECT_EQ(height, 300);
}

TEST(ControlPlaces, LabelsAndComboHeights)
{
    // A radio button with the same label is 7 pixels wider than a check box.
    EXPECT_EQ(custom::LabelledButtonWidth(50, CU_CHECKBOX), 60);
    EXPECT_EQ(custom::LabelledButtonWidth(50, CU_RADIOBUTTON), 67);
    EXPECT_EQ(custom::LabelledButtonWidth(0, CU_CHECKBOX), 10);
    EXPECT_EQ(custom::ComboBottom(40, 16), 136);
}

TEST(ControlPlaces, FontHeightsByIndex)
{
    const int expected[] = {6, 8, 12, 16, 24, 36};
    for (unsigned i = 0; i < 6; ++i) EXPECT_EQ(custom::FontHeight(i), expected[i]);
    EXPECT_EQ(custom::FontHeight(6), 0);
    EXPECT_EQ(custom::FontHeight(0xFFFF), 0);
}

} // namespace
