// CDirectory and the cut of its answer: the picker's hidden controls and
// dummy name, moving between folders, the double-click that accepts, Back,
// Help and the Cancel and Back flags.
#include "locations/PickedDirectory.h"
#include <gtest/gtest.h>

namespace {

// The number in fileOffset is the index at which the file name starts, so the separator stands at
// fileOffset - 1 and the folder is what lies before it. In the first case Junk starts at 24, the
// backslash is at 23, and the first 23 characters are the answer.
struct CutCase {
    const char* fullName;
    int fileOffset;
    const char* directory;
};

const CutCase kCuts[] = {
    {"C:\\Program Files\\Sample\\Junk", 24, "C:\\Program Files\\Sample"},
    {"C:\\Junk", 3, "C:"},                                  // a drive's root keeps no separator
    {"D:\\Junk", 3, "D:"},
    {"C:\\my.app.v2\\data.d\\Junk", 20, "C:\\my.app.v2\\data.d"},  // dots belong to folders
    {"\\\\server\\share\\Junk", 15, "\\\\server\\share"},
    {"", 0, ""},
    {"Junk", 0, ""},                                        // no folder part at all
};

TEST(CutBeforeFileName, TakesEverythingBeforeTheSeparatorOfTheFileName)
{
    for (const CutCase& c : kCuts) {
        SCOPED_TRACE(c.fullName);
        EXPECT_STREQ(c.directory, CutBeforeFileName(c.fullName, c.fileOffset).c_str());
    }
}

// An offset past the end gives back the whole name, and a negative one gives an empty text, so the
// cut has to clamp the offset at both ends before using it.
TEST(CutBeforeFileName, NeverReadsPastTheName)
{
    EXPECT_STREQ("C:\\Sample", CutBeforeFileName("C:\\Sample", 400).c_str());
    EXPECT_STREQ("", CutBeforeFileName("C:\\Sample", -3).c_str());
}

} // namespace

// The picker itself, run as its callers run it.
#include "LocationsTestSupport.h"
#include "locations/Directory.h"
#include "locations/TemplateCaption.h"

using testkit::Robot;
using testkit::RunWithRobot;

