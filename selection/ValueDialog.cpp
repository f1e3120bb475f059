/*
 * Fills in the prompt once the base class's OnInitDialog has succeeded, and on OK copies the field
 * into m_strValue before the base class ends the dialog, while the edit's window still exists. Any
 * other ending leaves m_strValue empty.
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
    DDX_Control(dx, IDC_VALUE_EDIT, m_edValue);
    DDX_Control(dx, IDC_VALUE_PROMPT, m_stPrompt);
}

BOOL CValueDialog::OnInitDialog()
{
    if (!CDialog::OnInitDialog()) return FALSE;
    m_stPrompt.SetWindowText(m_strPrompt);
    if (m_bHideCancel) GetDlgItem(IDCANCEL).ShowWindow(SW_HIDE);
    return TRUE;
}

void CValueDialog::OnOK()
{
    m_strValue = m_edValue.GetWindowText();
    CDialog::OnOK();
}
