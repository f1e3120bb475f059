// What the locations tests share: the English resource library loaded, a
// template's pristine layout read from a copy that no code has touched,
// and folders and files made for one test and removed after it.
#pragma once
#include "qidlg.h"
#include "resources/ids.h"
#include "resources/locations_files_ids.h"
#include "support/EnglishResources.h"
#include "support/Rects.h"
#include "support/Robot.h"
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <string>
#include <vector>

class LocationsTest : public testkit::EnglishResources {};

struct PristineDialog {
    std::string caption;
    std::map<int, RECT> controls;  // client coordinates
    std::map<int, bool> visible;   // WS_VISIBLE in the template
};

// Creates template `id` of the English library untouched (never shown),
// reads it and destroys it.
PristineDialog ReadPristine(UINT id);

using testkit::EnglishString;
using testkit::SameRect;
// Paths compare without regard to case: the system dialogs spell drives and
// folders their own way.
::testing::AssertionResult SamePath(const std::string& actual, const std::string& expected);

// A fresh folder under the temporary folder, removed with all it holds when
// the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder's full path, without a trailing separator.
    const std::string& Path() const { return m_path; }
    // Makes a sub-folder (relative path) and returns its full path.
    std::string Folder(const std::string& relative) const;
    // Writes a file (relative path) with exactly `bytes` and returns its
    // full path.
    std::string File(const std::string& relative, const std::string& bytes) const;

private:
    std::string m_path;
};

// The process's current directory.
std::string CurrentDirectory();

// The visible dialog of the UI thread other than those in `except` whose
// caption is `caption`, waited for; null after the wait.
HWND WaitDialogTitled(testkit::Robot& r, const std::string& caption, const std::vector<HWND>& except = {},
                      DWORD timeoutMs = 5000);

// Tests running side by side take the activation from each other: makes
// `dialog` the active window again and waits until its thread has a focus,
// before keys are pressed or the focus is read.
bool Activate(testkit::Robot& r, HWND dialog);

// A way the user ends a dialog, and the status it gives.
struct UserEnding {
    const char* name;
    std::function<void(testkit::Robot&, HWND)> act;
    int status;
};
// Cancel clicked, Escape, the close box and Back clicked: the endings that
// hand no answer back.
const std::vector<UserEnding>& EndingsWithoutAnswer();

// The flags that hide Cancel and show Back in their four combinations, and
// whether each button is then visible.
struct CancelBackFlags {
    int hideCancel;
    int showBack;
    bool cancel;
    bool back;
};
extern const CancelBackFlags kCancelBackFlags[4];

// Presses Enter with `dialog` active and the focus on its control `id`
// (which must have it already, from a click), taking the activation back
// as often as tests running alongside take it; false when it could not.
bool PressEnterIn(testkit::Robot& r, HWND dialog, int id);

// Clicks Help on `dialog`, checks that the help viewer opens over it with
// the caller's topic (`caption` first in its list, `help` as its text),
// closes the viewer and checks that `dialog` stayed open.
void ExpectHelpViewer(testkit::Robot& r, HWND dialog, const std::string& caption, const std::string& help);

// The text of a message box (its static text control).
std::string MessageBoxText(testkit::Robot& r, HWND box);
