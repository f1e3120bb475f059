#include "messages/FittedMessageDialog.h"
#include "frame/ControlParts.h"
#include "messages/MessageControls.h"
#include "resources/messages_ids.h"

CFittedMessageDialog::CFittedMessageDialog(UINT templateId, const CString& message, CWnd* parent)
    : CDialog(templateId, parent), m_strMessage(message)
{
}

CFittedMessageDialog::~CFittedMessageDialog() = default;

const MessageMap* CFittedMessageDialog::GetMessageMap() const
{
    // Adds no entries of its own; OK is left to CDialog's map.
    static const MessageMap map(CDialog::GetMessageMap());
    return &map;
}

void CFittedMessageDialog::DoDataExchange(CDataExchange& dx) { ExchangeControls(dx, kFittedMessageControls); }

int CFittedMessageDialog::FitMessage() { return FitNoticeMessage(*this, m_stMessage, m_strMessage); }

BOOL CFittedMessageDialog::OnInitDialog()
{
    if (!CDialog::OnInitDialog()) return FALSE;
    // Must follow the base call, since fitting an unbound control does nothing and returns 0.
    const int growth = FitMessage();
    GrowDownwards(*this, growth, {IDOK});
    m_stMessage.SetWindowText(m_strMessage);
    const CWnd owner(::GetWindow(m_hWnd, GW_OWNER));
    CenterWindow(&owner);
    return TRUE;
}
