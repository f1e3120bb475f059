/*
 * Sizes an error dialog to its message when it opens. The message control is fitted first, and the
 * distance its lower edge moved is then applied to the window's bottom and to the OK button.
 */
#include "messages/ErrorDialog.h"
#include "messages/MessageControls.h"
#include "resources/messages_ids.h"

CErrorDialog::CErrorDialog(const CString& message, CWnd* parent) : CDialog(IDD, parent), m_strMessage(message) {}

CErrorDialog::~CErrorDialog() = default;

const MessageMap* CErrorDialog::GetMessageMap() const
{
    static const MessageMap map(CDialog::GetMessageMap());
    return &map;
}

void CErrorDialog::DoDataExchange(CDataExchange& dx) { DDX_Control(dx, IDC_NOTICE_MESSAGE, m_stMessage); }

int CErrorDialog::FitMessage() { return FitNoticeMessage(*this, m_stMessage, m_strMessage); }

BOOL CErrorDialog::OnInitDialog()
{
    if (!CDialog::OnInitDialog()) return FALSE;
    // Needs the bound m_stMessage, so it follows the base call; an unbound control would give 0.
    const int growth = FitMessage();
    GrowWindowBottom(*this, growth);
    OffsetControl(*this, IDOK, 0, growth);
    m_stMessage.SetWindowText(m_strMessage);
    const CWnd owner(::GetWindow(m_hWnd, GW_OWNER));
    // Centred last, when the height is final.
    CenterWindow(&owner);
    return TRUE;
}
