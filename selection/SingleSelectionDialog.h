// CSingleSelectionDialog: one choice out of the caller's items, on radio
// buttons for up to five items and in a list box otherwise. It widens to
// its longest item and fits the prompt before it is shown. Run by qidlgss.
#pragma once
#include "classlayer/Dialog.h"
#include "frame/ControlTable.h"
#include "frame/Export.h"
#include "resources/ids.h"
#include "resources/selection_ids.h"

class QIDLG_CLASS CSingleSelectionDialog : public CDialog {
public:
    enum { IDD = IDD_SINGLE_SELECTION };

    // Template only: texts empty, no items, nothing chosen.
    explicit CSingleSelectionDialog(CWnd* parent);
    // The item table is kept, not copied: it must outlive the dialog.
    CSingleSelectionDialog(const char* prompt, const char** items, int count, int defaultIndex, const char* title,
                           const char* help, int useList, int showBack, int hideCancel, CWnd* parent);
    ~CSingleSelectionDialog() override;

    const MessageMap* GetMessageMap() const override;

protected:
    // Handlers
    void OnBack();
    void OnHelp();
    // A double-clicked line is chosen as if OK had been pressed.
    void OnDblclkList1();

    void DoDataExchange(CDataExchange& dx) override;
    BOOL OnInitDialog() override;

public:
    // Layout, run before the items and the prompt are placed. Exported under
    // each selection dialog's own name; the steps are SelectionSizing.h's.
    // Widens the dialog, the prompt and the item controls to the longest
    // item, moving OK, Cancel and Back along.
    void SetNewWidth();
    // Widens the prompt, the list box and the five radio buttons by `d`.
    void InflateDialogWidth(int d);
    // Moves a control's right and bottom edges; null does nothing.
    void InflateWindow(CWnd* control, int dw, int dh);
    // Shifts a control right by `mh` and down by `mv`; null does nothing.
    void MoveDialogControl(CWnd* control, int mh, int mv);
    // Fits the prompt's height to its text; returns how far its bottom moved.
    int SetNewSize();
    // Moves the item controls by `dy`, then the buttons and the dialog's
    // bottom edge to just below the items in use.
    void MoveChildren(int dy);

    CString m_strPrompt;
    const char** m_ppszItems = nullptr;
    int m_nCount = 0;
    CString m_strTitle;
    CString m_strHelp;
    int m_bUseList = 0;
    int m_bShowBack = 0;
    int m_bHideCancel = 0;
    CStatic m_stPrompt;
    CButton m_btnHelp;
    CButton m_btnBack;
    CStatic m_stIcon;
    CButton m_btnCancel;
    CListBox m_lbItems;
    int m_nRadio = -1;
    int m_nListSel = -1;
    CButton m_btnRadio[5];

private:
    // Item `i`'s text; a null text (or table) is an empty item.
    const char* ItemText(int i) const;
};

static_assert(sizeof(CSingleSelectionDialog::m_btnRadio) / sizeof(CButton) == IDC_RADIO_LAST - IDC_RADIO_FIRST + 1,
              "one member for each radio button of the template");

// The single-selection dialog's controls: the list or, for a few items,
// the group of radio buttons, both hidden until used.
inline constexpr ControlDeclaration kSingleSelectionControls[] = {
    Of(IDC_PROMPT, ControlKind::Static).As(ControlRole::Message).Into<&CSingleSelectionDialog::m_stPrompt>(),
    Push(IDOK),
    Push(IDCANCEL).As(ControlRole::Cancel).Into<&CSingleSelectionDialog::m_btnCancel>(),
    Push(IDC_HELP_BUTTON).As(ControlRole::Help).Into<&CSingleSelectionDialog::m_btnHelp>(),
    Push(IDC_BACK_BUTTON, kHidden).As(ControlRole::Back).Into<&CSingleSelectionDialog::m_btnBack>(),
    Of(IDC_ICON, ControlKind::Static).Into<&CSingleSelectionDialog::m_stIcon>(),
    Of(IDC_ITEM_LIST, ControlKind::SingleSelectionList, kHidden | kNotifies)
        .Into<&CSingleSelectionDialog::m_lbItems>(),
    Of(IDC_RADIO_FIRST, ControlKind::RadioButton, kHidden | kStartsGroup).Into<&CSingleSelectionDialog::m_btnRadio>(),
    Of(IDC_RADIO_FIRST + 1, ControlKind::RadioButton, kHidden | kInGroup)
        .Times(IDC_RADIO_LAST - IDC_RADIO_FIRST)
        .Into<&CSingleSelectionDialog::m_btnRadio, 1>(),
};
