/*
 * Calls the library's modal entry points with fixed arguments and turns each status and output
 * into one string, so that two runs can be compared byte for byte. A scenario pairs such a call
 * with the robot's act for its dialog; a recording uses both, a replay the call alone. Messages
 * and Pages build the list and EveryEntryPoint joins them. The order matters, because tests pick
 * scenarios by number and some identities occur more than once. The secrets the robot types come
 * from one shared table. NoWindowWatch supplies the evidence that no dialog appeared.
 */
#include "Scenarios.h"
#include "custom/MultiTextLayout.h"
#include "support/FieldRecords.h"
#include "support/Files.h"
#include "support/RecordTree.h"
#include "qidlg.h"
#include "resources/ids.h"
#include "resources/locations_files_ids.h"
#include "resources/messages_ids.h"
#include "resources/selection_ids.h"
#include <malloc.h>
#include <atomic>
#include <cstring>
#include <thread>

namespace answerstest {

using testkit::Robot;

// Prints the allocated size, not the string length, so the final zero and any surplus bytes become
// part of the comparison: "Acme" gives [5:Acme and a zero byte]. _msize needs a block from the
// heap of this same runtime. The block is not released here.
std::string Block(const void* block)
{
    if (!block) return "null";
    const size_t size = _msize(const_cast<void*>(block));
    return "[" + std::to_string(size) + ":" + std::string(static_cast<const char*>(block), size) + "]";
}

// Reads each block before releasing it, and the strings before the array that holds their
// addresses. The caller supplies the count, since the array does not carry one. With 4-byte
// pointers three entries print as {12: and then the blocks, a null entry as "null".
std::string ReleasedArray(char** array, size_t count)
{
    if (!array) return "null";
    std::string out = "{" + std::to_string(_msize(array)) + ":";
    for (size_t i = 0; i < count; ++i) {
        out += Block(array[i]);
        qidlgfm(array[i]);
    }
    qidlgfm(array);
    return out + "}";
}

namespace {

std::string Released(char* block)
{
    // The text has to be built first, as the block is gone after the next line.
    std::string out = Block(block);
    qidlgfm(block);
    return out;
}

// The blank at the end is kept even when nothing follows, so an outcome without outputs reads
// "status 2 " with its blank.
std::string Status(int status) { return "status " + std::to_string(status) + " "; }

// Clicks `id` and waits for the dialog to end.
std::function<void(Robot&, HWND)> Press(int id)
{
    // The click is all that happens here; Answered waits for the dialog to go. The id is copied,
    // because the function object outlives this call.
    return [id](Robot& r, HWND dialog) { r.Click(dialog, id); };
}

// Types `text` over the edit `edit`, then presses `id`.
std::function<void(Robot&, HWND)> TypeThen(int edit, std::string text, int id = IDOK)
{
    // Captures by value: text is a parameter and would be gone when the robot runs this.
    return [=](Robot& r, HWND dialog) {
        r.ReplaceText(r.Item(dialog, edit), text);
        r.Click(dialog, id);
    };
}

std::string YesNo(const char* prompt)
{
    // A start value that is no valid answer. Cancel is expected to leave it alone, giving "status
    // 1 -5".
    int answer = -5;
    const int status = qidlgyn(nullptr, prompt, "Setup", "", 1, 0, 1, &answer);
    return Status(status) + std::to_string(answer);
}

std::string Confirm()
{
    int answer = -5;
    const int status = qidlgcf(nullptr, "Replace the existing file?", "", &answer);
    return Status(status) + std::to_string(answer);
}

std::string Text()
{
    // The marker address tells an output that was not written from one set to null. It must not
    // reach Released, so it is tested first.
    char* result = reinterpret_cast<char*>(1);
    const int status = qidlgtx(nullptr, "Program group:", "Setup", "", "Acme", 0, 1, &result);
    return Status(status) + (result == reinterpret_cast<char*>(1) ? "untouched" : Released(result));
}

std::string Password()
{
    char* result = nullptr;
    // Gives the dialog the section name "password", under which HandSecrets files its secret. It
    // has to come directly before the dialog it names.
    qidlgid(nullptr, "password");
    const int status = qidlgpw(nullptr, "Choose a password:", "Setup", "", 0, 1, &result);
    return Status(status) + Released(result);
}

std::string Single(int useList)
{
    // Both forms, buttons and list, ask with the same title and prompt; only useList differs.
    const char* items[] = {"Typical", "Compact", "Custom"};
    short selection = -5;
    const int status = qidlgss(nullptr, "Kind of set-up:", "Setup", "", items, 3, 0, 0, useList, 1, &selection);
    return Status(status) + std::to_string(selection);
}

std::string Multiple()
{
    qidlts items[] = {{"Program", 1, 0}, {"Help", 0, 0}, {"Samples", 0, 0}};
    const int status = qidlgms(nullptr, "Parts to install:", "Setup", "", items, 3, 0, 0, 1);
    std::string out = Status(status);
    // The choice comes back in the items themselves. One digit each: 001 means that only Samples
    // was selected.
    for (const qidlts& item : items) out += std::to_string(item.bSelected);
    return out;
}

std::string Value()
{
    char* value = nullptr;
    const int status = qidlgvl(nullptr, "Port number:", "", 0, &value);
    // An empty entry is expected as "status 0 null", so null here is a valid result and not a
    // failure.
    return Status(status) + Released(value);
}

// The custom page: every kind that writes back, a password field among them.
std::string Custom()
{
    // The records below are references into this tree, so all outputs are copied into the string
    // before it goes out of scope.
    testkit::RecordTree t;
    qicu& heading = t.Static(90, "Choose the components", 0, 0);
    qicu& folder = t.Edit(91, "C:\\Apps", 0, 20);
    qicu& secret = t.Edit(92, "", 0, 50);
    secret.edit.password = 1;
    qicu& docs = t.CheckBox(1, "Documentation", 0, 0, 80);
    qicu& user = t.Radio(2, "Per user", 1, 0, 100);
    qicu& all = t.Radio(3, "All users", 0, 0, 120);
    qicu& group = t.Group(60, t.Chain({&user, &all}, 2));
    qicu& language = t.Combo(93, {"English", "German"}, 0, 0, 150);
    qicu& parts = t.List(94, {"alpha", "beta", "gamma"}, 1, 0, 180);
    qicu& totals = t.Line(CU_TOTALS, 95, t.Entries({{1, 1, 25}}), "MB", 0, 270);
    qidlgid(nullptr, "components");
    // The order of this chain decides the numbers in answer files, counted from 0 with the group's
    // radio buttons included. The password is therefore 2.text; moving a control changes the keys
    // that the tests and HandSecrets use.
    const int status = qidlgct(nullptr, t.Chain({&heading, &folder, &secret, &docs, &group, &language, &parts, &totals}),
                               "Components", "", 1, 0, 1);
    std::string out = Status(status) + folder.edit.text + "|" + secret.edit.text + "|" +
                      std::to_string(docs.checkBox.checked) + std::to_string(user.radioButton.checked) +
                      std::to_string(all.radioButton.checked) + "|" + language.comboBox.text + "|" +
                      std::to_string(parts.listBox.selCount) + "," + std::to_string(parts.listBox.allocated) + "|" +
                      std::to_string(totals.totals.value) + "|";
    // Only when the library says it allocated the array is there something to read and release. A
    // page that fails ends its string after the total.
    if (parts.listBox.allocated) out += ReleasedArray(parts.listBox.selected, parts.listBox.selCount);
    return out;
}

std::string MultiText()
{
    const char* editions[] = {"Home", "Pro"};
    qidlmt fields[] = {testkit::Field("Name", nullptr, "Jo"), testkit::Field("Password", nullptr, "", 1),
                       testkit::DropDown("Edition", nullptr, "Home", editions, 2)};
    char** values = nullptr;
    qidlgid(nullptr, "account");
    const int status = qidlgmt(nullptr, "Your account:", "Setup", "", fields, 3, 1, 0, &values);
    // The count equals the number of fields. The array is expected even from a failed call, with
    // null entries: "status 8 {12:null".
    return Status(status) + ReleasedArray(values, 3);
}

std::string Home()
{
    // Starts out zeroed, so the bytes after each copied name are zero.
    qidllg languages[2] = {};
    std::strcpy(languages[0].szLanguage, "English");
    std::strcpy(languages[1].szLanguage, "Deutsch");
    const char* values[] = {"Acme", "Acme Tools", "C:\\Acme", "English"};
    char** result = nullptr;
    const int status = qidlghm(nullptr, "Home", "", nullptr, languages,
                               reinterpret_cast<unsigned char**>(const_cast<char**>(values)), 0, 2, 0, 1, &result);
    // Four strings come back, one for each entry of values.
    return Status(status) + ReleasedArray(result, 4);
}

std::string Directory()
{
    char* directory = reinterpret_cast<char*>(1);
    const int status = qidlgcd(nullptr, "Install into:", "Setup", "", "C:\\Start", 0, 1, &directory);
    return Status(status) + Released(directory);
}

std::string ListConfirm()
{
    const char* items[] = {"readme.txt", "setup.ini"};
    int flag = -5;
    const int status = qidlgfs(nullptr, items, 2, &flag);
    // Cancel is expected to give "status 1 0": here the flag is written, while the yes/no question
    // leaves its answer alone on Cancel.
    return Status(status) + std::to_string(flag);
}

} // namespace

const std::vector<HandSecret>& HandSecrets()
{
    // Each entry is a section, a key and a value. The robot types the values, the test searches
    // for them in the files and later writes them in under these keys. The scenarios use the
    // entries by position, so their order must stay. Being static, the table can be returned by
    // reference.
    static const std::vector<HandSecret> secrets = {
        {"password", "password", "pw-typed-1"}, {"components", "2.text", "pw-typed-2"}, {"account", "value.1", "pw-typed-3"}};
    return secrets;
}

namespace {

// Questions, messages, text and password entry, retry.
std::vector<Scenario> Messages()
{
    // Types the secret into the entry and again into the confirmation, since the page has both
    // edits.
    const auto both = [](Robot& r, HWND dialog, const char* secret) {
        r.ReplaceText(r.Item(dialog, IDC_ENTRY), secret);
        r.ReplaceText(r.Item(dialog, IDC_CONFIRM_ENTRY), secret);
        r.Click(dialog, IDOK);
    };
    // These take the numbers 0 to 16 in the joined list. "Install now?" stands there twice on
    // purpose, to record two answers for one identity. The error call returns nothing, so its
    // outcome is the fixed word "void".
    return {
        {"yes/no Yes", [] { return YesNo("Install now?"); }, Press(IDYES)},
        {"yes/no No, same identity", [] { return YesNo("Install now?"); }, Press(IDNO)},
        {"yes/no Cancel", [] { return YesNo("Keep settings?"); }, Press(IDCANCEL)},
        {"yes/no Back", [] { return YesNo("Restart?"); }, Press(IDC_BACK_BUTTON)},
        {"confirmation Yes", Confirm, Press(IDYES)},
        {"confirmation No", Confirm, Press(IDNO)},
        {"information OK", [] { return Status(qidlgin(nullptr, "Welcome.\nSecond line", "Setup", "", 0, 1)); }, Press(IDOK)},
        {"information Back", [] { return Status(qidlgin(nullptr, "Almost done.", "Setup", "", 0, 1)); }, Press(1022)},
        {"error", [] { qidlger(nullptr, "The disk is full."); return std::string("void"); }, Press(IDOK)},
        {"notice", [] { return Status(qidlgnf(nullptr, "Insert disk 2.")); }, Press(IDOK)},
        {"text OK", Text, TypeThen(IDC_ENTRY, "  Acme Tools ")},
        {"text Cancel", Text, Press(IDCANCEL)},
        {"password OK", Password, [=](Robot& r, HWND d) { both(r, d, HandSecrets()[0].value); }},
        {"retry Retry", [] { return Status(qidlgrt(nullptr, "Disk busy.", DLG_RETRY, 0, 0, 0)); }, Press(IDC_RETRY_BUTTON)},
        {"retry Process", [] { return Status(qidlgrt(nullptr, "Disk busy.", DLG_RETRY, 0, 0, 0)); }, Press(IDC_PROCESS_BUTTON)},
        {"retry Ignore", [] { return Status(qidlgrt(nullptr, "Disk busy.", DLG_RETRY, 0, 0, 0)); }, Press(IDC_IGNORE_BUTTON)},
        {"retry Cancel", [] { return Status(qidlgrt(nullptr, "Disk busy.", DLG_RETRY, 0, 0, 0)); }, Press(IDCANCEL)},
    };
}

// Selections, custom and multi-field pages, locations and files.
std::vector<Scenario> Pages(const std::string& viewedFile)
{
    // Continues the numbering at 17. The viewer's lambdas copy the file name, because they are
    // called after this function has returned.
    return {
        {"single choice, buttons", [] { return Single(0); },
         [](Robot& r, HWND d) { r.Click(d, IDC_RADIO_FIRST + 2); r.Click(d, IDOK); }},
        {"single choice, list", [] { return Single(1); },
         [](Robot& r, HWND d) { r.SelectItem(d, IDC_ITEM_LIST, 1); r.Click(d, IDOK); }},
        {"multiple choice", Multiple,
         [](Robot& r, HWND d) { r.SetCheck(d, IDC_CHECK_FIRST, false); r.SetCheck(d, IDC_CHECK_FIRST + 2, true); r.Click(d, IDOK); }},
        {"multiple choice Back", Multiple, Press(IDC_BACK_BUTTON)},
        {"value OK", Value, TypeThen(IDC_VALUE_EDIT, "8080")},
        {"value empty", Value, Press(IDOK)},
        {"custom page OK", Custom,
         [](Robot& r, HWND d) {
             // The blank at the end must survive recording and replay.
             r.ReplaceText(r.Item(d, 91), "D:\\Tools ");
             r.ReplaceText(r.Item(d, 92), HandSecrets()[1].value);
             // Buttons' windows are numbered from 1003 on by their descriptions' ids.
             r.SetCheck(d, 1003 + 1, true);
             // The second radio button of the group; choosing it clears Per user, which gives the
             // digits 101 together with the check box above.
             r.SetCheck(d, 1003 + 3, true);
             r.SelectItem(d, 93, 1);
             r.SelectItem(d, 94, 0);
             // Two separate lines, alpha and gamma, so the record has to hold a count and more
             // than one entry.
             r.SelectItem(d, 94, 2);
             r.Click(d, IDOK);
         }},
        {"custom page Cancel", Custom, Press(IDCANCEL)},
        {"multi-field page OK", MultiText,
         [](Robot& r, HWND d) {
             // Quotes inside the value check that the file's own quoting does not damage them.
             r.ReplaceText(r.Item(d, multitext::kFirstFieldId), "Jo \"JJ\" Smith");
             r.ReplaceText(r.Item(d, multitext::kFirstFieldId + 1), HandSecrets()[2].value);
             r.SelectItem(d, multitext::kFirstFieldId + 2, 1);
             r.Click(d, IDOK);
         }},
        {"home OK", Home, TypeThen(IDC_HOME_COMP, "Acme Inc.")},
        {"home Back", Home, Press(IDC_BACK_BUTTON)},
        {"directory OK", Directory, TypeThen(IDC_CHOOSER_DIRECTORY, "C:\\Target\\Sub")},
        {"directory Cancel", Directory, Press(IDCANCEL)},
        {"file viewer OK", [=] { return Status(qidlgdf(nullptr, viewedFile.c_str(), 0, 1)); }, Press(IDOK)},
        {"file viewer Back", [=] { return Status(qidlgdf(nullptr, viewedFile.c_str(), 0, 1)); }, Press(IDC_BACK_BUTTON)},
        {"list confirmation OK", ListConfirm, Press(IDOK)},
        {"list confirmation Cancel", ListConfirm, Press(IDCANCEL)},
    };
}

} // namespace

std::vector<Scenario> EveryEntryPoint(const std::string& viewedFile)
{
    std::vector<Scenario> scenarios = Messages();
    // The strings and functions are moved out of a temporary list, which the loop keeps alive
    // until it ends.
    for (Scenario& page : Pages(viewedFile)) scenarios.push_back(std::move(page));
    return scenarios;
}

std::string TempPath(const std::string& name)
{
    // The process number keeps test programs running at the same time apart. Within one process
    // the same name gives the same path.
    return testkit::TempPath("qidlg-" + std::to_string(::GetCurrentProcessId()) + "-" + name);
}

struct NoWindowWatch::Impl {
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        // Called before a window is created, for hidden ones as well. Child windows are left out,
        // so a dialog's controls do not add to the count.
        if (code == HCBT_CREATEWND && !(reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs->style & WS_CHILD)) ++s_created;
        // The result of the chain is returned unchanged, as a nonzero value would prevent the
        // window from being created.
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    // Static because a hook procedure receives no pointer to an object. All watches share it, so
    // only one may be active at a time.
    static std::atomic<int> s_created;
    HHOOK hook = nullptr;
    std::atomic<bool> stop{false};
    // Counts the looks that found a dialog, not the dialogs: one that stays open is counted again
    // and again. Only zero against nonzero has a meaning.
    std::atomic<int> seen{0};
    std::thread watcher;
};
std::atomic<int> NoWindowWatch::Impl::s_created{0};

NoWindowWatch::NoWindowWatch() : m_impl(new Impl)
{
    Impl::s_created = 0;
    // Hooks the calling thread alone, so the dialogs must be opened on the thread that made the
    // watch.
    m_impl->hook = ::SetWindowsHookExA(WH_CBT, Impl::Hook, nullptr, ::GetCurrentThreadId());
    // Taken before the watcher starts, since inside it the same call would return the watcher's
    // own number.
    const DWORD uiThread = ::GetCurrentThreadId();
    Impl* impl = m_impl;
    impl->watcher = std::thread([impl, uiThread] {
        Robot r(uiThread);
        while (!impl->stop) {
            if (!r.Dialogs().empty()) ++impl->seen;
            ::Sleep(1);
        }
    });
}

NoWindowWatch::~NoWindowWatch()
{
    // The order is binding: join would not return without stop, and the watcher uses the Impl
    // until it has been joined, so the delete comes last.
    m_impl->stop = true;
    m_impl->watcher.join();
    ::UnhookWindowsHookEx(m_impl->hook);
    delete m_impl;
}

int NoWindowWatch::Created() const { return Impl::s_created; }
int NoWindowWatch::Seen() const { return m_impl->seen; }

} // namespace answerstest
