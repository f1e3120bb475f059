// Placement, mode and bar arithmetic of the progress window, without windows.
#include "progress/ProgressLayout.h"
#include <gtest/gtest.h>
#include <climits>

namespace {

// RECT has no equality operator, so the four edges are compared one by one.
bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(ProgressPlacement, MovesDownOneHeightOrSitsOnTheMainWindowsBottom)
{
    struct Case {
        const char* what;
        RECT centred;
        RECT main;
        RECT placed;
    };
    // The window moves down by its own height if its bottom then stays within the main window's
    // height: 590 + 190 = 780 fits into 1000. Otherwise the bottoms meet: with a height of 300,
    // the top becomes 400 - 190 = 210. Equality still counts as room, as 150 + 50 = 200 shows.
    // Left and right never change.
    const Case cases[] = {
        {"room below", {500, 400, 700, 590}, {100, 0, 1100, 1000}, {500, 590, 700, 780}},
        {"no room below", {500, 400, 700, 590}, {100, 100, 1100, 400}, {500, 210, 700, 400}},
        // The test takes the main window's height, not its bottom edge: a
        // window lower on the screen goes to the bottom although it would fit.
        {"height, not bottom", {500, 555, 700, 745}, {100, 300, 1100, 1000}, {500, 810, 700, 1000}},
        {"exactly the height", {0, 100, 10, 150}, {0, 0, 10, 200}, {0, 150, 10, 200}},
        {"one pixel more", {0, 101, 10, 151}, {0, 0, 10, 200}, {0, 150, 10, 200}},
    };
    for (const Case& c : cases) {
        const RECT placed = ProgressPlacement(c.centred, c.main);
        EXPECT_TRUE(SameRect(placed, c.placed))
            << c.what << ": " << placed.left << "," << placed.top << "," << placed.right << "," << placed.bottom;
    }
}

TEST(ProgressMode, AdvanceGivesTheSingleBitOfModePlusThree)
{
    struct Case {
        int mode;
        int next;
    };
    // The shift count wraps at 32: 28 gives bit 31, which is INT_MIN, 29 wraps to bit 0, and -4
    // becomes count -1, which again means bit 31.
    const Case cases[] = {{0, 8}, {1, 16}, {8, 2048}, {28, INT_MIN}, {29, 1}, {-3, 1}, {-4, INT_MIN}, {32, 8}};
    for (const Case& c : cases) EXPECT_EQ(NextProgressMode(c.mode), c.next) << c.mode;
}

TEST(ProgressBar, FillEdgeFollowsThePositionInTheRange)
{
    struct Case {
        int position;
        int maximum;
        int width;
        int edge;
    };
    // The edge is position times width over maximum: 40000 * 300 / 65535 is about 183.1 and gives
    // 183. A maximum of 0 must give 0 instead of a division by zero.
    const Case cases[] = {{0, 100, 200, 0},     {50, 100, 200, 100},      {100, 100, 200, 200},
                          {1, 65535, 300, 0},   {65535, 65535, 300, 300}, {40000, 65535, 300, 183},
                          {7, 0, 200, 0}};
    for (const Case& c : cases) EXPECT_EQ(BarFillEdge(c.position, c.maximum, c.width), c.edge) << c.position;
    EXPECT_EQ(ClampToBar(-5, 100), 0);
    EXPECT_EQ(ClampToBar(500, 100), 100);
    EXPECT_EQ(ClampToBar(42, 100), 42);
}

} // namespace
