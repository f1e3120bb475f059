// qidlghm and CHomeDialog: the rules over the caller's homes and languages,
// the button row, and the dialog's two states as the user picks, types and
// browses.
#include "locations/ButtonChain.h"
#include "locations/HomeRules.h"
#include <gtest/gtest.h>
#include <cstring>
#include <vector>

namespace {

// Makes one record for each name and path pair, cleared first and then filled with texts cut to
// their fields. The second list gives the language indexes in the same order. It may be shorter
// than the first, and the homes left over get language 0.
std::vector<qidlhm> Homes(std::initializer_list<std::pair<const char*, const char*>> names,
                          std::initializer_list<unsigned short> languages = {})
{
    std::vector<qidlhm> homes(names.size());
    size_t i = 0;
    auto language = languages.begin();
    for (const auto& name : names) {
        std::memset(&homes[i], 0, sizeof homes[i]);
        lstrcpynA(homes[i].szName, name.first, sizeof homes[i].szName);
        lstrcpynA(homes[i].szPath, name.second, sizeof homes[i].szPath);
        homes[i].nLanguage = language != languages.end() ? *language++ : 0;
        ++i;
    }
    return homes;
}

TEST(SameNameIgnoringCase, FoldsTheCaseOfSingleByteCharactersOnly)
{
    // Names must match over their whole length, so a trailing space makes a difference. Each pair
    // is tried both ways round, because the result must not depend on which name comes first.
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"Sample Home", "sample home", true},
        {"Sample Home", "SAMPLE HOME", true},
        {"Sample Home", "Sample Hom", false},
        {"Sample Home", "Sample Home ", false},
        {"", "", true},
        {"", "a", false},
        {"co-op", "coop", false},  // not a word-sort comparison
        {"\xc4rger", "\xe4rger", true},  // the code page's own letters fold too
        {"Home 1", "Home 2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.a << "\" / \"" << c.b << '"');
        EXPECT_EQ(c.same, SameNameIgnoringCase(c.a, c.b));
        EXPECT_EQ(c.same, SameNameIgnoringCase(c.b, c.a));
    }
}

// Returns the index of the first match in array order, or -1. With "Main" at 0 and "main" at 2,
// looking for "main" gives 2 when compared exactly but 0 when case is ignored. Swapping the two
// kinds of comparison would therefore bring up another home's location.
TEST(FindHome, PickingComparesExactlyAndTypingIgnoresCase)
{
    const std::vector<qidlhm> homes = Homes({{"Main", "C:\\Main"}, {"Test", "C:\\Test"}, {"main", "C:\\lower"}});
    struct Case {
        const char* name;
        NameMatch match;
        int found;
    };
    const Case cases[] = {
        {"Main", NameMatch::Exact, 0},
        {"main", NameMatch::Exact, 2},
        {"MAIN", NameMatch::Exact, -1},
        {"MAIN", NameMatch::IgnoringCase, 0},  // the first in array order
        {"main", NameMatch::IgnoringCase, 0},
        {"test", NameMatch::IgnoringCase, 1},
        {"Tes", NameMatch::IgnoringCase, -1},  // whole names only
        {"", NameMatch::Exact, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.found, FindHome(homes.data(), static_cast<unsigned>(homes.size()), c.name, c.match));
    }
    // A missing array is no match even when the count says 3, and a count of 0 is no match even
    // with an array.
    EXPECT_EQ(-1, FindHome(nullptr, 3, "Main", NameMatch::Exact));
    EXPECT_EQ(-1, FindHome(homes.data(), 0, "Main", NameMatch::Exact));
}

TEST(HomeRecords, TextsAreReadNoFurtherThanTheirFields)
{
    std::vector<qidlhm> homes = Homes({{"", ""}});
    // Both 1024-byte fields are filled to the last byte, so a reader that looks for a terminator
    // would run on into other memory and return a longer text.
    std::memset(homes[0].szName, 'n', sizeof homes[0].szName);  // no terminator in the field
    std::memset(homes[0].szPath, 'p', sizeof homes[0].szPath);
    EXPECT_EQ(1024, HomeName(homes[0]).GetLength());
    EXPECT_EQ(1024, HomePath(homes[0]).GetLength());
    EXPECT_EQ(CString(std::string(1024, 'p')), HomePath(homes[0]));
}

