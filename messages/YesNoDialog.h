// CYesNoDialog: the exported yes/no variant for other modules of the
// installer. It shows the question icon, keeps its size and moves its
// buttons down for a long prompt; nothing in the library constructs it.
#pragma once
#include "frame/ControlTable.h"
#include "frame/Export.h"
#include "messages/QuestionDialog.h"
#include "resources/ids.h"
#include "resources/messages_ids.h"

class QIDLG_CLASS CYesNoDialog : public CQuestionDialog {
public:
    enum { IDD = IDD_YESNO };

    // Template only: texts empty, flags left for the owner to set.
    explicit CYesNoDialog(CWnd* parent);
    CYesNoDialog(const char* prompt, int defaultYes, const char* title, const char* help, int hideCancel, int showBack,
                 CWnd* parent);
    ~CYesNoDialog() override;

    // Modules built against this exported class link these under its own
    // name; each is CQuestionDialog's.
    const MessageMap* GetMessageMap() const override;

protected:
    void OnHelp();
    void OnBack();
    BOOL OnYesNo(UINT id);
    void DoDataExchange(CDataExchange& dx) override;

    BOOL OnInitDialog() override;

    // Moves control `id` down by `dy` pixels; a missing control is skipped.
    void MoveButton(int id, int dy);
    // Moves Yes, No, Help, Back and Cancel down by `dy`.
    void MoveButtons(int dy);

public:
    // Declared for other modules; never bound to controls.
    CStatic m_stUnused1;
    CButton m_btnUnused1;
    CButton m_btnUnused2;
    CStatic m_stUnused2;
    CButton m_btnUnused3;
    CButton m_btnUnused4;
};

// The yes/no dialog's controls: the question's and its icon.
inline constexpr ControlDeclaration kYesNoIcon[] = {Of(IDC_ICON, ControlKind::Icon)};
inline constexpr auto kYesNoDialogControls = Joined(kQuestionControls, kYesNoIcon);
