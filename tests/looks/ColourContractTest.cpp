// Readable in every colour scheme: whatever a control's device context held
// before it asked its dialog for colours (a sentinel text colour, black or
// white), every dialog's WM_CTLCOLOR* answer leaves its text and the ground
// it stands on at a contrast of at least 4.5 : 1; and the live audit's ink
// rule finds nothing on any page. The program runs in the plain scheme and,
// labelled "contrast", once more in a white-on-black high-contrast scheme
// (scripts/test runs it in a prefix of its own, QI_CONTRAST=1).
#include "checker/LiveInk.h"
#include "looks/GalleryRun.h"
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_broken;  // colour answers that fail the contract
std::vector<std::string> g_ink;     // the ink rule's findings

void CheckColourAnswers(HWND dialog)
{
    const LiveDialog live = ReadLiveDialog(dialog);
    for (const LiveControl& control : live.controls) {
        const int kind = ColourRequestOf(control);
        if (kind < 0) continue;
        for (COLORREF sentinel : {RGB(0, 0, 0), RGB(255, 255, 255)}) {
            const InkAnswer answer = AskTextColours(dialog, control.window, kind, sentinel);
            if (!answer.answered) continue;
            const double ratio = ContrastRatio(answer.text, answer.ground);
            if (ratio < kReadableContrast)
                g_broken.push_back("control " + std::to_string(control.id) + " request " + std::to_string(kind) +
                                   " with " + ColourName(sentinel) + " preset: text " + ColourName(answer.text) +
                                   " on " + ColourName(answer.ground) + ", " + std::to_string(ratio));
        }
    }
    std::vector<AuditFinding> findings;
    InkRule(live, AuditOptions(), findings);
    for (const AuditFinding& finding : findings) g_ink.push_back(FormatAuditFinding(finding));
}

// Each top-level window of this thread is looked at as it is destroyed,
// while its dialog procedure still answers.
LRESULT CALLBACK WatchWindows(int code, WPARAM wParam, LPARAM lParam)
{
    HWND window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_DESTROYWND && !(GetWindowLongW(window, GWL_STYLE) & WS_CHILD)) CheckColourAnswers(window);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

struct Unhook {
    void operator()(HHOOK hook) const { UnhookWindowsHookEx(hook); }
};

class ColourContract : public looks_test::GalleryRun, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { Load(GetParam()); }
};

TEST_P(ColourContract, EveryColourAnswerLeavesReadableTextOnEveryPage)
{
    std::unique_ptr<HHOOK__, Unhook> hook(SetWindowsHookExW(WH_CBT, WatchWindows, nullptr, GetCurrentThreadId()));
    ASSERT_TRUE(hook);
    int pages = 0;
    for (const GalleryPage* page : GalleryPages()) {
        g_broken.clear();
        g_ink.clear();
        Open(*page);
        ++pages;
        std::string broken, ink;
        for (const std::string& line : g_broken) broken += "\n  " + line;
        for (const std::string& line : g_ink) ink += "\n  " + line;
        EXPECT_TRUE(g_broken.empty()) << GetParam() << ", " << page->name << ":" << broken;
        EXPECT_TRUE(g_ink.empty()) << GetParam() << ", " << page->name << ":" << ink;
    }
    EXPECT_GT(pages, 40);
}

INSTANTIATE_TEST_SUITE_P(Languages, ColourContract, ::testing::Values("us", "de"));

} // namespace
