// What the robot reads of a selection dialog while it is open, kept for the
// test thread to check once the dialog has ended.
#pragma once
#include "support/Robot.h"
#include <windows.h>
#include <map>
#include <string>
#include <vector>

struct DialogLook {
    bool seen = false;
    std::string caption;
    SIZE size = {0, 0};
    std::map<int, testkit::Control> controls;
    std::vector<std::string> lines;     // list box 1003
    std::vector<bool> selectedLines;
    int currentLine = -2;               // LB_GETCURSEL
    std::map<int, int> checks;          // BM_GETCHECK of the item buttons
    int defaultButton = 0;
    int focus = 0;

    const testkit::Control& operator[](int id) const
    {
        static const testkit::Control none;
        auto it = controls.find(id);
        return it == controls.end() ? none : it->second;
    }
    bool Visible(int id) const { return (*this)[id].visible; }
    RECT Rect(int id) const { return (*this)[id].rect; }
};

// Reads the dialog's caption and size, the controls `ids`, the lines of list
// box 1003 and the check state of `buttons`.
inline DialogLook Look(testkit::Robot& r, HWND dialog, const std::vector<int>& ids, const std::vector<int>& buttons)
{
    DialogLook look;
    look.seen = dialog != nullptr;
    if (!dialog) return look;
    look.caption = r.Text(dialog);
    const RECT w = r.WindowRectOf(dialog);
    look.size = {w.right - w.left, w.bottom - w.top};
    for (int id : ids) look.controls[id] = r.Read(dialog, id);
    HWND list = GetDlgItem(dialog, 1003);
    const int count = list ? static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0)) : 0;
    for (int i = 0; i < count; ++i) {
        const int length = static_cast<int>(SendMessageA(list, LB_GETTEXTLEN, i, 0));
        std::string text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
        SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(&text[0]));
        text.resize(static_cast<size_t>(length > 0 ? length : 0));
        look.lines.push_back(text);
        look.selectedLines.push_back(SendMessageA(list, LB_GETSEL, i, 0) > 0);
    }
    if (list) look.currentLine = static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0));
    for (int id : buttons) look.checks[id] = static_cast<int>(SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0));
    look.defaultButton = r.DefaultButton(dialog);
    look.focus = r.FocusId();
    return look;
}

// A script for calls that must fail before any dialog shows: fails and
// closes the dialog if one opens after all.
inline void ExpectNoDialog(testkit::Robot& r)
{
    if (r.WaitFor([&] { return r.Newest() != nullptr; }, 300)) {
        r.Fail("a dialog opened");
        r.CloseAll();
    }
}
