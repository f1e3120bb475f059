/*
 * Shows the caller's prompt, hides Cancel when asked, and on OK copies the field's text into
 * m_strValue, which the caller can read from the object afterwards.
 */
#include "selection/ValueDialog.h"

CValueDialog::CValueDialog(const char* text, const char* prompt, int hideCancel, CWnd* parent)
    : CDialog(IDD, parent), m_strPrompt(prompt), m_strText(text), m_bHideCancel(hideCancel)
{
}

CValueDialog::~CValueDialog() = default;

const MessageMap* CValueDialog::GetMessageMap() const
{
    static const MessageMap map(CDialog::GetMessageMap());
    return &map;
}

void CValueDialog::DoDataExchange(CDataExchange& dx)
{
    ExchangeControls(dx, kValueDialogControls);
}

BOOL CValueDialog::OnInitDialog()
{
    if (!CDialog::OnInitDialog()) return FALSE;
    m_stPrompt.SetWindowText(m_strPrompt);
    ButtonRules rules;
    rules.hideCancel = m_bHideCancel != 0;
    ApplyButtonRules(*this, kValueDialogControls, rules);
    return TRUE;
}

void CValueDialog::OnOK()
{
    // Read before the base class ends the dialog, while the edit control still has its text.
    m_strValue = m_edValue.GetWindowText();
    CDialog::OnOK();
}
