/*
 * Shows a prompt over one edit control and hands the edited text back in m_strEntry. OnInitDialog
 * passes the change in prompt height from SetNewSize to MoveControls, so everything below the
 * prompt moves by the same amount. The dialog is centred only after that, when its size is final.
 */
#include "messages/TextDialog.h"
#include "frame/ControlParts.h"
#include "frame/HelpButton.h"
#include "frame/Report.h"
#include "messages/MessageControls.h"
#include "messages/MessageLayout.h"
#include "resources/messages_ids.h"

CTextDialog::CTextDialog(CWnd* parent) : CDialog(IDD, parent) {}

CTextDialog::CTextDialog(const char* prompt, const char* initialText, const char* title, const char* help,
                         int hideCancel, int showBack, CWnd* parent)
    : CDialog(IDD, parent),
      m_strPrompt(prompt),
      m_strTitle(title),
      m_strHelp(help),
      m_bHideCancel(hideCancel),
      m_bShowBack(showBack),
      m_strEntry(initialText)
{
}

CTextDialog::~CTextDialog() = default;

const MessageMap* CTextDialog::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        OnClicked(IDC_HELP_BUTTON, &CTextDialog::OnHelp),
        OnClicked(IDC_BACK_BUTTON, &CTextDialog::OnBack),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return &map;
}

void CTextDialog::OnHelp() { ShowHelp(*this, m_strTitle, m_strHelp); }

void CTextDialog::OnBack() { EndDialog(IDC_BACK_BUTTON); }

void CTextDialog::DoDataExchange(CDataExchange& dx)
{
    ExchangeControls(dx, kTextDialogControls);
    // Runs both ways: it fills the edit from m_strEntry at the start and reads it back when the
    // data is saved. OnBack ends the dialog without an exchange of its own.
    DDX_Text(dx, IDC_ENTRY, m_strEntry);
}

BOOL CTextDialog::OnInitDialog()
{
    if (!CDialog::OnInitDialog()) return FALSE;
    if (!m_strTitle.IsEmpty()) SetWindowText(m_strTitle);
    // Measures m_strPrompt rather than the control's text, so it can run before the prompt is set.
    const int growth = SetNewSize();
    m_stPrompt.SetWindowText(m_strPrompt);
    MoveControls(growth);
    ApplyButtonRules(*this, kTextDialogControls, {m_strHelp.IsEmpty(), m_bShowBack != 0, m_bHideCancel != 0});
    // Selects the whole initial text, so that typing replaces it. Selecting does not scroll by
    // itself, hence the message that follows.
    m_edEntry.SetSel(0, -1);
    m_edEntry.SendMessage(EM_SCROLLCARET);
    const CWnd owner(::GetWindow(m_hWnd, GW_OWNER));
    CenterWindow(&owner);
    return TRUE;
}

int CTextDialog::SetNewSize()
{
    const CWnd prompt = GetDlgItem(IDC_PROMPT);
    // Without a prompt control there is no growth, and the other controls are to stay where they
    // are.
    if (!prompt) return 0;
    const int fontHeight = ControlLineHeight(*this, prompt, kFontUnreadableReport);
    // These are screen coordinates, but only the differences are used, so no conversion is needed.
    const RECT rect = prompt.GetWindowRect();
    const SIZE text = MeasureInWindowDC(prompt.m_hWnd, m_strPrompt);
    const int growth = WrappedTextGrowth(text.cx, m_strPrompt.Count('\n'), rect.right - rect.left,
                                         rect.bottom - rect.top, fontHeight);
    // The growth may be negative: a prompt 40 high with a growth of -13 becomes 27, and
    // MoveControls then takes the rest up by 13.
    FitControlHeight(*this, prompt, rect.bottom - rect.top + growth);
    return growth;
}

void CTextDialog::MoveControls(int dy)
{
    GrowDownwards(*this, dy, {IDC_ENTRY, IDC_HELP_BUTTON, IDCANCEL, IDC_BACK_BUTTON, IDOK});
}

void CTextDialog::MoveDialogControl(int id, int xOffset, int yOffset) { OffsetControl(*this, id, xOffset, yOffset); }
