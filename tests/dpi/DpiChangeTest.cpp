// Windows that follow their DPI while open: the custom page, the multi-field
// page and the progress window are told the DPI changed (WM_DPICHANGED, as
// when the window moves to a monitor of another DPI) and must take the
// suggested place with the size of their own layout at the new DPI, scale
// their run-time buttons and fonts, and give the
// live audit nothing it did not find before (a short page cuts its side
// picture at every DPI alike).
#include "support/EnglishResources.h"
#include "support/RecordTree.h"
#include "checker/LiveAudit.h"
#include "classlayer/DpiFollow.h"
#include "classlayer/Wnd.h"
#include "qidlg.h"
#include "support/Robot.h"
#include "support/FieldRecords.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>

namespace {

// What the audit found, without the pixel figures that scale.
std::vector<std::string> Kinds(const std::vector<AuditFinding>& findings)
{
    std::vector<std::string> kinds;
    // Keeps rule and subject in the order found. The comparison of two such lists is thus
    // sensitive to order and to repeats, but not to sizes that grow with the DPI.
    for (const AuditFinding& finding : findings) kinds.push_back(std::string(finding.rule) + " " + finding.subject);
    return kinds;
}

std::string Listed(const std::vector<AuditFinding>& findings)
{
    std::string text;
    for (const AuditFinding& finding : findings) text += "\n  " + FormatAuditFinding(finding);
    // Each finding starts on a new line, so the text can follow a heading directly; an empty list
    // reads " none".
    return text.empty() ? " none" : text;
}

int FontHeight(HWND window)
{
    LOGFONTW font = {};
    HFONT handle = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    // A window without a font of its own answers WM_GETFONT with null, which gives 0. lfHeight is
    // negative when it states the character height, so the sign is dropped before heights are
    // compared.
    return handle && GetObjectW(handle, sizeof font, &font) ? std::abs(font.lfHeight) : 0;
}

// Tells `dialog` its DPI is now half as much again, with a suggested
// rectangle of that size at the same place, and checks what it became.
void ChangeDpiAndCheck(testkit::Robot& robot, HWND dialog, const char* what)
{
    const int before = DpiScale::OfWindow(dialog).Dpi();
    const int after = before * 3 / 2;
    RECT window;
    GetWindowRect(dialog, &window);
    RECT suggested = {window.left, window.top, window.left + (window.right - window.left) * 3 / 2,
                      window.top + (window.bottom - window.top) * 3 / 2};
    HWND ok = GetDlgItem(dialog, IDOK);
    const RECT okBefore = robot.WindowRectOf(ok);
    const int fontBefore = FontHeight(ok);
    const std::vector<AuditFinding> found = AuditLiveDialog(dialog);
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(dialog, WM_DPICHANGED, MAKEWPARAM(after, after), reinterpret_cast<LPARAM>(&suggested),
                        SMTO_NORMAL, 5000, &ignored);
    robot.Settle(dialog);

    // The page lays itself out again: it stays where the system put it and
    // takes about the scaled size (its own layout's, not the ratio's).
    const RECT now = robot.WindowRectOf(dialog);
    EXPECT_EQ(now.left, suggested.left) << what;
    EXPECT_EQ(now.top, suggested.top) << what;
    EXPECT_NEAR(now.right - now.left, suggested.right - suggested.left, 12) << what;
    EXPECT_NEAR(now.bottom - now.top, suggested.bottom - suggested.top, 12) << what;
    const RECT okAfter = robot.WindowRectOf(ok);
    EXPECT_NEAR(okAfter.right - okAfter.left, (okBefore.right - okBefore.left) * 3 / 2, 2) << what;
    EXPECT_NEAR(okAfter.bottom - okAfter.top, (okBefore.bottom - okBefore.top) * 3 / 2, 2) << what;
    EXPECT_NEAR(FontHeight(ok), fontBefore * 3 / 2, 1) << what << ": the font grows with the DPI";
    const std::vector<AuditFinding> findings = AuditLiveDialog(dialog);
    EXPECT_EQ(Kinds(findings), Kinds(found)) << what << " before the change:" << Listed(found) << "\nafter:"
                                             << Listed(findings);
}

using DpiChange = testkit::EnglishContext;

TEST_F(DpiChange, CustomPageLaysItselfOutAgain)
{
    testkit::RecordTree tree;
    qicule* page = tree.Chain({&tree.Static(3, "Choose the parts to install.", 0, 0, 300, 16),
                               &tree.CheckBox(4, "Desktop shortcut", 1, 0, 30), &tree.Radio(5, "Typical", 1, 0, 55),
                               &tree.Edit(6, "C:\\Program Files\\Sample", 0, 80, 250, 21)});
    const int status = testkit::RunWithRobot([&] { return qidlgct(m_context, page, "Components", "", 1, 0, 0); },
                                           [](testkit::Robot& robot) {
                                               HWND dialog = robot.WaitDialog();
                                               if (!robot.Check(dialog != nullptr, "the page appears")) return;
                                               ChangeDpiAndCheck(robot, dialog, "custom page");
                                               robot.Click(dialog, IDCANCEL);
                                           });
    EXPECT_EQ(status, DLG_CANCEL);
}

TEST_F(DpiChange, MultiFieldPageLaysItselfOutAgain)
{
    qidlmt fields[] = {testkit::Field("User name:", "The name you sign in with.", nullptr),
                       testkit::Field("Data folder:", nullptr, nullptr, 0, 1)};
    char** values = nullptr;
    const int status = testkit::RunWithRobot(
        [&] {
            return qidlgmt(m_context, "Setup needs to know how to reach the database.", "Connection", "", fields, 2, 0,
                           0, &values);
        },
        [](testkit::Robot& robot) {
            HWND dialog = robot.WaitDialog();
            if (!robot.Check(dialog != nullptr, "the page appears")) return;
            ChangeDpiAndCheck(robot, dialog, "multi-field page");
            robot.Click(dialog, IDCANCEL);
        });
    EXPECT_EQ(status, DLG_CANCEL);
}

TEST_F(DpiChange, ProgressWindowLaysItselfOutAgain)
{
    ASSERT_EQ(qidlgps(m_context, "Installing Sample", "Copying files.", nullptr, 0, 0), DLG_OK);
    auto* window = static_cast<CWnd*>(static_cast<qidlgctx*>(m_context)->windows->progressWnd);
    ASSERT_NE(window, nullptr);
    HWND progress = window->m_hWnd;
    const int before = DpiScale::OfWindow(progress).Dpi();
    RECT rect;
    GetWindowRect(progress, &rect);
    RECT suggested = {rect.left, rect.top, rect.left + (rect.right - rect.left) * 3 / 2,
                      rect.top + (rect.bottom - rect.top) * 3 / 2};
    HWND first = GetWindow(progress, GW_CHILD);
    const int fontBefore = FontHeight(first);
    SendMessageW(progress, WM_DPICHANGED, MAKEWPARAM(before * 3 / 2, before * 3 / 2),
                 reinterpret_cast<LPARAM>(&suggested));
    // Its template's places at the new DPI: the suggested place, about the
    // scaled size.
    RECT now;
    GetWindowRect(progress, &now);
    EXPECT_EQ(now.left, suggested.left);
    EXPECT_EQ(now.top, suggested.top);
    // (the fonts' dialog units do not scale exactly with the DPI)
    EXPECT_NEAR(now.right - now.left, suggested.right - suggested.left, (suggested.right - suggested.left) / 20);
    EXPECT_NEAR(now.bottom - now.top, suggested.bottom - suggested.top, (suggested.bottom - suggested.top) / 20);
    EXPECT_NEAR(FontHeight(first), fontBefore * 3 / 2, 1);
    const std::vector<AuditFinding> findings = AuditLiveDialog(progress);
    EXPECT_TRUE(findings.empty()) << "progress window after the change:" << Listed(findings);
    EXPECT_EQ(qidlgpse(m_context), DLG_OK);
}

} // namespace
