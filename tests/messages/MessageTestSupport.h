// What the message and entry dialog tests share: the English resource
// library for every case, templates created untouched to measure the
// dialogs against, overlay libraries with degenerate templates, and a look
// at a dialog through the robot.
#pragma once
#include "qidlg.h"
#include "support/EnglishResources.h"
#include "support/PristineTemplate.h"
#include "support/Rects.h"
#include "support/Robot.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace msgtest {

using testkit::Describe;
using testkit::Height;
using testkit::Offset;
using testkit::Width;
// A text a prompt or message control is given, and the lines its layout
// adds to those the text wraps to.
struct GrowthCase {
    const char* what;
    std::string text;
    int feedLines;
};
// Where `control` ends once it shows a text of `measuredWidth` pixels as
// one line: its wrapped lines (whole widths of the control) and
// `feedLines` more, each `lineHeight` high.
RECT GrownRect(const RECT& control, int measuredWidth, int feedLines, int lineHeight);

// Whether `window` stands centred in the work area, as a dialog without an
// owner is centred.
bool CentredInWorkArea(const RECT& window);

// Loads the English resource library for each case.
class MessageTest : public testkit::EnglishResources {};

// A template as the resource search finds it (an overlay first), created
// as it stands.
class PristineDialog : public testkit::PristineTemplate {
public:
    explicit PristineDialog(int templateId);

    // In the dialog's client coordinates; fails the case when the template
    // has no control `id`.
    RECT Control(int id) const;
    // tmHeight of the dialog's font (the DC's own font when it has none).
    int DialogFontTextHeight() const { return TextHeight(true); }
    // Extent of `text` as one line in a DC of control `id` (0: the dialog)
    // with no font selected into it.
    SIZE Measure(int id, const std::string& text) const { return PristineTemplate::Measure(text, id); }
    // Words of filler until `text` measured as above reaches `widths` times
    // the width of control `widthOf`.
    std::string TextOfWidth(int measureIn, int widthOf, double widths) const;
};

using testkit::Overlay;

// What the robot saw of one dialog.
struct Seen {
    HWND dialog = nullptr;
    std::string title;
    RECT window = {0, 0, 0, 0};
    std::map<int, testkit::Control> controls;
    int defaultButton = 0;
    // The keyboard focus exists only in the active window: when tests of
    // other processes share the display, the dialog may not be active.
    bool active = false;
    int focus = 0;

    const testkit::Control& operator[](int id) const;
};
Seen Look(testkit::Robot& r, HWND dialog, std::initializer_list<int> ids);

// Clicks Help on `dialog`, reads the help viewer that opens over it (its
// topics and text), closes it with OK and waits until `dialog` takes input
// again; false when no viewer opened.
bool ReadHelpViewer(testkit::Robot& r, HWND dialog, std::vector<std::string>& topics, std::string& text);

// The dialog a case opens, waited for. When `expectBox`, a message box
// (the report of an unreadable font) comes first: its text goes to
// `boxText` and OK closes it.
HWND WaitDialogPastBox(testkit::Robot& r, bool expectBox, std::string& boxText);

// The message text of a message box.
std::string MessageBoxText(testkit::Robot& r, HWND box);

// How a case ends a dialog.
enum class Ending { Click, Escape, Enter, CloseBox, Command };
const char* Name(Ending ending);
// Ends `dialog` by `ending`; `id` names the button for Click and the
// command for Command (a WM_COMMAND posted as if from that control).
void End(testkit::Robot& r, HWND dialog, Ending ending, int id = 0);

// An ending, its `id` as End takes it, and the status it gives.
struct EndingCase {
    Ending ending;
    int id;
    int status;
};
// Cancel clicked, Escape, the close box and Back clicked: the endings of an
// entry dialog that hand nothing back.
extern const EndingCase kEndingsWithoutAnswer[4];

// The size of a block the library handed back.
size_t BlockSize(const void* block);

using testkit::EnglishString;

} // namespace msgtest
