// Questions, messages and entries: qidlgyn, qidlgcf and the exported
// CYesNoDialog; qidlgin, qidlger, qidlgnf, qidlgtx, qidlgpw and qidlgrt,
// each with a short and a long text so that the growth shows.
#include "classlayer/Thread.h"
#include "demo/Gallery.h"
#include "messages/YesNoDialog.h"
#include "qidlg.h"
#include "resources/ids.h"
#include <cstring>

namespace {

// Opens question, message and entry dialogs with fixed arguments and reports what came back. The
// entries at the end pass short or long texts to small wrappers, which call one qidlg function and
// format its result; the confirmation entry calls qidlgcf directly, and YesNoClass runs a
// CYesNoDialog itself. Answers start at this value and entered texts at null, so the report can
// tell an output that the call left alone from one that it wrote. Returned strings are copied or
// measured before qidlgfm releases them.
const int kUntouched = -1;

std::string AnswerText(int answer)
{
    if (answer == kUntouched) return "answer untouched";
    // Only 1 and 0 get a word; any other number is reported bare, so 2 gives "answer 2".
    return "answer " + std::to_string(answer) + (answer == 1 ? " (yes)" : answer == 0 ? " (no)" : "");
}

// Status and answer travel separately: the status is the return value of qidlgyn, the answer is
// written through the pointer. Both are reported, so a call that writes no answer still shows its
// status, followed by "answer untouched". The context comes last here but first in qidlgyn.
std::string YesNo(const char* prompt, const char* title, const char* help, int defaultYes, int hideCancel,
                  int showBack, void* context)
{
    int answer = kUntouched;
    const int status = qidlgyn(context, prompt, title, help, defaultYes, hideCancel, showBack, &answer);
    return StatusText(status) + ", " + AnswerText(answer);
}

// Does without qidlgyn and its context, so the only result is the end code of DoModal and there is
// no separate answer to report. The parent is null when the thread has no current CWinThread.
std::string YesNoClass(const char* prompt, int defaultYes, const char* title)
{
    CWinThread* thread = CWinThread::Current();
    CYesNoDialog dialog(prompt, defaultYes, title, "", 0, 0, thread ? thread->GetMainWnd() : nullptr);
    return "end code " + EndCodeText(dialog.DoModal());
}

// Used by both the qidlgyn entry and the class entry, so a change of wording or length alters the
// layout that both of them show. Line feeds part the paragraphs; the lines inside a paragraph are
// left to wrap.
const char kLongPrompt[] =
    "Setup has found an earlier version of Sample Application in the destination folder. Files of the earlier "
    "version that you have changed will be kept; every file that Setup installed will be replaced.\n"
    "\n"
    "Your settings and documents are not touched.\n"
    "\n"
    "Do you want to continue?";

std::string Information(void* context, const char* message, const char* help, int hideCancel, int showBack)
{
    return StatusText(qidlgin(context, message, "Sample Setup", help, hideCancel, showBack));
}

// Nothing from qidlger is passed on; "returned" says only that the call came back.
std::string Error(void* context, const char* message)
{
    qidlger(context, message);
    return "returned";
}

// The pointer may carry a string identifier in place of a text, as one entry does, so it must be
// handed on unread. The result is shown as a plain number, not through StatusText.
std::string Notice(void* context, const char* message)
{
    return "result " + std::to_string(qidlgnf(context, message));
}

std::string Text(void* context, const char* prompt, const char* initialText)
{
    char* entered = nullptr;
    const int status = qidlgtx(context, prompt, "Sample Setup", "", initialText, 0, 0, &entered);
    std::string outcome = StatusText(status);
    // Three outcomes stay apart: a null pointer gives "text untouched", an empty entry gives a
    // pair of quotation marks with nothing between them, and anything else is quoted.
    outcome += entered ? ", text \"" + std::string(entered) + "\"" : ", text untouched";
    // Comes after outcome has taken its own copy of the characters; entered must not be read from
    // here on.
    qidlgfm(entered);
    return outcome;
}

std::string Password(void* context)
{
    char* password = nullptr;
    const int status = qidlgpw(context, "Type the password that protects the administrator account:",
                               "Administrator Password",
                               "The password is asked twice so that a typing mistake cannot lock you out. "
                               "Letter case counts.",
                               0, 1, &password);
    // A secret: only its length is told, and the copy is wiped.
    std::string outcome = StatusText(status);
    if (password) {
        // Measured before the wipe, since afterwards the first byte is zero and strlen would give
        // 0.
        const size_t length = std::strlen(password);
        outcome += ", a password of " + std::to_string(length) + " characters";
        // The wipe has to come before qidlgfm, while the memory may still be written.
        // SecureZeroMemory is used because a compiler may drop a plain memset whose result is
        // never read. The terminator is zero already, so length bytes are enough.
        SecureZeroMemory(password, length);
    } else {
        outcome += ", password untouched";
    }
    qidlgfm(password);
    return outcome;
}

// defaultStatus is a status code, DLG_RETRY or DLG_PROCESS in the entries below, and selects the
// button that starts as the default.
std::string Retry(void* context, const char* message, unsigned short defaultStatus, int hideIgnore)
{
    return StatusText(qidlgrt(context, message, defaultStatus, 0, hideIgnore, 0));
}

const char kLongInformation[] =
    "Setup has copied the program files of Sample Application to your computer and registered its file types. "
    "Before you start the program for the first time, close every other program that uses the sample database, "
    "so that the new version can convert your data.\n"
    "Your old data files are kept in the Backup folder of the installation.";

// Three line feeds make four lines, the second of them empty. Its entry shows growth by line
// feeds, so they must survive a change of wording.
const char kLongError[] =
    "Setup could not write to the file C:\\Program Files\\Sample Application\\Shared\\sample32.dll.\n"
    "\n"
    "The disk may be full, or the file may be protected.\n"
    "Free some space on the disk or ask your administrator for write access, then run Setup again.";

// Must stay free of line feeds: its entry shows a message whose number of lines comes from its
// width alone.
const char kLongNotice[] =
    "Sample Application keeps its settings per user. Every user of this computer who starts the program for the "
    "first time will be asked to choose a data folder and a language; the choices can be changed later in the "
    "Options dialog of the program, under General.";

// Three line feeds again make four lines, here with the third one empty, so the prompt grows even
// where no line wraps.
const char kLongTextPrompt[] =
    "Type the name of the server that holds the shared sample database.\n"
    "Leave the box empty to keep the database on this computer.\n"
    "\n"
    "You can change the server later in the Options dialog.";

const char kLongRetry[] =
    "Setup cannot replace the file samplecore.dll in the Shared folder because another program is using it. "
    "Close the programs that may use it and choose Retry, or choose Process to replace it when the computer "
    "restarts.";

const GallerySection messages(2, {
    {"Yes/no question",
     "qidlgyn with a one-line prompt: Yes is the default, Cancel is shown, the dialog keeps its template size.",
     [](void* context) {
         return YesNo("Do you want to create a shortcut on the desktop?", "Sample Setup", "", 1, 0, 0, context);
     }},
    {"Yes/no question, long prompt",
     "qidlgyn with a prompt that wraps and has line feeds: the prompt grows and the buttons move down. "
     "No is the default.",
     [](void* context) { return YesNo(kLongPrompt, "Sample Setup", "", 0, 0, 0, context); }},
    {"Yes/no question with Help and Back",
     "qidlgyn with hideCancel, a help reference and showBack: Yes and No take the places of No and Cancel.",
     [](void* context) {
         return YesNo("Do you want Setup to check for updates after the installation?", "Sample Setup",
                      "Setup can look for newer versions of the program once a week.", 1, 1, 1, context);
     }},
    {"Confirmation",
     "qidlgcf: the template's title, No as the default, no Cancel, no Help, no Back.",
     [](void* context) {
         int answer = kUntouched;
         const int status = qidlgcf(context, "Are you sure you want to cancel the installation?", nullptr, &answer);
         return StatusText(status) + ", " + AnswerText(answer);
     }},
    {"Yes/no dialog class",
     "CYesNoDialog built directly through the exported class: the question icon, a one-line prompt.",
     [](void*) { return YesNoClass("Do you want to register Sample Application now?", 1, "Sample Setup"); }},
    {"Yes/no dialog class, long prompt",
     "CYesNoDialog with a prompt that wraps: the prompt and the dialog grow, and the buttons move down, by as much.",
     [](void*) { return YesNoClass(kLongPrompt, 0, "Sample Setup"); }},
    {"Information",
     "qidlgin with a one-line message and showBack: the message keeps the template's two lines; Back stands "
     "left of OK and Cancel, Help is hidden.",
     [](void* context) { return Information(context, "Setup has finished copying files.", "", 0, 1); }},
    {"Information, long message with Help",
     "qidlgin with about 300 characters and a line feed, and a help reference: the message grows by the lines "
     "it counts at seven pixels a character, and the buttons and the lower edge move down; Help is shown.",
     [](void* context) {
         return Information(context, kLongInformation,
                            "The program converts the data of the earlier version once, at its first start.", 0, 0);
     }},
    {"Information without Cancel",
     "qidlgin with hideCancel and showBack: OK takes Cancel's place and Back takes OK's.",
     [](void* context) {
         return Information(context, "The components you selected need 48 MB of disk space.", "", 1, 1);
     }},
    {"Error",
     "qidlger with a one-line message: the message keeps two lines above the OK button.",
     [](void* context) { return Error(context, "The file sample.cab is damaged."); }},
    {"Error, long message",
     "qidlger with a message of several line feeds: one line more per line feed, and the OK button moves down.",
     [](void* context) { return Error(context, kLongError); }},
    {"Notice",
     "qidlgnf with a one-line message.",
     [](void* context) { return Notice(context, "Setup will now restart your computer."); }},
    {"Notice from a string identifier",
     "qidlgnf given 57613 in place of a text: it loads that string of the resource library.",
     [](void* context) {
         return Notice(context, reinterpret_cast<const char*>(MAKEINTRESOURCEA(IDS_PASSWORDS_DIFFER)));
     }},
    {"Notice, long message",
     "qidlgnf with a message several control widths long and no line feed: as many lines as its one-line "
     "width fills the control, plus two.",
     [](void* context) { return Notice(context, kLongNotice); }},
    {"Text entry",
     "qidlgtx with an initial text, selected so that typing replaces it.",
     [](void* context) {
         return Text(context, "Type the name of the folder for the program's shortcuts:", "Sample Application");
     }},
    {"Text entry, long prompt",
     "qidlgtx with a prompt of several line feeds: the prompt grows, and the entry and the buttons move down.",
     [](void* context) { return Text(context, kLongTextPrompt, ""); }},
    {"Password",
     "qidlgpw with a title, a help reference and showBack: the password is typed twice; the layout is the "
     "template's.",
     [](void* context) { return Password(context); }},
    {"Retry",
     "qidlgrt with a short message and default 3: Retry is the default button and has the focus; the dialog is "
     "centred.",
     [](void* context) {
         return Retry(context, "The file sample.dll is in use.", DLG_RETRY, 0);
     }},
    {"Retry, long message",
     "qidlgrt with a message about three and a half prompt widths and default 4: the prompt and the buttons move "
     "down; Process is the default.",
     [](void* context) { return Retry(context, kLongRetry, DLG_PROCESS, 0); }},
    {"Retry without Ignore",
     "qidlgrt with hideIgnore: Process takes Ignore's place.",
     [](void* context) {
         return Retry(context, "The file sample.dll is in use by another program.", DLG_RETRY, 1);
     }},
});

} // namespace
