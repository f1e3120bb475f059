// Check boxes and radio buttons that a custom page widens to their labels,
// at the display's DPI: every label shows whole right of its box and no
// button leaves the page. The program runs in the plain test run (96 DPI)
// and again on displays at 120, 144 and 192 DPI. The live audit's box rule
// finds a label given only the 96-DPI allowance at those DPIs.
#include "support/EnglishResources.h"
#include "support/ExpectedDpi.h"
#include "support/RecordTree.h"
#include "checker/LiveAudit.h"
#include "classlayer/Dpi.h"
#include "classlayer/Gdi.h"
#include "demo/Capture.h"
#include "demo/Gallery.h"
#include "qidlg.h"
#include "support/Robot.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

bool IsCheckOrRadio(HWND window)
{
    char name[16] = {};
    ::GetClassNameA(window, name, sizeof name);
    const DWORD type = static_cast<DWORD>(::GetWindowLongW(window, GWL_STYLE)) & BS_TYPEMASK;
    return _stricmp(name, "Button") == 0 &&
           (type == BS_AUTOCHECKBOX || type == BS_CHECKBOX || type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON);
}

// The fit and out-of-client findings on the page's check boxes and radio
// buttons, one line each.
std::string ButtonFindings(HWND dialog)
{
    std::string listed;
    for (const AuditFinding& finding : AuditLiveDialog(dialog))
        if (finding.control && IsCheckOrRadio(finding.control) &&
            (std::strcmp(finding.rule, "fit") == 0 || std::strcmp(finding.rule, "inside") == 0))
            listed += "\n  " + FormatAuditFinding(finding);
    return listed;
}

class CheckLabels : public testkit::EnglishContext {
protected:
    void SetUp() override
    {
        if (const std::string other = testkit::DisplayNotAtExpectedDpi(); !other.empty()) GTEST_SKIP() << other;
        EnglishContext::SetUp();
    }

    // Opens `page`, reads the findings on its buttons and cancels it.
    std::string FindingsOn(qicule* page)
    {
        std::string findings = "(the page did not appear)";
        testkit::RunWithRobot([&] { return qidlgct(m_context, page, "Components", "", 1, 0, 0); },
                            [&](testkit::Robot& robot) {
                                HWND dialog = robot.WaitDialog();
                                if (!robot.Check(dialog != nullptr, "the page appears")) return;
                                findings = ButtonFindings(dialog);
                                robot.Click(dialog, IDCANCEL);
                            });
        return findings;
    }
};

// The component page an engine builds: labels at x 10, 150 to 160 wide
// and 18 high in its description, which the page widens to the label.
TEST_F(CheckLabels, AnEnginesComponentPageShowsEveryLabelWhole)
{
    testkit::RecordTree tree;
    qicu& typical = tree.Radio(10, "Typical", 1, 10, 30, 150, 18);
    qicu& compact = tree.Radio(11, "Compact", 0, 10, 50, 150, 18);
    qicu& custom = tree.Radio(12, "Custom", 0, 10, 70, 150, 18);
    qicu& group = tree.Group(30, tree.Chain({&typical, &compact, &custom}, 10), 10, 30, 150, 58);
    qicule* page = tree.Chain({&tree.Static(1, "Select the components to install:", 10, 6, 300, 16), &group,
                               &tree.CheckBox(1, "Program files", 1, 10, 100, 160, 18),
                               &tree.CheckBox(2, "Desktop shortcut", 0, 10, 120, 160, 18),
                               &tree.CheckBox(3, "Start menu shortcuts", 1, 10, 140, 160, 18)});
    EXPECT_EQ(FindingsOn(page), "") << "at " << DpiScale::OfScreen().Dpi() << " DPI";
}

// The sample engine's own component page.
TEST_F(CheckLabels, TheSampleEnginesComponentPageShowsEveryLabelWhole)
{
    testkit::RecordTree tree;
    qicule* page = tree.Chain({&tree.Static(0, "Choose the parts of Sample Application to install:", 0, 0, 300, 16),
                               &tree.CheckBox(1, "Documentation", 1, 0, 30, 200, 17),
                               &tree.CheckBox(2, "Sample files", 0, 0, 55, 200, 17)});
    EXPECT_EQ(FindingsOn(page), "") << "at " << DpiScale::OfScreen().Dpi() << " DPI";
}

