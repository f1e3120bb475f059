// CBrowseFolder: the shell's folder browser with the resource library's
// instruction, a path only from a successful choice, and a plain value
// class that copies its path.
#include "LocationsTestSupport.h"
#include "locations/BrowseFolder.h"

using testkit::Robot;
using testkit::RunWithRobot;

namespace {

// Tests named with this fixture run on what LocationsTest sets up. The value test below uses plain
// TEST with another suite name, as it opens no dialog and needs no resources.
class BrowseFolder : public LocationsTest {};

// One copy comes from the copy constructor and one from assignment, so a shared path in either way
// of copying shows up separately.
TEST(BrowseFolderValue, CopiesAndAssignmentCopyThePath)
{
    CBrowseFolder first;
    EXPECT_TRUE(first.m_strPath.IsEmpty());
    first.m_strPath = "C:\\Sample";
    CBrowseFolder copy(first);
    EXPECT_STREQ("C:\\Sample", copy.m_strPath.c_str());
    CBrowseFolder assigned;
    assigned = first;
    // The source changes only after both copies exist. If they shared its text, they would now
    // read C:\Other instead of C:\Sample.
    first.m_strPath = "C:\\Other";
    EXPECT_STREQ("C:\\Sample", assigned.m_strPath.c_str());
    EXPECT_STREQ("C:\\Sample", copy.m_strPath.c_str());
}

// The first browser of a fresh prefix fills its tree for a long while
// before it takes any input.
HWND WaitBrowser(Robot& r)
{
    HWND dialog = r.WaitDialog(20000);
    if (!dialog) return nullptr;
    DWORD_PTR ignored = 0;
    // WM_NULL asks for nothing, so the send returns as soon as the browser handles messages again,
    // or after 20 seconds. The result is not looked at: the window is returned either way.
    SendMessageTimeoutA(dialog, WM_NULL, 0, 0, SMTO_NORMAL, 20000, &ignored);
    return dialog;
}

// Compares the whole text of each child control, so the instruction is found without knowing which
// control the shell puts it in.
bool ShowsText(Robot& r, HWND dialog, const std::string& text)
{
    for (const testkit::Control& control : r.Children(dialog))
        if (control.text == text) return true;
    return false;
}

TEST_F(BrowseFolder, ACancelledBrowserReturnsTwoAndKeepsThePreviousPath)
{
    // Both rounds use the same object, so the path has to survive a click on Cancel and then
    // Escape as well.
    CBrowseFolder browser;
    browser.m_strPath = "C:\\Previous";
    const std::string instruction = EnglishString(IDS_BROWSE_FOLDER);
    // An empty instruction would match any control without text, and the check inside the browser
    // would then prove nothing.
    ASSERT_FALSE(instruction.empty());
    for (bool escape : {false, true}) {
        const int result = RunWithRobot([&] { return browser.DoModal(); },
                                        [&](Robot& r) {
                                            HWND dialog = WaitBrowser(r);
                                            if (!dialog) return r.Fail("the folder browser did not open");
                                            EXPECT_TRUE(ShowsText(r, dialog, instruction));
                                            if (escape) {
                                                Activate(r, dialog);
                                                r.PressEscape();
                                            } else
                                                r.Click(dialog, IDCANCEL);
                                            EXPECT_TRUE(r.WaitGone(dialog));
                                        },
                                        30000);
        EXPECT_EQ(2, result) << (escape ? "Escape" : "Cancel");
        EXPECT_STREQ("C:\\Previous", browser.m_strPath.c_str());
    }
}

TEST_F(BrowseFolder, AChosenFolderReturnsOneWithItsPath)
{
    CBrowseFolder browser;
    const int result = RunWithRobot([&] { return browser.DoModal(); },
                                    [&](Robot& r) {
                                        HWND dialog = WaitBrowser(r);
                                        if (!dialog) return r.Fail("the folder browser did not open");
                                        // The tree's first item, the desktop, is a file-system folder.
                                        r.WaitFor([&] { return r.Read(dialog, IDOK).enabled; }, 2000);
                                        r.Click(dialog, IDOK);
                                        EXPECT_TRUE(r.WaitGone(dialog));
                                    },
                                    30000);
    EXPECT_EQ(1, result);
    EXPECT_FALSE(browser.m_strPath.IsEmpty());
    // The test does not know where the desktop folder lies, so it only asks that the returned path
    // exists on disk.
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(browser.m_strPath)) << browser.m_strPath.c_str();
}

} // namespace