TEST(LanguageName, AnIndexPastTheLanguagesGivesAnEmptyName)
{
    qidllg languages[2];
    lstrcpynA(languages[0].szLanguage, "English", sizeof languages[0].szLanguage);
    lstrcpynA(languages[1].szLanguage, "Deutsch", sizeof languages[1].szLanguage);
    EXPECT_STREQ("English", LanguageName(languages, 2, 0).c_str());
    EXPECT_STREQ("Deutsch", LanguageName(languages, 2, 1).c_str());
    // Index 2 is the first past a list of two, and 65535 is the largest an unsigned short can
    // hold. Both give an empty name without touching the array.
    EXPECT_STREQ("", LanguageName(languages, 2, 2).c_str());
    EXPECT_STREQ("", LanguageName(languages, 2, 65535).c_str());
    EXPECT_STREQ("", LanguageName(nullptr, 2, 0).c_str());
}

// Three buttons of 75 by 23 stand in a row with gaps of 6 between them, so a button in the wrong
// place differs clearly from its neighbour.
const RECT kRow[kChainButtons] = {{0, 0, 0, 0}, {181, 50, 256, 73}, {262, 50, 337, 73}, {343, 50, 418, 73}};

TEST(PlaceHomeButtons, WithoutCancelOKStandsWhereCancelStoodAndBackWhereOKStood)
{
    // The last three fields name the button in kRow whose place each button takes, with -1 for
    // hidden. With Cancel hidden and Back shown, OK moves to Cancel's rectangle and Back to the
    // one OK left.
    struct Case {
        bool hideCancel;
        bool showBack;
        int backOn, okOn, cancelOn;
    };
    const Case cases[] = {
        {false, true, kChainBack, kChainOK, kChainCancel},
        {false, false, -1, kChainOK, kChainCancel},
        {true, true, kChainOK, kChainCancel, -1},
        {true, false, -1, kChainCancel, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hideCancel " << c.hideCancel << ", showBack " << c.showBack);
        const ButtonPlacement p = PlaceHomeButtons(kRow, c.hideCancel, c.showBack);
        const int on[] = {c.backOn, c.okOn, c.cancelOn};
        for (int i = 0; i < 3; ++i) {
            // This counts on Back, OK and Cancel having consecutive numbers in that order, the
            // same order as in the array on. The rectangle of a hidden button is left unchecked.
            const int button = kChainBack + i;
            EXPECT_EQ(on[i] >= 0, p.visible[button]) << "button " << button;
            if (on[i] >= 0) {
                EXPECT_TRUE(EqualRect(&p.rect[button], &kRow[on[i]])) << "button " << button;
            }
        }
    }
}

} // namespace

// The dialog run through qidlghm, as the engine runs it.
#include "LocationsTestSupport.h"
#include <malloc.h>

using testkit::Robot;
using testkit::RunWithRobot;

