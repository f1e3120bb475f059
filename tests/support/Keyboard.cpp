#include "support/Keyboard.h"
#include "checker/AccessCheck.h"
#include "checker/LiveAccess.h"
#include "checker/LiveAudit.h"
#include <algorithm>
#include <sstream>
#include <vector>

namespace testkit {
namespace {

// "#32770" is the system's window class for dialogs. A longer class name is cut to fit the buffer
// and still cannot equal it.
bool IsDialog(HWND window)
{
    char name[16] = "";
    return GetClassNameA(window, name, sizeof name) && lstrcmpA(name, "#32770") == 0;
}

// Gives an empty string when the name cannot be read, for instance for a null window.
std::string ClassName(HWND window)
{
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)); }

// Names a control for failure messages, such as "Button 1". Null is allowed, because
// FocusedControl returns it when the focus is elsewhere.
std::string Describe(HWND control)
{
    if (!control) return "nothing";
    return ClassName(control) + " " + std::to_string(GetDlgCtrlID(control));
}

std::string DescribeAll(const std::vector<HWND>& controls)
{
    std::string text;
    for (HWND control : controls) text += (text.empty() ? "" : ", ") + Describe(control);
    return "[" + text + "]";
}

// Read as wide text so that an access key outside the code page is not lost in a conversion. Texts
// are cut at 511 characters.
std::wstring WideText(HWND window)
{
    wchar_t text[512] = L"";
    GetWindowTextW(window, text, 512);
    return text;
}

const struct {
    const char* word;
    UINT key;
} kKeys[] = {{"tab", VK_TAB},   {"enter", VK_RETURN}, {"esc", VK_ESCAPE}, {"space", VK_SPACE},
             {"up", VK_UP},     {"down", VK_DOWN},    {"home", VK_HOME},  {"end", VK_END},
             {"left", VK_LEFT}, {"right", VK_RIGHT}};

// Carries out one word of a script: "type:abc" types into the focused control, "alt+n" presses an
// access key, and "shift+tab" looks up "tab" and presses it with Shift. An unknown word is a
// failure. PressKeys splits its script at white space, so the text after "type:" cannot contain a
// space.
void PressWord(Robot& robot, const std::string& word)
{
    if (word.rfind("type:", 0) == 0) return robot.Type(robot.Focus(), word.substr(5));
    // Exactly one character may follow "alt+"; a longer word finds no match below and ends as an
    // unknown key.
    if (word.rfind("alt+", 0) == 0 && word.size() == 5) return robot.PressAccessKey(word[4]);
    const bool shift = word.rfind("shift+", 0) == 0;
    const std::string name = shift ? word.substr(6) : word;
    for (const auto& k : kKeys)
        if (name == k.word) return shift ? robot.PressShiftKey(k.key) : robot.PressKey(k.key);
    robot.Fail("PressKeys: no key is called \"" + word + "\"");
}

// The control that a label's access key gives the focus to: the next one
// in the z-order that takes the focus.
HWND ControlAfter(HWND label)
{
    // Further static texts are passed over, but another kind of control that does not take the
    // focus ends the search with null, and CheckAccessKeys then skips the label.
    for (HWND next = GetWindow(label, GW_HWNDNEXT); next; next = GetWindow(next, GW_HWNDNEXT)) {
        if (TakesFocus(next)) return next;
        if (ClassName(next) != "Static") return nullptr;
    }
    return nullptr;
}

} // namespace

// In "alt+b nested:esc enter", Alt+B opens a second dialog, Esc is pressed once that dialog is up,
// and Enter is pressed after it has gone and the focus is back.
void PressKeys(Robot& robot, const std::string& keys)
{
    std::istringstream words(keys);
    std::string word;
    // The dialogs up before the last key: one that key opened is not among them.
    std::vector<HWND> before = robot.Dialogs();
    // Stops at the first recorded failure, so that later keys do not land in a window they were
    // not meant for.
    while (words >> word && robot.Failures().empty()) {
        if (word.rfind("nested:", 0) == 0) {
            // `before` still dates from ahead of the last plain key, so the dialog which that key
            // opened counts as new even if it is already up.
            HWND nested = robot.WaitDialog(15000, before);
            if (!nested) return;
            PressWord(robot, word.substr(7));
            robot.WaitGone(nested);
            // Keys go where the focus is: it must come back to the dialog
            // behind, or a keyboard user is stuck.
            const auto back = [&] {
                HWND focus = robot.Focus();
                return focus && IsWindow(focus) && IsWindowVisible(GetAncestor(focus, GA_ROOT)) &&
                       GetAncestor(focus, GA_ROOT) != nested;
            };
            if (!robot.WaitFor(back, 5000)) robot.Fail("the focus did not come back after the nested dialog closed");
            continue;
        }
        // Must be taken before the key is pressed, because the dialog may already be open when
        // PressWord returns.
        before = robot.Dialogs();
        PressWord(robot, word);
    }
}

