// The live audit on small windows made wrong in one way each: every fault
// is found once, on the right control, and a sound window gives nothing.
#include "checker/FitMeasure.h"
#include "checker/LiveAudit.h"
#include "classlayer/Gdi.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>

namespace {

// A control to place, in the client coordinates of a 300 x 200 window.
struct Placed {
    const wchar_t* className;
    // Only the control's own bits: AuditWindow adds WS_CHILD, WS_VISIBLE and WS_TABSTOP.
    DWORD style;
    const wchar_t* text;
    // May be -1 for a control without an identifier of its own.
    int id;
    int x, y, width, height;
    // Last in the struct and defaulted, so that most cases can leave out both flags; a single
    // trailing "true" means hidden.
    bool hidden = false;
    // Controls that take the focus are tab stops, as in a template, unless
    // told otherwise.
    bool noTabStop = false;
};

// Group boxes have the Button class too, so the type bits must be looked at as well as the name.
// Names are compared without case, as Windows does for window classes. Statics fall through to
// false.
bool TakesFocusClass(const wchar_t* className, DWORD style)
{
    if (lstrcmpiW(className, L"Button") == 0) return (style & BS_TYPEMASK) != BS_GROUPBOX;
    return lstrcmpiW(className, L"Edit") == 0 || lstrcmpiW(className, L"ListBox") == 0 ||
           lstrcmpiW(className, L"ComboBox") == 0;
}

// A hidden dialog-class window holding `controls` in the dialog font.
class AuditWindow {
public:
    explicit AuditWindow(const std::vector<Placed>& controls)
    {
        NONCLIENTMETRICSW metrics = {};
        metrics.cbSize = sizeof metrics;
        ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        m_font = Font(::CreateFontIndirectW(&metrics.lfMessageFont));
        // Grows the rectangle by caption and borders so that the client area comes out at 300 x
        // 200. Left and top turn negative, which is why the size below is taken as a difference.
        RECT frame = {0, 0, 300, 200};
        ::AdjustWindowRectEx(&frame, WS_POPUP | WS_CAPTION, FALSE, 0);
        // Created without WS_VISIBLE and never shown. IsWindowVisible is then false for the
        // children too, so only a child's own WS_VISIBLE bit tells a hidden control from the
        // others.
        m_window = ::CreateWindowExW(0, L"#32770", L"Audit", WS_POPUP | WS_CAPTION, 0, 0, frame.right - frame.left,
                                     frame.bottom - frame.top, nullptr, nullptr, nullptr, nullptr);
        // Creation follows the list, and the cases depend on that order: a label names an edit
        // only when it comes before it.
        for (const Placed& c : controls) {
            const DWORD tabStop = TakesFocusClass(c.className, c.style) && !c.noTabStop ? WS_TABSTOP : 0;
            // For a child window the menu argument carries the control identifier, which
            // GetDlgItem and the findings use.
            HWND child = ::CreateWindowExW(0, c.className, c.text, WS_CHILD | (c.hidden ? 0 : WS_VISIBLE) | tabStop | c.style, c.x, c.y, c.width,
                                           c.height, m_window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)),
                                           nullptr, nullptr);
            ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(m_font.Get()), FALSE);
        }
    }
    // Takes the children down with the window. Members are destroyed after this body, so the font
    // outlives the controls that were told to use it.
    ~AuditWindow() { ::DestroyWindow(m_window); }
    // A copy would destroy the same window a second time.
    AuditWindow(const AuditWindow&) = delete;
    AuditWindow& operator=(const AuditWindow&) = delete;
    HWND Get() const { return m_window; }

private:
    Font m_font;
    HWND m_window = nullptr;
};

// Puts the findings into a failure message, one to a line, or " none", so that a wrong count shows
// what was found.
std::string Listed(const std::vector<AuditFinding>& findings)
{
    std::string text;
    for (const AuditFinding& finding : findings) text += "\n  " + FormatAuditFinding(finding);
    return text.empty() ? " none" : text;
}

// Shared by many cases and clear of the edges: it ends at x 275 and y 188 in a 300 x 200 client
// area.
const Placed kOk = {L"Button", BS_DEFPUSHBUTTON, L"OK", IDOK, 200, 165, 75, 23};
const Placed kLabel = {L"Static", SS_LEFT, L"Name:", 1001, 10, 10, 100, 16};

// A window with at most one thing wrong, and the one finding it must give.
struct FaultCase {
    const char* fault;
    std::vector<Placed> controls;
    const char* rule;  // the one finding's rule; empty: no finding
    // Where two controls are involved the table fixes which is blamed: the later one for a shared
    // access key, the earlier one for an overlap. It is 0 when no finding is expected.
    int controlId;
};

