// qidlgcd and CChooseDirectoryDialog: the version gate, the button chain
// Browse, Back, OK, Cancel for every pair of flags, the status rows, the
// pointer set to null at the end and the directory handed back.
#include "locations/ButtonChain.h"
#include "locations/ChooseDirectoryDialog.h"
#include <gtest/gtest.h>

namespace {

// VersionGate takes the outcome of the version query and the platform as plain values, so every
// branch can be tried without a dialog or another system.
TEST(VersionGate, StopsBeforeTheDialogOnlyWhenTheQueryFailsOrThePlatformIsUnknown)
{
    struct Case {
        bool queried;
        DWORD platform;
        int expected;
    };
    // The first row pairs a failed query with platform 2, which is VER_PLATFORM_WIN32_NT and would
    // go on had the query worked: the failure has to be looked at first. Platform 3 is the first
    // value above the three named ones, and 0xffffffff the largest a DWORD holds.
    const Case cases[] = {
        {false, 2, 0},                   // no version: 0 at once
        {true, VER_PLATFORM_WIN32s, kVersionGoOn},
        {true, VER_PLATFORM_WIN32_WINDOWS, kVersionGoOn},
        {true, VER_PLATFORM_WIN32_NT, kVersionGoOn},
        {true, 3, DLG_FAILED},
        {true, 0xffffffff, DLG_FAILED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "queried " << c.queried << ", platform " << c.platform);
        EXPECT_EQ(c.expected, VersionGate(c.queried, c.platform));
    }
}

// Four buttons in a row, as in a template: Browse, Back, OK, Cancel.
const RECT kRow[kChainButtons] = {{100, 50, 175, 73}, {181, 50, 256, 73}, {262, 50, 337, 73}, {343, 50, 418, 73}};

// One pair of flags and where each button must end. The same rows check the placement function on
// kRow and the real dialog on its template's rectangles.
struct ChainCase {
    bool hideCancel;
    bool showBack;
    int browseOn, backOn, okOn, cancelOn;  // index of the template rectangle each ends on, -1 hidden
};

// A hidden button leaves no gap, because those before it move right. With Cancel hidden and Back
// shown, OK takes Cancel's place (left edge 343 in kRow), Back takes OK's (262) and Browse takes
// Back's (181). With both hidden, OK goes to 343 and Browse to 262.
const ChainCase kChooserChains[] = {
    {false, true, kChainBrowse, kChainBack, kChainOK, kChainCancel},
    {false, false, kChainBack, -1, kChainOK, kChainCancel},
    {true, false, kChainOK, -1, kChainCancel, -1},
    {true, true, kChainBack, kChainOK, kChainCancel, -1},
};

// The parameter is a reference to an array of kChainButtons, which lets the caller pass a braced
// list in the order Browse, Back, OK, Cancel.
void ExpectPlacement(const ButtonPlacement& placement, const int (&on)[kChainButtons])
{
    const char* names[kChainButtons] = {"Browse", "Back", "OK", "Cancel"};
    for (int i = 0; i < kChainButtons; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(on[i] >= 0, placement.visible[i]);
        // A hidden button has -1 here, which must not be used as an index into kRow, and its
        // rectangle does not matter.
        if (on[i] >= 0) {
            EXPECT_TRUE(EqualRect(&placement.rect[i], &kRow[on[i]]));
        }
    }
}

TEST(PlaceChooserButtons, EachButtonTakesTheRectangleOfTheNextInTheChain)
{
    for (const ChainCase& c : kChooserChains) {
        SCOPED_TRACE(testing::Message() << "hideCancel " << c.hideCancel << ", showBack " << c.showBack);
        ExpectPlacement(PlaceChooserButtons(kRow, c.hideCancel, c.showBack), {c.browseOn, c.backOn, c.okOn, c.cancelOn});
    }
}

} // namespace

// The chooser run through qidlgcd, as the engine runs it.
#include "LocationsTestSupport.h"
#include <malloc.h>

using testkit::Robot;
using testkit::RunWithRobot;