// The focus may be on a window inside a control, such as the edit field of a combo box, so this
// climbs to the direct child of the dialog. Null means that the focus is on the dialog itself, in
// another window or nowhere.
HWND FocusedControl(Robot& robot, HWND dialog)
{
    HWND focus = robot.Focus();
    while (focus && GetParent(focus) && !IsDialog(GetParent(focus))) focus = GetParent(focus);
    if (!focus || focus == dialog || GetAncestor(focus, GA_ROOT) != dialog) return nullptr;
    return focus;
}

// Presses Tab (or Shift+Tab) until the focus is back in the tab stop of
// `start`, at most `limit` times, and returns the tab stops it went to, the
// start's last, one for each run of presses that stayed in one stop (the
// buttons of a radio group).
std::vector<HWND> TabUntilBack(Robot& robot, HWND dialog, HWND start, bool backwards, size_t limit)
{
    const HWND home = TabStopOf(start);
    std::vector<HWND> seen;
    for (size_t n = 0; n < limit; ++n) {
        if (backwards)
            robot.PressShiftTab();
        else
            robot.PressTab();
        const HWND stop = TabStopOf(FocusedControl(robot, dialog));
        if (seen.empty() && stop == home) continue;  // still in the group it started in
        // Presses that stay in one stop are recorded once, so a radio group counts as a single
        // entry.
        if (seen.empty() || seen.back() != stop) seen.push_back(stop);
        if (stop == home) break;
    }
    // A dialog with one tab stop never leaves it.
    if (seen.empty()) seen.push_back(home);
    return seen;
}

void CheckTabRound(Robot& robot, HWND dialog)
{
    const std::vector<HWND> stops = TabStops(dialog);
    if (!robot.Check(!stops.empty(), "the dialog has no tab stop")) return;
    const HWND focus = FocusedControl(robot, dialog);
    const HWND start = TabStopOf(focus);
    // Both rounds are predicted from this position in the tab order, so a focus outside the known
    // stops ends the check here.
    const auto at = std::find(stops.begin(), stops.end(), start);
    if (!robot.Check(at != stops.end(), "the focus starts on " + Describe(focus) + ", which is no tab stop of " +
                                            DescribeAll(stops)))
        return;
    // The number of direct children, plus one, limits the presses below, so a focus that never
    // comes back cannot loop forever.
    size_t controls = 0;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) ++controls;
    for (bool backwards : {false, true}) {
        std::vector<HWND> expected;
        const size_t first = static_cast<size_t>(at - stops.begin());
        // With 3 stops and a start at index 1, Tab must visit 2, 0, 1 and Shift+Tab 0, 2, 1.
        // Adding the size twice keeps the unsigned subtraction from going below zero. The start
        // comes last, as TabUntilBack returns it.
        for (size_t n = 1; n <= stops.size(); ++n)
            expected.push_back(stops[backwards ? (first + stops.size() * 2 - n) % stops.size()
                                               : (first + n) % stops.size()]);
        const std::vector<HWND> seen = TabUntilBack(robot, dialog, focus, backwards, controls + 1);
        robot.Check(seen == expected, std::string(backwards ? "Shift+Tab" : "Tab") + " went " + DescribeAll(seen) +
                                          ", the tab stops are " + DescribeAll(expected));
    }
}

