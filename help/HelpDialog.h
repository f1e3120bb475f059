// CHelpDialog: the help viewer that a Help button opens when its reference
// is a text: the built-in topics of the resource library, with the calling
// dialog's own topic first when it brings one.
#pragma once
#include "classlayer/Dialog.h"
#include "classlayer/Gdi.h"
#include "frame/ControlTable.h"
#include "frame/Export.h"
#include "resources/help_ids.h"
#include "resources/ids.h"

class QIDLG_CLASS CHelpDialog : public CDialog {
public:
    enum { IDD = IDD_HELP };
    // Built-in topics: titles from string 32802, texts from string 32781.
    static const int TEXT_COUNT;

    // Template only: texts empty; no colours are prepared.
    explicit CHelpDialog(CWnd* parent);
    // `title` and `helpText` are the calling dialog's caption and help
    // reference; null counts as empty.
    CHelpDialog(const char* title, const char* helpText, CWnd* parent);
    ~CHelpDialog() override;

    const MessageMap* GetMessageMap() const override;

protected:
    // Handlers
    void OnAbout();
    void OnSelchangeList1();
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT kind);
    void OnVScroll(UINT code, UINT position, HWND bar);
    void OnSetfocusEdit1();

    void DoDataExchange(CDataExchange& dx) override;
    BOOL OnInitDialog() override;

public:
    CString m_strTitle;
    CString m_strHelp;
    // Entry 0 is the caller's topic, so entry i shows built-in topic i - 1.
    BOOL m_bCallerTopic = FALSE;
    Brush m_hFaceBrush;
    COLORREF m_crFace = CLR_INVALID;
    CEdit m_edHelp;
    CStatic m_stIcon;
    CListBox m_lbTopics;

private:
    // One string of the resource library, read from its string table so that
    // no length limit applies; empty when absent, std::bad_alloc when the
    // system refuses to find or load the table.
    CString GetResourceString(UINT id);
};

// The help viewer's controls; its closing button may be OK or Cancel.
inline constexpr ControlDeclaration kHelpDialogControls[] = {
    Of(IDC_HELP_TEXT, ControlKind::MultiLineEdit).Into<&CHelpDialog::m_edHelp>(),
    Of(IDC_ICON, ControlKind::Icon).Into<&CHelpDialog::m_stIcon>(),
    Of(IDC_HELP_TOPICS, ControlKind::SingleSelectionList, kNotifies).Into<&CHelpDialog::m_lbTopics>(),
    Push(IDC_HELP_ABOUT),
    Push(IDOK).Or(IDCANCEL),
};
