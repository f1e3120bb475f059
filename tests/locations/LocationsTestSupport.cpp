/*
 * Helpers shared by tests that drive dialogs and compare files and templates. A TempFolder makes
 * its directory on construction, Folder and File add entries below it, and its destructor deletes
 * the whole tree, so returned paths are good only while the object lives. The robot helpers bring
 * a dialog to the front before sending keys, because keys go to whatever has the focus. Some
 * helpers record a test failure themselves, while others return null, false or an empty string for
 * the caller to check.
 */
#include "LocationsTestSupport.h"
#include "support/PristineTemplate.h"
#include <windows.h>
#include <shellapi.h>
#include <algorithm>
#include <cstdio>

namespace {

// Works on its own copy, so the caller's string keeps its case.
std::string Lower(std::string text)
{
    CharLowerBuffA(&text[0], static_cast<DWORD>(text.size()));
    return text;
}

} // namespace

PristineDialog ReadPristine(UINT id)
{
    const testkit::PristineTemplate dialog(id);
    // A missing template is recorded as a failure but does not stop the function, which still
    // returns what the object reports.
    EXPECT_NE(nullptr, dialog.Get()) << "template " << id;
    return {dialog.Caption(), dialog.Controls(), dialog.Visible()};
}

::testing::AssertionResult SamePath(const std::string& actual, const std::string& expected)
{
    // Windows file names ignore case, so C:\Temp\A matches c:\temp\a. Nothing else is evened out:
    // a short name and its long form still differ.
    if (Lower(actual) == Lower(expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got \"" << actual << "\", expected \"" << expected << "\"";
}

TempFolder::TempFolder()
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    char unique[MAX_PATH];
    GetTempFileNameA(temp, "qil", 0, unique);  // reserves a unique name as a file
    // The directory cannot be created while the file holds its name.
    DeleteFileA(unique);
    CreateDirectoryA(unique, nullptr);
    // The long form, as the system dialogs spell it.
    char full[MAX_PATH];
    // Needs the directory to exist already. The call returns 0 on failure and the required size if
    // the buffer is too small; both cases fall back to the name as first made.
    const DWORD length = GetLongPathNameA(unique, full, MAX_PATH);
    m_path = length && length < MAX_PATH ? full : unique;
}

TempFolder::~TempFolder()
{
    // SHFileOperation wants a list ending in two zeros.
    std::string from = m_path;
    // One zero is added here and c_str supplies the second.
    from.push_back('\0');
    SHFILEOPSTRUCTA operation = {};
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    // Keeps a prompt or an error box from halting the run. Without FOF_ALLOWUNDO the tree is
    // deleted outright instead of going to the recycle bin.
    operation.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
    SHFileOperationA(&operation);
}

// Creates a single level, so for "a\b" the folder "a" must be made first. The path is returned
// whether or not the directory was created.
std::string TempFolder::Folder(const std::string& relative) const
{
    const std::string path = m_path + "\\" + relative;
    CreateDirectoryA(path.c_str(), nullptr);
    return path;
}

std::string TempFolder::File(const std::string& relative, const std::string& bytes) const
{
    const std::string path = m_path + "\\" + relative;
    // Binary mode writes line ends exactly as given, and an existing file is replaced.
    FILE* file = std::fopen(path.c_str(), "wb");
    EXPECT_NE(nullptr, file) << path;
    if (file) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    return path;
}

std::string CurrentDirectory()
{
    char path[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, path);
    return path;
}

// Captions must match exactly. except lists windows to pass over, such as an open dialog with the
// same caption. Returns null when the time runs out.
HWND WaitDialogTitled(testkit::Robot& r, const std::string& caption, const std::vector<HWND>& except, DWORD timeoutMs)
{
    HWND found = nullptr;
    r.WaitFor(
        [&] {
            for (HWND dialog : r.Dialogs())
                if (std::find(except.begin(), except.end(), dialog) == except.end() && r.Text(dialog) == caption) {
                    found = dialog;
                    return true;
                }
            return false;
        },
        timeoutMs);
    return found;
}

bool Activate(testkit::Robot& r, HWND dialog)
{
    SetForegroundWindow(dialog);
    // Activation may be refused or come late, so both the foreground window and a focus are
    // awaited, for up to two seconds.
    return r.WaitFor([&] { return GetForegroundWindow() == dialog && r.Focus() != nullptr; }, 2000);
}

const std::vector<UserEnding>& EndingsWithoutAnswer()
{
    using testkit::Robot;
    // Built once on first use, so the returned reference stays valid. Escape needs Activate first
    // because it is a key press; Back is the one ending with its own status.
    static const std::vector<UserEnding> endings = {
        {"click Cancel", [](Robot& r, HWND d) { r.Click(d, IDCANCEL); }, DLG_CANCEL},
        {"Escape", [](Robot& r, HWND d) { Activate(r, d); r.PressEscape(); }, DLG_CANCEL},
        {"close box", [](Robot& r, HWND d) { r.CloseBox(d); }, DLG_CANCEL},
        {"click Back", [](Robot& r, HWND d) { r.Click(d, IDC_BACK_BUTTON); }, DLG_BACK},
    };
    return endings;
}

// Covers the four combinations of the two numbers. The third value is true where the first number
// is 0, the fourth where the second is 1.
const CancelBackFlags kCancelBackFlags[4] = {{0, 1, true, true}, {0, 0, true, false}, {1, 1, false, true}, {1, 0, false, false}};

bool PressEnterIn(testkit::Robot& r, HWND dialog, int id)
{
    // Another window can take the activation at any time, so focus is checked again right before
    // each key press. As Activate may wait two seconds, giving up can take about forty.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (Activate(r, dialog) && r.FocusId() == id) {
            r.PressEnter();
            return true;
        }
        Sleep(20);
    }
    ADD_FAILURE() << "control " << id << " never had the focus of an active dialog";
    return false;
}

void ExpectHelpViewer(testkit::Robot& r, HWND dialog, const std::string& caption, const std::string& help)
{
    r.Click(dialog, IDC_HELP_BUTTON);
    // The calling dialog is excluded, or it would itself count as the one found.
    HWND viewer = r.WaitDialog(5000, {dialog});
    if (!viewer) return;
    bool topic = false, text = false;
    for (const testkit::Control& control : r.Children(viewer)) {
        if (control.className == "ListBox") {
            const std::vector<std::string> lines = r.Items(control.window);
            // The topic must be the first line; finding it further down does not count.
            topic = !lines.empty() && lines[0] == caption;
        }
        if (control.className == "Edit") text = control.text == help;
    }
    EXPECT_TRUE(topic) << "the viewer does not start with the topic \"" << caption << "\"";
    EXPECT_TRUE(text) << "the viewer does not show \"" << help << "\"";
    r.CloseBox(viewer);
    EXPECT_TRUE(r.WaitGone(viewer));
    EXPECT_TRUE(IsWindow(dialog) && IsWindowVisible(dialog)) << "the dialog closed with its help";
}

std::string MessageBoxText(testkit::Robot& r, HWND box)
{
    // The icon of a message box is also a Static, but without text, so empty ones are skipped.
    for (const testkit::Control& control : r.Children(box))
        if (control.className == "Static" && !control.text.empty()) return control.text;
    return std::string();
}