// Positions are chosen so that one rule alone speaks. The low button ends at 190 + 23 = 213, past
// the height of 200. The label over OK covers x 190 to 230 and y 160 to 176, while OK starts at
// 200, 165. The group box ends at x 205 and cuts a radio button running from 150 to 250, whereas
// in the sound case the button lies wholly inside. A case added here must keep every other rule
// quiet, since a second finding fails it.
const FaultCase kCases[] = {
    {"a sound window", {kOk, kLabel, {L"Edit", WS_BORDER, L"", 1002, 10, 30, 200, 20}}, "", 0},
    {"an edit without a label before it", {kOk, {L"Edit", WS_BORDER, L"", 1002, 10, 30, 200, 20}, kLabel}, "name",
     1002},
    {"a list without a label before it",
     {kOk, {L"ListBox", WS_BORDER, L"", 1004, 10, 30, 200, 60}, kLabel}, "name", 1004},
    {"a picture-only button without a text",
     {{L"Button", BS_OWNERDRAW, L"", 1005, 10, 40, 20, 20}, kOk}, "name", 1005},
    {"two buttons with the access key B",
     {{L"Button", BS_PUSHBUTTON, L"< &Back", 1020, 10, 165, 75, 23}, {L"Button", BS_PUSHBUTTON, L"&Browse...", 1021, 100, 165, 75, 23}, kOk},
     "access key", 1021},
    {"a label sharing its access key with a button",
     {{L"Static", SS_LEFT, L"&Name:", 1001, 10, 10, 100, 16}, {L"Edit", WS_BORDER, L"", 1002, 10, 30, 200, 20},
      {L"Button", BS_PUSHBUTTON, L"&No", IDNO, 100, 165, 75, 23}, kOk},
     "access key", IDNO},
    {"a hidden control sharing a key", {kLabel, kOk, {L"Button", BS_PUSHBUTTON, L"&Name", 1020, 10, 60, 75, 23, true}},
     "", 0},
    {"a button that Tab never reaches",
     {kLabel, kOk, {L"Button", BS_PUSHBUTTON, L"Details", 1020, 10, 60, 75, 23, false, true}}, "tab", 1020},
    {"a picture static that keeps its resource name as its text",
     {kOk, {L"Static", SS_ICON, L"SIDEPICTURE", 1088, 10, 10, 32, 32}}, "picture", 1088},
    {"a radio group reached through its first button",
     {{L"Button", BS_AUTORADIOBUTTON | WS_GROUP, L"Typical", 1011, 15, 25, 100, 16},
      {L"Button", BS_AUTORADIOBUTTON, L"Custom", 1012, 15, 45, 100, 16, false, true}, kOk},
     "", 0},
    {"a label cut at its right", {{L"Static", SS_LEFT, L"Program files and folders", 1001, 10, 10, 30, 16}, kOk},
     "fit", 1001},
    {"a wrapping label that loses its last line",
     {{L"Static", SS_LEFT, L"Setup copies the files of every component you chose into the folder below.", 1001, 10,
       10, 120, 32},
      kOk},
     "fit", 1001},
    {"a button too low for its text", {{L"Button", BS_PUSHBUTTON, L"OK", IDOK, 200, 165, 75, 10}}, "fit", IDOK},
    {"a check box too narrow", {{L"Button", BS_AUTOCHECKBOX, L"Desktop shortcut", 1003, 10, 10, 40, 16}, kOk}, "fit",
     1003},
    {"a button past the lower edge", {kLabel, {L"Button", BS_PUSHBUTTON, L"OK", IDOK, 200, 190, 75, 23}}, "inside",
     IDOK},
    {"a label over the OK button", {kOk, {L"Static", SS_LEFT, L"Name:", 1001, 190, 160, 40, 16}}, "overlap", IDOK},
    {"a group box around its members",
     {{L"Button", BS_GROUPBOX, L"Options", 1010, 5, 5, 200, 100},
      {L"Button", BS_AUTORADIOBUTTON, L"Typical", 1011, 15, 25, 100, 16},
      kOk},
     "", 0},
    {"a group box cutting through a control",
     {{L"Button", BS_GROUPBOX, L"Options", 1010, 5, 5, 200, 100},
      {L"Button", BS_AUTORADIOBUTTON, L"Typical", 1011, 150, 25, 100, 16},
      kOk},
     "overlap", 1010},
    {"an empty icon place under a text",
     {{L"Static", SS_ICON, L"", 1088, 10, 10, 32, 32}, {L"Static", SS_LEFT, L"Name:", 1001, 12, 12, 100, 16}, kOk},
     "", 0},
    {"a hidden control out of place",
     {kLabel, kOk, {L"Button", BS_PUSHBUTTON, L"Back", 1020, 400, 400, 75, 23, true}}, "", 0},
};

