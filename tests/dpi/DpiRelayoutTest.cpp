// A page moved to another DPI is laid out as one opened there: the custom
// page and the multi-field page are opened at the display's DPI, told the
// DPI changed to another (WM_DPICHANGED) and back again, and must then have
// every control where opening put it (within a pixel) and pass the live
// audit at both DPIs. The plain run (96 DPI) keeps the shape of each page
// moved to 144 in a file; the run on a display at 144 DPI (scripts/test
// runs it afterwards) compares the page it opens at 144 with that shape.
#include "support/EnglishResources.h"
#include "support/ExpectedDpi.h"
#include "support/FieldRecords.h"
#include "support/RecordTree.h"
#include "checker/LiveAudit.h"
#include "classlayer/DpiFollow.h"
#include "classlayer/Wnd.h"
#include "qidlg.h"
#include "support/Robot.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Shape {
    SIZE window = {0, 0};
    std::vector<RECT> controls;  // in the client area, in z-order
};

Shape ShapeOf(HWND dialog)
{
    Shape shape;
    RECT window;
    GetWindowRect(dialog, &window);
    shape.window = {window.right - window.left, window.bottom - window.top};
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT rect;
        GetWindowRect(child, &rect);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
        shape.controls.push_back(rect);
    }
    return shape;
}

std::string Listed(const std::vector<AuditFinding>& findings)
{
    std::string text;
    for (const AuditFinding& finding : findings) text += "\n  " + FormatAuditFinding(finding);
    return text;
}

// Within a pixel; the progress window's etched separator, which the system
// sizes itself around the template's rectangle, within two.
int g_slack = 1;
bool Near(LONG a, LONG b) { return std::abs(a - b) <= g_slack; }

// Tells `dialog` its DPI is now `dpi`, suggesting a rectangle of that scale
// at the same place.
void MoveTo(testkit::Robot* robot, HWND dialog, int from, int dpi)
{
    RECT window;
    GetWindowRect(dialog, &window);
    RECT suggested = {window.left, window.top, window.left + MulDiv(window.right - window.left, dpi, from),
                      window.top + MulDiv(window.bottom - window.top, dpi, from)};
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(dialog, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested),
                        SMTO_NORMAL, 5000, &ignored);
    if (robot) robot->Settle(dialog);
}

// A shape kept in a file from one run of the program (a display at 96 DPI)
// for the next (a display at 144 DPI): "width height" and a line a control.
std::string ShapeFile(const char* what) { return std::string("relayout-") + what + ".txt"; }

