/*
 * Runs the background picture window from binding its control to deleting itself. Initialisation
 * starts DPI tracking, has the control load the picture, then places the window around the
 * picture's rectangle. The picture name must already be on the control when the window is created,
 * since initialisation passes only a rectangle.
 */
#include "pictures/GraphicDialog.h"
#include "answers/Modeless.h"
#include "pictures/GraphicPlacement.h"

CGraphicDialog::CGraphicDialog(CWnd* parent) : CDialog(IDD, parent) {}

CGraphicDialog::~CGraphicDialog() = default;

CGraphicDialog* CGraphicDialog::FromSlot(void* slot)
{
    // The cast comes only after the lookup answers Mine, so a stale slot value is not used as an
    // object.
    return Examine(slot) == LiveWindow::Slot::Mine ? static_cast<CGraphicDialog*>(slot) : nullptr;
}

const MessageMap* CGraphicDialog::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        OnMessage(WM_DPICHANGED, &CGraphicDialog::OnDpiChanged),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return &map;
}

LRESULT CGraphicDialog::OnDpiChanged(WPARAM wParam, LPARAM lParam)
{
    const DpiScale before = m_dpiFollower.Follow(m_hWnd, wParam, lParam);
    // Follow returns the scale held before the message, so an unchanged DPI causes no redraw.
    if (before.Dpi() != m_dpiFollower.Scale().Dpi()) m_wndPicture.DrawToFit();
    return 0;
}

void CGraphicDialog::DoDataExchange(CDataExchange& dx) { DDX_Subclass(dx, IDC_PICTURE, m_wndPicture); }

// Whoever destroys the window must first give up ownership, as qidlggr does with release(), or the
// object would be deleted twice.
void CGraphicDialog::PostNcDestroy() { delete this; }

BOOL CGraphicDialog::OnInitDialog()
{
    // A picture control that cannot be bound (its subclassing refused):
    // qidlggr destroys the window.
    if (!CDialog::OnInitDialog()) return FALSE;
    m_dpiFollower.Start(DpiScale::OfWindow(m_hWnd));
    try {
        const GraphicMetrics metrics = CurrentGraphicMetrics();
        RECT picture = OfferedPictureArea(GetWindowRect(), metrics);
        if (!m_wndPicture.SetPicture(picture)) return FALSE;
        MoveWindow(GraphicWindowRect(picture, metrics), TRUE);
    } catch (...) {
        // Exhaustion while loading is the window's failure; nothing may
        // unwind into the dialog procedure of another module.
        return FALSE;
    }
    m_wndPicture.ShowWindow(SW_SHOW);
    if (!answers::ModelessHidden()) ShowWindow(SW_SHOW);
    // Set last, so each earlier FALSE return leaves IsReady() false.
    m_bReady = true;
    return TRUE;
}
