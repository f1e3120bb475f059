/*
 * Holds the texts, flags and button handlers that a derived question dialog builds on. This class
 * has no OnInitDialog of its own: the derived one calls ShowTitle and ArrangeButtons once its
 * window exists. After that Yes, No and Back each end the dialog with their own identifier as the
 * result.
 */
#include "messages/QuestionDialog.h"
#include "frame/ControlTable.h"
#include "frame/HelpButton.h"
#include "resources/ids.h"

CQuestionDialog::CQuestionDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

CQuestionDialog::CQuestionDialog(UINT templateId, const char* prompt, int defaultYes, const char* title,
                                 const char* help, int hideCancel, int showBack, CWnd* parent)
    : CDialog(templateId, parent),
      m_strPrompt(prompt),
      m_bDefaultYes(defaultYes),
      m_strTitle(title),
      m_strHelp(help),
      m_bHideCancel(hideCancel),
      m_bShowBack(showBack)
{
}

const MessageMap* CQuestionDialog::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        OnClicked(IDC_HELP_BUTTON, &CQuestionDialog::OnHelp),
        OnClicked(IDC_BACK_BUTTON, &CQuestionDialog::OnBack),
        OnClickedRange(IDYES, IDNO, &CQuestionDialog::OnYesNo),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return &map;
}

void CQuestionDialog::OnHelp() { ShowHelp(*this, m_strTitle, m_strHelp); }

void CQuestionDialog::OnBack() { EndDialog(IDC_BACK_BUTTON); }

BOOL CQuestionDialog::OnYesNo(UINT id)
{
    EndDialog(id);
    return TRUE;
}

// No control is bound to a member here; the controls are reached by identifier.
void CQuestionDialog::DoDataExchange(CDataExchange&) {}

void CQuestionDialog::ShowTitle()
{
    // With an empty title the template's caption stays.
    if (!m_strTitle.IsEmpty()) SetWindowText(m_strTitle);
}

int CQuestionDialog::ArrangeButtons(ControlTable controls)
{
    const int defaultButton = m_bDefaultYes ? IDYES : IDNO;
    // This sets the button that Enter presses but does not move the focus.
    SetDefID(defaultButton);
    ApplyButtonRules(*this, controls, {m_strHelp.IsEmpty(), m_bShowBack != 0, m_bHideCancel != 0});
    return defaultButton;
}
