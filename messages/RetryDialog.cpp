/*
 * Sizes the dialog to its message, takes out the buttons the caller does not want and reports the
 * chosen one as DoModal's result. OnInitDialog does the layout in a fixed order: growth first,
 * then the hidden buttons, then the default button with focus and centring. Retry, Ignore and
 * Process each end the dialog with their button's identifier, while Help leaves it open.
 */
#include "messages/RetryDialog.h"
#include "frame/ControlParts.h"
#include "frame/HelpButton.h"
#include "messages/MessageControls.h"
#include "messages/MessageLayout.h"
#include "qidlg.h"
#include "resources/messages_ids.h"

CRetryDialog::CRetryDialog(CWnd* parent) : CDialog(IDD, parent) {}

CRetryDialog::CRetryDialog(const char* message, int defaultStatus, int hideCancel, int hideIgnore, int hideProcess,
                           CWnd* parent)
    : CDialog(IDD, parent),
      m_strPrompt(message),
      m_bHideCancel(hideCancel),
      m_bHideIgnore(hideIgnore),
      m_bHideProcess(hideProcess),
      m_nDefault(defaultStatus)
{
}

CRetryDialog::~CRetryDialog() = default;

const MessageMap* CRetryDialog::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        OnClicked(IDC_HELP_BUTTON, &CRetryDialog::OnHelp),
        OnClicked(IDC_RETRY_BUTTON, &CRetryDialog::OnRetry),
        OnClicked(IDC_IGNORE_BUTTON, &CRetryDialog::OnIgnore),
        OnClicked(IDC_PROCESS_BUTTON, &CRetryDialog::OnProcess),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return &map;
}

void CRetryDialog::OnHelp()
{
    const CString mark = CString::FromResource(IDS_HELPFILE_MARK);
    const CString caption = CString::FromResource(IDS_RETRY_HELP_CAPTION);
    const CString text = CString::FromResource(IDS_RETRY_HELP_TEXT);
    if (IsHelpFileReference(m_strHelpFile, mark)) {
        ::WinHelpA(m_hWnd, m_strHelpFile, HELP_INDEX, 0);
        return;
    }
    // The parameters are not const, hence the casts. Both strings are locals that stay alive until
    // the modal call returns.
    DoHelpModal(nullptr, reinterpret_cast<unsigned char*>(const_cast<char*>(caption.c_str())),
                reinterpret_cast<unsigned char*>(const_cast<char*>(text.c_str())), this);
}

void CRetryDialog::OnProcess() { EndDialog(IDC_PROCESS_BUTTON); }

void CRetryDialog::OnIgnore() { EndDialog(IDC_IGNORE_BUTTON); }

void CRetryDialog::OnRetry() { EndDialog(IDC_RETRY_BUTTON); }

// IDCANCEL has no entry in this class's map; the override passes straight on to CDialog.
void CRetryDialog::OnCancel() { CDialog::OnCancel(); }

void CRetryDialog::DoDataExchange(CDataExchange& dx)
{
    ExchangeControls(dx, kRetryDialogControls);
}

void CRetryDialog::MoveButton(int id, int dy) { OffsetControl(*this, id, 0, dy); }

BOOL CRetryDialog::OnInitDialog()
{
    if (!CDialog::OnInitDialog()) return FALSE;

    if (CWnd prompt = GetDlgItem(IDC_PROMPT)) {
        RECT rect = ChildRect(prompt);
        const SIZE text = MeasureInWindowDC(m_hWnd, m_strPrompt);
        const int grow = RetryGrowth(text.cx, text.cy, rect.right - rect.left, rect.bottom - rect.top);
        // Only growth is acted on: a short message keeps the template's size.
        if (grow > 0) {
            // The top edge stays put. With a bottom of 60 and a growth of 30 the prompt ends at
            // 90, and the buttons move down by the same 30.
            rect.bottom += grow;
            prompt.MoveWindow(rect, TRUE);
            GrowDownwards(*this, grow,
                          {IDC_PROCESS_BUTTON, IDC_RETRY_BUTTON, IDC_HELP_BUTTON, IDC_IGNORE_BUTTON, IDCANCEL});
        }
        prompt.SetWindowText(m_strPrompt);
    }

    // Process comes just before Ignore in the row, so it is the one button that has to move when
    // Ignore goes.
    if (m_bHideIgnore) CloseUpOver(*this, {IDC_PROCESS_BUTTON, IDC_IGNORE_BUTTON});
    // Process is first in the row, so hiding it leaves no gap between the others.
    if (m_bHideProcess) HideControl(*this, IDC_PROCESS_BUTTON);
    // Its Help button always has the dialog's own help to show.
    ApplyButtonRules(*this, kRetryDialogControls, {false, true, m_bHideCancel != 0});

    int defaultButton = 0;
    // A status outside these three returns at once, before the default button, the focus and the
    // centring below are touched.
    switch (m_nDefault) {
    case DLG_RETRY: defaultButton = IDC_RETRY_BUTTON; break;
    case DLG_PROCESS: defaultButton = IDC_PROCESS_BUTTON; break;
    case DLG_IGNORE: defaultButton = IDC_IGNORE_BUTTON; break;
    default: return TRUE;  // the dialog manager gives the focus
    }
    SetDefID(defaultButton);
    GetDlgItem(defaultButton).SetFocus();
    const CWnd owner(::GetWindow(m_hWnd, GW_OWNER));
    CenterWindow(&owner);
    return FALSE;  // the focus is set
}