void SaveShape(const Shape& shape, const char* what)
{
    std::string text = std::to_string(shape.window.cx) + " " + std::to_string(shape.window.cy) + "\n";
    for (const RECT& r : shape.controls)
        text += std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
                std::to_string(r.bottom) + "\n";
    HANDLE file = CreateFileA(ShapeFile(what).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}

bool LoadShape(const char* what, Shape& shape)
{
    FILE* file = std::fopen(ShapeFile(what).c_str(), "r");
    if (!file) return false;
    long cx = 0, cy = 0;
    bool read = std::fscanf(file, "%ld %ld", &cx, &cy) == 2;
    shape.window = {cx, cy};
    RECT r;
    while (read && std::fscanf(file, "%ld %ld %ld %ld", &r.left, &r.top, &r.right, &r.bottom) == 4)
        shape.controls.push_back(r);
    std::fclose(file);
    return read;
}

void ExpectSameShape(const Shape& seen, const Shape& wanted, const std::string& what)
{
    EXPECT_TRUE(Near(seen.window.cx, wanted.window.cx) && Near(seen.window.cy, wanted.window.cy))
        << what << ": window " << seen.window.cx << " x " << seen.window.cy << ", wanted " << wanted.window.cx
        << " x " << wanted.window.cy;
    ASSERT_EQ(seen.controls.size(), wanted.controls.size()) << what;
    for (size_t i = 0; i < wanted.controls.size(); ++i) {
        const RECT& a = wanted.controls[i];
        const RECT& b = seen.controls[i];
        EXPECT_TRUE(Near(a.left, b.left) && Near(a.top, b.top) && Near(a.right, b.right) && Near(a.bottom, b.bottom))
            << what << ", control " << i << ": " << b.left << "," << b.top << " to " << b.right << "," << b.bottom
            << ", wanted " << a.left << "," << a.top << " to " << a.right << "," << a.bottom;
    }
}

// Opened at the display's DPI, moved away and back: the same shape, and no
// finding either way. At 96 DPI the shape moved to 144 is kept; at 144 the
// page opened there is compared with it.
void MovedAwayAndBack(testkit::Robot* robot, HWND dialog, const char* what)
{
    const int home = DpiScale::OfScreen().Dpi();
    // Up from the display's DPI: 96 to 144, 144 to 192.
    const int away = home == 96 ? 144 : home * 4 / 3;
    const Shape opened = ShapeOf(dialog);
    const std::vector<AuditFinding> atHome = AuditLiveDialog(dialog);
    EXPECT_TRUE(atHome.empty()) << what << " opened at " << home << " DPI:" << Listed(atHome);

    Shape moved96To144;
    if (home == 144 && LoadShape(what, moved96To144))
        ExpectSameShape(opened, moved96To144, std::string(what) + " opened at 144 DPI against one moved there from 96");
    else if (home == 144)
        ADD_FAILURE() << "no shape of the " << what << " moved from 96 DPI: the plain run writes " << ShapeFile(what);

    MoveTo(robot, dialog, home, away);
    const Shape movedAway = ShapeOf(dialog);
    if (home == 96) SaveShape(movedAway, what);
    EXPECT_NEAR(movedAway.window.cx, MulDiv(opened.window.cx, away, home), 8) << what << " at " << away << " DPI";
    const std::vector<AuditFinding> findingsAway = AuditLiveDialog(dialog);
    EXPECT_TRUE(findingsAway.empty()) << what << " moved to " << away << " DPI:" << Listed(findingsAway);

    MoveTo(robot, dialog, away, home);
    ExpectSameShape(ShapeOf(dialog), opened,
                    std::string(what) + " moved to " + std::to_string(away) + " DPI and back, against opened");
    const std::vector<AuditFinding> findings = AuditLiveDialog(dialog);
    EXPECT_TRUE(findings.empty()) << what << " moved back to " << home << " DPI:" << Listed(findings);
}

class DpiRelayout : public testkit::EnglishContext {
protected:
    void SetUp() override
    {
        if (const std::string other = testkit::DisplayNotAtExpectedDpi(); !other.empty()) GTEST_SKIP() << other;
        EnglishContext::SetUp();
    }

    int RunPage(const std::function<int()>& open, const char* what)
    {
        return testkit::RunWithRobot(open, [what](testkit::Robot& robot) {
            HWND dialog = robot.WaitDialog();
            if (!robot.Check(dialog != nullptr, "the page appears")) return;
            MovedAwayAndBack(&robot, dialog, what);
            robot.Click(dialog, IDCANCEL);
        });
    }
};

TEST_F(DpiRelayout, CustomPageMovedIsLaidOutAsOpened)
{
    testkit::RecordTree tree;
    qicu& typical = tree.Radio(10, "Typical", 1, 10, 56, 150, 18);
    qicu& compact = tree.Radio(11, "Compact", 0, 10, 76, 150, 18);
    qicu& group = tree.Group(30, tree.Chain({&typical, &compact}, 10), 10, 56, 150, 38);
    qicu& folder = tree.Edit(20, "C:\\Program Files\\Sample", 10, 300, 250, 21);
    folder.edit.browse = 1;
    // Tall enough for the template's side picture, and every field labelled.
    qicule* page = tree.Chain({&tree.Static(1, "Choose the parts of Sample Application to install.", 0, 0, 330, 30),
                               &tree.CheckBox(2, "Start menu shortcuts", 1, 10, 34, 160, 18), &group,
                               &tree.Static(3, "Program language:", 10, 104, 180, 16),
                               &tree.Combo(21, {"English", "German"}, 0, 10, 122, 180),
                               &tree.Static(4, "Additional languages:", 220, 34, 160, 16),
                               &tree.List(22, {"French", "Italian"}, 1, 220, 52, 120, 60),
                               &tree.Static(5, "Destination folder:", 10, 282, 200, 16), &folder});
    const int status = RunPage([&] { return qidlgct(m_context, page, "Components", "", 1, 0, 0); }, "custom page");
    EXPECT_EQ(status, DLG_CANCEL);
}

TEST_F(DpiRelayout, MultiFieldPageMovedIsLaidOutAsOpened)
{
    // Enough fields for the template's side picture.
    qidlmt fields[] = {testkit::Field("Server:", "The computer the database runs on.", nullptr),
                       testkit::Field("Port:", "The port the server listens on.", nullptr),
                       testkit::Field("Database:", nullptr, nullptr),
                       testkit::Field("User name:", "The name you sign in with.", nullptr),
                       testkit::Field("Password:", nullptr, nullptr),
                       testkit::Field("Schema:", nullptr, nullptr),
                       testkit::Field("Data folder:", nullptr, nullptr, 0, 1),
                       testkit::Field("Log folder:", nullptr, nullptr, 0, 1)};
    char** values = nullptr;
    const int status = RunPage(
        [&] {
            return qidlgmt(m_context, "Setup needs to know how to reach the database.", "Connection", "", fields, 8, 0,
                           0, &values);
        },
        "multi-field page");
    EXPECT_EQ(status, DLG_CANCEL);
}

// The progress window, a modeless window of this thread, laid out as its
// template lays it out at the new DPI.
TEST_F(DpiRelayout, ProgressWindowMovedIsLaidOutAsOpened)
{
    ASSERT_EQ(qidlgps(m_context, "Installing Sample", "Copying files.", nullptr, 0, 8), DLG_OK);
    EXPECT_EQ(qidlgprf(m_context, 1, "C:\\media\\disk1\\setup.cab"), 1);
    EXPECT_EQ(qidlgprf(m_context, 0, "C:\\Program Files\\Sample\\setup.cab"), 1);
    auto* window = static_cast<CWnd*>(static_cast<qidlgctx*>(m_context)->windows->progressWnd);
    ASSERT_NE(window, nullptr);
    g_slack = 2;
    MovedAwayAndBack(nullptr, window->m_hWnd, "progress window");
    g_slack = 1;
    EXPECT_EQ(qidlgpse(m_context), DLG_OK);
}

} // namespace
