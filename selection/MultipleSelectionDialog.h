// CMultipleSelectionDialog: any number of choices out of the caller's
// qidlts records, on check boxes for up to five items and in a list box of
// several selectable lines otherwise. OK writes every record's bSelected.
// Run by qidlgms.
#pragma once
#include "classlayer/Dialog.h"
#include "frame/ControlTable.h"
#include "frame/Export.h"
#include "qidlg.h"
#include "resources/ids.h"
#include "resources/selection_ids.h"

class QIDLG_CLASS CMultipleSelectionDialog : public CDialog {
public:
    enum { IDD = IDD_MULTIPLE_SELECTION };

    // Template only: texts empty, no items.
    explicit CMultipleSelectionDialog(CWnd* parent);
    // The records are kept, not copied: they must outlive the dialog.
    CMultipleSelectionDialog(const char* prompt, qidlts* items, int count, const char* title, const char* help,
                             int useList, int showBack, int hideCancel, CWnd* parent);
    ~CMultipleSelectionDialog() override;

    const MessageMap* GetMessageMap() const override;

protected:
    // Handlers
    void OnHelp();
    void OnBack();

    void DoDataExchange(CDataExchange& dx) override;
    BOOL OnInitDialog() override;
    // Writes each record's bSelected from the controls, then ends with OK.
    void OnOK() override;

public:
    // Layout, run before the items and the prompt are placed. Exported under
    // each selection dialog's own name; the steps are SelectionSizing.h's.
    // Widens the dialog, the prompt and the item controls to the longest
    // item, moving OK, Cancel and Back along.
    void SetNewWidth();
    // Widens the prompt, the list box and the five check boxes by `d`.
    void InflateDialogWidth(int d);
    // Moves a control's right and bottom edges; null does nothing.
    void InflateWindow(CWnd* control, int dw, int dh);
    // Shifts a control right by `mh` and down by `mv`; null does nothing.
    void MoveDialogControl(CWnd* control, int mh, int mv);
    // Fits the prompt's height to an estimate of its lines; returns how far
    // its bottom moved.
    int SetNewSize();
    // Moves the item controls by `dy`, then the buttons and the dialog's
    // bottom edge to just below the items in use.
    void MoveChildren(int dy);

    CString m_strPrompt;
    qidlts* m_pItems = nullptr;
    int m_nCount = 0;
    CString m_strTitle;
    CString m_strHelp;
    int m_bUseList = 0;
    int m_bShowBack = 0;
    int m_bHideCancel = 0;
    int m_nMode = 0;
    CListBox m_lbItems;
    CButton m_btnCancel;
    CStatic m_stPrompt;
    CButton m_btnHelp;
    CStatic m_stIcon;
    CButton m_btnBack;
    CButton m_btnCheck[5];
    int m_nSelected = 0;

private:
    // Records the dialog may read: none without an array.
    int ItemCount() const;
    // Record `i`'s text; a null text is an empty item.
    const char* ItemText(int i) const;
};

static_assert(sizeof(CMultipleSelectionDialog::m_btnCheck) / sizeof(CButton) == IDC_CHECK_LAST - IDC_CHECK_FIRST + 1,
              "one member for each check box of the template");

// The multiple-selection dialog's controls: the list or, for a few items,
// the check boxes, both hidden until used.
inline constexpr ControlDeclaration kMultipleSelectionControls[] = {
    Of(IDC_PROMPT, ControlKind::Static).As(ControlRole::Message).Into<&CMultipleSelectionDialog::m_stPrompt>(),
    Push(IDOK),
    Push(IDCANCEL).As(ControlRole::Cancel).Into<&CMultipleSelectionDialog::m_btnCancel>(),
    Push(IDC_HELP_BUTTON).As(ControlRole::Help).Into<&CMultipleSelectionDialog::m_btnHelp>(),
    Push(IDC_BACK_BUTTON, kHidden).As(ControlRole::Back).Into<&CMultipleSelectionDialog::m_btnBack>(),
    Of(IDC_ICON, ControlKind::Static).Into<&CMultipleSelectionDialog::m_stIcon>(),
    Of(IDC_ITEM_LIST, ControlKind::MultipleSelectionList, kHidden).Into<&CMultipleSelectionDialog::m_lbItems>(),
    Of(IDC_CHECK_FIRST, ControlKind::CheckBox, kHidden)
        .Times(IDC_CHECK_LAST - IDC_CHECK_FIRST + 1)
        .Into<&CMultipleSelectionDialog::m_btnCheck>(),
};
