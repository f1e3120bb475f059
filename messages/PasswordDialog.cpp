/*
 * Fills the dialog from the stored texts and flags, then checks the two entries against each other
 * on OK. OnInitDialog runs the base class first and sets caption, prompt and buttons after it.
 * OnOK reads both edits, and matching ones leave the password in m_strPassword for the owner once
 * DoModal returns. Help reuses the stored title and help text.
 */
#include "messages/PasswordDialog.h"
#include "frame/ControlParts.h"
#include "frame/HelpButton.h"
#include "messages/InformationDialog.h"
#include "resources/messages_ids.h"

CPasswordDialog::CPasswordDialog(CWnd* parent) : CDialog(IDD, parent) {}

CPasswordDialog::CPasswordDialog(const char* prompt, const char* title, const char* help, int hideCancel,
                                 int showBack, CWnd* parent)
    : CDialog(IDD, parent),
      m_strPrompt(prompt),
      m_strTitle(title),
      m_strHelp(help),
      m_bShowBack(showBack),
      m_bHideCancel(hideCancel)
{
}

CPasswordDialog::~CPasswordDialog() { m_strPassword.SecureEmpty(); }

const MessageMap* CPasswordDialog::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        OnClicked(IDC_HELP_BUTTON, &CPasswordDialog::OnHelp),
        OnClicked(IDC_BACK_BUTTON, &CPasswordDialog::OnBack),
        OnClicked(IDOK, &CPasswordDialog::OnOK),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return &map;
}

void CPasswordDialog::OnHelp() { ShowHelp(*this, m_strTitle, m_strHelp); }

// The button's own identifier becomes DoModal's result, which sets Back apart from IDOK and
// IDCANCEL.
void CPasswordDialog::OnBack() { EndDialog(IDC_BACK_BUTTON); }

void CPasswordDialog::OnOK()
{
    CString confirmation;
    GetDlgItem(IDC_ENTRY).GetSecretText(m_strPassword);
    GetDlgItem(IDC_CONFIRM_ENTRY).GetSecretText(confirmation);
    const bool agree = m_strPassword.str() == confirmation.str();
    // Wiped before the branch, so that neither way out of the handler leaves the second copy
    // behind.
    confirmation.SecureEmpty();
    if (agree) {
        CDialog::OnOK();
        return;
    }
    // Entries that differ are never handed on.
    m_strPassword.SecureEmpty();
    const CString notice = CString::FromResource(IDS_PASSWORDS_DIFFER);
    CInformationDialog dialog(notice, m_strTitle, nullptr, 1, 0, this);
    dialog.DoModal();
}

void CPasswordDialog::DoDataExchange(CDataExchange& dx)
{
    ExchangeControls(dx, kPasswordDialogControls);
}

BOOL CPasswordDialog::OnInitDialog()
{
    if (!CDialog::OnInitDialog()) return FALSE;
    SetWindowText(m_strTitle);
    // m_stPrompt is bound through DoDataExchange, so the base OnInitDialog has to come first.
    m_stPrompt.SetWindowText(m_strPrompt);
    ApplyButtonRules(*this, kPasswordDialogControls, {m_strHelp.IsEmpty(), m_bShowBack != 0, m_bHideCancel != 0});
    return TRUE;
}
