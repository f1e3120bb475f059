// End codes to statuses, and where a window is centred.
#include "frame/Status.h"
#include "classlayer/Wnd.h"
#include <gtest/gtest.h>

namespace {

TEST(StatusRow, MapsKnownCodesAndTheRest)
{
    // Codes outside the table come back unchanged in this row (4 stays 4, -1 stays -1); in the
    // next row they all become DLG_FAILED.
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

TEST(CenterWindow, CentresAndStaysInsideTheWorkArea)
{
    const RECT work = {0, 0, 1000, 800};
    // Centre of the covered rectangle less half the window, then held inside the work area. Second
    // case: centre 200,200 less 100,50 gives 100,150. Third: 950,750 gives 850,700, and x is cut
    // to 1000 - 200 = 800. Fourth: -300,-250 is raised to 0,0.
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