TEST(LiveAudit, FindsEachFaultOnceOnItsControlAndNothingOnASoundWindow)
{
    for (const FaultCase& c : kCases) {
        // A new window for each case, destroyed at the end of the pass, so no control carries over
        // to the next.
        AuditWindow window(c.controls);
        const std::vector<AuditFinding> findings = AuditLiveDialog(window.Get());
        if (*c.rule == '\0') {
            EXPECT_TRUE(findings.empty()) << c.fault << ":" << Listed(findings);
            continue;
        }
        // Guards the indexing below. It also leaves the whole test, so the cases after a wrong
        // count are not run.
        ASSERT_EQ(findings.size(), 1u) << c.fault << ":" << Listed(findings);
        // Compares the characters, since equal rule names need not be the same pointer.
        EXPECT_STREQ(findings[0].rule, c.rule) << c.fault;
        EXPECT_EQ(findings[0].controlId, c.controlId) << c.fault;
        EXPECT_EQ(findings[0].severity, Severity::Error) << c.fault;
    }
}

TEST(LiveAudit, SaysWhatATextNeedsAsTheCheckerDoes)
{
    // A button 10 pixels high is too low for its text but wide enough for "OK", so height is the
    // one thing that fails.
    AuditWindow window({{L"Button", BS_PUSHBUTTON, L"OK", IDOK, 200, 165, 75, 10}});
    const std::vector<AuditFinding> findings = AuditLiveDialog(window.Get());
    ASSERT_EQ(findings.size(), 1u) << Listed(findings);
    // The checker's own verdict on the same text in the same room.
    TextMeasurer measurer;
    HWND button = ::GetDlgItem(window.Get(), IDOK);
    RECT client;
    ::GetClientRect(button, &client);
    // Font and client size are read back from the live button, so the checker judges just what the
    // audit saw. Both must then produce the same message.
    const FitVerdict verdict =
        FitControlText(measurer, WindowClass::Button, BS_PUSHBUTTON, L"OK",
                       reinterpret_cast<HFONT>(::SendMessageW(button, WM_GETFONT, 0, 0)), client.right, client.bottom);
    EXPECT_FALSE(verdict.fits);
    // IDOK is 1, hence "control 1" in the expected text.
    EXPECT_EQ(FormatAuditFinding(findings[0]), "error control 1: " + verdict.message);
    EXPECT_NE(verdict.message.find("pixels of height"), std::string::npos) << verdict.message;
}

// An identifier of -1 does not tell controls apart, so the finding adds class and text. The option
// lowers the severity of a fit finding but must not drop it.
TEST(LiveAudit, NamesControlsWithoutIdentifierByClassAndTextAndMakesFitFindingsWarningsOnRequest)
{
    AuditWindow window({{L"Static", SS_LEFT, L"Program files and folders", -1, 10, 10, 30, 16}, kOk});
    AuditOptions options;
    options.fitAsWarnings = true;
    const std::vector<AuditFinding> findings = AuditLiveDialog(window.Get(), options);
    ASSERT_EQ(findings.size(), 1u) << Listed(findings);
    EXPECT_EQ(findings[0].severity, Severity::Warning);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the measured part after the colon is left open.
    EXPECT_EQ(FormatAuditFinding(findings[0]).rfind("warning control -1 Static \"Program files and folders\": ", 0), 0u)
        << FormatAuditFinding(findings[0]);
}

TEST(LiveAudit, EveryRuleHasANameAndAWindowThatIsGoneGivesNothing)
{
    for (const NamedAuditRule& rule : AuditRules()) {
        EXPECT_TRUE(rule.name && *rule.name);
        EXPECT_NE(rule.rule, nullptr) << rule.name;
    }
    // Created and destroyed at once to get a handle that was real but no longer names a window.
    // The audit must return an empty list for it, just as it must for null.
    HWND gone = ::CreateWindowExW(0, L"#32770", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ::DestroyWindow(gone);
    EXPECT_TRUE(AuditLiveDialog(gone).empty());
    EXPECT_TRUE(AuditLiveDialog(nullptr).empty());
}

} // namespace
