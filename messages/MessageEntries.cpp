// qidlgin, qidlger, qidlgnf, qidlgtx, qidlgpw and qidlgrt: messages, text
// and password entry, and the retry question.
#include "answers/Endings.h"
#include "frame/Allocator.h"
#include "frame/EntryPoint.h"
#include "frame/Status.h"
#include "messages/ErrorDialog.h"
#include "messages/InformationDialog.h"
#include "messages/NoticeDialog.h"
#include "messages/PasswordDialog.h"
#include "messages/RetryDialog.h"
#include "messages/TextDialog.h"
#include "resources/messages_ids.h"

namespace {

// Shared by the text and password entries; an end code outside the three is returned as it is.
const StatusRow kEntryRow = {{{IDOK, DLG_OK}, {IDCANCEL, DLG_CANCEL}, {IDC_BACK_BUTTON, DLG_BACK}}, kPassEndCode};

// There is no OK here: the answers are Cancel and the three buttons, and any other end code, IDOK
// included, gives DLG_FAILED.
const StatusRow kRetryRow = {{{IDCANCEL, DLG_CANCEL},
                              {IDC_RETRY_BUTTON, DLG_RETRY},
                              {IDC_PROCESS_BUTTON, DLG_PROCESS},
                              {IDC_IGNORE_BUTTON, DLG_IGNORE}},
                             DLG_FAILED};

} // namespace

int qidlgin(void*, const char* message, const char* title, const char* help, int hideCancel, int showBack)
{
    return GuardEntry(DLG_FAILED, [&] {
        // The class maps its own end code.
        CInformationDialog dialog(message, title, help, hideCancel, showBack, FrameParent());
        // Returned without StatusFor, because CInformationDialog::DoModal has already made a
        // status of the end code; a second mapping would take Cancel's 1 for IDOK.
        return answers::Modal({"qidlgin", title, message}, answers::kInformationEndings, dialog);
    });
}

void qidlger(void*, const char* message)
{
    GuardEntryVoid([&] {
        // Taken as a text only: a value below 65536 cannot be read as one.
        CErrorDialog dialog(IS_INTRESOURCE(message) ? CString() : CString(message), FrameParent());
        // The description takes the raw pointer, so a value such as 100, which is no address, is
        // replaced by an empty text here as well.
        answers::Modal({"qidlger", "", IS_INTRESOURCE(message) ? "" : message}, answers::kMessageEndings, dialog);
    });
}

int qidlgnf(void*, const char* message)
{
    GuardEntryVoid([&] {
        // The string constructor loads a value below 65536 as a string id.
        CNoticeDialog dialog(CString(message), FrameParent());
        // A string identifier is named by its number, the same in every language.
        answers::Modal({"qidlgnf", "", message}, answers::kMessageEndings, dialog);
    });
    // A constant: the caller learns nothing from it about how the notice was closed.
    return 1;
}

int qidlgtx(void*, const char* prompt, const char* title, const char* help, const char* initialText, int hideCancel,
            int showBack, char** result)
{
    return GuardEntry(DLG_FAILED, [&] {
        // The initial text is the dialog's second argument, although the exported function takes
        // it after the help text.
        CTextDialog dialog(prompt, initialText, title, help, hideCancel, showBack, FrameParent());
        answers::TextField text("text", dialog.m_strEntry);
        const int end = answers::Modal({"qidlgtx", title, prompt}, answers::kPageEndings, dialog, {&text});
        // After Cancel or Back `*result` is not touched, unlike in qidlgcd, which writes null
        // first. A caller has to check the status before using it.
        if (end == IDOK) HandBackString(result, dialog.m_strEntry);
        return StatusFor(kEntryRow, end);
    });
}

int qidlgpw(void*, const char* prompt, const char* title, const char* help, int hideCancel, int showBack,
            char** password)
{
    return GuardEntry(DLG_FAILED, [&] {
        CPasswordDialog dialog(prompt, title, help, hideCancel, showBack, FrameParent());
        // Marked as secret, unlike the field of qidlgtx, because this text is the password.
        answers::TextField secret("password", dialog.m_strPassword, answers::TextField::kSecret);
        const int end = answers::Modal({"qidlgpw", title, prompt}, answers::kPageEndings, dialog, {&secret});
        // Only OK hands the password back, and the dialog lets OK through only when both entries
        // agree.
        if (end == IDOK) HandBackString(password, dialog.m_strPassword);
        // Has to come after the hand-back, which would otherwise pass on an empty text. The
        // dialog's destructor wipes the member as well, which covers leaving this block by an
        // exception.
        dialog.m_strPassword.SecureEmpty();
        return StatusFor(kEntryRow, end);
    });
}

int qidlgrt(void*, const char* message, unsigned short defaultStatus, int hideCancel, int hideIgnore, int hideProcess)
{
    return GuardEntry(DLG_FAILED, [&] {
        CRetryDialog dialog(message, defaultStatus, hideCancel, hideIgnore, hideProcess, FrameParent());
        // The button pressed is the whole answer, so the status is all that goes back.
        // `defaultStatus` only goes into the dialog and plays no part in the mapping.
        return StatusFor(kRetryRow, answers::Modal({"qidlgrt", "", message}, answers::kRetryEndings, dialog));
    });
}
