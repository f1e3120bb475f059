/*
 * Opens a notice at the height its text needs. The growth found by fitting the message control is
 * applied unchanged to the window's bottom and the OK button, so the space between them stays the
 * same.
 */
#include "messages/NoticeDialog.h"
#include "messages/MessageControls.h"
#include "resources/messages_ids.h"

CNoticeDialog::CNoticeDialog(const CString& message, CWnd* parent) : CDialog(IDD, parent), m_strMessage(message) {}

CNoticeDialog::~CNoticeDialog() = default;

const MessageMap* CNoticeDialog::GetMessageMap() const
{
    static const MessageMap map(CDialog::GetMessageMap());
    return &map;
}

void CNoticeDialog::DoDataExchange(CDataExchange& dx) { DDX_Control(dx, IDC_NOTICE_MESSAGE, m_stMessage); }

int CNoticeDialog::FitMessage() { return FitNoticeMessage(*this, m_stMessage, m_strMessage); }

BOOL CNoticeDialog::OnInitDialog()
{
    if (!CDialog::OnInitDialog()) return FALSE;
    // Comes after the base call has bound m_stMessage, which the fitting measures.
    const int growth = FitMessage();
    GrowWindowBottom(*this, growth);
    OffsetControl(*this, IDOK, 0, growth);
    m_stMessage.SetWindowText(m_strMessage);
    // The owner is asked of the window itself, and centring waits until the height is final.
    const CWnd owner(::GetWindow(m_hWnd, GW_OWNER));
    CenterWindow(&owner);
    return TRUE;
}
