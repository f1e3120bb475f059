// The question, message and entry dialogs driven by the keyboard alone to
// each of their endings.
#include "KeyboardFixture.h"

namespace {

using keyboard::AnswerText;
using keyboard::Ending;
using keyboard::TextOutcome;

class MessagesKeyboard : public keyboard::KeyboardTest {};

TEST_F(MessagesKeyboard, YesNo)
{
    // Both flags are copied into the opener, which runs after this call has returned; this is
    // captured for the context.
    const auto open = [this](int defaultYes, int hideCancel) {
        return [this, defaultYes, hideCancel](std::string& outcome) {
            // The value that AnswerText takes by default as untouched. It must differ from the
            // real answers 0 and 1, or a dialog that wrote nothing would look like a No.
            int answer = -99;
            const int status = qidlgyn(m_context, "Keep the old settings?", "Settings", "Keep them or not.",
                                       defaultYes, hideCancel, 1, &answer);
            outcome = AnswerText(answer);
            return status;
        };
    };
    // Yes and No both return DLG_OK and only the answer tells them apart. Escape and Back must
    // leave the answer as it was. The focus starts on the default button, so one Tab from Yes
    // reaches No.
    DriveEndings(open(1, 0), {{"Enter on the default Yes", "enter", DLG_OK, "answer 1"},
                              {"access key of Yes", "alt+y", DLG_OK, "answer 1"},
                              {"access key of No", "alt+n", DLG_OK, "answer 0"},
                              {"Escape", "esc", DLG_CANCEL, "answer untouched"},
                              {"access key of Back", "alt+b", DLG_BACK, "answer untouched"},
                              {"Help and back, then Escape", "alt+h nested:esc esc", DLG_CANCEL, "answer untouched"},
                              {"Tab to No and Space", "tab space", DLG_OK, "answer 0"}});
    DriveEndings(open(0, 0), {{"Enter on the default No", "enter", DLG_OK, "answer 0"}});
    DriveEndings(open(0, 1), {{"Escape without Cancel", "esc", DLG_CANCEL, "answer untouched"}});
}

TEST_F(MessagesKeyboard, Confirmation)
{
    // Here the status carries the choice as well: DLG_YES comes with 1 and DLG_NO with 0, where
    // the yes/no question returns DLG_OK for both.
    DriveEndings(
        [this](std::string& outcome) {
            int answer = -99;
            const int status = qidlgcf(m_context, "Replace the existing file?", "", &answer);
            outcome = AnswerText(answer);
            return status;
        },
        {{"Enter on the default No", "enter", DLG_NO, "answer 0"},
         {"access key of No", "alt+n", DLG_NO, "answer 0"},
         {"access key of Yes", "alt+y", DLG_YES, "answer 1"},
         // Cancel is hidden: Escape gives its end code, which this entry point does not map.
         {"Escape", "esc", DLG_FAILED, "answer untouched"}});
}

TEST_F(MessagesKeyboard, Information)
{
    // The order is hideCancel, then showBack, the reverse of what the flags 0, 1 might suggest
    // after the yes/no test, whose second flag hides Cancel.
    const auto open = [this](int hideCancel, int showBack) {
        return [this, hideCancel, showBack](std::string&) {
            return qidlgin(m_context, "The files were copied.", "Setup", "What was copied.", hideCancel, showBack);
        };
    };
    DriveEndings(open(0, 1), {{"Enter on OK", "enter", DLG_OK, ""},
                              {"Escape", "esc", DLG_CANCEL, ""},
                              {"access key of Back", "alt+b", DLG_BACK, ""},
                              {"Help and back, then Enter", "alt+h nested:esc enter", DLG_OK, ""}});
    DriveEndings(open(1, 0), {{"Escape without Cancel", "esc", DLG_CANCEL, ""}});
}

TEST_F(MessagesKeyboard, ErrorAndNotice)
{
    // Each key must close either dialog with the same result. Every call below has a table of one
    // row, so the keyboard check of the first row runs for each key and each dialog.
    for (const char* keys : {"enter", "esc", "space"}) {
        SCOPED_TRACE(keys);
        DriveEndings(
            [this](std::string&) {
                qidlger(m_context, "The disk is full.");
                // The 0 is the opener's own and not a result of qidlger, so the error row proves
                // only that the key closed the dialog. The notice row does compare the entry
                // point's return value, 1.
                return 0;
            },
            {{"error", keys, 0, ""}});
        DriveEndings([this](std::string&) { return qidlgnf(m_context, "Setup will now restart."); },
                     {{"notice", keys, 1, ""}});
    }
}

TEST_F(MessagesKeyboard, Text)
{
    // The initial text is replaced by typing, so type:Games gives Games and not ToolsGames. In the
    // Escape row the typed text must not come back: the pointer stays null.
    DriveEndings(
        [this](std::string& outcome) {
            char* text = nullptr;
            const int status = qidlgtx(m_context, "Type the name of the group:", "Setup", "A name.", "Tools", 0, 1, &text);
            // TextOutcome also releases the text, so it may be called only once and the pointer is
            // not to be used after it.
            outcome = TextOutcome(text);
            return status;
        },
        {{"typed over and Enter", "type:Games enter", DLG_OK, "text \"Games\""},
         {"Enter on the initial text", "enter", DLG_OK, "text \"Tools\""},
         {"Escape", "type:Games esc", DLG_CANCEL, "text untouched"},
         {"access key of Back", "alt+b", DLG_BACK, "text untouched"},
         {"Help and back, then Enter", "alt+h nested:esc enter", DLG_OK, "text \"Tools\""}});
}

TEST_F(MessagesKeyboard, Password)
{
    // Two different entries do not end the dialog: Enter brings up a notice, nested:enter closes
    // it, and the password dialog is still there for the last Escape. Only two equal entries hand
    // a text back.
    DriveEndings(
        [this](std::string& outcome) {
            char* password = nullptr;
            const int status = qidlgpw(m_context, "Type the password:", "Password", "Twice.", 0, 1, &password);
            outcome = TextOutcome(password);
            return status;
        },
        {{"typed twice and Enter", "type:s3cret tab type:s3cret enter", DLG_OK, "text \"s3cret\""},
         {"access keys of the two fields", "alt+p type:abc alt+c type:abc enter", DLG_OK, "text \"abc\""},
         {"different twice: the notice, then Escape", "type:one tab type:two enter nested:enter esc", DLG_CANCEL,
          "text untouched"},
         {"Escape", "esc", DLG_CANCEL, "text untouched"},
         {"access key of Back", "alt+b", DLG_BACK, "text untouched"}});
}

TEST_F(MessagesKeyboard, Retry)
{
    // The button pressed is the returned status itself, so there is no outcome to report and the
    // rows leave it empty.
    const auto open = [this](unsigned short defaultStatus, int hideCancel) {
        return [this, defaultStatus, hideCancel](std::string&) {
            return qidlgrt(m_context, "The file is in use.", defaultStatus, hideCancel, 0, 0);
        };
    };
    // Enter follows the default passed in, Retry here and Ignore in the next table, while the
    // access keys reach each button whatever the default is.
    DriveEndings(open(DLG_RETRY, 0), {{"Enter on the default Retry", "enter", DLG_RETRY, ""},
                                      {"access key of Ignore", "alt+i", DLG_IGNORE, ""},
                                      {"access key of Process", "alt+p", DLG_PROCESS, ""},
                                      {"access key of Retry", "alt+r", DLG_RETRY, ""},
                                      {"Escape", "esc", DLG_CANCEL, ""},
                                      {"Help and back, then Escape", "alt+h nested:esc esc", DLG_CANCEL, ""}});
    DriveEndings(open(DLG_IGNORE, 0), {{"Enter on the default Ignore", "enter", DLG_IGNORE, ""}});
    // With Cancel hidden, Escape must still end the dialog as a cancel and not fall back to the
    // default Retry.
    DriveEndings(open(DLG_RETRY, 1), {{"Escape without Cancel", "esc", DLG_CANCEL, ""}});
}

} // namespace
