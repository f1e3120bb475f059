#include "messages/ConfirmationDialog.h"
#include "frame/ControlParts.h"
#include "frame/EntryPoint.h"
#include "messages/PromptLayout.h"

CConfirmationDialog::CConfirmationDialog(CWnd* parent) : CQuestionDialog(IDD, parent) {}

CConfirmationDialog::CConfirmationDialog(const char* prompt, int defaultYes, const char* title, const char* help,
                                         int hideCancel, int showBack, CWnd* parent)
    : CQuestionDialog(IDD, prompt, defaultYes, title, help, hideCancel, showBack, parent)
{
}

CConfirmationDialog::~CConfirmationDialog() = default;

// The exported names of the shared question's members (see the header).
const MessageMap* CConfirmationDialog::GetMessageMap() const { return CQuestionDialog::GetMessageMap(); }
void CConfirmationDialog::OnHelp() { CQuestionDialog::OnHelp(); }
void CConfirmationDialog::OnBack() { CQuestionDialog::OnBack(); }
BOOL CConfirmationDialog::OnYesNo(UINT id) { return CQuestionDialog::OnYesNo(id); }
void CConfirmationDialog::DoDataExchange(CDataExchange& dx) { CQuestionDialog::DoDataExchange(dx); }

BOOL CConfirmationDialog::OnInitDialog()
{
    if (!CDialog::OnInitDialog()) return FALSE;
    ShowTitle();
    ResizeDialog(m_strPrompt);
    SetDlgItemText(IDC_PROMPT, m_strPrompt);
    GetDlgItem(ArrangeButtons(kConfirmationDialogControls)).SetFocus();
    CenterWindow(FrameParent());
    return FALSE;  // the focus is set
}

// Measures its argument and not the control's text, so it can run before the prompt is shown.
void CConfirmationDialog::ResizeDialog(CString prompt)
{
    CWnd promptControl = GetDlgItem(IDC_PROMPT);
    if (!promptControl) return;
    const SIZE text = MeasureInWindowDC(m_hWnd, prompt);
    RECT rect = ChildRect(promptControl);
    // Only the width is taken from this rectangle, so its screen coordinates do not matter.
    const RECT window = promptControl.GetWindowRect();
    const int needed = ConfirmationPromptHeight(text.cx, text.cy, window.right - window.left, prompt.Count('\n'));
    const int grow = needed - (rect.bottom - rect.top);
    // The control never shrinks: a prompt that needs 40 pixels in a control 60 high gives -20 and
    // leaves everything in place.
    if (grow <= 0) return;

    rect.bottom += grow;
    promptControl.MoveWindow(rect);
    // The buttons get the same distance as the prompt's lower edge, which keeps the gap between
    // them.
    GrowDownwards(*this, grow, {IDC_HELP_BUTTON, IDC_BACK_BUTTON, IDYES, IDNO, IDCANCEL});
}

void CConfirmationDialog::MoveButton(int id, int dy) { OffsetControl(*this, id, 0, dy); }
