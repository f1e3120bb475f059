// What the message and entry dialog tests share: the English resource
// library for every case, templates created untouched to measure the
// dialogs against, overlay libraries with degenerate templates, and a look
// at a dialog through the robot.
#pragma once
#include "qidlg.h"
#include "support/Robot.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <initializer_list>
#include <map>
#include <string>

namespace msgtest {

inline int Width(const RECT& r) { return r.right - r.left; }
inline int Height(const RECT& r) { return r.bottom - r.top; }
RECT Offset(RECT r, int dx, int dy);
std::string Describe(const RECT& r);
// Whether `window` stands centred in the work area, as a dialog without an
// owner is centred.
bool CentredInWorkArea(const RECT& window);

// Loads the English resource library for each case.
class MessageTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// A template of the resource search created as it stands: modeless, hidden,
// with a dialog procedure that does nothing, so no code of the library
// touches it.
class PristineDialog {
public:
    explicit PristineDialog(int templateId);
    ~PristineDialog();
    PristineDialog(const PristineDialog&) = delete;
    PristineDialog& operator=(const PristineDialog&) = delete;

    HWND Get() const { return m_dialog; }
    RECT Control(int id) const;   // in the dialog's client coordinates
    RECT Window() const;          // screen coordinates
    // |lfHeight| of the font the control reports; 0 when it has none.
    int FontHeight(int id) const;
    // tmHeight of the dialog's font (the DC's own font when it has none).
    int DialogFontTextHeight() const;
    // Extent of `text` as one line in a DC of control `id` (0: the dialog)
    // with no font selected into it.
    SIZE Measure(int id, const std::string& text) const;
    // Words of filler until `text` measured as above reaches `widths` times
    // the width of control `widthOf`.
    std::string TextOfWidth(int measureIn, int widthOf, double widths) const;

private:
    HWND m_dialog = nullptr;
};

// A library of degenerate templates put over the English one for one case;
// it is searched before it.
class Overlay {
public:
    explicit Overlay(const char* file);
    ~Overlay();
    bool Loaded() const { return m_module != nullptr; }

private:
    HMODULE m_module = nullptr;
};

// What the robot saw of one dialog.
struct Seen {
    HWND dialog = nullptr;
    std::string title;
    RECT window = {0, 0, 0, 0};
    std::map<int, robot::Control> controls;
    int defaultButton = 0;
    // The keyboard focus exists only in the active window: when tests of
    // other processes share the display, the dialog may not be active.
    bool active = false;
    int focus = 0;

    const robot::Control& operator[](int id) const;
};
Seen Look(robot::Robot& r, HWND dialog, std::initializer_list<int> ids);

// The message text of a message box.
std::string MessageBoxText(robot::Robot& r, HWND box);

// How a case ends a dialog.
enum class Ending { Click, Escape, Enter, CloseBox, Command };
const char* Name(Ending ending);
// Ends `dialog` by `ending`; `id` names the button for Click and the
// command for Command (a WM_COMMAND posted as if from that control).
void End(robot::Robot& r, HWND dialog, Ending ending, int id = 0);

// The size of a block the library handed back.
size_t BlockSize(const void* block);

// The text of string `id` read straight from the English library.
std::string EnglishString(UINT id);

} // namespace msgtest
