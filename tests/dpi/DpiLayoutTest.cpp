// The scale helper and the layouts that take a scale, as tables at 96, 144
// and 192 DPI; each 96-DPI row is a worked example the layouts gave before
// they took a scale.
#include "classlayer/Dpi.h"
#include "pictures/SmoothScale.h"
#include "custom/CustomLayout.h"
#include "custom/MultiTextLayout.h"
#include "messages/MessageLayout.h"
#include "qidlg.h"
#include "selection/SelectionLayout.h"
#include "support/ButtonRow.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>

namespace {

const DpiScale k96(96), k144(144), k192(192);

TEST(DpiScale, ScalesLengthsGivenFor96AndRounds)
{
    const struct {
        DpiScale scale;
        int in, out;
    } cases[] = {
        {k96, 75, 75},   {k96, 21, 21},   {k144, 75, 113}, {k144, 21, 32}, {k144, 7, 11},
        {k192, 75, 150}, {k192, 21, 42},  {k144, -10, -15}, {DpiScale(120), 75, 94}, {DpiScale(0), 75, 75},
    };
    for (const auto& c : cases) EXPECT_EQ(c.scale.Scale(c.in), c.out) << c.scale.Dpi() << " DPI, " << c.in;
    EXPECT_EQ(k144.Unscale(113), 75);
    const RECT r = k144.Scale(RECT{10, 20, 110, 41});
    EXPECT_EQ(r.left, 15);
    EXPECT_EQ(r.top, 30);
    EXPECT_EQ(r.right, 165);
    EXPECT_EQ(r.bottom, 62);
}

TEST(DpiScale, BringsSystemFontMeasuresToTheScaleWhetherOrNotTheSystemScaledTheFont)
{
    const struct {
        DpiScale scale;
        int measured, fontHeight, out;
    } cases[] = {
        {k96, 87, 16, 87},    // today's layout
        {k96, 87, 24, 87},    // at 96 DPI nothing changes, whatever the font
        {k144, 87, 16, 131},  // a system that keeps the 96-DPI system font
        {k144, 131, 24, 131}, // one that scales it: measured once
        {k192, 87, 16, 174},
        {k144, 87, 0, 87},    // no font height known: taken as it is
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.scale.FromSystemFont(c.measured, c.fontHeight), c.out)
            << c.scale.Dpi() << " DPI, " << c.measured << " in a font " << c.fontHeight << " high";
}

TEST(CustomLayoutAtScale, ButtonRow)
{
    const struct {
        DpiScale scale;
        int width, height;
        custom::ButtonRow expected;
    } cases[] = {
        // Empty page, OK and Cancel, as at 96 DPI: 2 x 96 + 21 wide, 73 high.
        {k96, 0, 0, {2, 213, 73, 10, -1, -1, 21, 117, 75, 21}},
        {k144, 0, 0, {2, 320, 110, 15, -1, -1, 32, 176, 113, 32}},
        {k192, 0, 0, {2, 426, 146, 20, -1, -1, 42, 234, 150, 42}},
        // Controls reaching 500 x 300 pixels of the page's scale.
        {k96, 500, 300, {2, 542, 373, 310, -1, -1, 542 - 192, 542 - 96, 75, 21}},
        {k144, 750, 450, {2, 814, 560, 465, -1, -1, 814 - 288, 814 - 144, 113, 32}},
    };
    for (const auto& c : cases) {
        const custom::ButtonRow row = custom::LayButtonRow(c.width, c.height, false, false, false, c.scale);
        SCOPED_TRACE(::testing::Message() << c.scale.Dpi() << " DPI, " << c.width << "x" << c.height);
        EXPECT_TRUE(testkit::SameRow(row, c.expected));
    }
}

TEST(CustomLayoutAtScale, RecordPlacesLabelsBrowseButtonsAndFonts)
{
    const struct {
        DpiScale scale;
        int origin;           // LeftOrigin(100)
        RECT described;       // DescribedRect(10, 20, 200, 21, origin)
        int browseLeft;       // BrowseRect of it
        int radioWidth;       // LabelledButtonWidth(75, radio)
        int fontHeight;       // size index 1
    } cases[] = {
        {k96, 121, {131, 20, 331, 41}, 341, 92, 8},
        {k144, 132, {147, 30, 447, 62}, 462, 101, 12},
        {k192, 142, {162, 40, 562, 82}, 582, 109, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.scale.Dpi() << " DPI");
        const int origin = custom::LeftOrigin(100, c.scale);
        EXPECT_EQ(origin, c.origin);
        const RECT r = custom::DescribedRect(10, 20, 200, 21, origin, c.scale);
        EXPECT_EQ(r.left, c.described.left);
        EXPECT_EQ(r.top, c.described.top);
        EXPECT_EQ(r.right, c.described.right);
        EXPECT_EQ(r.bottom, c.described.bottom);
        const SIZE bitmap = c.scale.Scale(SIZE{26, 22});
        const RECT browse = custom::BrowseRect(r, bitmap, c.scale);
        EXPECT_EQ(browse.left, c.browseLeft);
        EXPECT_EQ(browse.right - browse.left, bitmap.cx);
        EXPECT_EQ(custom::LabelledButtonWidth(75, CU_RADIOBUTTON, c.scale), c.radioWidth);
        EXPECT_EQ(custom::FontHeight(1, c.scale), c.fontHeight);
        EXPECT_EQ(custom::FontHeight(6, c.scale), 0);
    }
}

// A labelled button keeps the 96-DPI formula at 96, whatever its font
// draws; at any other scale it is no narrower than the label as its font
// draws it plus the box and gap.
TEST(CustomLayoutAtDpi, LabelledButtonsGetWhatTheirFontDrawsAwayFrom96)
{
    const struct {
        DpiScale scale;
        int text, kind, drawn, textLeft;
        int width;
    } cases[] = {
        {DpiScale(96), 40, CU_CHECKBOX, 60, 17, 50},      // the formula, as given
        {DpiScale(96), 40, CU_RADIOBUTTON, 60, 17, 57},
        {DpiScale(144), 56, CU_RADIOBUTTON, 52, 27, 82},  // the formula is wider
        {DpiScale(144), 56, CU_CHECKBOX, 52, 27, 79},     // the font draws wider: 52 + 27
        {DpiScale(120), 30, CU_CHECKBOX, 40, 22, 62},
        {DpiScale(192), 80, CU_CHECKBOX, 94, 35, 129},
        {DpiScale(144), 56, CU_CHECKBOX, 0, 27, 71},      // nothing drawn: the formula
    };
    for (const auto& c : cases)
        EXPECT_EQ(custom::LabelledButtonWidth(c.text, c.kind, c.scale, c.drawn, c.textLeft), c.width)
            << c.scale.Dpi() << " DPI, text " << c.text << ", drawn " << c.drawn;
}

// The multi-field page with every measure taken at `scale`, as a display at
// that DPI measures it: even 96-DPI measures, so that 144 DPI scales them
// without rounding and only the page's own constants round.
multitext::PageInput PageAt(DpiScale scale)
{
    multitext::PageInput in;
    in.scale = scale;
    in.picture = scale.Scale(100);
    in.lineHeight = scale.Scale(12);
    in.rowHeight = multitext::FontRowHeight(-scale.Scale(12));
    in.charHeight = scale.Scale(16);
    in.promptWidth = scale.Scale(450);
    in.promptLineFeeds = 1;
    in.minWidth = scale.Scale(400);
    in.showBack = true;
    in.browseBitmap = scale.Scale(SIZE{26, 22});
    in.fields.resize(3);
    in.fields[0].hasLabel = true;
    in.fields[0].label = scale.Scale(SIZE{200, 14});
    in.fields[1].dropDown = true;
    in.fields[2].browse = true;
    in.fields[2].description = scale.Scale(SIZE{730, 14});
    return in;
}

void ExpectScaled(const RECT& at, const RECT& base, DpiScale scale, const char* what)
{
    // Each edge is the 96-DPI edge scaled, give or take the rounding of the
    // lengths it is the sum of.
    const RECT want = scale.Scale(base);
    const int slack = scale.IsBase() ? 0 : 3;
    EXPECT_LE(std::abs(at.left - want.left), slack) << what << " left";
    EXPECT_LE(std::abs(at.top - want.top), slack) << what << " top";
    EXPECT_LE(std::abs(at.right - want.right), slack) << what << " right";
    EXPECT_LE(std::abs(at.bottom - want.bottom), slack) << what << " bottom";
}

TEST(MultiTextLayoutAtScale, EveryPlaceIsThe96DpiPlaceScaled)
{
    const multitext::PageLayout base = multitext::LayOutPage(PageAt(k96));
    // The 96-DPI row as the multi-field tests work it out.
    EXPECT_EQ(base.prompt.left, 115);
    EXPECT_EQ(base.prompt.right, 370);
    EXPECT_EQ(base.fields[1].field.left, 200);
    EXPECT_EQ(base.fields[1].field.right, 340);
    EXPECT_EQ(base.fields[2].browse.left, 350);
    EXPECT_EQ(base.ok.right - base.ok.left, 75);
    EXPECT_EQ(base.ok.bottom - base.ok.top, 21);
    for (DpiScale scale : {k96, k144, k192}) {
        SCOPED_TRACE(::testing::Message() << scale.Dpi() << " DPI");
        const multitext::PageLayout page = multitext::LayOutPage(PageAt(scale));
        ExpectScaled(page.prompt, base.prompt, scale, "prompt");
        for (size_t i = 0; i < base.fields.size(); ++i) {
            ExpectScaled(page.fields[i].field, base.fields[i].field, scale, "field");
            ExpectScaled(page.fields[i].label, base.fields[i].label, scale, "label");
            ExpectScaled(page.fields[i].browse, base.fields[i].browse, scale, "browse button");
        }
        ExpectScaled(page.description, base.description, scale, "description");
        ExpectScaled(page.back, base.back, scale, "Back");
        ExpectScaled(page.ok, base.ok, scale, "OK");
        ExpectScaled(page.cancel, base.cancel, scale, "Cancel");
        EXPECT_LE(std::abs(page.height - scale.Scale(base.height)), 3);
        EXPECT_EQ(page.ok.bottom - page.ok.top, scale.Scale(21));
    }
}

TEST(MessageEstimatesAtScale, CountTheSameLinesAsAt96OrMore)
{
    // A message of 300 characters in a control of 280 x 26 pixels at 96
    // DPI, 13-pixel lines; the character estimates grow with the scale, so
    // a text the estimate cuts at 96 DPI is cut no worse at another.
    const CString message(std::string(300, 'x').c_str());
    const int at96 = InformationGrowth(message, 280, 26, -13, k96);
    EXPECT_EQ(at96, (1 + 300 / 40 + 1) * 13 - 26);
    for (DpiScale scale : {k144, k192}) {
        const int grown = InformationGrowth(message, scale.Scale(280), scale.Scale(26), -scale.Scale(13), scale);
        EXPECT_GE(grown, scale.Scale(at96)) << scale.Dpi() << " DPI";
    }
    const RECT prompt96 = {0, 0, 200, 26};
    const int multiple96 = MultiplePromptGrowth(prompt96, message.c_str(), 300, 13, k96);
    EXPECT_EQ(multiple96, (1 + 300 / 40 + 1) * 13 - 26);
    for (DpiScale scale : {k144, k192})
        EXPECT_GE(MultiplePromptGrowth(scale.Scale(prompt96), message.c_str(), 300, scale.Scale(13), scale),
                  scale.Scale(multiple96))
            << scale.Dpi() << " DPI";
}

} // namespace

namespace {

TEST(SmoothScale, KeepsFlatColoursBlendsEdgesAndCopiesAtOneToOne)
{
    const DWORD flat[4] = {0x00336699, 0x00336699, 0x00336699, 0x00336699};
    DWORD big[9];
    SmoothScalePixels(flat, 2, 2, big, 3, 3);
    for (DWORD pixel : big) EXPECT_EQ(pixel, 0x00336699u);

    const DWORD edge[2] = {0x00000000, 0x00ffffff};  // black, white
    DWORD wide[4];
    SmoothScalePixels(edge, 2, 1, wide, 4, 1);
    EXPECT_EQ(wide[0], 0x00000000u) << "the outer pixels keep their colour";
    EXPECT_EQ(wide[3], 0x00ffffffu);
    EXPECT_GT(wide[1] & 0xff, 0u) << "the inner ones blend";
    EXPECT_LT(wide[1] & 0xff, wide[2] & 0xff);
    EXPECT_LT(wide[2] & 0xff, 0xffu);

    const DWORD picture[6] = {1, 2, 3, 4, 5, 6};
    DWORD same[6];
    SmoothScalePixels(picture, 3, 2, same, 3, 2);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(same[i], picture[i]);
}

} // namespace
