// qidlgdf and CDisplayFileDialog: the title taken from the path, the text
// shown as read with its line breaks, missing and unreadable files, the
// button-face field and the hidden buttons.
#include "locations/FileText.h"
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(FileViewerTitle, IsTheFileNameAndExtensionWithoutTheFolder)
{
    // The rows cover both slashes and the bare drive colon as ends of the folder part, and dots
    // that belong to a folder. A path that ends in a separator has no file name and gives an empty
    // title, while ".profile" is all extension and must still appear whole.
    struct Case {
        const char* path;
        const char* title;
    };
    const Case cases[] = {
        {"C:\\Program Files\\Sample\\licence.txt", "licence.txt"},
        {"C:\\Sample\\README", "README"},
        {"licence.txt", "licence.txt"},
        {"D:licence.txt", "licence.txt"},
        {"C:/unix/style/notes.md", "notes.md"},
        {"C:\\my.app\\archive.tar.gz", "archive.tar.gz"},
        {"C:\\my.app\\noext", "noext"},
        {"C:\\Sample\\", ""},
        {"C:\\Sample\\.profile", ".profile"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(c.title, FileViewerTitle(c.path));
    }
    EXPECT_EQ("", FileViewerTitle(nullptr));
}

TEST(SplitPathBounded, SplitsLikeThePlatform)
{
    // The extension starts at the last dot, so "archive.tar.gz" splits into "archive.tar" and
    // ".gz". The directory keeps its separators at both ends, and the drive keeps its colon.
    const PathParts parts = SplitPathBounded("C:\\Program Files\\Sample\\archive.tar.gz");
    EXPECT_EQ("C:", parts.drive);
    EXPECT_EQ("\\Program Files\\Sample\\", parts.directory);
    EXPECT_EQ("archive.tar", parts.name);
    EXPECT_EQ(".gz", parts.extension);
}

TEST(SplitPathBounded, CutsEveryPartToItsRoom)
{
    // Each part is cut to 255 characters, and the extension's dot counts as one of them: 400
    // letters become the dot and 254 letters. The directory is 902 characters long with its two
    // separators before the cut. The title joins the cut name and the cut extension, so it can
    // reach 510 characters.
    const std::string longName(600, 'n');
    const std::string longExtension(400, 'e');
    const std::string longFolder(900, 'd');
    const std::string path = "C:\\" + longFolder + "\\" + longName + "." + longExtension;
    const PathParts parts = SplitPathBounded(path.c_str());
    EXPECT_EQ("C:", parts.drive);
    EXPECT_EQ(255u, parts.directory.size());
    EXPECT_EQ(std::string(255, 'n'), parts.name);
    EXPECT_EQ("." + std::string(254, 'e'), parts.extension);
    EXPECT_EQ(std::string(255, 'n') + "." + std::string(254, 'e'), FileViewerTitle(path.c_str()));
}

TEST(DisplayedText, EveryLineFeedGetsItsCarriageReturn)
{
    // A line feed gets a carriage return when none stands directly before it; a carriage return on
    // its own is left as it is. The strings with a zero byte are built with an explicit length, 13
    // and 2, because a plain literal would already end at the zero.
    struct Case {
        std::string file;
        std::string shown;
    };
    const Case cases[] = {
        {"", ""},
        {"one line", "one line"},
        {"dos\r\nlines\r\n", "dos\r\nlines\r\n"},
        {"unix\nlines\n", "unix\r\nlines\r\n"},
        {"\n", "\r\n"},
        {"\n\n", "\r\n\r\n"},
        {"mixed\r\nand\nmore\r\n", "mixed\r\nand\r\nmore\r\n"},
        {"old mac\rline", "old mac\rline"},
        {"cr then lf\r\r\n", "cr then lf\r\r\n"},
        {std::string("before\0after\n", 13), "before"},  // the text ends at a zero byte
        {std::string("\0\n", 2), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.file));
        EXPECT_EQ(c.shown, DisplayedText(c.file));
    }
}

TEST(DisplayedText, LargeTextsKeepEveryByte)
{
    std::string file;
    // Odd lines end in a bare line feed and even ones in the full pair, so half of the 100000
    // lines grow by one character. That is the 50000 added below, and no "t" may be left directly
    // before a line feed.
    for (int i = 0; i < 100000; ++i) file += (i % 2 ? "line of text\n" : "line of text\r\n");
    const std::string shown = DisplayedText(file);
    EXPECT_EQ(file.size() + 50000, shown.size());
    EXPECT_EQ(std::string::npos, shown.find("t\n"));
}

} // namespace

