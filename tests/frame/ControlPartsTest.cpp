// The shared control steps and the button rules of the dialogs' control
// tables on a hidden window of three buttons: where each one moves, what it
// hides and shows, and that a step which changes nothing sends the control
// nothing (under Wine every move is a server round trip).
#include "frame/ControlParts.h"
#include "frame/ControlTable.h"
#include "support/Rects.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <vector>

using testkit::SameRect;

namespace {

// In the parent's client coordinates, each 80 x 30 with a gap of 10. Index i belongs to the button
// with identifier i + 1.
const RECT kPlaces[] = {{10, 10, 90, 40}, {100, 10, 180, 40}, {190, 10, 270, 40}};
// An identifier that no button has, for the steps that must cope with an absent control.
const int kMissing = 99;

int g_positionChanges = 0;
// One variable serves all three buttons, since they share a window class and so the same former
// procedure.
WNDPROC g_buttonProc = nullptr;

// SetWindowPos sends WM_WINDOWPOSCHANGING before it moves, sizes, shows or hides a window, so
// counting that message catches each such request. The message still goes on to the button's own
// procedure, so the change takes effect.
LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_WINDOWPOSCHANGING) ++g_positionChanges;
    return CallWindowProcA(g_buttonProc, window, message, wParam, lParam);
}

// A hidden pop-up with buttons 1, 2 and 3 at kPlaces, each counting the
// moves and shows it is sent.
class ControlParts : public testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { DestroyWindow(m_window); }

    // Destroys the window and makes it anew, every button in its place.
    void Reset()
    {
        // Null on the first call, from SetUp. Destroying the parent takes its child buttons with
        // it.
        if (m_window) DestroyWindow(m_window);
        m_window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_window, nullptr);
        for (int i = 0; i < 3; ++i) {
            const RECT& r = kPlaces[i];
            HWND button = CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE, r.left, r.top, r.right - r.left,
                                          r.bottom - r.top, m_window, reinterpret_cast<HMENU>(INT_PTR(i + 1)),
                                          nullptr, nullptr);
            ASSERT_NE(button, nullptr);
            g_buttonProc = reinterpret_cast<WNDPROC>(
                SetWindowLongPtrA(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountingProc)));
        }
        m_dialog = CWnd(m_window);
        // Cleared last, so that nothing sent while the buttons were set up is counted.
        g_positionChanges = 0;
    }

    RECT Place(int id) const { return m_dialog.ChildRect(m_dialog.GetDlgItem(id)); }
    // Reads the button's own style: the parent is never shown, so IsWindowVisible would be false
    // for every button.
    bool Visible(int id) const { return HasVisibleStyle(m_dialog.GetDlgItem(id)); }
    RECT WindowRect() const { return m_dialog.GetWindowRect(); }

    HWND m_window = nullptr;
    CWnd m_dialog{nullptr};
};

TEST_F(ControlParts, CloseUpOverMovesEachToTheNextAndHidesTheLast)
{
    const struct {
        const char* what;
        std::vector<int> ids;
        // For {1, 2, 3} the places are {1, 2, 2}: button 1 takes the second place, button 2 the
        // third, and button 3 stays there but is hidden. With 99 in the middle, button 1 has no
        // place to move to and nothing moves into button 3's, yet button 3 is still hidden as the
        // last.
        int placeOf[3];  // where buttons 1, 2, 3 end: the index of their place
        bool visible[3];
    } cases[] = {
        {"three close up over the last", {1, 2, 3}, {1, 2, 2}, {true, true, false}},
        {"two close up over the second", {1, 2}, {1, 1, 2}, {true, false, true}},
        {"a missing one moves nothing on either side", {1, kMissing, 3}, {0, 1, 2}, {true, true, false}},
        {"one alone is hidden", {3}, {0, 1, 2}, {true, true, false}},
        {"none changes nothing", {}, {0, 1, 2}, {true, true, true}},
    };
    for (const auto& c : cases) {
        // The case before has moved and hidden buttons, so each one starts from a new window.
        Reset();
        // A braced list has its length fixed in the source, so each number of identifiers needs a
        // call of its own.
        switch (c.ids.size()) {
        case 0: CloseUpOver(m_dialog, {}); break;
        case 1: CloseUpOver(m_dialog, {c.ids[0]}); break;
        case 2: CloseUpOver(m_dialog, {c.ids[0], c.ids[1]}); break;
        default: CloseUpOver(m_dialog, {c.ids[0], c.ids[1], c.ids[2]}); break;
        }
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(SameRect(Place(i + 1), kPlaces[c.placeOf[i]])) << c.what << ": button " << i + 1;
            EXPECT_EQ(Visible(i + 1), c.visible[i]) << c.what << ": button " << i + 1;
        }
    }
}

