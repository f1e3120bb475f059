// The ink rule: the contrast arithmetic as a table, and a window whose
// colour answer leaves the text on a ground too close to it.
#include "checker/LiveAudit.h"
#include "checker/LiveInk.h"
#include "classlayer/Gdi.h"
#include <gtest/gtest.h>
#include <windows.h>

namespace {

// These tests check the contrast arithmetic by itself and then the whole path from a window's
// colour answer to an audit finding. For the second part a hidden dialog window is subclassed so
// that its edit control gets the colours of the current table row. The row and its brush reach the
// window procedure through globals, which must be set before the audit runs. The audit's findings
// are then filtered to the ink rule.
TEST(LiveInk, ContrastRatiosAreThoseOfTheGuidelines)
{
    // The ratio is (lighter + 0.05) / (darker + 0.05) on relative luminance, so black on white
    // gives 1.05 / 0.05 = 21 in either order. Greys 0x76 and 0x77 lie on the two sides of the 4.5
    // limit.
    const struct {
        COLORREF a, b;
        double ratio;
    } cases[] = {
        {RGB(0, 0, 0), RGB(255, 255, 255), 21.0},
        {RGB(255, 255, 255), RGB(0, 0, 0), 21.0},
        {RGB(255, 255, 255), RGB(255, 255, 255), 1.0},
        {RGB(0, 0, 0), RGB(0, 0, 0), 1.0},
        {RGB(0x76, 0x76, 0x76), RGB(255, 255, 255), 4.54},  // the lightest grey that passes on white
        {RGB(0x77, 0x77, 0x77), RGB(255, 255, 255), 4.48},
        {RGB(0, 0, 0), RGB(240, 240, 240), 18.43},         // the default face colour
        {RGB(255, 0, 0), RGB(255, 255, 255), 4.0},
    };
    for (const auto& c : cases) EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << std::hex << c.a << " " << c.b;
    EXPECT_NEAR(RelativeLuminance(RGB(128, 128, 128)), 0.2159, 0.0001);
}

// A dialog-class window with one edit and one label, answering their colour
// requests with `ground` and, when `setsText`, the text colour `text`.
struct InkCase {
    const char* what;
    COLORREF ground;
    bool setsText;
    COLORREF text;
    // Whether the audit must report the edit, exactly once.
    bool found;
};
// The row being tested; while null, colour requests take the normal path.
const InkCase* g_case = nullptr;
Brush* g_brush = nullptr;
// The dialog class's own procedure, which receives every message not answered here.
WNDPROC g_dialogProc = nullptr;

LRESULT CALLBACK AnswerColours(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only the edit's request is answered. The label sends WM_CTLCOLORSTATIC, which passes
    // through, so no row affects it.
    if (message == WM_CTLCOLOREDIT && g_case) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        if (g_case->setsText) SetTextColor(dc, g_case->text);
        SetBkColor(dc, g_case->ground);
        // The brush stays the property of the test; the system does not delete a brush returned
        // here.
        return reinterpret_cast<LRESULT>(g_brush->Get());
    }
    return CallWindowProcW(g_dialogProc, window, message, wParam, lParam);
}

TEST(LiveInk, FindsTheTextAColourAnswerLeavesOnItsOwnGround)
{
    // By row the ratios are 1 (black on black), 21, about 18.4 and about 2.3, so the first and
    // last fall below 4.5.
    const InkCase cases[] = {
        {"black ground, text colour left as it was", RGB(0, 0, 0), false, 0, true},
        {"black ground, white text", RGB(0, 0, 0), true, RGB(255, 255, 255), false},
        {"face ground, text colour left black", RGB(240, 240, 240), false, 0, false},
        {"dark grey ground, grey text", RGB(64, 64, 64), true, RGB(120, 120, 120), true},
    };
    for (const InkCase& c : cases) {
        Brush brush(CreateSolidBrush(c.ground));
        g_case = &c;
        g_brush = &brush;
        HWND window = CreateWindowExW(0, L"#32770", L"Ink", WS_POPUP | WS_CAPTION, 0, 0, 300, 200, nullptr, nullptr,
                                      nullptr, nullptr);
        // Subclassed before the children exist, since creating them already sends messages to the
        // parent.
        g_dialogProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AnswerColours)));
        CreateWindowExW(0, L"Static", L"&Contents:", WS_CHILD | WS_VISIBLE, 10, 10, 200, 16, window,
                        reinterpret_cast<HMENU>(1001), nullptr, nullptr);
        CreateWindowExW(0, L"Edit", L"text", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 10, 30, 200, 20, window,
                        reinterpret_cast<HMENU>(1005), nullptr, nullptr);
        std::vector<AuditFinding> ink;
        for (const AuditFinding& finding : AuditLiveDialog(window))
            if (std::string(finding.rule) == "ink") ink.push_back(finding);
        if (c.found) {
            ASSERT_EQ(ink.size(), 1u) << c.what;
            EXPECT_EQ(ink[0].controlId, 1005) << c.what;
            EXPECT_NE(FormatAuditFinding(ink[0]).find("needs 4.5:1"), std::string::npos) << FormatAuditFinding(ink[0]);
        } else {
            EXPECT_TRUE(ink.empty()) << c.what << ": " << (ink.empty() ? "" : FormatAuditFinding(ink[0]));
        }
        // The window goes first, while the brush it may still ask for is alive.
        DestroyWindow(window);
        g_case = nullptr;
    }
}

} // namespace
