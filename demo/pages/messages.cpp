// Questions: qidlgyn, qidlgcf and the exported CYesNoDialog.
#include "classlayer/Thread.h"
#include "demo/Gallery.h"
#include "messages/YesNoDialog.h"
#include "qidlg.h"

namespace {

const int kUntouched = -1;

std::string AnswerText(int answer)
{
    if (answer == kUntouched) return "answer untouched";
    return "answer " + std::to_string(answer) + (answer == 1 ? " (yes)" : answer == 0 ? " (no)" : "");
}

std::string YesNo(const char* prompt, const char* title, const char* help, int defaultYes, int hideCancel,
                  int showBack, void* context)
{
    int answer = kUntouched;
    const int status = qidlgyn(context, prompt, title, help, defaultYes, hideCancel, showBack, &answer);
    return StatusText(status) + ", " + AnswerText(answer);
}

std::string YesNoClass(const char* prompt, int defaultYes, const char* title)
{
    CWinThread* thread = CWinThread::Current();
    CYesNoDialog dialog(prompt, defaultYes, title, "", 0, 0, thread ? thread->GetMainWnd() : nullptr);
    return "end code " + EndCodeText(dialog.DoModal());
}

const char kLongPrompt[] =
    "Setup has found an earlier version of Sample Application in the destination folder. Files of the earlier "
    "version that you have changed will be kept; every file that Setup installed will be replaced.\n"
    "\n"
    "Your settings and documents are not touched.\n"
    "\n"
    "Do you want to continue?";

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
     "CYesNoDialog with a prompt that wraps: the buttons move down while the dialog keeps its size.",
     [](void*) { return YesNoClass(kLongPrompt, 0, "Sample Setup"); }},
});

} // namespace