TEST_F(ControlParts, GrowDownwardsMovesTheNamedControlsWithTheBottomEdge)
{
    const RECT before = WindowRect();
    // Button 2 is not named and must stay put; the missing identifier must not disturb the two
    // that are.
    GrowDownwards(m_dialog, 25, {1, 3, kMissing});
    const RECT after = WindowRect();
    EXPECT_TRUE(SameRect(after, {before.left, before.top, before.right, before.bottom + 25}));
    EXPECT_TRUE(SameRect(Place(1), testkit::Offset(kPlaces[0], 0, 25)));
    EXPECT_TRUE(SameRect(Place(2), kPlaces[1]));
    EXPECT_TRUE(SameRect(Place(3), testkit::Offset(kPlaces[2], 0, 25)));
}

TEST_F(ControlParts, FitControlHeightKeepsTheTopAndShowsTheControl)
{
    // Hidden first, so that its being visible afterwards is the work of FitControlHeight.
    HideControl(m_dialog, 2);
    ASSERT_FALSE(Visible(2));
    FitControlHeight(m_dialog, m_dialog.GetDlgItem(2), 55);
    // The new bottom is the top plus the height, 10 + 55 = 65.
    EXPECT_TRUE(SameRect(Place(2), {100, 10, 180, 65}));
    EXPECT_TRUE(Visible(2));
    // Just the right and bottom edges move: 180 + 7 = 187 and 65 - 5 = 60.
    InflateControl(m_dialog, m_dialog.GetDlgItem(2), 7, -5);
    EXPECT_TRUE(SameRect(Place(2), {100, 10, 187, 60}));
    // Here all four edges move together, so the size stays 87 x 50.
    ShiftControl(m_dialog, m_dialog.GetDlgItem(2), -3, 4);
    EXPECT_TRUE(SameRect(Place(2), {97, 14, 184, 64}));
}

TEST_F(ControlParts, AStepThatChangesNothingSendsNothing)
{
    const CWnd button = m_dialog.GetDlgItem(1);
    // Hidden before the counter is cleared, so that the second HideControl below meets a button
    // that is already hidden.
    HideControl(m_dialog, 3);
    g_positionChanges = 0;

    PlaceControl(m_dialog, button, kPlaces[0]);
    ShiftControl(m_dialog, button, 0, 0);
    OffsetControl(m_dialog, 1, 0, 0);
    InflateControl(m_dialog, button, 0, 0);
    FitControlHeight(m_dialog, button, kPlaces[0].bottom - kPlaces[0].top);
    ShowControl(button, true);
    HideControl(m_dialog, 3);
    HideControl(m_dialog, kMissing);
    // A control sent to its own place is already there.
    MoveToPlaceOf(m_dialog, 1, 1);
    GrowDownwards(m_dialog, 0, {1, 2, 3});
    EXPECT_EQ(g_positionChanges, 0);

    // The counter must still react to a one-pixel move; otherwise the zero above could come from a
    // counter that never sees a message.
    ShiftControl(m_dialog, button, 0, 1);
    EXPECT_EQ(g_positionChanges, 1) << "a real move is sent";
}

// A row as a dialog declares it: Back (1) and OK (2) close up over Cancel
// (3); its Help is missing from the window.
const ControlDeclaration kRow[] = {
    Push(kMissing).As(ControlRole::Help),
    Push(1).As(ControlRole::Back).InRow(1),
    Push(2).InRow(2),
    Push(3).As(ControlRole::Cancel),
};

TEST_F(ControlParts, ButtonRulesHideBackAndCloseTheRowUpOverCancel)
{
    const struct {
        const char* what;
        ButtonRules rules;
        int placeOf[3];
        bool visible[3];
    } cases[] = {
        {"everything asked for", {false, true, false}, {0, 1, 2}, {true, true, true}},
        {"no help: a missing Help is skipped", {true, true, false}, {0, 1, 2}, {true, true, true}},
        {"no Back", {false, false, false}, {0, 1, 2}, {false, true, true}},
        {"no Cancel: Back and OK take the places to their right", {false, true, true}, {1, 2, 2}, {true, true, false}},
        {"neither Back nor Cancel", {true, false, true}, {1, 2, 2}, {false, true, false}},
    };
    for (const auto& c : cases) {
        Reset();
        ApplyButtonRules(m_dialog, kRow, c.rules);
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(SameRect(Place(i + 1), kPlaces[c.placeOf[i]])) << c.what << ", button " << i + 1;
            EXPECT_EQ(Visible(i + 1), c.visible[i]) << c.what << ", button " << i + 1;
        }
        if (c.rules.showBack && !c.rules.hideCancel) {
            EXPECT_EQ(g_positionChanges, 0) << c.what << ": nothing to change sends nothing";
        }
    }
}

TEST_F(ControlParts, ButtonRulesShowABackThatTheTemplateHides)
{
    ShowControl(m_dialog.GetDlgItem(1), false);
    ApplyButtonRules(m_dialog, kRow, {false, true, false});
    EXPECT_TRUE(Visible(1));
}

} // namespace