namespace {

class Home : public LocationsTest {};

// Each name is cut to its field and terminated. The position in the list is the index that a
// home's nLanguage refers to.
std::vector<qidllg> Languages(std::initializer_list<const char*> names)
{
    std::vector<qidllg> languages(names.size());
    size_t i = 0;
    for (const char* name : names) lstrcpynA(languages[i++].szLanguage, name, sizeof languages[0].szLanguage);
    return languages;
}

// The third name is written as two literals because the "a" after \xe7 is a hex digit and would be
// read as part of the escape.
const std::vector<qidllg> kLanguages = Languages({"English", "Deutsch", "Fran\xe7" "ais", "Espa\xf1" "ol"});

std::vector<qidlhm> SampleHomes()
{
    return Homes({{"Main", "C:\\Homes\\Main"}, {"Test", "D:\\Homes\\Test"}, {"main", "C:\\Homes\\lower"}}, {1, 2, 3});
}

// The address of this array marks a result pointer that nobody wrote to. A null would not do,
// since the call could also have stored a null itself.
char* g_untouched[] = {nullptr};

struct HomeRun {
    int status = -100;
    char** result = g_untouched;
    std::vector<std::string> texts;  // the four handed-back strings, once released
};

// The texts are plain pointers, so a test that points one at a std::string must keep that string
// alive until RunHome returns. The defaults have no homes and an empty initial name.
struct Start {
    std::vector<qidlhm> homes;
    const char* comp = "Sample Company";
    const char* name = "";
    const char* path = "C:\\Start";
    const char* language = "English";
    const char* title = "Sample Setup";
    const char* help = "";
    int hideCancel = 0;
    int showBack = 1;
    std::vector<qidllg> languages = kLanguages;
};

// Runs the dialog with a robot, then takes over what was handed back: the texts are copied, the
// blocks are checked for size and released, and result becomes null. After Cancel or Back it still
// holds the address of g_untouched and texts stays empty.
HomeRun RunHome(Start start, const std::function<void(Robot&, HWND)>& act)
{
    HomeRun run;
    // The order is comp, name, path, language. The four strings handed back come in the same
    // order, so texts[1] is the name and texts[2] the location.
    const char* values[] = {start.comp, start.name, start.path, start.language};
    run.status = RunWithRobot(
        [&] {
            // With no homes the call gets a null array and a count of 0, so it must not look at
            // the array before it has checked the count.
            return qidlghm(nullptr, start.title, start.help, start.homes.empty() ? nullptr : start.homes.data(),
                           start.languages.data(), reinterpret_cast<unsigned char**>(const_cast<char**>(values)),
                           static_cast<unsigned short>(start.homes.size()),
                           static_cast<unsigned short>(start.languages.size()), start.hideCancel, start.showBack,
                           &run.result);
        },
        [&](Robot& r) {
            HWND dialog = r.WaitDialog();
            if (!dialog) return r.Fail("the home dialog did not open");
            act(r, dialog);
            if (!r.WaitGone(dialog)) r.Fail("the home dialog did not end");
        });
    if (run.result && run.result != g_untouched) {
        // The caller gets an array of exactly four pointers and strings of exactly their length
        // plus the terminator. _msize can tell because the blocks come from the C runtime heap.
        EXPECT_EQ(4 * sizeof(char*), _msize(run.result));
        for (int i = 0; i < 4; ++i) {
            run.texts.push_back(run.result[i] ? run.result[i] : "(null)");
            if (run.result[i]) { EXPECT_EQ(std::strlen(run.result[i]) + 1, _msize(run.result[i])) << "string " << i; }
            // Each string is released on its own, and before the array, since the array holds the
            // only pointers to them. The text was copied a few lines above.
            EXPECT_EQ(1, qidlgfm(run.result[i]));
        }
        EXPECT_EQ(1, qidlgfm(run.result));
        run.result = nullptr;
    }
    return run;
}

// What the user sees of the dialog's state.
struct Seen {
    std::vector<std::string> names;
    std::string name;        // the name box's text
    std::string location;
    bool locationEnabled;
    bool browseEnabled;
    bool okEnabled;
    std::string language;    // the selected language, empty when none
};

// Takes the whole visible state at one moment. A Seen is not updated when the dialog changes, so
// tests call this again after each action they want to check.
Seen Look(Robot& r, HWND dialog)
{
    Seen seen;
    HWND names = r.Item(dialog, IDC_HOME_NAME);
    seen.names = r.Items(names);
    seen.name = r.Text(names);
    const testkit::Control location = r.Read(dialog, IDC_HOME_PATH);
    seen.location = location.text;
    seen.locationEnabled = location.enabled;
    seen.browseEnabled = r.Read(dialog, IDC_HOME_BROWSE).enabled;
    seen.okEnabled = r.Read(dialog, IDOK).enabled;
    HWND languages = r.Item(dialog, IDC_HOME_LANGUAGE);
    const int selected = r.Selection(languages);
    // With nothing selected the selection is negative and must not be used as an index; an empty
    // text stands for that case.
    seen.language = selected >= 0 ? r.Items(languages)[static_cast<size_t>(selected)] : "";
    return seen;
}

// The edit field is the combo box's child window. Text typed by a user goes into this field, so
// the tests replace its text and not that of the combo box.
HWND NameEdit(Robot& r, HWND dialog) { return GetWindow(r.Item(dialog, IDC_HOME_NAME), GW_CHILD); }

// These are the same names in the same order as kLanguages, so a change to one list has to be made
// in both.
const std::vector<std::string> kLanguageLines = {"English", "Deutsch", "Fran\xe7" "ais", "Espa\xf1" "ol"};

TEST_F(Home, WithoutHomesTheInitialNameStandsAloneAndTheLocationIsFree)
{
    Start start;
    // There are no homes, so the name list is filled from this initial name alone, and the
    // location can be edited from the start.
    start.name = "New Home";
    start.language = "Deutsch";
    const HomeRun run = RunHome(start, [&](Robot& r, HWND dialog) {
        const Seen seen = Look(r, dialog);
        EXPECT_EQ(std::vector<std::string>{"New Home"}, seen.names);
        EXPECT_EQ("New Home", seen.name);
        EXPECT_EQ("C:\\Start", seen.location);
        EXPECT_TRUE(seen.locationEnabled);
        EXPECT_TRUE(seen.browseEnabled);
        EXPECT_TRUE(seen.okEnabled);
        EXPECT_EQ(kLanguageLines, r.Items(r.Item(dialog, IDC_HOME_LANGUAGE)));
        EXPECT_EQ("Deutsch", seen.language);
        EXPECT_EQ("Sample Company", r.Read(dialog, IDC_HOME_COMP).text);
        r.Click(dialog, IDOK);
    });
    EXPECT_EQ(DLG_OK, run.status);
    EXPECT_EQ((std::vector<std::string>{"Sample Company", "New Home", "C:\\Start", "Deutsch"}), run.texts);
}

TEST_F(Home, WithHomesTheLocationIsLockedFromTheStart)
{
    Start start;
    start.homes = SampleHomes();
    start.name = "Test";
    const HomeRun run = RunHome(start, [&](Robot& r, HWND dialog) {
        const Seen seen = Look(r, dialog);
        EXPECT_EQ((std::vector<std::string>{"Main", "Test", "main"}), seen.names);
        EXPECT_EQ("Test", seen.name);
        EXPECT_EQ("C:\\Start", seen.location);  // the engine's, until a name is chosen
        EXPECT_FALSE(seen.locationEnabled);
        EXPECT_FALSE(seen.browseEnabled);
        EXPECT_TRUE(seen.okEnabled);
        EXPECT_EQ("English", seen.language);
        r.Click(dialog, IDOK);
    });
    EXPECT_EQ(DLG_OK, run.status);
    // The next check reads the second text, so a run that handed nothing back has to stop here.
    ASSERT_EQ(4u, run.texts.size());
    EXPECT_EQ("Test", run.texts[1]);
}

TEST_F(Home, TheInitialNameSelectsTheHomeItBeginsAndAnEmptyOneNone)
{
    // The initial name is matched as a beginning, so "Tes" selects "Test", while FindHome accepts
    // whole names only. An empty name would begin every home, so it has to be treated as no
    // choice.
    const struct {
        const char* name;
        std::string shown;
    } cases[] = {{"Tes", "Test"}, {"", ""}};
    for (const auto& c : cases) {
        Start start;
        start.homes = SampleHomes();
        start.name = c.name;
        const HomeRun run = RunHome(start, [&](Robot& r, HWND dialog) {
            EXPECT_EQ(c.shown, Look(r, dialog).name) << '"' << c.name << '"';
            r.Click(dialog, IDCANCEL);
        });
        EXPECT_EQ(DLG_CANCEL, run.status);
    }
}

TEST_F(Home, PickingAHomeBringsItsLocationAndLanguageAndComparesExactly)
{
    Start start;
    start.homes = SampleHomes();
    start.name = "Test";
    const HomeRun run = RunHome(start, [&](Robot& r, HWND dialog) {
        r.SelectItem(dialog, IDC_HOME_NAME, 2);  // "main", not the "Main" before it
        Seen seen = Look(r, dialog);
        EXPECT_EQ("C:\\Homes\\lower", seen.location);
        EXPECT_EQ("Espa\xf1" "ol", seen.language);
        EXPECT_FALSE(seen.locationEnabled);
        EXPECT_FALSE(seen.browseEnabled);
        EXPECT_TRUE(seen.okEnabled);
        r.SelectItem(dialog, IDC_HOME_NAME, 1);
        seen = Look(r, dialog);
        EXPECT_EQ("D:\\Homes\\Test", seen.location);
        EXPECT_EQ("Fran\xe7" "ais", seen.language);
        r.Click(dialog, IDOK);
    });
    EXPECT_EQ(DLG_OK, run.status);
    EXPECT_EQ((std::vector<std::string>{"Sample Company", "Test", "D:\\Homes\\Test", "Fran\xe7" "ais"}), run.texts);
}

TEST_F(Home, TypingAnExistingNameInAnotherCaseMeansThatHome)
{
    Start start;
    start.homes = SampleHomes();
    start.name = "Test";
    const HomeRun run = RunHome(start, [&](Robot& r, HWND dialog) {
        // The lookup while typing ignores case and takes the first hit, so "MAIN" finds "Main" at
        // index 0 with language 1, Deutsch. The text in the box is left as typed, and "MAIN" is
        // what the call hands back.
        r.ReplaceText(NameEdit(r, dialog), "MAIN");
        const Seen seen = Look(r, dialog);
        EXPECT_EQ("C:\\Homes\\Main", seen.location);  // the first home that matches without case
        EXPECT_EQ("Deutsch", seen.language);
        EXPECT_FALSE(seen.locationEnabled);
        EXPECT_FALSE(seen.browseEnabled);
        EXPECT_TRUE(seen.okEnabled);
        // Leaving the box compares exactly: "MAIN" is no home, and nothing changes.
        r.Click(dialog, IDOK);
    });
    EXPECT_EQ(DLG_OK, run.status);
    EXPECT_EQ((std::vector<std::string>{"Sample Company", "MAIN", "C:\\Homes\\Main", "Deutsch"}), run.texts);
}

TEST_F(Home, TypingANewNameFreesTheLocationAndKeepsTheLastOne)
{
    Start start;
    start.homes = SampleHomes();
    start.name = "Test";
    const HomeRun run = RunHome(start, [&](Robot& r, HWND dialog) {
        // Picking "Test" first gives the dialog a location and language other than those it
        // started with. The checks after typing can then tell that the last ones shown were kept
        // and the engine's were not put back.
        r.SelectItem(dialog, IDC_HOME_NAME, 1);
        r.ReplaceText(NameEdit(r, dialog), "Brand New");
        const Seen seen = Look(r, dialog);
        EXPECT_EQ("D:\\Homes\\Test", seen.location);
        EXPECT_EQ("Fran\xe7" "ais", seen.language);
        EXPECT_TRUE(seen.locationEnabled);
        EXPECT_TRUE(seen.browseEnabled);
        // Putting the location back into its field enables OK again.
        EXPECT_TRUE(seen.okEnabled);
        r.ReplaceText(r.Item(dialog, IDC_HOME_PATH), "E:\\Brand New");
        r.SelectItem(dialog, IDC_HOME_LANGUAGE, 3);
        // An empty text in this field does not hold OK back; it is handed back as an empty string,
        // not as a null.
        r.ReplaceText(r.Item(dialog, IDC_HOME_COMP), "");
        r.Click(dialog, IDOK);
    });
    EXPECT_EQ(DLG_OK, run.status);
    EXPECT_EQ((std::vector<std::string>{"", "Brand New", "E:\\Brand New", "Espa\xf1" "ol"}), run.texts);
}

TEST_F(Home, TheCompFieldOpensWithItsTextSelected)
{
    Start start;
    const HomeRun run = RunHome(start, [&](Robot& r, HWND dialog) {
        DWORD_PTR selection = 0;
        // The answer packs the start of the selection into the low word and its end into the high
        // word. The whole text being selected means 0 and 14 here.
        SendMessageTimeoutA(r.Item(dialog, IDC_HOME_COMP), EM_GETSEL, 0, 0, SMTO_NORMAL, 5000, &selection);
        EXPECT_EQ(0u, LOWORD(selection));
        EXPECT_EQ(std::strlen("Sample Company"), HIWORD(selection));
        r.Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(DLG_CANCEL, run.status);
}

TEST_F(Home, AHomeWithALanguagePastTheListShowsAnEmptyLanguage)
{
    Start start;
    // The list has four languages with indexes 0 to 3, so 4 is the first one past it. Choosing
    // this home clears the selection, and the language comes back as an empty string.
    start.homes = Homes({{"Odd", "C:\\Odd"}}, {4});
    start.name = "Odd";
    const HomeRun run = RunHome(start, [&](Robot& r, HWND dialog) {
        r.SelectItem(dialog, IDC_HOME_NAME, 0);
        const Seen seen = Look(r, dialog);
        EXPECT_EQ("C:\\Odd", seen.location);
        EXPECT_EQ("", seen.language);
        r.Click(dialog, IDOK);
    });
    EXPECT_EQ(DLG_OK, run.status);
    EXPECT_EQ((std::vector<std::string>{"Sample Company", "Odd", "C:\\Odd", ""}), run.texts);
}

TEST_F(Home, CancelAndBackHandNothingBack)
{
    for (const UserEnding& c : EndingsWithoutAnswer()) {
        Start start;
        start.homes = SampleHomes();
        const HomeRun run = RunHome(start, c.act);
        EXPECT_EQ(c.status, run.status) << c.name;
        // The pointers themselves are compared, so a stored null would count as written too.
        EXPECT_EQ(g_untouched, run.result) << c.name;
    }
}

TEST_F(Home, WithoutCancelOKStandsWhereCancelStoodAndBackWhereOKStood)
{
    const PristineDialog pristine = ReadPristine(IDD_HOME);
    // Expected places are given as the template button whose rectangle is taken over. With Cancel
    // hidden and Back shown, OK must stand on IDCANCEL's rectangle and Back on IDOK's.
    const struct {
        int hideCancel;
        int showBack;
        int backOn, okOn;  // the template button each ends on, 0 hidden
        bool cancel;
    } cases[] = {
        {0, 1, IDC_BACK_BUTTON, IDOK, true},
        {0, 0, 0, IDOK, true},
        {1, 1, IDOK, IDCANCEL, false},
        {1, 0, 0, IDCANCEL, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "hideCancel " << c.hideCancel << ", showBack " << c.showBack);
        Start start;
        start.hideCancel = c.hideCancel;
        start.showBack = c.showBack;
        const HomeRun run = RunHome(start, [&](Robot& r, HWND dialog) {
            const testkit::Control back = r.Read(dialog, IDC_BACK_BUTTON);
            EXPECT_EQ(c.backOn != 0, back.visible);
            if (c.backOn) {
                EXPECT_TRUE(SameRect(back.rect, pristine.controls.at(c.backOn)));
            }
            EXPECT_TRUE(SameRect(r.Read(dialog, IDOK).rect, pristine.controls.at(c.okOn)));
            EXPECT_EQ(c.cancel, r.Read(dialog, IDCANCEL).visible);
            // Browse is not part of the button row and must stay where the template put it in all
            // four cases.
            EXPECT_TRUE(SameRect(r.Read(dialog, IDC_HOME_BROWSE).rect, pristine.controls.at(IDC_HOME_BROWSE)));
            r.Click(dialog, IDOK);
        });
        EXPECT_EQ(DLG_OK, run.status);
    }
}

TEST_F(Home, TitleAndHelpFollowTheArguments)
{
    const PristineDialog pristine = ReadPristine(IDD_HOME);
    for (bool given : {true, false}) {
        Start start;
        start.title = given ? "Sample Setup" : "";
        start.help = given ? "Choose where Sample Application lives." : "";
        const HomeRun run = RunHome(start, [&](Robot& r, HWND dialog) {
            EXPECT_EQ(given ? "Sample Setup" : pristine.caption, r.Text(dialog));
            // With an empty help text there is nothing to show, so the Help button is hidden; the
            // title falls back to the template's caption.
            EXPECT_EQ(given, r.Read(dialog, IDC_HELP_BUTTON).visible);
            if (given) ExpectHelpViewer(r, dialog, "Sample Setup", "Choose where Sample Application lives.");
            r.Click(dialog, IDCANCEL);
        });
        EXPECT_EQ(DLG_CANCEL, run.status);
    }
}

// The process's current directory, set for one test and put back after it.
class CurrentDirectoryScope {
public:
    // The old directory is saved in the initialiser, before the body changes it. Swapping the two
    // would save the new directory and restore nothing.
    explicit CurrentDirectoryScope(const std::string& path) : m_saved(CurrentDirectory())
    {
        EXPECT_TRUE(SetCurrentDirectoryA(path.c_str()));
    }
    ~CurrentDirectoryScope() { SetCurrentDirectoryA(m_saved.c_str()); }

private:
    std::string m_saved;
};

TEST_F(Home, BrowsePutsThePickedFolderInAndLeavesTheCurrentDirectoryAsItWas)
{
    TempFolder tree;
    const std::string here = tree.Folder("here");
    const std::string homes = tree.Folder("homes");
    const std::string target = tree.Folder("homes\\target");
    // This is declared after tree and so destroyed before it. The process has then left the folder
    // by the time tree ends; Windows does not remove a folder that is a process's current
    // directory.
    CurrentDirectoryScope scope(here);
    Start start;
    start.path = homes.c_str();
    const HomeRun run = RunHome(start, [&](Robot& r, HWND dialog) {
        r.Click(dialog, IDC_HOME_BROWSE);
        // The home dialog is passed as a window to leave out, so the wait returns the picker that
        // opened above it.
        HWND picker = r.WaitDialog(5000, {dialog});
        if (!picker) return r.Click(dialog, IDCANCEL);
        // Cancel shown, Back not; no caption of the home dialog's.
        EXPECT_TRUE(r.Read(picker, IDCANCEL).visible);
        EXPECT_FALSE(r.Read(picker, IDC_BACK_BUTTON).visible);
        EXPECT_EQ(ReadPristine(IDD_DIRECTORY_PICKER).caption, r.Text(picker));
        EXPECT_TRUE(SamePath(r.Text(r.Item(picker, 1088)), homes));
        const std::vector<std::string> lines = r.Items(r.Item(picker, 1121));
        const auto line = std::find(lines.begin(), lines.end(), "[target]");
        if (!r.Check(line != lines.end(), "no [target] line")) return r.Click(picker, IDCANCEL);
        r.SelectItem(picker, 1121, static_cast<int>(line - lines.begin()));
        if (!PressEnterIn(r, picker, 1121)) return r.Click(picker, IDCANCEL);
        // The wait ends early if the picker closed by itself. Its result is not checked here,
        // since the comparison of the location below shows whether the move took place.
        r.WaitFor([&] { return !IsWindow(picker) || SamePath(r.Text(r.Item(picker, 1088)), target); }, 3000);
        r.Click(picker, IDOK);
        EXPECT_TRUE(r.WaitGone(picker));
        EXPECT_TRUE(SamePath(Look(r, dialog).location, target)) << Look(r, dialog).location;
        // The picker changes the directory of the whole process while it is open. The home dialog
        // has to save it before browsing and put it back before the user goes on.
        EXPECT_TRUE(SamePath(CurrentDirectory(), here)) << CurrentDirectory();
        r.Click(dialog, IDOK);
    });
    EXPECT_EQ(DLG_OK, run.status);
    ASSERT_EQ(4u, run.texts.size());
    EXPECT_TRUE(SamePath(run.texts[2], target));
    EXPECT_TRUE(SamePath(CurrentDirectory(), here));
}

TEST_F(Home, ACurrentDirectoryThatCannotBeRestoredIsReported)
{
    TempFolder tree;
    const std::string doomed = tree.Folder("doomed");
    const std::string homes = tree.Folder("homes");
    Start start;
    start.path = homes.c_str();
    const std::string expected = EnglishString(IDS_CURRENT_DIRECTORY);
    ASSERT_FALSE(expected.empty());
    {
        // The scope ends with this block, so its own directory is put back before tree is
        // destroyed.
        CurrentDirectoryScope scope(doomed);
        const HomeRun run = RunHome(start, [&](Robot& r, HWND dialog) {
            r.Click(dialog, IDC_HOME_BROWSE);
            HWND picker = r.WaitDialog(5000, {dialog});
            if (!picker) return r.Click(dialog, IDCANCEL);
            // The picker has moved the process into its own folder, so the
            // saved one can go.
            EXPECT_TRUE(SamePath(CurrentDirectory(), homes));
            // This succeeds only once the process has left the folder. With it gone, the dialog's
            // attempt to go back after the picker closes must fail, which brings up the message
            // checked next.
            EXPECT_TRUE(RemoveDirectoryA(doomed.c_str()));
            r.Click(picker, IDCANCEL);
            HWND box = r.WaitDialog(5000, {dialog});
            if (box) {
                EXPECT_EQ("Qendix Installer", r.Text(box));
                EXPECT_EQ(expected, MessageBoxText(r, box));
                r.Click(box, IDOK);
                EXPECT_TRUE(r.WaitGone(box));
            }
            // The failure is reported and no more: the home dialog stays open and can still be
            // used.
            EXPECT_TRUE(IsWindowVisible(dialog));
            r.Click(dialog, IDCANCEL);
        });
        EXPECT_EQ(DLG_CANCEL, run.status);
    }
}

// Folders nested below `root` until the path is longer than MAX_PATH, made
// with the wide calls; removed again when the object ends.
class DeepFolder {
public:
    explicit DeepFolder(const std::string& root)
    {
        // Each byte becomes one wide character, which fits a root path in plain ASCII.
        std::wstring path(root.begin(), root.end());
        // Each round adds 29 characters until the path is longer than 300. A root of 50 characters
        // takes nine rounds and ends at 311, well past MAX_PATH.
        while (path.size() <= MAX_PATH + 40) {
            path += L"\\a-folder-name-of-some-length";
            // A folder that cannot be made ends the chain early. Made() then tells whether the
            // deepest folder is still past MAX_PATH.
            if (!CreateDirectoryW(path.c_str(), nullptr)) break;
            m_made.push_back(path);
        }
    }
    ~DeepFolder()
    {
        // The deepest folder goes first, because RemoveDirectoryW removes only empty folders.
        for (auto it = m_made.rbegin(); it != m_made.rend(); ++it) RemoveDirectoryW(it->c_str());
    }
    bool Made() const { return !m_made.empty() && m_made.back().size() > MAX_PATH; }
    // Valid only after at least one folder was made, so callers ask Made() first; back() on an
    // empty vector is undefined.
    const std::wstring& Path() const { return m_made.back(); }

private:
    std::vector<std::wstring> m_made;
};

std::wstring WideCurrentDirectory()
{
    // The buffer holds the longest path Windows can name, so no second call with a larger one is
    // needed. The returned length leaves out the terminator and trims the string to the path; a
    // failed call returns 0 and gives an empty string.
    std::wstring path(32768, L'\0');
    path.resize(GetCurrentDirectoryW(static_cast<DWORD>(path.size()), &path[0]));
    return path;
}

TEST_F(Home, BrowseOpensUnderACurrentDirectoryLongerThanMaxPath)
{
    TempFolder tree;
    const std::string homes = tree.Folder("homes");
    // This is declared after tree, so the nested folders are removed before the folder that holds
    // them.
    const DeepFolder deep(tree.Path());
    ASSERT_TRUE(deep.Made());
    const std::wstring saved = WideCurrentDirectory();
    // When the system refuses the long path the current directory has not changed, so the test can
    // be skipped with nothing to put back.
    if (!SetCurrentDirectoryW(deep.Path().c_str())) GTEST_SKIP() << "the system keeps no current directory this long";
    Start start;
    start.path = homes.c_str();
    const std::string pickerCaption = ReadPristine(IDD_DIRECTORY_PICKER).caption;
    std::string opened;
    const HomeRun run = RunHome(start, [&](Robot& r, HWND dialog) {
        r.Click(dialog, IDC_HOME_BROWSE);
        HWND picker = r.WaitDialog(5000, {dialog});
        if (!picker) return r.Click(dialog, IDCANCEL);
        // The caption is kept for the check after the run. A message about the current directory
        // would also be a dialog, and its title is what tells it from the picker.
        opened = r.Text(picker);
        r.Click(picker, IDCANCEL);
        EXPECT_TRUE(r.WaitGone(picker));
        Sleep(300);  // a report would stand in front of the dialog by now
        // A modal message disables its owner, so a home dialog that is still enabled has no report
        // in front of it.
        EXPECT_TRUE(IsWindowEnabled(dialog)) << "no report of a lost current directory";
        r.Click(dialog, IDCANCEL);
    });
    const std::wstring after = WideCurrentDirectory();
    // The directory is read first and then put back at once, so the process is out of the deep
    // folder before its destructor tries to remove it.
    SetCurrentDirectoryW(saved.c_str());
    EXPECT_EQ(DLG_CANCEL, run.status);
    EXPECT_EQ(pickerCaption, opened) << "the picker opened, not a report";
    EXPECT_TRUE(after == deep.Path()) << "the current directory is put back";
}

TEST_F(Home, WithoutItsTemplateTheFailureCodeComesBackAndNothingIsWritten)
{
    // No dialog can be created from here on, so the call returns without a robot. The -1 must
    // reach the caller, and result must still hold the address it was given.
    FreeDerozarRes();
    char** result = g_untouched;
    const char* values[] = {"", "", "", ""};
    EXPECT_EQ(-1, qidlghm(nullptr, "", "", nullptr, nullptr, reinterpret_cast<unsigned char**>(const_cast<char**>(values)),
                          0, 0, 0, 0, &result));
    EXPECT_EQ(g_untouched, result);
}

} // namespace
