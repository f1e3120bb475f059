// The multi-field page's pixel arithmetic: the prompt's height rule, rows,
// labels, the description line and the button slots, with no window.
#include "custom/MultiTextLayout.h"
#include "support/Rects.h"
#include <gtest/gtest.h>
#include <string>

using namespace multitext;

namespace {

using testkit::Describe;

// A mismatch is reported through EXPECT, so the test goes on to its next rectangle, and the
// message shows both rectangles in full because a bare EqualRect failure would give no numbers.
void ExpectRect(const RECT& actual, int left, int top, int right, int bottom, const std::string& what)
{
    const RECT expected = {left, top, right, bottom};
    EXPECT_TRUE(EqualRect(&actual, &expected)) << what << ": " << Describe(actual) << " instead of "
                                                << Describe(expected);
}

// Stricter than IsRectEmpty, which also accepts a placed rectangle without width or height: all
// four edges must be 0, so a control that was given a position but no size does not pass for one
// that was left out.
bool IsEmpty(const RECT& r) { return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0; }

TEST(MultiTextLayout, PromptHeight)
{
    // The heights fit (3 + widths - line feeds) lines once the text fills a width of 2C - P = 300:
    // 900 / 300 = 3 widths less one line feed make 5 lines of 11, or 55. Narrower text keeps three
    // lines whatever its line feeds, as the case with two of them shows. With the picture at 400
    // or more no width is left to divide by.
    const struct {
        const char* what;
        int lineHeight, lineFeeds, textWidth, picture;
        int height;
    } cases[] = {
        {"one line feed, 450 wide, P = 100", -11, 1, 450, 100, 33},
        {"no line feed, 250 wide, P = 100", -11, 0, 250, 100, 33},
        {"a positive font height counts the same", 11, 1, 450, 100, 33},
        {"two line feeds", -11, 2, 100, 100, 33},
        {"three widths and one line feed", -11, 1, 900, 100, 55},
        {"just under one width", -11, 0, 299, 100, 33},
        {"exactly one width", -11, 0, 300, 100, 44},
        {"empty prompt", -13, 0, 0, 100, 39},
        {"picture as wide as the columns", -11, 0, 5000, 400, 33},
        {"picture wider than the columns", -11, 1, 5000, 520, 22},
        {"no picture", -11, 0, 800, 0, 55},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PromptHeight(c.lineHeight, c.lineFeeds, c.textWidth, kColumn, c.picture), c.height) << c.what;
}

TEST(MultiTextLayout, PromptStartsTheRows)
{
    PageInput in;
    in.picture = 100;
    in.lineHeight = 11;
    in.rowHeight = 22;
    in.promptWidth = 450;
    in.promptLineFeeds = 1;
    in.fields.resize(1);
    const PageLayout page = LayOutPage(in);
    // The top margin of 15 plus the 33 that PromptHeight gives for the same numbers makes 48; the
    // left edge is the picture's 100 plus 15.
    ExpectRect(page.prompt, 115, 15, 370, 48, "prompt");
    EXPECT_EQ(page.fields[0].field.top, 48 + 22) << "first row one row height below the prompt";
}

// The sign of a font height does not matter, and the row is twice its size. The base unit rule
// multiplies by 12.5 and drops the fraction: 13 gives 162.5, hence 162.
TEST(MultiTextLayout, RowHeight)
{
    EXPECT_EQ(FontRowHeight(-11), 22);
    EXPECT_EQ(FontRowHeight(11), 22);
    EXPECT_EQ(FontRowHeight(-13), 26);
    EXPECT_EQ(BaseUnitRowHeight(16), 200);
    EXPECT_EQ(BaseUnitRowHeight(13), 162);
}

TEST(MultiTextLayout, EditAndDropDownRows)
{
    PageInput in;
    in.picture = 100;
    in.lineHeight = 11;
    in.rowHeight = FontRowHeight(-11);
    // Differs from the row height of 22, so that an edge computed from the wrong one of the two
    // shows up.
    in.charHeight = 16;
    in.fields.resize(4);
    in.fields[1].dropDown = true;
    in.fields[2].browse = true;
    in.browseBitmap = {26, 22};
    const PageLayout page = LayOutPage(in);
    // Rows are counted from the prompt's bottom, which keeps this test independent of the prompt's
    // height rule.
    const int y = page.prompt.bottom;

    const RECT& edit = page.fields[0].field;
    ExpectRect(edit, 200, y + 22, 340, y + 44, "edit row: one row height below, one row height tall");

    const RECT& drop = page.fields[1].field;
    EXPECT_EQ(drop.top, edit.bottom + 22) << "next row one row height below the edit";
    // The window height of a drop-down includes its opened list, so it says nothing about where
    // the next row goes. With a prompt ending at 48 the edit takes 70 to 92, the drop-down starts
    // at 114 and its window reaches 194, yet the next row starts at 114 + 16 + 22 = 152.
    ExpectRect(drop, 200, drop.top, 340, drop.top + 5 * 16, "drop-down window: five character heights");

    const RECT& after = page.fields[2].field;
    EXPECT_EQ(after.top, drop.top + 16 + 22) << "a drop-down row ends one character height below its top";
    ExpectRect(page.fields[2].browse, 350, after.top, 376, after.top + 22, "browse button right of the field");
    EXPECT_TRUE(IsEmpty(page.fields[0].browse));
    EXPECT_TRUE(IsEmpty(page.fields[0].label)) << "no label asked for";

    EXPECT_EQ(page.fields[3].field.top, after.bottom + 22);
}

TEST(MultiTextLayout, LabelBottom)
{
    // With P = 100 the label column runs from 115 to C = 200: 85 wide.
    const struct {
        // The text must be wider than the column before it adds anything: 85 / 85 is one width but
        // adds 0, while 86 adds one text height and 200 / 85 = 2 adds 26. A column of zero or
        // negative width leaves the bottom alone, which also avoids a division by zero.
        const char* what;
        int textWidth, textHeight, picture;
        int bottom;
    } cases[] = {
        {"narrower than the column", 60, 13, 100, 100},
        {"exactly the column", 85, 13, 100, 100},
        {"one pixel wider", 86, 13, 100, 113},
        {"two widths and more", 200, 13, 100, 126},
        {"column without width", 200, 13, 185, 100},
        {"picture past the column", 200, 13, 300, 100},
    };
    // The first argument, 100, is the bottom of the row, the least value the label can end at.
    for (const auto& c : cases)
        EXPECT_EQ(LabelBottom(100, c.textWidth, c.textHeight, kColumn, c.picture), c.bottom) << c.what;
}

TEST(MultiTextLayout, TallLabelKeepsTheRowsBelow)
{
    PageInput in;
    in.picture = 100;
    in.lineHeight = 11;
    in.rowHeight = 22;
    in.fields.resize(2);
    for (auto& field : in.fields) field.hasLabel = true;
    in.fields[0].label = {200, 13};
    in.fields[1].label = {40, 13};
    const PageLayout page = LayOutPage(in);
    const RECT& first = page.fields[0].label;
    // 200 / 85 gives two more text heights, so the label ends 26 below its field. The next row is
    // still placed from the field's bottom and not from the label's.
    ExpectRect(first, 115, page.fields[0].field.top, 200, page.fields[0].field.bottom + 26, "taller label");
    EXPECT_EQ(page.fields[1].field.top, page.fields[0].field.bottom + 22) << "the row below keeps its place";
    ExpectRect(page.fields[1].label, 115, page.fields[1].field.top, 200, page.fields[1].field.bottom,
               "narrow label ends with its row");
}

TEST(MultiTextLayout, DescriptionLine)
{
    // With P = 100 the description divides by 2C - 60 - P = 240.
    const struct {
        // Unlike a label, a description of exactly one width already counts: 240 / 240 adds 13,
        // and 500 / 240 = 2 adds 26. At P = 340 the divisor is 0 and at 400 it is -60; both add
        // nothing.
        const char* what;
        int textWidth, textHeight, picture;
        int extra;
    } cases[] = {
        {"narrower than the line", 239, 13, 100, 0},
        {"one width", 240, 13, 100, 13},
        {"two widths and more", 500, 13, 100, 26},
        {"no room left by the picture", 500, 13, 340, 0},
        {"picture wider than the columns", 500, 13, 400, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DescriptionExtra(c.textWidth, c.textHeight, kColumn, c.picture), c.extra) << c.what;

    PageInput in;
    in.picture = 100;
    in.lineHeight = 11;
    in.rowHeight = 22;
    in.fields.resize(3);
    in.fields[0].description = {250, 13};
    // Placed in the middle, so that neither taking the first field nor the last would give the
    // expected line. 730 / 240 = 3 widths add 39, against 13 and 0 for its neighbours.
    in.fields[1].description = {730, 13};  // the tallest: three widths
    in.fields[2].description = {100, 13};
    const PageLayout page = LayOutPage(in);
    const int y = page.fields[2].field.bottom;
    ExpectRect(page.description, 115, y + 15, 340, y + 15 + 39 + 15, "the tallest description sets the line");
}

TEST(MultiTextLayout, ButtonSlotsOnAPage400Wide)
{
    // A slot's left edge is width / 32 + slot * width / 4, here 12, 112, 212 and 312. OK moves to
    // slot 1 when both neighbours are absent and otherwise stays in slot 2.
    const struct {
        const char* what;
        bool showBack, hideCancel;
        int back, ok, cancel;
    } cases[] = {
        {"Cancel only", false, false, -1, 212, 312},
        {"neither Back nor Cancel", false, true, -1, 112, -1},
        {"Back only", true, true, 112, 212, -1},
        {"Back and Cancel", true, false, 112, 212, 312},
    };
    for (const auto& c : cases) {
        const ButtonSlots slots = SlotsFor(c.showBack, c.hideCancel);
        // A negative slot stands for an absent button and is kept as -1, so it cannot be mistaken
        // for a position.
        auto left = [](int slot) { return slot < 0 ? -1 : SlotLeft(400, slot); };
        EXPECT_EQ(left(slots.help), 12) << c.what;
        EXPECT_EQ(left(slots.back), c.back) << c.what;
        EXPECT_EQ(left(slots.ok), c.ok) << c.what;
        EXPECT_EQ(left(slots.cancel), c.cancel) << c.what;
    }
}

TEST(MultiTextLayout, ButtonRowAndPageSize)
{
    PageInput in;
    in.picture = 100;
    in.lineHeight = 11;
    in.rowHeight = 22;
    in.fields.resize(1);
    in.showBack = true;
    in.minWidth = 400;
    PageLayout page = LayOutPage(in);
    const int bottom = page.description.bottom;
    EXPECT_EQ(page.width, 400);
    ExpectRect(page.help, 12, bottom + 15, 87, bottom + 36, "Help");
    ExpectRect(page.back, 112, bottom + 15, 187, bottom + 36, "Back");
    ExpectRect(page.ok, 212, bottom + 15, 287, bottom + 36, "OK");
    ExpectRect(page.cancel, 312, bottom + 15, 387, bottom + 36, "Cancel");
    // The buttons are 21 high and end at bottom + 36; the page goes on to bottom + 75.
    EXPECT_EQ(page.height, bottom + 45 + 30);

    in.minWidth = 640;
    in.showBack = false;
    in.hideCancel = true;
    page = LayOutPage(in);
    EXPECT_EQ(page.width, 640) << "the minimum width widens the page";
    // Slot 1 on the wider page: 20 + 160 = 180.
    EXPECT_EQ(page.ok.left, 640 / 32 + 640 / 4);
    EXPECT_TRUE(IsEmpty(page.back));
    EXPECT_TRUE(IsEmpty(page.cancel));
}

TEST(MultiTextLayout, PageWithoutFields)
{
    PageInput in;
    in.picture = 100;
    in.lineHeight = 11;
    in.rowHeight = 22;
    const PageLayout page = LayOutPage(in);
    EXPECT_TRUE(page.fields.empty());
    // With no last row to follow, the line starts 15 below the prompt and keeps its basic height
    // of 15.
    ExpectRect(page.description, 115, page.prompt.bottom + 15, 340, page.prompt.bottom + 30,
               "the description line follows the prompt");
}

} // namespace
