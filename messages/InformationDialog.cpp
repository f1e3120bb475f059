#include "messages/InformationDialog.h"
#include "classlayer/Failure.h"
#include "classlayer/Module.h"
#include "frame/ControlParts.h"
#include "frame/HelpButton.h"
#include "frame/Status.h"
#include "messages/MessageControls.h"
#include "messages/MessageLayout.h"
#include "resources/messages_ids.h"

namespace {
// Back is looked up by the shared IDC_BACK_BUTTON, not by this dialog's own control id.
const StatusRow kInformationRow = {{{IDOK, DLG_OK}, {IDCANCEL, DLG_CANCEL}, {IDC_BACK_BUTTON, DLG_BACK}},
                                   kPassEndCode};
}

CInformationDialog::CInformationDialog(CWnd* parent) : CDialog(IDD, parent) {}

CInformationDialog::CInformationDialog(const char* message, const char* title, const char* help, int hideCancel,
                                       int showBack, CWnd* parent)
    : CDialog(IDD, parent),
      m_strMessage(message),
      m_strTitle(title),
      m_strHelp(help),
      m_bHideCancel(hideCancel),
      m_bShowBack(showBack)
{
}

CInformationDialog::~CInformationDialog() = default;

const MessageMap* CInformationDialog::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        OnClicked(IDC_HELP_BUTTON, &CInformationDialog::OnHelp),
        OnClicked(IDC_INFO_BACK_BUTTON, &CInformationDialog::OnBack),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return &map;
}

void CInformationDialog::OnHelp() { ShowHelp(*this, m_strTitle, m_strHelp); }

// The button is IDC_INFO_BACK_BUTTON, but the dialog ends with the shared code, because that is
// the one kInformationRow knows.
void CInformationDialog::OnBack() { EndDialog(IDC_BACK_BUTTON); }

INT_PTR CInformationDialog::DoModal()
{
    // Callers get a status and must not compare it with IDOK: 1 is IDOK as an end code but Cancel
    // as a status.
    return StatusFor(kInformationRow, static_cast<int>(CDialog::DoModal()));
}

void CInformationDialog::DoDataExchange(CDataExchange& dx)
{
    ExchangeControls(dx, kInformationDialogControls);
}

int CInformationDialog::SetNewSize()
{
    // Runs before the members are bound.
    CWnd message = GetDlgItem(IDC_INFO_MESSAGE);
    // A template without the message control leaves the layout as it is.
    if (!message) return 0;
    // The null text means that an unreadable font is not reported; the dialog font's height is
    // used quietly.
    const int fontHeight = ControlLineHeight(*this, message, nullptr);
    const RECT rect = message.GetWindowRect();
    const int growth = InformationGrowth(m_strMessage, rect.right - rect.left, rect.bottom - rect.top, fontHeight,
                                         DpiScale::OfWindow(m_hWnd));
    // The growth is a difference, so the old height is added back: 60 high with a growth of -8
    // becomes 52.
    FitControlHeight(*this, message, rect.bottom - rect.top + growth);
    return growth;
}

BOOL CInformationDialog::OnInitDialog()
{
    const int growth = SetNewSize();
    if (!CDialog::OnInitDialog()) return FALSE;

    GrowDownwards(*this, growth, {IDOK, IDCANCEL, IDC_HELP_BUTTON, IDC_INFO_BACK_BUTTON});
    ApplyButtonRules(*this, kInformationDialogControls,
                     {m_strHelp.IsEmpty(), m_bShowBack != 0, m_bHideCancel != 0});
    m_stMessage.SetWindowText(m_strMessage);
    if (!m_strTitle.IsEmpty()) SetWindowText(m_strTitle);

    LPCSTR icon = MAKEINTRESOURCEA(IDI_DIALOG_INFORMATION);
    if (HMODULE module = FindResourceModule(icon, MAKEINTRESOURCEA(14) /* RT_GROUP_ICON */))
        m_stIcon.SetIcon(QI_LOG_IF_NULL(::LoadIconA(module, icon)));

    const CWnd owner(::GetWindow(m_hWnd, GW_OWNER));
    CenterWindow(&owner);
    return TRUE;
}
