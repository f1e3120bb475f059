#include "messages/ConfirmationDialog.h"
#include "classlayer/Gdi.h"
#include "frame/EntryPoint.h"
#include "frame/HelpButton.h"
#include "messages/MessageControls.h"
#include "messages/PromptLayout.h"

CConfirmationDialog::CConfirmationDialog(CWnd* parent) : CDialog(IDD, parent) {}

CConfirmationDialog::CConfirmationDialog(const char* prompt, int defaultYes, const char* title, const char* help,
                                         int hideCancel, int showBack, CWnd* parent)
    : CDialog(IDD, parent),
      m_strPrompt(prompt),
      m_bDefaultYes(defaultYes),
      m_strTitle(title),
      m_strHelp(help),
      m_bHideCancel(hideCancel),
      m_bShowBack(showBack)
{
}

CConfirmationDialog::~CConfirmationDialog() = default;

const MessageMap* CConfirmationDialog::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        OnClicked(IDC_HELP_BUTTON, &CConfirmationDialog::OnHelp),
        OnClicked(IDC_BACK_BUTTON, &CConfirmationDialog::OnBack),
        OnClickedRange(IDYES, IDNO, &CConfirmationDialog::OnYesNo),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return &map;
}

void CConfirmationDialog::OnHelp() { ShowHelp(*this, m_strTitle, m_strHelp); }

void CConfirmationDialog::OnBack() { EndDialog(IDC_BACK_BUTTON); }

BOOL CConfirmationDialog::OnYesNo(UINT id)
{
    EndDialog(id);
    return TRUE;
}

void CConfirmationDialog::DoDataExchange(CDataExchange&) {}

BOOL CConfirmationDialog::OnInitDialog()
{
    if (!CDialog::OnInitDialog()) return FALSE;
    if (!m_strTitle.IsEmpty()) SetWindowText(m_strTitle);
    ResizeDialog(m_strPrompt);
    SetDlgItemText(IDC_PROMPT, m_strPrompt);
    if (m_strHelp.IsEmpty()) GetDlgItem(IDC_HELP_BUTTON).ShowWindow(SW_HIDE);

    const int defaultButton = m_bDefaultYes ? IDYES : IDNO;
    SetDefID(defaultButton);
    GetDlgItem(defaultButton).SetFocus();

    if (!m_bShowBack) GetDlgItem(IDC_BACK_BUTTON).ShowWindow(SW_HIDE);
    if (m_bHideCancel) MoveYesNoIntoCancel(*this);
    CenterWindow(FrameParent());
    return FALSE;  // the focus is set
}

void CConfirmationDialog::ResizeDialog(CString prompt)
{
    CWnd promptControl = GetDlgItem(IDC_PROMPT);
    if (!promptControl) return;
    const SIZE text = MeasureInWindowDC(m_hWnd, prompt);
    RECT rect = ChildRect(promptControl);
    const RECT window = promptControl.GetWindowRect();
    const int needed = ConfirmationPromptHeight(text.cx, text.cy, window.right - window.left, prompt.Count('\n'));
    const int grow = needed - (rect.bottom - rect.top);
    if (grow <= 0) return;

    rect.bottom += grow;
    promptControl.MoveWindow(rect);
    for (int id : {IDC_HELP_BUTTON, IDC_BACK_BUTTON, IDYES, IDNO, IDCANCEL}) MoveButton(id, grow);
    RECT dialog = GetWindowRect();
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, dialog.right - dialog.left, dialog.bottom - dialog.top + grow,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CConfirmationDialog::MoveButton(int id, int dy) { OffsetControl(*this, id, 0, dy); }

void MoveYesNoIntoCancel(CWnd& dialog)
{
    CWnd yes = dialog.GetDlgItem(IDYES);
    CWnd no = dialog.GetDlgItem(IDNO);
    CWnd cancel = dialog.GetDlgItem(IDCANCEL);
    if (no && yes) yes.MoveWindow(dialog.ChildRect(no));
    if (cancel && no) no.MoveWindow(dialog.ChildRect(cancel));
    cancel.ShowWindow(SW_HIDE);
}