// The viewer run through qidlgdf, as the engine runs it.
#include "LocationsTestSupport.h"

using robot::Robot;
using robot::RunWithRobot;

namespace {

class DisplayFile : public LocationsTest {};

struct Viewed {
    int status = -100;
    std::string caption;
    std::string text;
    int lines = 0;
};

// Caption, text and line count are read before act runs, because act is expected to end the dialog
// and the controls go with it. The default act clicks OK. The long time limits leave room for a
// file of several megabytes to be read and set.
Viewed View(const std::string& path, int hideCancel, int showBack,
            const std::function<void(Robot&, HWND)>& act = [](Robot& r, HWND d) { r.Click(d, IDOK); })
{
    Viewed viewed;
    viewed.status = RunWithRobot([&] { return qidlgdf(nullptr, path.c_str(), hideCancel, showBack); },
                                 [&](Robot& r) {
                                     HWND dialog = r.WaitDialog(20000);
                                     if (!dialog) return r.Fail("the viewer did not open");
                                     viewed.caption = r.Text(dialog);
                                     HWND field = r.Item(dialog, IDC_FILE_TEXT);
                                     viewed.text = r.Text(field);
                                     DWORD_PTR lines = 0;
                                     // The message is sent with a time limit so that a viewer that
                                     // hangs cannot hang the robot too. If it times out, lines
                                     // stays 0, which no row expects: an empty edit field already
                                     // reports one line.
                                     SendMessageTimeoutA(field, EM_GETLINECOUNT, 0, 0, SMTO_NORMAL, 5000, &lines);
                                     viewed.lines = static_cast<int>(lines);
                                     act(r, dialog);
                                     if (!r.WaitGone(dialog)) r.Fail("the viewer did not end");
                                 },
                                 30000);
    return viewed;
}

TEST_F(DisplayFile, TitledWithTheFileNameAndExtension)
{
    TempFolder folder;
    for (const char* name : {"licence.txt", "README", "notes.v2.md"}) {
        const Viewed viewed = View(folder.File(name, "text"), 0, 0);
        EXPECT_EQ(DLG_OK, viewed.status);
        EXPECT_EQ(name, viewed.caption);
    }
}

TEST_F(DisplayFile, ShowsTheWholeFileAsItIsRead)
{
    TempFolder folder;
    // A final line break opens one more, empty line: three lines that each end in a break count as
    // 4. The word with the umlaut is written as two literals because an "e" straight after \xdf
    // would be read as part of the hex number.
    const struct {
        const char* name;
        std::string bytes;
        std::string shown;
        int lines;
    } cases[] = {
        {"empty", "", "", 1},
        {"dos", "first\r\nsecond\r\nthird", "first\r\nsecond\r\nthird", 3},
        {"unix", "first\nsecond\nthird\n", "first\r\nsecond\r\nthird\r\n", 4},
        {"zero", std::string("before\0after", 12), "before", 1},
        {"code page", "Gr\xfc\xdf" "e\r\n", "Gr\xfc\xdf" "e\r\n", 2},
    };
    for (const auto& c : cases) {
        const Viewed viewed = View(folder.File(c.name, c.bytes), 0, 0);
        EXPECT_EQ(DLG_OK, viewed.status) << c.name;
        EXPECT_EQ(c.shown, viewed.text) << c.name;
        EXPECT_EQ(c.lines, viewed.lines) << c.name;
    }
}

TEST_F(DisplayFile, AFileOfSeveralMegabytesIsShownWhole)
{
    TempFolder folder;
    std::string bytes;
    const int lines = 60000;
    // Each line ends in a bare line feed, so the shown text is longer than the file by one
    // character a line, 60000 in all. The last line break leaves an empty line behind it, hence
    // lines + 1.
    for (int i = 0; i < lines; ++i) bytes += "Line " + std::to_string(i) + " of a long licence text that goes on and on\n";
    ASSERT_GT(bytes.size(), 3u << 20);
    const Viewed viewed = View(folder.File("long.txt", bytes), 0, 0);
    EXPECT_EQ(DLG_OK, viewed.status);
    EXPECT_EQ(bytes.size() + lines, viewed.text.size());
    EXPECT_EQ(lines + 1, viewed.lines);
    // Searching backwards from position 0 can match at the very start alone, so this asks whether
    // the text begins with the first line.
    EXPECT_EQ(0u, viewed.text.rfind("Line 0 of", 0));
    EXPECT_NE(std::string::npos, viewed.text.find("Line 59999 of"));
}

// A file that cannot be shown: the message with the path, then Cancel
// without the viewer ever showing.
int ViewUnreadable(const std::string& path)
{
    const std::string expected = EnglishString(IDS_FILE_MISSING);
    // The replacement below needs the placeholder: with none found, std::string::replace would
    // throw for a position past the end.
    EXPECT_NE(std::string::npos, expected.find("%s"));
    return RunWithRobot([&] { return qidlgdf(nullptr, path.c_str(), 0, 1); },
                        [&](Robot& r) {
                            HWND box = r.WaitDialog();
                            if (!box) return r.Fail("no message");
                            EXPECT_EQ("Qendix Installer", r.Text(box));
                            std::string text = expected;
                            // The path is put in as plain text and not through a format call.
                            // Percent signs within the path therefore stay as they are in the
                            // expected message, which is what the test with format directives
                            // relies on.
                            text.replace(text.find("%s"), 2, path);
                            EXPECT_EQ(text, MessageBoxText(r, box));
                            EXPECT_TRUE(r.Read(box, IDOK).visible);
                            EXPECT_EQ(nullptr, r.Item(box, IDCANCEL));
                            r.Click(box, IDOK);
                            EXPECT_TRUE(r.WaitGone(box));
                            // This is checked after the message is gone, because a viewer opened
                            // in spite of the error would come up at this point.
                            EXPECT_EQ(nullptr, r.Newest()) << "the viewer showed";
                        });
}

TEST_F(DisplayFile, AMissingFileIsReportedAndEndsAsCancelled)
{
    TempFolder folder;
    EXPECT_EQ(DLG_CANCEL, ViewUnreadable(folder.Path() + "\\no such file.txt"));
    EXPECT_EQ(DLG_CANCEL, ViewUnreadable(""));
}

TEST_F(DisplayFile, AFileThatCannotBeOpenedIsReportedLikeAMissingOne)
{
    TempFolder folder;
    // A folder exists but is no file to read; a file held open without
    // sharing cannot be opened.
    EXPECT_EQ(DLG_CANCEL, ViewUnreadable(folder.Folder("a folder")));
    const std::string locked = folder.File("locked.txt", "secret");
    // Share mode 0 refuses other opens while this handle lives, so the handle may be closed only
    // after the viewer has been tried. If the open fails, the test stops, since nothing would be
    // locked.
    HANDLE holder = CreateFileA(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, holder);
    EXPECT_EQ(DLG_CANCEL, ViewUnreadable(locked));
    CloseHandle(holder);
}

TEST_F(DisplayFile, AResourceTextCannotMakeTheMessageReadStrayArguments)
{
    // A path holding format directives is shown as it is.
    TempFolder folder;
    // The name holds "%s" itself. A text put through formatting a second time would show something
    // else or read arguments that were not passed.
    EXPECT_EQ(DLG_CANCEL, ViewUnreadable(folder.Path() + "\\%s %d %n %x.txt"));
}

TEST_F(DisplayFile, TheFlagsHideCancelAndBackWithoutMovingAnything)
{
    TempFolder folder;
    const std::string path = folder.File("licence.txt", "text");
    const PristineDialog pristine = ReadPristine(IDD_DISPLAY_FILE);
    for (const CancelBackFlags& c : kCancelBackFlags) {
        const Viewed viewed = View(path, c.hideCancel, c.showBack, [&](Robot& r, HWND dialog) {
            EXPECT_EQ(c.cancel, r.Read(dialog, IDCANCEL).visible);
            EXPECT_EQ(c.back, r.Read(dialog, IDC_BACK_BUTTON).visible);
            // The buttons are compared with their places in the template even when hidden: this
            // dialog hides Cancel and Back but, unlike the home dialog, does not close the gap.
            for (int id : {IDOK, IDCANCEL, IDC_BACK_BUTTON, IDC_FILE_TEXT})
                EXPECT_TRUE(SameRect(r.Read(dialog, id).rect, pristine.controls.at(id))) << "control " << id;
            EXPECT_TRUE(r.Read(dialog, IDOK).visible);
            r.Click(dialog, IDOK);
        });
        EXPECT_EQ(DLG_OK, viewed.status) << "hideCancel " << c.hideCancel << ", showBack " << c.showBack;
    }
}

TEST_F(DisplayFile, StatusRows)
{
    TempFolder folder;
    const std::string path = folder.File("licence.txt", "text");
    std::vector<UserEnding> cases = {
        {"click OK", [](Robot& r, HWND d) { r.Click(d, IDOK); }, DLG_OK},
        {"Enter", [](Robot& r, HWND d) { Activate(r, d); r.PressEnter(); }, DLG_OK},
    };
    // The two iterators must come from the same container, so EndingsWithoutAnswer has to hand out
    // one lasting list and not a new copy for each call.
    cases.insert(cases.end(), EndingsWithoutAnswer().begin(), EndingsWithoutAnswer().end());
    for (const auto& c : cases) EXPECT_EQ(c.status, View(path, 0, 1, c.act).status) << c.name;
}

TEST_F(DisplayFile, TheTextFieldIsPaintedOnTheButtonFace)
{
    TempFolder folder;
    const std::string path = folder.File("licence.txt", "short");
    // This stays in place if the robot never gets to the field, and GetPixel returns the same
    // value when it fails, so either case fails the colour check.
    COLORREF background = CLR_INVALID;
    const Viewed viewed = View(path, 0, 0, [&](Robot& r, HWND dialog) {
        HWND field = r.Item(dialog, IDC_FILE_TEXT);
        r.Settle(dialog);
        // The field is repainted at once, so the pixel read next shows its own painting and not
        // something left from the dialog opening.
        RedrawWindow(field, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        r.Settle(dialog);
        // Far from the one short line of text, inside the scroll bars.
        RECT client;
        GetClientRect(field, &client);
        HDC dc = GetDC(field);
        background = GetPixel(dc, client.right - 4, client.bottom - 4);
        ReleaseDC(field, dc);
        r.Click(dialog, IDOK);
    });
    EXPECT_EQ(DLG_OK, viewed.status);
    // In a scheme where both colours are the same, a field painted in the window colour would pass
    // unnoticed.
    ASSERT_NE(GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_WINDOW)) << "the test needs distinct colours";
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), background);
}

