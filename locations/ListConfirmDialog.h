// CListConfirmDialog: the caller's items, one per line, under a fixed prompt,
// with OK to go on and Cancel, the default, to stop. The list only shows the
// items on the button-face colour. Run by qidlgfs; not exported.
#pragma once
#include "classlayer/Dialog.h"
#include "classlayer/Gdi.h"
#include "frame/ControlTable.h"
#include "resources/ids.h"
#include "resources/locations_ids.h"

class CListConfirmDialog : public CDialog {
public:
    enum { IDD = IDD_LIST_CONFIRM };

    // Only the low 16 bits of `count` are used. The item table is read, not
    // copied: it must outlive the dialog.
    CListConfirmDialog(const char** items, unsigned int count, CWnd* parent);
    ~CListConfirmDialog() override;

    const MessageMap* GetMessageMap() const override;

protected:
    // Handlers
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT kind);

    void DoDataExchange(CDataExchange& dx) override;
    BOOL OnInitDialog() override;

public:
    const char** m_ppszItems;
    int m_nCount;
    Brush m_hFaceBrush;
    COLORREF m_crFace;
    CListBox m_lbItems;
};

// The list confirmation dialog's controls.
inline constexpr ControlDeclaration kListConfirmControls[] = {
    Of(IDC_CONFIRM_LIST, ControlKind::ListBox).Into<&CListConfirmDialog::m_lbItems>(),
    Of(IDC_PROMPT, ControlKind::Static).As(ControlRole::Message),
    Push(IDOK),
    Push(IDCANCEL),
};
