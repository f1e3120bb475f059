// Modal entry points: questions, messages, selections, locations, help and
// the two pages. Each hands back what it wrote through its pointers.
#include "KitAnswer.h"
#include "KitEntries.h"
#include "KitModeless.h"
#include "KitServices.h"
#include "qidlg.h"
#include "resources/messages_ids.h"
#include "resources/selection_ids.h"
#include "support/FieldRecords.h"
#include "support/Files.h"
#include "support/RecordTree.h"
#include <climits>
#include <cstring>

namespace faultkit {
namespace {

// Statuses that Entries() lists as the failures an entry point may report when a call is refused.
const int kFailed = DLG_FAILED;
const int kNoDialog = -1;
// The only failure status of an entry point whose status never says it
// failed: a value it never returns, so that every refused run must give the
// clean run's status and answers.
const int kCannotFail = INT_MIN;

// A block handed back: its text, released; "null" when none came.
std::string Taken(char* block)
{
    if (!block) return "null";
    // Copied before the release, after which the block may no longer be read.
    std::string text = block;
    qidlgfm(block);
    // The quotes keep an empty string, shown as a pair of quotes, apart from the bare word null.
    return '"' + text + '"';
}

// Without the field the typing is skipped and OK is still clicked. The action keeps only the
// pointer `text`, so the string must outlive it; the callers pass literals.
Action TypeThenOk(int edit, const char* text)
{
    return [edit, text](testkit::Robot& r, HWND dialog) {
        if (HWND field = GetDlgItem(dialog, edit)) r.ReplaceText(field, text);
        r.Click(dialog, IDOK);
    };
}

Outcome YesNo(void*)
{
    // Starts at -5 so that the outputs show whether the call wrote an answer: "answer=-5" means
    // that it was left untouched. Confirm, Single and ListConfirm use the same mark.
    int answer = -5;
    Outcome o = Answered([&] { return qidlgyn(nullptr, "Install now?", "Setup", "", 1, 0, 0, &answer); }, Click(IDYES));
    o.outputs = "answer=" + std::to_string(answer);
    return o;
}

Outcome Confirm(void*)
{
    // Printed even when the call fails, so a refused run shows what became of the caller's
    // variable.
    int answer = -5;
    Outcome o = Answered([&] { return qidlgcf(nullptr, "Cancel the installation?", nullptr, &answer); }, Click(IDYES));
    o.outputs = "answer=" + std::to_string(answer);
    return o;
}

Outcome Information(void*)
{
    return Answered([] { return qidlgin(nullptr, "The files were copied.", "Setup", "", 0, 0); }, Click(IDOK));
}

Outcome Error(void*)
{
    return Answered(
        [] {
            // The status is a constant 0 whatever happens here, and the row for qidlger in
            // Entries() accordingly lists no failure status.
            qidlger(nullptr, "The disk is full.");
            return 0;
        },
        Click(IDOK));
}

Outcome Notice(void*)
{
    return Answered([] { return qidlgnf(nullptr, "Setup will restart the computer."); }, Click(IDOK));
}

Outcome Text(void*)
{
    char* text = nullptr;
    // The typed text differs from the initial "Sample", so the outputs tell the user's entry from
    // the preset one.
    Outcome o = Answered([&] { return qidlgtx(nullptr, "Program group:", "Setup", "", "Sample", 0, 0, &text); },
                         TypeThenOk(IDC_ENTRY, "Typed group"));
    o.outputs = "text=" + Taken(text);
    return o;
}

Outcome Password(void*)
{
    char* password = nullptr;
    Outcome o = Answered([&] { return qidlgpw(nullptr, "Password:", "Setup", "", 0, 0, &password); },
                         [](testkit::Robot& r, HWND dialog) {
                             // Fills the confirmation field with the same text when the dialog has
                             // one; a field that is not there is passed over.
                             for (int id : {IDC_ENTRY, IDC_CONFIRM_ENTRY})
                                 if (HWND field = GetDlgItem(dialog, id)) r.Type(field, "s3cret");
                             r.Click(dialog, IDOK);
                         });
    o.outputs = "password=" + Taken(password);
    return o;
}

Outcome Retry(void*)
{
    // Should the retry button not be visible, Click falls back to the default answer, so the
    // dialog is still answered.
    return Answered([] { return qidlgrt(nullptr, "The file is in use.", DLG_RETRY, 0, 0, 0); },
                    Click(IDC_RETRY_BUTTON));
}

// Shared by Single and Multiple, which both pass 4 as the number of items; a change in length must
// be made there too.
const char* const kItems[] = {"Typical", "Compact", "Custom", "Everything"};

Outcome Single(void*)
{
    short selection = -5;
    Outcome o = Answered(
        [&] { return qidlgss(nullptr, "Choose a set:", "Setup", "", const_cast<const char**>(kItems), 4, 2, 0, 1, 0,
                             &selection); },
        Click(IDOK));
    o.outputs = "selection=" + std::to_string(selection);
    return o;
}

Outcome Multiple(void*)
{
    qidlts items[4] = {{kItems[0], 1, -5}, {kItems[1], 0, -5}, {kItems[2], 1, -5}, {kItems[3], 0, -5}};
    Outcome o = Answered([&] { return qidlgms(nullptr, "Choose parts:", "Setup", "", items, 4, 0, 1, 0); },
                         Click(IDOK));
    // Read from the same array that went into the call, one bSelected per item in order, each
    // followed by a space.
    for (const qidlts& item : items) o.outputs += std::to_string(item.bSelected) + " ";
    return o;
}

Outcome Value(void*)
{
    char* value = nullptr;
    Outcome o = Answered([&] { return qidlgvl(nullptr, "Group name:", "", 0, &value); },
                         TypeThenOk(IDC_VALUE_EDIT, "Typed value"));
    // Taken also releases the string, so `value` must not be used after this line.
    o.outputs = "value=" + Taken(value);
    return o;
}

// A page with one control of each kind that hands something back.
Outcome Custom(void*)
{
    // The records are linked by reference and read again after the call, so the tree has to live
    // until the outputs are composed.
    testkit::RecordTree tree;
    // Identifiers clear of the page's own buttons (OK is 1, Cancel 2).
    qicu& label = tree.Static(101, "Choose what to install.", 0, 0, 300, 16);
    qicu& edit = tree.Edit(102, "C:\\Sample", 0, 20, 200, 21);
    qicu& check = tree.CheckBox(103, "Desktop shortcut", 1, 0, 46);
    qicu& first = tree.Radio(110, "Local help", 1, 0, 70);
    qicu& second = tree.Radio(111, "Online help", 0, 0, 88);
    // The two radio buttons form a chain of their own under the group. Only the group joins the
    // page's chain below.
    qicu& group = tree.Group(130, tree.Chain({&first, &second}, 110), 0, 70, 200, 36);
    qicu& list = tree.List(140, {"French", "German", "Dutch"}, 1, 0, 110, 200, 60);
    qicu& combo = tree.Combo(150, {"English", "German"}, 1, 0, 176, 200);
    std::strcpy(combo.comboBox.text, "English");
    qicule* head = tree.Chain({&label, &edit, &check, &group, &list, &combo});
    Outcome o = Answered([&] { return qidlgct(nullptr, head, "Setup", "", 0, 0, 1); }, Click(IDOK));
    // The answers come out of the same records that described the page. The radio part is two
    // digits: "10" means that the first button is chosen, "01" the second.
    o.outputs = std::string("edit=") + edit.edit.text + " check=" + std::to_string(check.checkBox.checked) +
                " radio=" + std::to_string(first.radioButton.checked) + std::to_string(second.radioButton.checked) +
                " list=" + std::to_string(list.listBox.selCount) + " combo=" + combo.comboBox.text;
    // Comes after the outputs are composed, since they still read the list's record.
    testkit::ReleaseHandedBack(list);
    return o;
}

Outcome MultiField(void*)
{
    const char* modes[] = {"Windows sign-in", "Database account"};
    qidlmt fields[] = {
        testkit::Field("Server:", "The database's computer.", "db01"),
        testkit::Field("Data folder:", "Where the files go.", "C:\\Data", 0, 1),
        testkit::DropDown("Sign-in:", "How Setup signs in.", "Database account", modes, 2),
    };
    // Stays null unless the call hands an array back, which the outputs then report as
    // "values=null".
    char** values = nullptr;
    Outcome o = Answered([&] { return qidlgmt(nullptr, "Connection:", "Setup", "", fields, 3, 0, 0, &values); },
                         Click(IDOK));
    o.outputs = values ? "values=" : "values=null";
    if (values) {
        // Each string is released by Taken first and the array after the loop, because the array
        // holds the only pointers to them. The bound 3 matches the number of fields passed.
        for (int i = 0; i < 3; ++i) o.outputs += Taken(values[i]) + " ";
        qidlgfm(values);
    }
    return o;
}

Outcome Home(void*)
{
    // Zeroed first, so members not set below are 0, such as nLanguage of the first home. lstrcpynA
    // cuts a text to its buffer and always ends it with a null.
    qidlhm homes[2] = {};
    lstrcpynA(homes[0].szName, "Sample Home", sizeof homes[0].szName);
    lstrcpynA(homes[0].szPath, "C:\\Program Files\\Sample", sizeof homes[0].szPath);
    lstrcpynA(homes[1].szName, "Test Home", sizeof homes[1].szName);
    lstrcpynA(homes[1].szPath, "D:\\Test", sizeof homes[1].szPath);
    homes[1].nLanguage = 1;
    qidllg languages[2] = {};
    lstrcpynA(languages[0].szLanguage, "English", sizeof languages[0].szLanguage);
    lstrcpynA(languages[1].szLanguage, "Deutsch", sizeof languages[1].szLanguage);
    const char* values[] = {"Sample Company", "Sample Home", "C:\\Program Files\\Sample", "English"};
    char** result = nullptr;
    Outcome o = Answered(
        [&] {
            return qidlghm(nullptr, "Setup", "Choose a home.", homes, languages,
                           reinterpret_cast<unsigned char**>(const_cast<char**>(values)), 2, 2, 0, 0, &result);
        },
        Click(IDOK));
    o.outputs = result ? "result=" : "result=null";
    if (result) {
        // Four strings are expected back, as many as `values` holds. They are released one by one
        // before the array that points to them.
        for (int i = 0; i < 4; ++i) o.outputs += Taken(result[i]) + " ";
        qidlgfm(result);
    }
    return o;
}

Outcome Directory(void*)
{
    char* directory = nullptr;
    // Nothing is typed: OK is clicked on the directory as the dialog presents it.
    Outcome o = Answered(
        [&] { return qidlgcd(nullptr, "Install into:", "Setup", "", "C:\\windows", 0, 0, &directory); }, Click(IDOK));
    o.outputs = "directory=" + Taken(directory);
    return o;
}

Outcome ShowFile(void*)
{
    // The process identifier keeps runs in parallel processes from writing or deleting each
    // other's file.
    const std::string path = testkit::TempPath("qifaultkit_licence_" + std::to_string(GetCurrentProcessId()) + ".txt");
    testkit::WriteWhole(path, std::string("Sample licence.\r\nLine two of the licence.\r\n"));
    Outcome o = Answered([&] { return qidlgdf(nullptr, path.c_str(), 0, 0); }, Click(IDOK));
    DeleteFileA(path.c_str());
    return o;
}

Outcome ListConfirm(void*)
{
    const char* items[] = {"readme.txt", "program.exe", "help.chm"};
    int flag = -5;
    // `items` and `flag` are locals the call uses through pointers; both outlive it because
    // Answered returns only after the run.
    Outcome o = Answered([&] { return qidlgfs(nullptr, items, 3, &flag); }, Click(IDOK));
    o.outputs = "flag=" + std::to_string(flag);
    return o;
}

Outcome Help(void*)
{
    // Writable arrays, because DoHelpModal takes its texts as pointers to non-const unsigned char.
    unsigned char title[] = "Help";
    unsigned char text[] = "Choose the parts to install.\nEach part lists its size.";
    return Answered([&] { return DoHelpModal(nullptr, title, text, nullptr); }, Click(IDOK));
}

// Its row in Entries() is the one with needsResources false: KitChild must not load the English
// library first, or this call would not be the one that loads it.
Outcome LoadResources(void*)
{
    Outcome o;
    o.status = LoadDerozarRes(reinterpret_cast<unsigned char*>(const_cast<char*>("us")));
    // Asks Windows whether the module is present, independently of the returned status, and does
    // so before FreeDerozarRes can unload it.
    o.outputs = std::string("loaded=") + (GetModuleHandleA("qidrsus.dll") ? "1" : "0");
    FreeDerozarRes();
    return o;
}

Outcome ReloadResources(void*)
{
    Outcome o;
    o.status = ReloadDerozarRes(reinterpret_cast<unsigned char*>(const_cast<char*>("de")));
    o.outputs = std::string("de=") + (GetModuleHandleA("qidrsde.dll") ? "1" : "0");
    // Puts English back so that the next run in this process starts from the same state and
    // switches to German again. Its status is dropped; the outcome describes the first reload
    // only.
    ReloadDerozarRes(reinterpret_cast<unsigned char*>(const_cast<char*>("us")));
    return o;
}

// A context made and released; "null" when none could be made.
Outcome Context(void*)
{
    Outcome o;
    auto* context = static_cast<qidlgctx*>(qidlggc(nullptr));
    o.status = context ? 0 : -1;
    // Needs the context and both of its members: a context lacking either gives status 0 but
    // "null", which sets it apart from a complete one. Read before the release below.
    o.outputs = context && context->textArea && context->windows ? "made" : "null";
    qidlgdc(context);
    return o;
}

// An answer file that answers a question, a transcript, a named dialog.
Outcome Answers(void* context)
{
    const std::string stem = testkit::TempPath("qifaultkit_" + std::to_string(GetCurrentProcessId()));
    testkit::WriteWhole(stem + ".ini", std::string("[install]\r\nending=yes\r\n"));
    Outcome o;
    int answer = -5;
    // Unlike most entries this one uses the runner's context. The answer file and transcript are
    // opened first, then the next dialog is named "install", the section written to the file
    // above.
    const int opened = qidlgan(context, (stem + ".ini").c_str(), 1);
    const int transcript = qidlgtr(context, (stem + ".jsonl").c_str());
    qidlgid(context, "install");
    o.status = opened == 0 && transcript == 0 ? 0 : -1;
    // Asked without a robot, since the file is to supply the answer. If either file could not be
    // opened the question is skipped, as a dialog shown here would have nobody to answer it;
    // `answer` then stays -5.
    if (o.status == 0) o.status = qidlgyn(nullptr, "Install now?", "Setup", "", 1, 0, 0, &answer);
    // Transcript and answer file are ended before the deletes below, because Windows can refuse to
    // delete a file that is still open.
    qidlgtr(context, nullptr);
    qidlgan(context, nullptr, 0);
    o.outputs = "answer=" + std::to_string(answer);
    DeleteFileA((stem + ".ini").c_str());
    DeleteFileA((stem + ".jsonl").c_str());
    return o;
}

} // namespace

const std::vector<Entry>& Entries()
{
    // Built once, at the first call, and never changed, so pointers into it stay valid until the
    // program ends. A row holds the name, the statuses that count as a reported failure, whether
    // English resources must be loaded first, and the function to run.
    static const std::vector<Entry> entries = {
        {"LoadDerozarRes", {-1}, false, LoadResources},
        {"ReloadDerozarRes", {-1}, true, ReloadResources},
        {"qidlgyn", {kFailed}, true, YesNo},
        {"qidlgcf", {kFailed}, true, Confirm},
        {"qidlgin", {kNoDialog, kFailed}, true, Information},
        {"qidlger", {}, true, Error},
        {"qidlgnf", {}, true, Notice},
        {"qidlgtx", {kNoDialog, kFailed}, true, Text},
        {"qidlgpw", {kNoDialog, kFailed}, true, Password},
        {"qidlgrt", {kFailed}, true, Retry},
        {"qidlgss", {kNoDialog, kFailed}, true, Single},
        {"qidlgms", {kNoDialog, kFailed}, true, Multiple},
        {"qidlgvl", {kFailed}, true, Value},
        {"qidlgct", {kNoDialog, kFailed}, true, Custom},
        {"qidlgmt", {kNoDialog, kFailed}, true, MultiField},
        {"qidlghm", {kNoDialog, kFailed}, true, Home},
        {"qidlgcd", {kFailed}, true, Directory},
        // A file it cannot read is reported and ends the viewer as cancelled.
        {"qidlgdf", {kNoDialog, kFailed, DLG_CANCEL}, true, ShowFile},
        {"qidlgfs", {kFailed}, true, ListConfirm},
        {"DoHelpModal", {kNoDialog}, true, Help},
        {"qidlgps", {kFailed}, true, ProgressRun},
        {"qidlggr bitmap", {0}, true, PictureBitmap},
        {"qidlggr metafile", {0}, true, PictureMetafile},
        {"qidlggc", {-1}, true, Context},
        // qidlgan, qidlgtr and qidlgid, then a question the file answers.
        {"qidlgan", {-1, kFailed}, true, Answers},
        // A string handed back by the text question, released.
        {"qidlgfm", {kNoDialog, kFailed}, true, Release},
        // The main window named, then a message that it must own.
        {"qidlgmainwnd", {kNoDialog, kFailed}, true, MainWindow},
        {"qidlgpsf", {kFailed}, true, ProgressAdvance},
        // 0: the timer it started could not be stopped.
        {"qidlgbk", {0}, true, Pump},
        // The engine's wait cursor begun and marked, then shown again or ended.
        {"qidlgwc", {kCannotFail}, true, WaitCursorAgain},
        {"qidlgwcd", {kCannotFail}, true, WaitCursorEnd},
        {"qidlgwwd", {kCannotFail}, true, ScreenWidth},
        {"qidlgwht", {kCannotFail}, true, ScreenHeight},
        {"qidlgwnc", {kCannotFail}, true, Colours},
        {"qidlgdz", {kCannotFail}, true, SizeCheck},
    };
    return entries;
}

const Entry* EntryNamed(const std::string& name)
{
    // The whole name must match, spaces included. KitChild turns each plus sign into a space, so
    // "qidlggr+bitmap" on the command line finds "qidlggr bitmap". An unknown name gives null, on
    // which KitChild's test stops.
    for (const Entry& entry : Entries())
        if (name == entry.name) return &entry;
    return nullptr;
}

} // namespace faultkit
