#include "pictures/GraphicDialog.h"
#include "answers/Modeless.h"
#include "pictures/GraphicPlacement.h"
#include <algorithm>
#include <vector>

namespace {

// Picture windows of this thread whose objects are alive.
thread_local std::vector<CGraphicDialog*> t_live;

} // namespace

CGraphicDialog::CGraphicDialog(CWnd* parent) : CDialog(IDD, parent) { t_live.push_back(this); }

CGraphicDialog::~CGraphicDialog() { t_live.erase(std::remove(t_live.begin(), t_live.end(), this), t_live.end()); }

CGraphicDialog* CGraphicDialog::FromSlot(void* slot)
{
    if (!slot) return nullptr;
    auto found = std::find(t_live.begin(), t_live.end(), static_cast<CGraphicDialog*>(slot));
    return found != t_live.end() ? *found : nullptr;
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
    if (before.Dpi() != m_dpiFollower.Scale().Dpi()) m_wndPicture.DrawToFit();
    return 0;
}

void CGraphicDialog::DoDataExchange(CDataExchange& dx) { ExchangeControls(dx, kGraphicControls); }

void CGraphicDialog::PostNcDestroy() { delete this; }

BOOL CGraphicDialog::OnInitDialog()
{
    if (!CDialog::OnInitDialog()) return FALSE;
    m_dpiFollower.Start(DpiScale::OfWindow(m_hWnd));
    try {
        const GraphicMetrics metrics = CurrentGraphicMetrics();
        RECT picture = OfferedPictureArea(GetWindowRect(), metrics);
        m_wndPicture.SetPicture(picture);
        MoveWindow(GraphicWindowRect(picture, metrics), TRUE);
    } catch (...) {
        // Exhaustion while loading: the window shows without its picture;
        // nothing may unwind into the dialog procedure of another module.
    }
    m_wndPicture.ShowWindow(SW_SHOW);
    if (!answers::ModelessHidden()) ShowWindow(SW_SHOW);
    return TRUE;
}