TEST_F(DisplayFile, TheTextTakesTheSchemesTextColourOnTheFace)
{
    // Whatever the field's DC held, the answer sets the scheme's text colour
    // (the default handling, first): in a white-on-black scheme the text
    // would otherwise stay black on the black face.
    TempFolder folder;
    const std::string path = folder.File("licence.txt", "short");
    COLORREF text = CLR_INVALID, background = CLR_INVALID;
    const Viewed viewed = View(path, 0, 0, [&](Robot& r, HWND dialog) {
        // A memory DC stands in for the field's own. It starts with a text colour unlikely to
        // belong to a scheme, so finding the scheme's colour afterwards shows that the dialog's
        // answer set it. The message goes straight to the dialog, which is the field's parent and
        // the one that answers it.
        HDC dc = CreateCompatibleDC(nullptr);
        SetTextColor(dc, RGB(1, 2, 3));
        SendMessageA(dialog, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(r.Item(dialog, IDC_FILE_TEXT)));
        text = GetTextColor(dc);
        background = GetBkColor(dc);
        DeleteDC(dc);
        r.Click(dialog, IDOK);
    });
    EXPECT_EQ(DLG_OK, viewed.status);
    EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), text);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), background);
}

TEST_F(DisplayFile, WithoutItsTemplateTheFailureCodeComesBackUnchanged)
{
    TempFolder folder;
    const std::string path = folder.File("licence.txt", "text");
    // The library goes before the call, so the dialog has no template to be created from and no
    // robot is needed. The -1 of the failed dialog must come through and not be turned into a
    // Cancel.
    FreeDerozarRes();
    EXPECT_EQ(-1, qidlgdf(nullptr, path.c_str(), 0, 0));
}

} // namespace
