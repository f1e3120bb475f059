#include "locations/ListConfirmDialog.h"
#include "frame/FaceColour.h"

CListConfirmDialog::CListConfirmDialog(const char** items, unsigned int count, CWnd* parent)
    : CDialog(IDD, parent),
      m_ppszItems(items),
      m_nCount(static_cast<int>(count & 0xFFFFu))
{
    MakeFaceBrush(m_crFace, m_hFaceBrush);
}

CListConfirmDialog::~CListConfirmDialog() = default;

const MessageMap* CListConfirmDialog::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        ::OnCtlColor(&CListConfirmDialog::OnCtlColor),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return &map;
}

HBRUSH CListConfirmDialog::OnCtlColor(HDC dc, HWND control, UINT kind)
{
    return FaceCtlColor(m_hWnd, dc, control, kind, CTLCOLOR_LISTBOX, m_crFace, m_hFaceBrush.Get());
}

void CListConfirmDialog::DoDataExchange(CDataExchange& dx) { DDX_Control(dx, IDC_CONFIRM_LIST, m_lbItems); }

BOOL CListConfirmDialog::OnInitDialog()
{
    if (!CDialog::OnInitDialog()) return FALSE;
    SetDlgItemText(IDC_PROMPT, CString::FromResource(IDS_LIST_CONFIRM_PROMPT));

    m_lbItems.SetRedraw(FALSE);
    m_lbItems.InitStorage(m_nCount, 0);
    for (int i = 0; i < m_nCount; ++i) m_lbItems.AddString(m_ppszItems ? m_ppszItems[i] : nullptr);
    m_lbItems.SetRedraw(TRUE);

    SetDefID(IDCANCEL);
    GetDlgItem(IDCANCEL).SetFocus();
    CenterWindow(m_pParentWnd);
    // The focus stays on Cancel: letting the dialog manager choose would
    // move it to the first tab stop, and Enter there would go on.
    return FALSE;
}
