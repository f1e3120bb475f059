#include "support/Keyboard.h"
#include "checker/AccessCheck.h"
#include "checker/LiveAccess.h"
#include "checker/LiveAudit.h"
#include <algorithm>
#include <sstream>
#include <vector>

namespace robot {
namespace {

bool IsDialog(HWND window)
{
    char name[16] = "";
    return GetClassNameA(window, name, sizeof name) && lstrcmpA(name, "#32770") == 0;
}

std::string ClassName(HWND window)
{
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)); }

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

void PressWord(Robot& robot, const std::string& word)
{
    if (word.rfind("type:", 0) == 0) return robot.Type(robot.Focus(), word.substr(5));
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
    for (HWND next = GetWindow(label, GW_HWNDNEXT); next; next = GetWindow(next, GW_HWNDNEXT)) {
        if (TakesFocus(next)) return next;
        if (ClassName(next) != "Static") return nullptr;
    }
    return nullptr;
}

} // namespace

void PressKeys(Robot& robot, const std::string& keys)
{
    std::istringstream words(keys);
    std::string word;
    // The dialogs up before the last key: one that key opened is not among them.
    std::vector<HWND> before = robot.Dialogs();
    while (words >> word && robot.Failures().empty()) {
        if (word.rfind("nested:", 0) == 0) {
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
        before = robot.Dialogs();
        PressWord(robot, word);
    }
}

HWND FocusedControl(Robot& robot, HWND dialog)
{
    HWND focus = robot.Focus();
    while (focus && GetParent(focus) && !IsDialog(GetParent(focus))) focus = GetParent(focus);
    if (focus && GetAncestor(focus, GA_ROOT) != dialog) return nullptr;
    return focus;
}

void CheckTabRound(Robot& robot, HWND dialog)
{
    const std::vector<HWND> stops = TabStops(dialog);
    if (!robot.Check(!stops.empty(), "the dialog has no tab stop")) return;
    const HWND start = TabStopOf(FocusedControl(robot, dialog));
    const auto at = std::find(stops.begin(), stops.end(), start);
    if (!robot.Check(at != stops.end(), "the focus starts on " + Describe(start) + ", which is no tab stop of " +
                                            DescribeAll(stops)))
        return;
    for (bool backwards : {false, true}) {
        std::vector<HWND> expected, seen;
        const size_t first = static_cast<size_t>(at - stops.begin());
        for (size_t n = 1; n <= stops.size(); ++n) {
            const size_t i = backwards ? (first + stops.size() * 2 - n) % stops.size() : (first + n) % stops.size();
            expected.push_back(stops[i]);
            if (backwards)
                robot.PressShiftTab();
            else
                robot.PressTab();
            seen.push_back(TabStopOf(FocusedControl(robot, dialog)));
        }
        robot.Check(seen == expected, std::string(backwards ? "Shift+Tab" : "Tab") + " went " + DescribeAll(seen) +
                                          ", the tab stops are " + DescribeAll(expected));
    }
}

void CheckAccessKeys(Robot& robot, HWND dialog)
{
    std::vector<HWND> controls;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        controls.push_back(child);
    for (HWND control : controls) {
        const wchar_t key = AccessKey(WideText(control));
        if (!key || key > 0x7f || !IsWindowVisible(control) || !IsWindowEnabled(control)) continue;
        const std::string kind = ClassName(control);
        const DWORD type = StyleOf(control) & BS_TYPEMASK;
        const bool check = kind == "Button" && (type == BS_AUTOCHECKBOX || type == BS_AUTO3STATE ||
                                                type == BS_CHECKBOX || type == BS_3STATE);
        const bool radio = kind == "Button" && (type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON);
        HWND target = kind == "Static" && HasAccessKeyText(WindowClass::Static, StyleOf(control)) ? ControlAfter(control)
                      : (check || radio)                                                         ? control
                                                                                                 : nullptr;
        if (!target) continue;
        const int state = static_cast<int>(SendMessageA(control, BM_GETCHECK, 0, 0));
        robot.PressAccessKey(static_cast<char>(key));
        robot.Check(FocusedControl(robot, dialog) == target, "the access key " + std::string(1, static_cast<char>(key)) +
                                                                 " of " + Describe(control) + " moved the focus to " +
                                                                 Describe(FocusedControl(robot, dialog)) + ", not to " +
                                                                 Describe(target));
        if (check) {
            robot.PressAccessKey(static_cast<char>(key));
            robot.Check(static_cast<int>(SendMessageA(control, BM_GETCHECK, 0, 0)) == state,
                        "pressing the access key of check box " + Describe(control) + " twice changed its state");
        }
        if (radio) robot.Check(SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED,
                               "the access key of radio button " + Describe(control) + " did not choose it");
    }
}

void CheckAudit(Robot& robot, HWND dialog)
{
    for (const AuditFinding& finding : AuditLiveDialog(dialog)) robot.Fail("live audit: " + FormatAuditFinding(finding));
}

void CheckKeyboardUse(Robot& robot, HWND dialog)
{
    CheckAudit(robot, dialog);
    const HWND start = TabStopOf(FocusedControl(robot, dialog));
    CheckTabRound(robot, dialog);
    CheckAccessKeys(robot, dialog);
    // Back to where the focus started, by Tab, so that Enter and Space
    // after this mean what they meant before.
    for (size_t n = TabStops(dialog).size(); n > 0 && TabStopOf(FocusedControl(robot, dialog)) != start; --n)
        robot.PressTab();
}

} // namespace robot
