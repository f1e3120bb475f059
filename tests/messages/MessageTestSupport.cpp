/*
 * Supplies the expected geometry and the observed state that the dialog tests compare.
 * Expectations come from a dialog created from the bare template, whose rectangles GrownRect
 * extends by the lines a text needs. Observations are made through the robot: Look copies a
 * dialog's state into a Seen, and End then closes the dialog, so the copy has to be taken first.
 */
#include "MessageTestSupport.h"
#include "classlayer/Module.h"
#include "resources/help_ids.h"
#include "resources/ids.h"
#include <malloc.h>
#include <vector>

namespace msgtest {

RECT GrownRect(const RECT& control, int measuredWidth, int feedLines, int lineHeight)
{
    RECT grown = control;
    // The division drops the remainder: 450 pixels in a control 200 wide with 2 feed lines of
    // height 13 give (2 + 2) * 13 = 52. The control must have a width, as it is the divisor.
    grown.bottom = control.top + (measuredWidth / Width(control) + feedLines) * lineHeight;
    return grown;
}

bool CentredInWorkArea(const RECT& window)
{
    RECT work = {0, 0, 0, 0};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    // Each half is rounded down by itself. In a work area from 0 to 1366 a window 401 wide belongs
    // at 683 - 200 = 483, whereas halving the difference would give 482.
    return window.left == (work.left + work.right) / 2 - Width(window) / 2 &&
           window.top == (work.top + work.bottom) / 2 - Height(window) / 2;
}

PristineDialog::PristineDialog(int templateId)
    : PristineTemplate(templateId, testkit::LibraryWithTemplate(templateId))
{
    // A constructor cannot hold a fatal gtest assertion, so a missing template is recorded as a
    // failure and construction goes on.
    EXPECT_NE(Get(), nullptr) << "template " << templateId;
}

RECT PristineDialog::Control(int id) const
{
    EXPECT_NE(GetDlgItem(Get(), id), nullptr) << "control " << id;
    return PristineTemplate::Control(id);
}

std::string PristineDialog::TextOfWidth(int measureIn, int widthOf, double widths) const
{
    const double target = widths * Width(Control(widthOf));
    static const char* const words[] = {"files", "are", "being", "copied", "to", "the", "target", "folder"};
    std::string text;
    // Stops at the first word that reaches the target, so the text is at least that wide and
    // exceeds it by less than one word and its space.
    for (int i = 0; Measure(measureIn, text).cx < target; ++i) {
        if (!text.empty()) text += ' ';
        text += words[i % 8];
    }
    return text;
}

const testkit::Control& Seen::operator[](int id) const
{
    // An id that was not looked up yields this default instead of a new map entry. Being static,
    // it stays valid for the reference returned.
    static const testkit::Control none;
    auto found = controls.find(id);
    return found == controls.end() ? none : found->second;
}

Seen Look(testkit::Robot& r, HWND dialog, std::initializer_list<int> ids)
{
    Seen seen;
    seen.dialog = dialog;
    if (!dialog) return seen;
    seen.title = r.Text(dialog);
    seen.window = r.WindowRectOf(dialog);
    for (int id : ids) seen.controls[id] = r.Read(dialog, id);
    seen.defaultButton = r.DefaultButton(dialog);
    seen.active = GetForegroundWindow() == dialog;
    seen.focus = r.FocusId();
    return seen;
}

HWND WaitDialogPastBox(testkit::Robot& r, bool expectBox, std::string& boxText)
{
    HWND dialog = r.WaitDialog();
    if (dialog && expectBox) {
        boxText = MessageBoxText(r, dialog);
        r.Click(dialog, IDOK);
        r.WaitGone(dialog);
        // The closed box is passed along so that its window is not taken for the dialog that
        // follows.
        dialog = r.WaitDialog(5000, {dialog});
    }
    return dialog;
}

bool ReadHelpViewer(testkit::Robot& r, HWND dialog, std::vector<std::string>& topics, std::string& text)
{
    r.Click(dialog, IDC_HELP_BUTTON);
    HWND viewer = r.WaitDialog(5000, {dialog});
    if (!viewer) return false;
    topics = r.Items(r.Item(viewer, IDC_HELP_TOPICS));
    text = r.Text(r.Item(viewer, IDC_HELP_TEXT));
    r.Click(viewer, IDOK);
    r.WaitGone(viewer);
    // A modal viewer disables its owner, and clicks on a disabled window are lost, so the caller's
    // next click has to wait for this.
    r.WaitFor([&] { return IsWindowEnabled(dialog) != FALSE; }, 2000);
    return true;
}

std::string MessageBoxText(testkit::Robot& r, HWND box)
{
    // A message box shows its text in static 0xFFFF.
    return r.Read(box, 0xFFFF).text;
}

const char* Name(Ending ending)
{
    switch (ending) {
    case Ending::Click: return "click";
    case Ending::Escape: return "Escape";
    case Ending::Enter: return "Enter";
    case Ending::CloseBox: return "close box";
    case Ending::Command: return "command";
    }
    return "?";
}

void End(testkit::Robot& r, HWND dialog, Ending ending, int id)
{
    switch (ending) {
    case Ending::Click: r.Click(dialog, id); break;
    case Ending::Escape: r.PressEscape(); break;
    case Ending::Enter: r.PressEnter(); break;
    case Ending::CloseBox: r.CloseBox(dialog); break;
    // Posted rather than sent, so the robot does not wait for the handler to return.
    case Ending::Command: PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); break;
    }
}

const EndingCase kEndingsWithoutAnswer[4] = {
    {Ending::Click, IDCANCEL, DLG_CANCEL},
    {Ending::Escape, 0, DLG_CANCEL},
    {Ending::CloseBox, 0, DLG_CANCEL},
    {Ending::Click, IDC_BACK_BUTTON, DLG_BACK},
};

// _msize accepts only a block from the heap of the C runtime this code is linked to, and not null.
size_t BlockSize(const void* block) { return _msize(const_cast<void*>(block)); }

} // namespace msgtest
