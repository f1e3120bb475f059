#include "messages/YesNoDialog.h"
#include "classlayer/Failure.h"
#include "classlayer/Module.h"
#include "frame/ControlParts.h"
#include "messages/PromptLayout.h"

CYesNoDialog::CYesNoDialog(CWnd* parent) : CQuestionDialog(IDD, parent) {}

CYesNoDialog::CYesNoDialog(const char* prompt, int defaultYes, const char* title, const char* help, int hideCancel,
                           int showBack, CWnd* parent)
    : CQuestionDialog(IDD, prompt, defaultYes, title, help, hideCancel, showBack, parent)
{
}

CYesNoDialog::~CYesNoDialog() = default;

// The exported names of the shared question's members (see the header).
const MessageMap* CYesNoDialog::GetMessageMap() const { return CQuestionDialog::GetMessageMap(); }
void CYesNoDialog::OnHelp() { CQuestionDialog::OnHelp(); }
void CYesNoDialog::OnBack() { CQuestionDialog::OnBack(); }
BOOL CYesNoDialog::OnYesNo(UINT id) { return CQuestionDialog::OnYesNo(id); }
void CYesNoDialog::DoDataExchange(CDataExchange& dx) { CQuestionDialog::DoDataExchange(dx); }

BOOL CYesNoDialog::OnInitDialog()
{
    if (!CDialog::OnInitDialog()) return FALSE;
    ShowTitle();

    int shift = 0;
    CWnd promptControl = GetDlgItem(IDC_PROMPT);
    if (promptControl) {
        const SIZE text = MeasureInWindowDC(m_hWnd, m_strPrompt);
        const RECT rect = promptControl.GetWindowRect();
        shift = YesNoButtonShift(text.cx, text.cy, rect.right - rect.left);
        // The prompt grows by the shift, and further where its own font
        // wraps it to more lines than the measure counts: never cut.
        if (shift > 0) {
            const int wrapped = WrappedTextHeight(promptControl, m_strPrompt);
            const int grown = promptControl.GetClientRect().bottom + shift;
            if (wrapped > grown) shift += wrapped - grown;
        }
    }
    SetDlgItemText(IDC_PROMPT, m_strPrompt);

    LPCSTR icon = MAKEINTRESOURCEA(IDI_DIALOG_QUESTION);
    if (HMODULE module = FindResourceModule(icon, MAKEINTRESOURCEA(14) /* RT_GROUP_ICON */))
        GetDlgItem(IDC_ICON).SendMessage(STM_SETICON,
                                         reinterpret_cast<WPARAM>(QI_LOG_IF_NULL(::LoadIconA(module, icon))));

    ArrangeButtons(kYesNoDialogControls);
    MoveButtons(shift);
    if (shift > 0) {
        // The prompt and the dialog grow by the buttons' shift, so that a
        // long prompt shows whole and the buttons stay in the client area.
        if (promptControl) InflateControl(*this, promptControl, 0, shift);
        GrowWindow(*this, 0, shift);
    }
    return FALSE;  // the focus is not moved
}

void CYesNoDialog::MoveButton(int id, int dy) { OffsetControl(*this, id, 0, dy); }

void CYesNoDialog::MoveButtons(int dy)
{
    if (dy == 0) return;  // a move to the same place costs a server round trip
    // Only the buttons move here; OnInitDialog grows the prompt and the
    // dialog by as much.
    for (int id : {IDYES, IDNO, IDC_HELP_BUTTON, IDC_BACK_BUTTON, IDCANCEL}) OffsetControl(*this, id, 0, dy);
}