namespace {

class ChooseDirectory : public LocationsTest {};

// A pointer that is neither null nor a block of the library. It tells a call that set the pointer
// to null from one that never wrote it, and it must not be released.
char g_callersText[] = "left by the caller";

// Both members start at values no test expects, so a status or pointer that was never set fails
// the comparison.
struct Chosen {
    int status = -100;
    char* directory = g_callersText;
};

// Runs qidlgcd while the robot waits for the chooser and hands it to `act`. `act` has to end the
// dialog itself, since the robot then waits for it to go and fails the test if it stays. After an
// OK the caller owns the directory in the result and passes it to TakeDirectory.
Chosen Choose(const char* prompt, const char* title, const char* help, const char* initialDir, int hideCancel,
              int showBack, const std::function<void(Robot&, HWND)>& act)
{
    Chosen chosen;
    chosen.status = RunWithRobot(
        [&] { return qidlgcd(nullptr, prompt, title, help, initialDir, hideCancel, showBack, &chosen.directory); },
        [&](Robot& r) {
            HWND dialog = r.WaitDialog();
            if (!dialog) return r.Fail("the chooser did not open");
            act(r, dialog);
            if (!r.WaitGone(dialog)) r.Fail("the chooser did not end");
        });
    return chosen;
}

// A directory handed back is the library's block, released by qidlgfm.
std::string TakeDirectory(Chosen& chosen)
{
    // Null and an untouched pointer both become a text that no case expects. An empty directory
    // comes back as "" and so stays distinct from no directory at all.
    if (!chosen.directory || chosen.directory == g_callersText) return "(none)";
    const std::string text = chosen.directory;
    // _msize gives the size of a heap block: C:\Sample has 9 characters, so its block must hold 10
    // bytes, and the empty directory's block 1.
    EXPECT_EQ(text.size() + 1, _msize(chosen.directory)) << "the block is exactly the text and its terminator";
    EXPECT_EQ(1, qidlgfm(chosen.directory));
    // Cleared after the release, so a second call returns "(none)" instead of releasing the block
    // twice.
    chosen.directory = nullptr;
    return text;
}

TEST_F(ChooseDirectory, TheButtonChainEndsOnTheTemplatesRectangles)
{
    const PristineDialog pristine = ReadPristine(IDD_CHOOSE_DIRECTORY);
    // Listed in chain order, so one index serves for both the button and the place it takes: on[i]
    // picks the control whose template rectangle button i must now have.
    const int ids[kChainButtons] = {IDC_CHOOSER_BROWSE, IDC_BACK_BUTTON, IDOK, IDCANCEL};
    for (const ChainCase& c : kChooserChains) {
        SCOPED_TRACE(testing::Message() << "hideCancel " << c.hideCancel << ", showBack " << c.showBack);
        const int on[kChainButtons] = {c.browseOn, c.backOn, c.okOn, c.cancelOn};
        Chosen chosen = Choose("Where?", "", "", "", c.hideCancel, c.showBack, [&](Robot& r, HWND dialog) {
            for (int i = 0; i < kChainButtons; ++i) {
                const testkit::Control button = r.Read(dialog, ids[i]);
                EXPECT_EQ(on[i] >= 0, button.visible) << "button " << ids[i];
                if (on[i] >= 0) {
                    EXPECT_TRUE(SameRect(button.rect, pristine.controls.at(ids[on[i]]))) << "button " << ids[i];
                }
            }
            // Help never moves.
            EXPECT_TRUE(SameRect(r.Read(dialog, IDC_HELP_BUTTON).rect, pristine.controls.at(IDC_HELP_BUTTON)));
            // Escape ends the dialog in all four cases, also in the two where Cancel is hidden and
            // cannot be clicked.
            Activate(r, dialog);
            r.PressEscape();
        });
        EXPECT_EQ(DLG_CANCEL, chosen.status);
    }
}

TEST_F(ChooseDirectory, StatusRowsAndThePointerSetToNullAtTheEnd)
{
    for (const UserEnding& c : EndingsWithoutAnswer()) {
        // Back is shown and a starting directory is given, yet none may be handed back. The
        // pointer starts at the caller's text, so null can only come from the call itself.
        Chosen chosen = Choose("Where?", "", "", "C:\\Sample", 0, 1, c.act);
        EXPECT_EQ(c.status, chosen.status) << c.name;
        EXPECT_EQ(nullptr, chosen.directory) << c.name;
    }
}

TEST_F(ChooseDirectory, OKHandsBackTheFieldAsItStands)
{
    // The text comes back exactly as the field holds it, even with a question mark, which no
    // Windows folder name can contain. A null starting directory acts like an empty one: the field
    // is empty, and OK still hands back a block to release.
    const struct {
        const char* initialDir;
        const char* typed;  // replaces the field's text when not null
        const char* expected;
    } cases[] = {
        {"C:\\Program Files\\Sample", nullptr, "C:\\Program Files\\Sample"},
        {"C:\\Program Files\\Sample", "D:\\Elsewhere", "D:\\Elsewhere"},
        {"C:\\Sample", "not a folder at all?", "not a folder at all?"},  // unchecked
        {"", nullptr, ""},  // a one-byte empty string
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        Chosen chosen = Choose("Where?", "", "", c.initialDir, 0, 0, [&](Robot& r, HWND dialog) {
            HWND field = r.Item(dialog, IDC_CHOOSER_DIRECTORY);
            EXPECT_EQ(c.initialDir ? c.initialDir : "", r.Text(field));
            if (c.typed) r.ReplaceText(field, c.typed);
            r.Click(dialog, IDOK);
        });
        EXPECT_EQ(DLG_OK, chosen.status);
        EXPECT_EQ(c.expected, TakeDirectory(chosen));
    }
}

TEST_F(ChooseDirectory, PromptTitleAndHelpFollowTheArguments)
{
    const PristineDialog pristine = ReadPristine(IDD_CHOOSE_DIRECTORY);
    // An empty and a null argument must act alike: the caption stays the template's own, and the
    // Help button is hidden.
    const struct {
        const char* title;
        const char* help;
        std::string caption;
        bool helpShown;
    } cases[] = {
        {"Sample Setup", "Pick the folder for the program files.", "Sample Setup", true},
        {"", "", pristine.caption, false},
        {nullptr, nullptr, pristine.caption, false},
    };
    for (const auto& c : cases) {
        Chosen chosen = Choose("Choose the folder for Sample Application.", c.title, c.help, "", 0, 1,
                               [&](Robot& r, HWND dialog) {
                                   EXPECT_EQ(c.caption, r.Text(dialog));
                                   EXPECT_EQ("Choose the folder for Sample Application.",
                                             r.Read(dialog, IDC_PROMPT).text);
                                   EXPECT_EQ(c.helpShown, r.Read(dialog, IDC_HELP_BUTTON).visible);
                                   r.Click(dialog, IDCANCEL);
                               });
        EXPECT_EQ(DLG_CANCEL, chosen.status);
    }
}

TEST_F(ChooseDirectory, HelpOpensTheViewerWithTheTitleAndTheHelpReference)
{
    Chosen chosen = Choose("Where?", "Sample Setup", "Pick the folder for the program files.", "C:\\Sample", 0, 1,
                           [&](Robot& r, HWND dialog) {
                               ExpectHelpViewer(r, dialog, "Sample Setup", "Pick the folder for the program files.");
                               // The chooser has to be usable again once the viewer has been
                               // checked, with its directory unchanged.
                               r.Click(dialog, IDOK);
                           });
    EXPECT_EQ(DLG_OK, chosen.status);
    EXPECT_EQ("C:\\Sample", TakeDirectory(chosen));
}

TEST_F(ChooseDirectory, BrowseStartsWhereTheChooserStartedAndFillsTheFieldFromThePicker)
{
    TempFolder root;
    const std::string programs = root.Folder("Programs");
    Chosen chosen = Choose("Where?", "Sample Setup", "", programs.c_str(), 0, 1, [&](Robot& r, HWND dialog) {
        HWND field = r.Item(dialog, IDC_CHOOSER_DIRECTORY);
        // The field now differs from the starting directory. If Browse began from the field, the
        // picker would show the typed path instead of Programs.
        r.ReplaceText(field, "C:\\typed meanwhile");
        r.Click(dialog, IDC_CHOOSER_BROWSE);
        // The chooser is still open behind the picker, so it is named here to keep the wait from
        // settling on it.
        HWND picker = r.WaitDialog(5000, {dialog});
        // Without a picker the chooser is cancelled, so the run still ends, and the DLG_OK check
        // below reports the failure.
        if (!picker) return r.Click(dialog, IDCANCEL);
        // The chooser's title, prompt, help and flags go to the picker.
        EXPECT_EQ("Sample Setup", r.Text(picker));
        EXPECT_TRUE(r.Read(picker, IDC_BACK_BUTTON).visible);
        EXPECT_TRUE(SamePath(r.Text(r.Item(picker, 1088)), programs));
        r.Click(picker, IDOK);
        EXPECT_TRUE(r.WaitGone(picker));
        // The field is filled after the picker has returned, which can be later than its window
        // going, so the text is waited for instead of read once.
        EXPECT_TRUE(r.WaitFor([&] { return SamePath(r.Text(field), programs); }, 2000)) << r.Text(field);
        r.Click(dialog, IDOK);
    });
    EXPECT_EQ(DLG_OK, chosen.status);
    EXPECT_TRUE(SamePath(TakeDirectory(chosen), programs));
}

TEST_F(ChooseDirectory, BrowsingToADrivesRootFillsTheFieldWithTheDriveAlone)
{
    Chosen chosen = Choose("Where?", "", "", "C:\\", 0, 0, [&](Robot& r, HWND dialog) {
        r.Click(dialog, IDC_CHOOSER_BROWSE);
        HWND picker = r.WaitDialog(5000, {dialog});
        if (!picker) return r.Click(dialog, IDCANCEL);
        // The chooser was opened without Back, and the picker has to follow the same flag.
        EXPECT_FALSE(r.Read(picker, IDC_BACK_BUTTON).visible);
        r.Click(picker, IDOK);
        EXPECT_TRUE(r.WaitGone(picker));
        r.Click(dialog, IDOK);
    });
    EXPECT_EQ(DLG_OK, chosen.status);
    EXPECT_TRUE(SamePath(TakeDirectory(chosen), "C:"));
}

TEST_F(ChooseDirectory, ACancelledOrBackedOutPickerLeavesTheFieldAndTheChooserOpen)
{
    // Back can be clicked in the picker only because the chooser is opened with showBack set,
    // which is passed on.
    for (int button : {IDCANCEL, IDC_BACK_BUTTON}) {
        Chosen chosen = Choose("Where?", "", "", "C:\\Sample", 0, 1, [&](Robot& r, HWND dialog) {
            r.Click(dialog, IDC_CHOOSER_BROWSE);
            HWND picker = r.WaitDialog(5000, {dialog});
            if (!picker) return r.Click(dialog, IDCANCEL);
            r.Click(picker, button);
            EXPECT_TRUE(r.WaitGone(picker));
            EXPECT_EQ("C:\\Sample", r.Text(r.Item(dialog, IDC_CHOOSER_DIRECTORY)));
            // OK on the chooser proves that it outlived the picker: the picker's Cancel or Back
            // must not become the chooser's own status.
            r.Click(dialog, IDOK);
        });
        EXPECT_EQ(DLG_OK, chosen.status) << "picker ended with " << button;
        EXPECT_EQ("C:\\Sample", TakeDirectory(chosen));
    }
}

TEST_F(ChooseDirectory, WithoutItsTemplateTheCallFailsAndLeavesNull)
{
    // The dialog template goes with the resource library, so no window can open. The call is
    // therefore made directly: the robot in Choose would fail for want of a dialog.
    FreeDerozarRes();
    Chosen chosen;
    chosen.status = qidlgcd(nullptr, "Where?", "", "", "C:\\", 0, 0, &chosen.directory);
    EXPECT_EQ(DLG_FAILED, chosen.status);
    EXPECT_EQ(nullptr, chosen.directory);
}

TEST_F(ChooseDirectory, ANullPointerIsNeverWrittenThrough)
{
    // Choose passes the address of its own pointer every time, so this call is made without it. OK
    // still returns DLG_OK, though there is nowhere to put the directory.
    const int status = RunWithRobot([] { return qidlgcd(nullptr, "Where?", "", "", "C:\\", 0, 0, nullptr); },
                                    [](Robot& r) {
                                        HWND dialog = r.WaitDialog();
                                        if (dialog) r.Click(dialog, IDOK);
                                    });
    EXPECT_EQ(DLG_OK, status);
}

} // namespace