// The audit's box rule: a label has the room right of the box the system
// draws at the display's DPI (SM_CXMENUCHECK at that DPI) and the gap, so
// a button one pixel narrower than its label's extent in its font plus
// that room is found, and one of exactly that width is not. At 144 DPI a
// label that the 96-DPI allowance widened by 15 pixels, such as "Typical"
// at 71 pixels, is found.
TEST_F(CheckLabels, TheAuditFindsALabelCutByItsBox)
{
    const DpiScale scale = DpiScale::OfScreen();
    HINSTANCE instance = ::GetModuleHandleA(nullptr);
    HWND parent = ::CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 600, 400, nullptr, nullptr, instance, nullptr);
    ASSERT_NE(parent, nullptr);
    // The page template's font: 8 points of "MS Shell Dlg".
    Font font(::CreateFontA(-::MulDiv(8, scale.Dpi(), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0,
                            0, 0, 0, "MS Shell Dlg"));
    for (const char* label : {"Typical", "Program files", "Start menu shortcuts"}) {
        WindowDC dc(parent);
        SelectGuard select(dc, font.Get());
        const int drawn = MeasureText(dc, label, static_cast<int>(std::strlen(label))).cx;
        for (int width : {drawn + scale.CheckBoxTextLeft() - 1, drawn + scale.CheckBoxTextLeft()}) {
            HWND box = ::CreateWindowExA(0, "Button", label, WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 10, 10, width,
                                         scale.Scale(18), parent, reinterpret_cast<HMENU>(1004), instance, nullptr);
            ::SendMessageA(box, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), FALSE);
            const bool cut = width < drawn + scale.CheckBoxTextLeft();
            EXPECT_EQ(ButtonFindings(parent).find("text \"" + std::string(label) + "\" needs") != std::string::npos,
                      cut)
                << label << " at " << width << " pixels, drawn " << drawn << " at " << scale.Dpi() << " DPI";
            ::DestroyWindow(box);
        }
    }
    if (scale.Dpi() == 144) {
        // The label the page gave 71 pixels: 19 of box and 4 of gap drawn,
        // 52 of text needed.
        HWND box = ::CreateWindowExA(0, "Button", "Typical", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 10, 10, 71,
                                     27, parent, reinterpret_cast<HMENU>(1013), instance, nullptr);
        ::SendMessageA(box, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), FALSE);
        EXPECT_NE(ButtonFindings(parent).find("text \"Typical\" needs"), std::string::npos);
    }
    ::DestroyWindow(parent);
}

struct HandleCloser {
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};

// The sample engine's gallery component pages, as the gallery opens them.
TEST(DemoCheckLabels, TheGallerysComponentPagesShowEveryLabelWhole)
{
    if (const std::string other = testkit::DisplayNotAtExpectedDpi(); !other.empty()) GTEST_SKIP() << other;
    ASSERT_EQ(testkit::LoadEnglish(), 0);
    void* context = qidlggc(nullptr);
    std::unique_ptr<void, HandleCloser> done(::CreateEventA(nullptr, TRUE, FALSE, nullptr));
    SetCaptureDoneEvent(done.get());
    int opened = 0;
    for (const GalleryPage* page : GalleryPages()) {
        if (page->name.rfind("Custom page: components", 0) != 0) continue;
        ++opened;
        WindowCapture capture(*page, done.get(), AuditOptions());
        page->run(context);
        const CaptureOutcome seen = capture.Finish();
        EXPECT_TRUE(seen.appeared) << page->name;
        std::string cut;
        for (const std::string& line : seen.audit)
            if (line.find("needs") != std::string::npos || line.find("outside the client") != std::string::npos)
                cut += "\n  " + line;
        EXPECT_EQ(cut, "") << page->name << " at " << DpiScale::OfScreen().Dpi() << " DPI";
    }
    SetCaptureDoneEvent(nullptr);
    qidlgdc(context);
    FreeDerozarRes();
    EXPECT_GE(opened, 2);
}

} // namespace
