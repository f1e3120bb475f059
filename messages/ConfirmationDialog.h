// CConfirmationDialog: a question with Yes and No and optional Cancel, Help
// and Back; it grows downwards to fit a long prompt. Used by qidlgyn,
// qidlgcf and the progress window's abort question.
#pragma once
#include "frame/ControlTable.h"
#include "frame/Export.h"
#include "messages/QuestionDialog.h"
#include "resources/ids.h"
#include "resources/messages_ids.h"

class QIDLG_CLASS CConfirmationDialog : public CQuestionDialog {
public:
    enum { IDD = IDD_CONFIRMATION };

    // Template only: texts empty, flags left for the owner to set.
    explicit CConfirmationDialog(CWnd* parent);
    CConfirmationDialog(const char* prompt, int defaultYes, const char* title, const char* help, int hideCancel,
                        int showBack, CWnd* parent);
    ~CConfirmationDialog() override;

    // Modules built against this exported class link these under its own
    // name; each is CQuestionDialog's.
    const MessageMap* GetMessageMap() const override;

protected:
    void OnHelp();
    void OnBack();
    BOOL OnYesNo(UINT id);
    void DoDataExchange(CDataExchange& dx) override;

    BOOL OnInitDialog() override;

    // Grows the prompt control, the buttons below it and the dialog so that
    // `prompt` fits.
    void ResizeDialog(CString prompt);
    // Moves control `id` down by `dy` pixels; a missing control is skipped.
    void MoveButton(int id, int dy);
};

// The confirmation dialog's controls: the question's alone.
inline constexpr const auto& kConfirmationDialogControls = kQuestionControls;
