// The custom page built from the engine's records and the multi-field
// entry page, driven by the keyboard alone to each of their endings.
#include "KeyboardFixture.h"
#include "support/RecordTree.h"
#include "support/FieldRecords.h"
#include <cstring>
#include <vector>

namespace {

using Tree = testkit::RecordTree;
using keyboard::Ending;

class CustomKeyboard : public keyboard::KeyboardTest {};

// A page with a labelled field with its browse button, a check box, a
// radio group, a labelled drop-down and a labelled list: what the page
// hands back is the field's text, the check box, the radio group and the
// drop-down's text.
struct SamplePage {
    Tree t;
    // Kept so that Outcome can read the answers from the same records the page was built from.
    qicu* name;
    qicu* check;
    qicu* second;
    qicu* combo;
    qicule* root;

    // Each label comes right before its control in the chain, because a label's access key hands
    // the focus to the next control that can take it: alt+f lands in the edit and alt+l in the
    // drop-down. Keep that order when adding records.
    SamplePage()
    {
        qicu& nameLabel = t.Static(1, "&Folder:", 0, 0);
        name = &t.Edit(2, "C:\\Sample", 0, 18);
        name->edit.browse = 1;
        check = &t.CheckBox(3, "&Desktop shortcut", 0, 0, 45);
        qicu& r1 = t.Radio(4, "&Per user", 1, 0, 65);
        second = &t.Radio(5, "&All users", 0, 0, 85);
        qicu& group = t.Group(60, t.Chain({&r1, second}, 4));
        qicu& comboLabel = t.Static(6, "&Language:", 0, 110);
        combo = &t.Combo(7, {"English", "French"}, 0, 0, 128);
        qicu& listLabel = t.Static(8, "Co&mponents:", 260, 0);
        qicu& list = t.List(9, {"Core", "Tools"}, 0, 260, 18);
        root = t.Chain({&nameLabel, name, check, &group, &comboLabel, combo, &listLabel, &list});
    }
    // The drop-down starts without text, so a page left alone gives C:\Sample|0|0| with nothing
    // after the last bar.
    std::string Outcome() const
    {
        return std::string(name->edit.text) + "|" + std::to_string(check->checkBox.checked) + "|" +
               std::to_string(second->radioButton.checked) + "|" + combo->comboBox.text;
    }
};

TEST_F(CustomKeyboard, CustomPage)
{
    SamplePage* page = nullptr;
    // The returned opener outlives this call, so the two flags must be copied into it; a reference
    // to them would dangle. The other captures may be references, since DriveEndings is done with
    // the opener before the test returns.
    const auto open = [&](int showBack, int hideCancel) {
        return [&, showBack, hideCancel](std::string& outcome) {
            // An accepted page changes its records, so each ending gets new ones; otherwise the
            // box ticked in one row would still be ticked in the next.
            SamplePage fresh;
            page = &fresh;
            const int status = qidlgct(m_context, fresh.root, "Options", "Choose.", showBack, hideCancel, 0);
            outcome = fresh.Outcome();
            page = nullptr;
            return status;
        };
    };
    // The browse button is a tab stop of its own: one Tab from the edit reaches it, two reach the
    // check box. One Down in the empty drop-down picks its first item, English.
    DriveEndings(open(1, 0),
                 {{"Enter keeps what the page showed", "enter", DLG_OK, "C:\\Sample|0|0|"},
                  {"every control by its access key", "alt+f type:D:\\Apps alt+d alt+a alt+l down enter", DLG_OK,
                   "D:\\Apps|1|1|English"},
                  {"Space on the check box after Tab", "tab tab space enter", DLG_OK, "C:\\Sample|1|0|"},
                  {"Browse by Tab and Space, closed with Escape", "tab space nested:esc enter", DLG_OK,
                   "C:\\Sample|0|0|"},
                  {"Escape writes nothing", "alt+d esc", DLG_CANCEL, "C:\\Sample|0|0|"},
                  {"access key of Back", "alt+b", DLG_BACK, "C:\\Sample|0|0|"},
                  {"Help and back, then Enter", "alt+h nested:esc enter", DLG_OK, "C:\\Sample|0|0|"}});
    DriveEndings(open(0, 1), {{"Escape without Cancel", "esc", DLG_CANCEL, "C:\\Sample|0|0|"}});
}

// A null array means that nothing was handed back. Otherwise the strings are released first and
// the array last, so the caller must not use values afterwards, and count must be the number of
// strings in it.
std::string Values(char** values, size_t count)
{
    if (!values) return "untouched";
    std::string outcome;
    for (size_t i = 0; i < count; ++i) {
        outcome += std::string(i ? "|" : "") + (values[i] ? values[i] : "null");
        qidlgfm(values[i]);
    }
    qidlgfm(values);
    return outcome;
}

TEST_F(CustomKeyboard, MultiField)
{
    const char* modes[] = {"Windows", "Database"};
    const auto open = [&](int showBack, int hideCancel) {
        return [&, showBack, hideCancel](std::string& outcome) {
            std::vector<qidlmt> fields = {
                testkit::Field("Server:", nullptr, "db01"), testkit::Field("Password:", nullptr, "", 1),
                testkit::Field("Data folder:", nullptr, "C:\\Data", 0, 1),
                testkit::DropDown("Sign-in:", nullptr, "Windows", modes, 2)};
            char** values = nullptr;
            // The literal 4 has to match the entries of fields, because Values reads fields.size()
            // strings back.
            const int status = qidlgmt(m_context, "Connect to the database.", "Database", "Settings.", fields.data(),
                                       4, showBack, hideCancel, &values);
            outcome = Values(values, fields.size());
            return status;
        };
    };
    // The folder field's browse button is a tab stop too: from the server field, three Tabs reach
    // the button and four the drop-down. Typing replaces the initial db01 instead of adding to it.
    // The empty password shows as two bars in a row.
    DriveEndings(open(1, 0),
                 {{"Enter keeps the values", "enter", DLG_OK, "db01||C:\\Data|Windows"},
                  {"typed over, Tab to the password, typed", "type:db02 tab type:pw enter", DLG_OK,
                   "db02|pw|C:\\Data|Windows"},
                  {"the drop-down changed from the keyboard", "tab tab tab tab down enter", DLG_OK,
                   "db01||C:\\Data|Database"},
                  {"Browse by Tab and Space, closed with Escape", "tab tab tab space nested:esc enter", DLG_OK,
                   "db01||C:\\Data|Windows"},
                  {"Escape", "esc", DLG_CANCEL, "untouched"},
                  {"access key of Back", "alt+b", DLG_BACK, "untouched"},
                  {"Help and back, then Enter", "alt+h nested:esc enter", DLG_OK, "db01||C:\\Data|Windows"}});
    DriveEndings(open(0, 1), {{"Escape without Cancel", "esc", DLG_CANCEL, "untouched"}});
}

} // namespace
