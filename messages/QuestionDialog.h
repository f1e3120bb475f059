// CQuestionDialog: what the confirmation and yes/no dialogs share, as the
// fitted message dialog serves the error and notice dialogs: a prompt with
// Yes and No and optional Cancel, Help and Back, the texts and flags both
// are made with, their handlers and the arrangement of their buttons. Each
// of the two has its own template and fits its prompt by its own rule
// (messages/PromptLayout.h).
#pragma once
#include "classlayer/Dialog.h"
#include "frame/ControlTable.h"
#include "resources/ids.h"

class CQuestionDialog : public CDialog {
public:
    // Template only: texts empty, flags left for the owner to set.
    CQuestionDialog(UINT templateId, CWnd* parent);
    CQuestionDialog(UINT templateId, const char* prompt, int defaultYes, const char* title, const char* help,
                    int hideCancel, int showBack, CWnd* parent);

    const MessageMap* GetMessageMap() const override;

protected:
    // Handlers
    void OnHelp();
    void OnBack();
    // Yes and No end the dialog with their own identifier.
    BOOL OnYesNo(UINT id);

    void DoDataExchange(CDataExchange& dx) override;

    // The caption, unless the title is empty.
    void ShowTitle();
    // Makes Yes or No the default button and applies the Help, Back and
    // Cancel rules to the dialog's `controls` (Yes and No close up over a
    // hidden Cancel). Returns the default button's identifier.
    int ArrangeButtons(ControlTable controls);

public:
    CString m_strPrompt;
    int m_bDefaultYes = 0;
    CString m_strTitle;
    CString m_strHelp;
    int m_bHideCancel = 0;
    int m_bShowBack = 0;
};

// The controls of both question dialogs' templates; Yes and No close up
// over Cancel.
inline constexpr ControlDeclaration kQuestionControls[] = {
    Of(IDC_PROMPT, ControlKind::Static).As(ControlRole::Message),
    Push(IDYES).InRow(1),
    Push(IDNO).InRow(2),
    Push(IDCANCEL).As(ControlRole::Cancel),
    Push(IDC_HELP_BUTTON).As(ControlRole::Help),
    Push(IDC_BACK_BUTTON).As(ControlRole::Back),
};