namespace {

// Template bytes: a header of `headerBytes`, then menu, class and caption.
std::vector<BYTE> Template(bool extended, std::vector<WORD> menuAndClass, const std::wstring& caption)
{
    // The template is put together as 16-bit words and split into bytes at the end. The header
    // takes 13 words (26 bytes) in the extended form and 9 words (18 bytes) in the plain one, so a
    // reader that takes one form for the other looks for menu, class and caption in the wrong
    // place.
    std::vector<WORD> units;
    if (extended) {
        // Version 1 followed by 0xffff marks the extended form; a plain template begins with its
        // style instead.
        units = {1, 0xffff};
        units.resize(13, 0);
    } else {
        units.resize(9, 0);
        units[0] = 0x80c8;  // a style's low word: anything but a version 1
    }
    units.insert(units.end(), menuAndClass.begin(), menuAndClass.end());
    for (wchar_t c : caption) units.push_back(static_cast<WORD>(c));
    units.push_back(0);
    units.push_back(0x55aa);  // what follows the caption: the font and the items
    std::vector<BYTE> bytes;
    for (WORD unit : units) {
        // The low byte goes first, as Windows lays out a WORD: 0x55aa becomes aa, 55.
        bytes.push_back(static_cast<BYTE>(unit & 0xff));
        bytes.push_back(static_cast<BYTE>(unit >> 8));
    }
    return bytes;
}

TEST(DialogTemplateCaption, ReadsTheCaptionBehindMenuAndClassOfBothTemplateForms)
{
    // Menu and class each take one of three forms: a single 0 for none, 0xffff followed by a
    // number, or characters up to a 0. The caption therefore starts 2, 4 or 7 words after the
    // header in these rows. The last row expects the byte e4, which is what a Western code page
    // gives for that letter.
    const struct {
        const char* name;
        std::vector<BYTE> bytes;
        const char* caption;
    } cases[] = {
        {"plain", Template(false, {0, 0}, L"Choose Folder"), "Choose Folder"},
        {"extended", Template(true, {0, 0}, L"Choose Folder"), "Choose Folder"},
        {"menu and class by number", Template(true, {0xffff, 7, 0xffff, 0x80}, L"Pick"), "Pick"},
        {"menu and class by name", Template(false, {'M', 'N', 0, 'C', 'L', 'S', 0}, L"Pick"), "Pick"},
        {"no caption", Template(false, {0, 0}, L""), ""},
        {"code page text", Template(false, {0, 0}, L"Ordner w\u00e4hlen"), "Ordner w\xe4hlen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.caption, DialogTemplateCaption(c.bytes.data(), c.bytes.size()));
    }
}

TEST(DialogTemplateCaption, StopsAtTheEndOfTheResource)
{
    // The template has 13 header words, 3 for menu and class, 13 caption characters, the
    // terminator and one trailing word: 31 words or 62 bytes. The loop leaves out at least the
    // last 4 bytes, so its longest cut is 58 bytes, which holds the full caption but not its
    // terminator. Even that has to give an empty caption.
    const std::vector<BYTE> whole = Template(true, {'M', 0, 0}, L"Choose Folder");
    // Cut anywhere before the caption's terminator: nothing is read past the end.
    for (size_t size = 0; size + 4 <= whole.size(); ++size) {
        // The copy is exactly as long as the size passed on, so a read beyond the size would also
        // be a read beyond the buffer.
        const std::vector<BYTE> cut(whole.begin(), whole.begin() + static_cast<long>(size));
        EXPECT_EQ("", DialogTemplateCaption(cut.data(), cut.size())) << "size " << size;
    }
    EXPECT_EQ("", DialogTemplateCaption(nullptr, 100));
}

class Picker : public LocationsTest {};

// A folder with two sub-folders to move into.
struct PickerTree {
    // Members are initialised in the order they are declared: root has to come before the folders
    // made through it, and beta before the folder inside it.
    TempFolder root;
    std::string alpha = root.Folder("alpha");
    std::string beta = root.Folder("beta");
    std::string inner = root.Folder("beta\\inner");
};

struct PickerRun {
    // No test expects this value, so it cannot be mistaken for OK, Cancel or Back.
    int end = -100;
    std::string picked;  // the full name cut before the file name, after OK
};

// DoModal blocks until the picker ends, so the second function has to work the dialog while the
// first is still inside it. The act passed in must end the picker by some route, or the wait after
// it reports a failure. The picked folder is filled in on IDOK alone and stays empty after Cancel
// or Back.
PickerRun RunPicker(const char* title, const char* help, const std::string& start, int hideCancel, int showBack,
                    const std::function<void(Robot&, HWND)>& act)
{
    PickerRun run;
    run.end = RunWithRobot(
        [&] {
            CDirectory picker(1, nullptr, nullptr, 2, nullptr, nullptr, "prompt", title, help, start.c_str(),
                              hideCancel, showBack);
            const int end = static_cast<int>(picker.DoModal());
            if (end == IDOK) run.picked = CutBeforeFileName(picker.GetPathName(), picker.GetFileOffset()).str();
            return end;
        },
        [&](Robot& r) {
            HWND dialog = r.WaitDialog();
            if (!dialog) return r.Fail("the picker did not open");
            act(r, dialog);
            if (!r.WaitGone(dialog)) r.Fail("the picker did not end");
        });
    return run;
}

int LineOf(Robot& r, HWND dialog, const std::string& line)
{
    const std::vector<std::string> lines = r.Items(r.Item(dialog, kPickerDirectoryList));
    // The comparison is exact and includes the brackets the list puts around a folder, so callers
    // look for "[alpha]" rather than "alpha". A missing line gives -1.
    const auto at = std::find(lines.begin(), lines.end(), line);
    return at == lines.end() ? -1 : static_cast<int>(at - lines.begin());
}

TEST_F(Picker, ShowsOnlyTheFoldersWithTheDummyNameAndTheFocusOnTheFolderList)
{
    PickerTree tree;
    const PickerRun run = RunPicker("Pick a folder", "", tree.root.Path(), 0, 1, [&](Robot& r, HWND dialog) {
        EXPECT_EQ("Pick a folder", r.Text(dialog));
        for (int id : {int(kPickerFileTypeLabel), int(kPickerFileNameLabel), int(kPickerFileName), int(kPickerFileList), int(kPickerFileTypes)})
            EXPECT_FALSE(r.Read(dialog, id).visible) << "control " << id;
        // The int() casts give the braced list one element type for the picker's constants and the
        // button numbers together.
        for (int id : {int(kPickerDirectoryList), int(kPickerDrives), IDOK, IDCANCEL, IDC_BACK_BUTTON, IDC_HELP_BUTTON})
            EXPECT_TRUE(r.Read(dialog, id).visible) << "control " << id;
        // The name field is hidden but still filled. The accepted full name ends in this dummy,
        // and CutBeforeFileName takes it off again to leave the folder.
        EXPECT_EQ("Junk", r.Read(dialog, kPickerFileName).text);
        Activate(r, dialog);
        EXPECT_EQ(kPickerDirectoryList, r.FocusId());
        // The first paint selects the first line of the folder list.
        EXPECT_TRUE(r.WaitFor([&] { return r.Selection(r.Item(dialog, kPickerDirectoryList)) == 0; }, 2000));
        EXPECT_GE(LineOf(r, dialog, "[alpha]"), 0);
        EXPECT_GE(LineOf(r, dialog, "[beta]"), 0);
        r.Click(dialog, IDOK);
    });
    EXPECT_EQ(IDOK, run.end);
    EXPECT_TRUE(SamePath(run.picked, tree.root.Path()));
}

TEST_F(Picker, AnEmptyTitleKeepsTheTemplatesCaption)
{
    const PristineDialog pristine = ReadPristine(IDD_DIRECTORY_PICKER);
    // With an empty caption in the template the comparison below would also pass for a picker that
    // had lost its title.
    ASSERT_FALSE(pristine.caption.empty());
    // Without the cast, nullptr and "" would have different types and the braced list would not
    // compile.
    for (const char* title : {static_cast<const char*>(nullptr), ""}) {
        const PickerRun run = RunPicker(title, "", "C:\\", 0, 1, [&](Robot& r, HWND dialog) {
            EXPECT_EQ(pristine.caption, r.Text(dialog)) << (title ? "empty title" : "no title");
            r.Click(dialog, IDCANCEL);
        });
        EXPECT_EQ(IDCANCEL, run.end);
    }
}

TEST_F(Picker, EnterOnAPickedFolderMovesIntoItAndOKAcceptsWhereThePickerIs)
{
    PickerTree tree;
    const PickerRun run = RunPicker("Pick", "", tree.root.Path(), 0, 1, [&](Robot& r, HWND dialog) {
        HWND current = r.Item(dialog, 1088);  // the current folder's label
        const int beta = LineOf(r, dialog, "[beta]");
        if (!r.Check(beta >= 0, "no [beta] line")) return r.Click(dialog, IDCANCEL);
        r.SelectItem(dialog, kPickerDirectoryList, beta);
        if (!PressEnterIn(r, dialog, kPickerDirectoryList)) return r.Click(dialog, IDCANCEL);
        // The wait also stops when the dialog is gone. If Enter accepted instead of moving, the
        // robot leaves at once and the check of the picked folder after the run shows the error.
        EXPECT_TRUE(r.WaitFor([&] { return !IsWindow(dialog) || SamePath(r.Text(current), tree.beta); }, 3000));
        if (!IsWindow(dialog)) return;
        EXPECT_GE(LineOf(r, dialog, "[inner]"), 0);
        // Enter again without picking a line accepts the folder it is in.
        PressEnterIn(r, dialog, kPickerDirectoryList);
    });
    EXPECT_EQ(IDOK, run.end);
    EXPECT_TRUE(SamePath(run.picked, tree.beta));
}

TEST_F(Picker, TheDriveListMovesToAnotherDrive)
{
    // The machine needs a drive besides C. Without one the robot cancels, and the check for IDOK
    // below fails.
    const PickerRun run = RunPicker("Pick", "", "C:\\windows", 0, 1, [&](Robot& r, HWND dialog) {
        HWND drives = r.Item(dialog, kPickerDrives);
        const std::vector<std::string> lines = r.Items(drives);
        int other = -1;
        // The drive list writes the letter between dashes, so a line without "-c-" is another
        // drive. The loop does not stop at the first one, so the last such line is taken.
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find("-c-") == std::string::npos) other = static_cast<int>(i);
        if (other < 0) {
            r.Click(dialog, IDCANCEL);
            return;
        }
        r.SelectItem(dialog, kPickerDrives, other);
        // The picker has to handle the change of drive before OK is clicked, or it could still
        // accept the folder on C.
        r.Settle(dialog);
        r.Click(dialog, IDOK);
    });
    EXPECT_EQ(IDOK, run.end);
    // The two checks after this index the first two characters, so a shorter answer has to end the
    // test here.
    ASSERT_GE(run.picked.size(), 2u);
    EXPECT_NE('c', static_cast<char>(tolower(run.picked[0]))) << run.picked;
    EXPECT_EQ(':', run.picked[1]);
}

TEST_F(Picker, ADoubleClickAcceptsTheFolderThePickerIsInWhateverLineItHits)
{
    PickerTree tree;
    const PickerRun run = RunPicker("Pick", "", tree.root.Path(), 0, 1, [&](Robot& r, HWND dialog) {
        const int alpha = LineOf(r, dialog, "[alpha]");
        if (!r.Check(alpha >= 0, "no [alpha] line")) return r.Click(dialog, IDCANCEL);
        // The line hit is [alpha], yet the answer expected below is the root: the double-click
        // acts as OK for the current folder and does not move into the line.
        r.DoubleClickItem(dialog, kPickerDirectoryList, alpha);
    });
    EXPECT_EQ(IDOK, run.end);
    EXPECT_TRUE(SamePath(run.picked, tree.root.Path()));
}

TEST_F(Picker, TheRootOfADriveComesBackAsTheDriveLetterAndColon)
{
    const PickerRun run = RunPicker("Pick", "", "C:\\", 0, 1, [&](Robot& r, HWND dialog) { r.Click(dialog, IDOK); });
    EXPECT_EQ(IDOK, run.end);
    EXPECT_TRUE(SamePath(run.picked, "C:"));
}

TEST_F(Picker, BackEndsWith1001AlsoWithoutCancel)
{
    for (int hideCancel : {0, 1}) {
        const PickerRun run = RunPicker("Pick", "", "C:\\", hideCancel, 1, [&](Robot& r, HWND dialog) {
            EXPECT_EQ(!hideCancel, r.Read(dialog, IDCANCEL).visible);
            r.Click(dialog, IDC_BACK_BUTTON);
        });
        EXPECT_EQ(IDC_BACK_BUTTON, run.end) << "hideCancel " << hideCancel;
    }
}

TEST_F(Picker, TheFlagsHideCancelAndBack)
{
    for (const CancelBackFlags& c : kCancelBackFlags) {
        const PickerRun run = RunPicker("Pick", "", "C:\\", c.hideCancel, c.showBack, [&](Robot& r, HWND dialog) {
            EXPECT_EQ(c.cancel, r.Read(dialog, IDCANCEL).visible);
            EXPECT_EQ(c.back, r.Read(dialog, IDC_BACK_BUTTON).visible);
            EXPECT_TRUE(r.Read(dialog, IDOK).visible);
            // The key press goes to whichever window has the keyboard, so the picker is brought to
            // the front first. Escape must end with IDCANCEL even in the rows where the Cancel
            // button is hidden.
            Activate(r, dialog);
            r.PressEscape();
        });
        EXPECT_EQ(IDCANCEL, run.end) << "hideCancel " << c.hideCancel << ", showBack " << c.showBack;
    }
}

TEST_F(Picker, HelpOpensTheHelpViewerWithTheCallersTitleAndTextAndThePickerStaysOpen)
{
    const PickerRun run = RunPicker("Pick", "Choose where the files go.", "C:\\", 0, 1, [&](Robot& r, HWND dialog) {
        ExpectHelpViewer(r, dialog, "Pick", "Choose where the files go.");
        // This click needs a picker that is still there, so it also proves that closing the help
        // viewer did not end it.
        r.Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, run.end);
}

TEST_F(Picker, WithoutTheResourceLibraryNothingIsAccepted)
{
    FreeDerozarRes();
    // The picker is run directly and not through RunPicker, because without the library no dialog
    // is expected for a robot to work on.
    CDirectory picker(1, nullptr, nullptr, 2, nullptr, nullptr, "prompt", "Pick", "", "C:\\", 0, 1);
    EXPECT_NE(IDOK, picker.DoModal());
}

} // namespace
