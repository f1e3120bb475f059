#include "messages/YesNoDialog.h"
#include "classlayer/Gdi.h"
#include "classlayer/Module.h"
#include "frame/HelpButton.h"
#include "messages/ConfirmationDialog.h"
#include "messages/MessageControls.h"
#include "messages/PromptLayout.h"

CYesNoDialog::CYesNoDialog(CWnd* parent) : CDialog(IDD, parent) {}

CYesNoDialog::CYesNoDialog(const char* prompt, int defaultYes, const char* title, const char* help, int hideCancel,
                           int showBack, CWnd* parent)
    : CDialog(IDD, parent),
      m_strPrompt(prompt),
      m_bDefaultYes(defaultYes),
      m_strTitle(title),
      m_strHelp(help),
      m_bHideCancel(hideCancel),
      m_bShowBack(showBack)
{
}

CYesNoDialog::~CYesNoDialog() = default;

const MessageMap* CYesNoDialog::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        OnClicked(IDC_HELP_BUTTON, &CYesNoDialog::OnHelp),
        OnClicked(IDC_BACK_BUTTON, &CYesNoDialog::OnBack),
        OnClickedRange(IDYES, IDNO, &CYesNoDialog::OnYesNo),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return &map;
}

void CYesNoDialog::OnHelp() { ShowHelp(*this, m_strTitle, m_strHelp); }

void CYesNoDialog::OnBack() { EndDialog(IDC_BACK_BUTTON); }

BOOL CYesNoDialog::OnYesNo(UINT id)
{
    EndDialog(id);
    return TRUE;
}

void CYesNoDialog::DoDataExchange(CDataExchange&) {}

BOOL CYesNoDialog::OnInitDialog()
{
    if (!CDialog::OnInitDialog()) return FALSE;
    if (!m_strTitle.IsEmpty()) SetWindowText(m_strTitle);

    int shift = 0;
    if (CWnd promptControl = GetDlgItem(IDC_PROMPT)) {
        const SIZE text = MeasureInWindowDC(m_hWnd, m_strPrompt);
        const RECT rect = promptControl.GetWindowRect();
        shift = YesNoButtonShift(text.cx, text.cy, rect.right - rect.left);
    }
    SetDlgItemText(IDC_PROMPT, m_strPrompt);

    LPCSTR icon = MAKEINTRESOURCEA(IDI_DIALOG_QUESTION);
    if (HMODULE module = FindResourceModule(icon, MAKEINTRESOURCEA(14) /* RT_GROUP_ICON */))
        GetDlgItem(IDC_ICON).SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(::LoadIconA(module, icon)));

    if (m_strHelp.IsEmpty()) GetDlgItem(IDC_HELP_BUTTON).ShowWindow(SW_HIDE);
    SetDefID(m_bDefaultYes ? IDYES : IDNO);
    if (!m_bShowBack) GetDlgItem(IDC_BACK_BUTTON).ShowWindow(SW_HIDE);
    if (m_bHideCancel) MoveYesNoIntoCancel(*this);
    MoveButtons(shift);
    return FALSE;  // the focus is not moved
}

void CYesNoDialog::MoveButton(int id, int dy) { OffsetControl(*this, id, 0, dy); }

void CYesNoDialog::MoveButtons(int dy)
{
    if (dy == 0) return;  // a move to the same place costs a server round trip
    for (int id : {IDYES, IDNO, IDC_HELP_BUTTON, IDC_BACK_BUTTON, IDCANCEL}) MoveButton(id, dy);
}
