// End codes to statuses, and the pure arithmetic of the question dialogs.
#include "frame/Status.h"
#include "messages/PromptLayout.h"
#include "classlayer/Wnd.h"
#include <gtest/gtest.h>

namespace {

TEST(StatusRow, MapsKnownCodesAndTheRest)
{
    const StatusRow passing = {{{1, DLG_OK}, {2, DLG_CANCEL}, {1001, DLG_BACK}}, kPassEndCode};
    const StatusRow failing = {{{6, DLG_YES}, {7, DLG_NO}}, DLG_FAILED};
    const struct {
        const StatusRow* row;
        int end;
        int status;
    } cases[] = {
        {&passing, 1, DLG_OK},      {&passing, 2, DLG_CANCEL}, {&passing, 1001, DLG_BACK},
        {&passing, -1, -1},         {&passing, 4, 4},          {&failing, 6, DLG_YES},
        {&failing, 7, DLG_NO},      {&failing, 2, DLG_FAILED}, {&failing, -1, DLG_FAILED},
    };
    for (const auto& c : cases) EXPECT_EQ(StatusFor(*c.row, c.end), c.status) << "end code " << c.end;
}

TEST(PromptLayout, ConfirmationHeight)
{
    const struct {
        int textWidth, lineHeight, controlWidth, lineFeeds, needed;
    } cases[] = {
        {100, 13, 200, 0, 0},   // one line narrower than the control: nothing needed beyond it
        {500, 13, 200, 0, 26},  // 2.5 widths: two lines' height
        {600, 13, 200, 0, 39},
        {150, 13, 200, 3, 39},  // three line feeds, no wrapping
        {450, 13, 200, 1, 39},
        {0, 0, 200, 0, 0},      // empty prompt
        {500, 13, 0, 2, 0},     // a control without width: keep the template's size
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConfirmationPromptHeight(c.textWidth, c.lineHeight, c.controlWidth, c.lineFeeds), c.needed)
            << c.textWidth << "/" << c.controlWidth << " lf " << c.lineFeeds;
}

TEST(PromptLayout, YesNoShiftIgnoresLineFeeds)
{
    EXPECT_EQ(YesNoButtonShift(150, 13, 200), 0);
    EXPECT_EQ(YesNoButtonShift(500, 13, 200), 26);
    EXPECT_EQ(YesNoButtonShift(500, 13, 0), 0);
}

TEST(CenterWindow, CentresAndStaysInsideTheWorkArea)
{
    const RECT work = {0, 0, 1000, 800};
    const struct {
        RECT window, over;
        POINT origin;
    } cases[] = {
        {{0, 0, 200, 100}, {0, 0, 1000, 800}, {400, 350}},
        {{0, 0, 200, 100}, {100, 100, 300, 300}, {100, 150}},
        {{0, 0, 200, 100}, {900, 700, 1000, 800}, {800, 700}},  // pushed back inside
        {{0, 0, 200, 100}, {-300, -300, -100, -100}, {0, 0}},
    };
    for (const auto& c : cases) {
        const POINT origin = CenteredOrigin(c.window, c.over, work);
        EXPECT_EQ(origin.x, c.origin.x);
        EXPECT_EQ(origin.y, c.origin.y);
    }
}

} // namespace
