// CPasswordDialog and qidlgpw: the agreement check with its notice, the
// password handed back exactly, the status row, the title always applied,
// the flags in their stored order, and the secret cleared.
#include "MessageTestSupport.h"
#include "messages/PasswordDialog.h"
#include "resources/ids.h"
#include "resources/messages_ids.h"
#include <string>

using namespace msgtest;

namespace {

class PasswordDialog : public MessageTest {};

// What a mismatch looked like: the notice, and the password dialog after it.
struct Notice {
    // A snapshot of the notice window, while the fields below are read from the password dialog
    // behind it.
    Seen seen;
    bool ownerStillOpen = false;
    std::string password, confirmation;  // the entries after the notice
};

struct PasswordRun {
    int status = 0;
    Seen seen;
    std::vector<Notice> notices;
};

// Types `tries` (password, confirmation) in turn, each followed by OK; every
// try but the last must bring the notice, which is dismissed. The dialog is
// then ended by `ending` unless the last try was taken.
PasswordRun RunPassword(const std::function<int()>& modal, const std::vector<std::pair<std::string, std::string>>& tries,
                        Ending ending = Ending::Click, int id = IDOK)
{
    PasswordRun run;
    run.status = testkit::RunWithRobot(modal, [&](testkit::Robot& r) {
        HWND dialog = r.WaitDialog();
        if (!dialog) return r.Fail("no password dialog");
        run.seen = Look(r, dialog, {IDC_PROMPT, IDC_ENTRY, IDC_CONFIRM_ENTRY, IDOK, IDCANCEL, IDC_BACK_BUTTON,
                                    IDC_HELP_BUTTON});
        for (size_t i = 0; i < tries.size(); ++i) {
            for (int field : {IDC_ENTRY, IDC_CONFIRM_ENTRY}) {
                HWND edit = GetDlgItem(dialog, field);
                SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
                r.Type(edit, field == IDC_ENTRY ? tries[i].first : tries[i].second);
            }
            r.Click(dialog, IDOK);
            if (i + 1 == tries.size() && tries[i].first == tries[i].second) return;
            HWND notice = r.WaitDialog(5000, {dialog});
            if (!notice) return r.Fail("no notice for try " + std::to_string(i));
            Notice seen;
            seen.seen = Look(r, notice, {IDC_INFO_MESSAGE, IDOK, IDCANCEL, IDC_INFO_BACK_BUTTON, IDC_HELP_BUTTON});
            r.Click(notice, IDOK);
            r.WaitGone(notice);
            seen.ownerStillOpen = IsWindow(dialog) && IsWindowVisible(dialog);
            seen.password = r.Read(dialog, IDC_ENTRY).text;
            seen.confirmation = r.Read(dialog, IDC_CONFIRM_ENTRY).text;
            run.notices.push_back(seen);
        }
        End(r, dialog, ending, id);
    });
    return run;
}

std::function<int()> Qidlgpw(char** password, const char* title = "Setup", int hideCancel = 0, int showBack = 1,
                             const char* help = "")
{
    // The capture copies the pointers, not the texts, so title, help and `password` must stay
    // valid until the run is over. Note that the helper takes help last, while qidlgpw expects it
    // before the two flags.
    return [=] { return qidlgpw(nullptr, "Choose a password:", title, help, hideCancel, showBack, password); };
}

TEST_F(PasswordDialog, AgreeingEntriesAreHandedBackExactly)
{
    // The cases cover spaces and punctuation, two empty entries, and a length of 200 that must
    // come back uncut.
    const std::pair<std::string, std::string> cases[] = {
        {"S3cret pass!", "S3cret pass!"},
        {"", ""},
        {std::string(200, 'p'), std::string(200, 'p')},
    };
    for (const auto& c : cases) {
        char* password = nullptr;
        const PasswordRun run = RunPassword(Qidlgpw(&password), {c});
        EXPECT_EQ(run.status, DLG_OK);
        EXPECT_TRUE(run.notices.empty());
        ASSERT_NE(password, nullptr);
        EXPECT_EQ(std::string(password), c.first);
        // The block is exactly the text and its terminator: 1 byte for the empty password, 201 for
        // 200 characters. BlockSize needs the null check above it.
        EXPECT_EQ(BlockSize(password), c.first.size() + 1);
        // The block belongs to the caller and goes back through qidlgfm.
        qidlgfm(password);
    }
    EXPECT_EQ(RunPassword(Qidlgpw(nullptr), {{"a", "a"}}).status, DLG_OK) << "no pointer, nothing written";
}

TEST_F(PasswordDialog, DifferingEntriesBringTheNoticeAndKeepTheDialogOpen)
{
    const std::string noticeText = EnglishString(IDS_PASSWORDS_DIFFER);
    ASSERT_FALSE(noticeText.empty());
    char sentinel[] = "untouched";
    // Pointing at a local array shows whether the call wrote to the pointer: after a cancelled run
    // it must still hold this address.
    char* password = sentinel;
    // Letter case counts; then the user gives up.
    const PasswordRun run =
        RunPassword(Qidlgpw(&password, "Qx Setup"), {{"Secret", "secret"}, {"abc", "abcd"}}, Ending::Click, IDCANCEL);
    EXPECT_EQ(run.status, DLG_CANCEL);
    EXPECT_EQ(password, sentinel);
    ASSERT_EQ(run.notices.size(), 2u);
    const Notice& first = run.notices[0];
    EXPECT_EQ(first.seen[IDC_INFO_MESSAGE].text, noticeText);
    EXPECT_EQ(first.seen.title, "Qx Setup");
    // The notice offers OK alone, so dismissing it cannot be mistaken for cancelling or going back
    // in the password dialog.
    EXPECT_FALSE(first.seen[IDCANCEL].visible);
    EXPECT_FALSE(first.seen[IDC_INFO_BACK_BUTTON].visible);
    EXPECT_FALSE(first.seen[IDC_HELP_BUTTON].visible);
    EXPECT_TRUE(first.ownerStillOpen);
    EXPECT_EQ(first.password, "Secret");
    EXPECT_EQ(first.confirmation, "secret");
    EXPECT_EQ(run.notices[1].password, "abc");
    EXPECT_EQ(run.notices[1].confirmation, "abcd");

    // Corrected after the notice, the password is taken.
    const PasswordRun corrected = RunPassword(Qidlgpw(&password), {{"one", "two"}, {"two", "two"}});
    EXPECT_EQ(corrected.status, DLG_OK);
    EXPECT_EQ(corrected.notices.size(), 1u);
    // `password` still holds the sentinel address from the cancelled run, so this must be
    // established before the block is read and released; the local array must never reach qidlgfm.
    ASSERT_NE(password, sentinel);
    EXPECT_STREQ(password, "two");
    qidlgfm(password);
}

TEST_F(PasswordDialog, EndingsGiveTheStatusOfItsRow)
{
    for (const EndingCase& c : kEndingsWithoutAnswer) {
        char sentinel[] = "untouched";
        char* password = sentinel;
        PasswordRun run = RunPassword(Qidlgpw(&password), {}, c.ending, c.id);
        EXPECT_EQ(run.status, c.status) << Name(c.ending) << " " << c.id;
        EXPECT_EQ(password, sentinel);
    }
    char* password = nullptr;
    // Enter works as OK, and since both fields are empty they match. The result is an allocated
    // empty string of one byte, not a null pointer, and has to be released like any other.
    EXPECT_EQ(RunPassword(Qidlgpw(&password), {}, Ending::Enter).status, DLG_OK) << "two empty entries agree";
    ASSERT_NE(password, nullptr);
    EXPECT_EQ(BlockSize(password), 1u);
    qidlgfm(password);

    // Comes last because the runs above need the templates. The call then fails with -1 and leaves
    // the caller's pointer alone.
    FreeDerozarRes();
    char sentinel[] = "untouched";
    password = sentinel;
    EXPECT_EQ(qidlgpw(nullptr, "p", "t", "", 0, 0, &password), -1);
    EXPECT_EQ(password, sentinel);
}

TEST_F(PasswordDialog, TitleFlagsAndHelp)
{
    PristineDialog pristine(IDD_PASSWORD);
    // As in the information dialog, hideCancel moves OK to the place of Cancel and Back to the
    // place of OK, also when Back is hidden.
    const struct {
        const char* title;
        const char* help;
        int hideCancel, showBack;
        int okAt, backAt;
    } cases[] = {
        {"", "", 0, 1, IDOK, IDC_BACK_BUTTON},
        {"Qx Setup", "topic", 1, 1, IDCANCEL, IDOK},
        {"Qx Setup", "", 1, 0, IDCANCEL, IDOK},
        {"", "topic", 0, 0, IDOK, IDC_BACK_BUTTON},
    };
    for (const auto& c : cases) {
        // Escape ends each row, as it works whether or not Cancel is visible. A null password
        // pointer is enough because nothing is accepted.
        const PasswordRun run = RunPassword(Qidlgpw(nullptr, c.title, c.hideCancel, c.showBack, c.help), {}, Ending::Escape);
        const std::string which = std::string("title '") + c.title + "' hideCancel " + std::to_string(c.hideCancel) +
                                  " showBack " + std::to_string(c.showBack);
        EXPECT_EQ(run.status, DLG_CANCEL) << which;
        // An empty title really blanks the caption here, whereas the information dialog keeps the
        // one from its template.
        EXPECT_EQ(run.seen.title, c.title) << which << ": the title is always applied";
        EXPECT_EQ(run.seen[IDC_PROMPT].text, "Choose a password:") << which;
        EXPECT_EQ(run.seen[IDC_HELP_BUTTON].visible, *c.help != 0) << which;
        EXPECT_EQ(run.seen[IDCANCEL].visible, !c.hideCancel) << which;
        EXPECT_EQ(run.seen[IDC_BACK_BUTTON].visible, c.showBack != 0) << which;
        EXPECT_EQ(Describe(run.seen[IDOK].rect), Describe(pristine.Control(c.okAt))) << which;
        EXPECT_EQ(Describe(run.seen[IDC_BACK_BUTTON].rect), Describe(pristine.Control(c.backAt))) << which;
        for (int id : {IDC_PROMPT, IDC_ENTRY, IDC_CONFIRM_ENTRY})
            EXPECT_EQ(Describe(run.seen[id].rect), Describe(pristine.Control(id))) << which << ": no resizing";
        EXPECT_EQ(Describe(run.seen.window), Describe(pristine.Window())) << which << ": not resized or centred";
    }
}

TEST_F(PasswordDialog, ClassStoresTheFlagsInTheOppositeOrderAndClearsMismatches)
{
    // The flags get different values so that a swap between constructor argument and member would
    // show.
    CPasswordDialog flags("prompt", "title", "help", 1, 0, nullptr);
    EXPECT_EQ(flags.m_bHideCancel, 1);
    EXPECT_EQ(flags.m_bShowBack, 0);
    // Compares addresses: m_bShowBack has to lie before m_bHideCancel in the object, the reverse
    // of the argument order. Reordering the members breaks this check.
    EXPECT_LT(reinterpret_cast<const char*>(&flags.m_bShowBack), reinterpret_cast<const char*>(&flags.m_bHideCancel));
    CPasswordDialog bare(nullptr);
    EXPECT_EQ(bare.m_nIDTemplate, static_cast<UINT>(IDD_PASSWORD));
    EXPECT_TRUE(bare.m_strPrompt.IsEmpty() && bare.m_strTitle.IsEmpty() && bare.m_strPassword.IsEmpty());

    // A mismatch read by OK is never kept.
    CPasswordDialog refused("prompt", "title", "", 0, 0, nullptr);
    RunPassword([&] { return static_cast<int>(refused.DoModal()); }, {{"left", "right"}}, Ending::Click, IDCANCEL);
    // OK had read the mismatched entries before the run was cancelled, yet the object must hold no
    // password afterwards.
    EXPECT_TRUE(refused.m_strPassword.IsEmpty());
    CPasswordDialog taken("prompt", "title", "", 0, 0, nullptr);
    // The class returns the plain end code IDOK from DoModal, unlike CInformationDialog, which
    // turns it into a status itself. The cases that go through qidlgpw expect DLG_OK.
    EXPECT_EQ(RunPassword([&] { return static_cast<int>(taken.DoModal()); }, {{"same", "same"}}).status, IDOK);
    EXPECT_EQ(taken.m_strPassword, "same");
}

} // namespace
