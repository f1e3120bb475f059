// CDisplayFileDialog: shows the whole text of one file, titled with the
// file's name, with OK, Cancel and Back. The dialog of qidlgdf.
#pragma once
#include "classlayer/Dialog.h"
#include "classlayer/Gdi.h"
#include "frame/ControlTable.h"
#include "frame/Export.h"
#include "resources/ids.h"
#include "resources/locations_files_ids.h"

class QIDLG_CLASS CDisplayFileDialog : public CDialog {
public:
    enum { IDD = IDD_DISPLAY_FILE };

    // Template only: no file, no brush.
    explicit CDisplayFileDialog(CWnd* parent);
    // Reads the button-face colour once and makes the brush of it.
    CDisplayFileDialog(const char* file, int hideCancel, int showBack, CWnd* parent);
    ~CDisplayFileDialog() override;

    const MessageMap* GetMessageMap() const override;

protected:
    // Handlers
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT kind);
    void OnBack();

    void DoDataExchange(CDataExchange& dx) override;
    BOOL OnInitDialog() override;

    // Reports a file that cannot be shown and ends the dialog as cancelled.
    void ReportUnreadable();

public:
    CString m_strFile;
    int m_bHideCancel = 0;
    int m_bShowBack = 0;
    Brush m_hFaceBrush;
    COLORREF m_crFace = 0;
    CEdit m_edText;
    CButton m_btnCancel;
    CButton m_btnBack;
};

// The file viewer's controls.
inline constexpr ControlDeclaration kDisplayFileControls[] = {
    Of(IDC_FILE_TEXT, ControlKind::MultiLineEdit).Into<&CDisplayFileDialog::m_edText>(),
    Push(IDOK),
    Push(IDCANCEL).As(ControlRole::Cancel).Into<&CDisplayFileDialog::m_btnCancel>(),
    Push(IDC_BACK_BUTTON).As(ControlRole::Back).Into<&CDisplayFileDialog::m_btnBack>(),
};