// Presses the access keys of labels, check boxes and radio buttons and checks where the focus
// goes. Other controls get no target and are skipped: the key of a push button would press it and
// could end the dialog.
void CheckAccessKeys(Robot& robot, HWND dialog)
{
    std::vector<HWND> controls;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        controls.push_back(child);
    // The radio buttons chosen at the start are chosen again at the end.
    std::vector<HWND> chosen;
    // Noted before any key is pressed, because choosing one radio button clears the others of its
    // group.
    for (HWND control : controls) {
        const DWORD type = StyleOf(control) & BS_TYPEMASK;
        if (ClassName(control) == "Button" && (type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON) &&
            SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED)
            chosen.push_back(control);
    }
    for (HWND control : controls) {
        const wchar_t key = AccessKey(WideText(control));
        // PressAccessKey takes a single char, so keys beyond ASCII are left out, as are hidden and
        // disabled controls.
        if (!key || key > 0x7f || !IsWindowVisible(control) || !IsWindowEnabled(control)) continue;
        const std::string kind = ClassName(control);
        const DWORD type = StyleOf(control) & BS_TYPEMASK;
        const bool check = kind == "Button" && (type == BS_AUTOCHECKBOX || type == BS_AUTO3STATE ||
                                                type == BS_CHECKBOX || type == BS_3STATE);
        const bool radio = kind == "Button" && (type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON);
        // The key of a label must lead to the control after it, while that of a check box or radio
        // button must lead to the button itself.
        HWND target = kind == "Static" && HasAccessKeyText(WindowClass::Static, StyleOf(control)) ? ControlAfter(control)
                      : (check || radio)                                                         ? control
                                                                                                 : nullptr;
        if (!target) continue;
        // Used only for check boxes: the state before the first press, which the second press has
        // to bring back.
        const int state = static_cast<int>(SendMessageA(control, BM_GETCHECK, 0, 0));
        robot.PressAccessKey(static_cast<char>(key));
        robot.Check(FocusedControl(robot, dialog) == target, "the access key " + std::string(1, static_cast<char>(key)) +
                                                                 " of " + Describe(control) + " moved the focus to " +
                                                                 Describe(FocusedControl(robot, dialog)) + ", not to " +
                                                                 Describe(target));
        // The key also toggles the box, so a two-state box goes from 0 to 1 and back to 0, and the
        // dialog is left as it was found.
        if (check) {
            robot.PressAccessKey(static_cast<char>(key));
            robot.Check(static_cast<int>(SendMessageA(control, BM_GETCHECK, 0, 0)) == state,
                        "pressing the access key of check box " + Describe(control) + " twice changed its state");
        }
        if (radio) robot.Check(SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED,
                               "the access key of radio button " + Describe(control) + " did not choose it");
    }
    // Pressing its own key chooses a radio button again. One that is still checked is left alone,
    // so the focus does not move needlessly.
    for (HWND radio : chosen) {
        const wchar_t key = AccessKey(WideText(radio));
        if (key && key <= 0x7f && SendMessageA(radio, BM_GETCHECK, 0, 0) != BST_CHECKED)
            robot.PressAccessKey(static_cast<char>(key));
    }
}

void CheckAudit(Robot& robot, HWND dialog)
{
    // The access rules only: the layout rules have tests of their own.
    const LiveDialog live = ReadLiveDialog(dialog);
    std::vector<AuditFinding> findings;
    // The rules add to one shared list, and each finding then becomes a failure of its own.
    for (AuditRule rule : {AccessNameRule, AccessKeyRule, TabReachRule, PictureRule}) rule(live, AuditOptions(), findings);
    for (const AuditFinding& finding : findings) robot.Fail("live audit: " + FormatAuditFinding(finding));
}

// The order matters: the audit sees the dialog before a key has changed it, and `start` is noted
// before the rounds move the focus.
void CheckKeyboardUse(Robot& robot, HWND dialog)
{
    CheckAudit(robot, dialog);
    const HWND start = FocusedControl(robot, dialog);
    CheckTabRound(robot, dialog);
    CheckAccessKeys(robot, dialog);
    // Back to where the focus started, by Tab, so that Enter and Space
    // after this mean what they meant before.
    size_t controls = 0;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) ++controls;
    // Skipped when the focus is already there, since TabUntilBack would otherwise go a full round.
    if (FocusedControl(robot, dialog) != start) TabUntilBack(robot, dialog, start, false, controls + 1);
}

} // namespace testkit
