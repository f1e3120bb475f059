#include "pictures/PictureStatic.h"
#include "classlayer/Dpi.h"
#include "classlayer/Failure.h"
#include "classlayer/Gdi.h"
#include "pictures/PictureFormat.h"
#include <commctrl.h>
#include <new>

// Without memory for the picture the control is made without one: a
// throwing allocation here would take the runtime's exception machinery,
// which itself needs memory.
CPictureStatic::CPictureStatic() : m_rcPicture{0, 0, 0, 0}, m_pDib(new (std::nothrow) CDib()) {}

CPictureStatic::~CPictureStatic() = default;

const MessageMap* CPictureStatic::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        OnMessage(WM_PAINT, &CPictureStatic::OnPaint),
        OnMessage(WM_TIMER, &CPictureStatic::OnTimer),
    };
    static const MessageMap map(entries, CStatic::GetMessageMap());
    return &map;
}

BOOL CPictureStatic::SetPicture(RECT& picture)
{
    m_rcPicture = picture;
    ScreenToClient(picture);
    if (m_pDib) {
        WindowDC dc(m_hWnd);
        if (!QI_LOG_IF_NULL(dc.Get())) return FALSE;
        // A picture that cannot be used shows nothing; one that the system
        // refused is the window's failure.
        if (m_pDib->Load(m_strPicture, picture, dc) == PictureLoad::Refused) return FALSE;
    }
    m_bStretched = false;
    m_stretched.Reset();
    const DpiScale scale = DpiScale::OfWindow(m_hWnd);
    if (!scale.IsBase() && picture::KindOfName(m_strPicture) == picture::PictureKind::Bitmap &&
        picture.right > picture.left && picture.bottom > picture.top) {
        m_drawnSize = scale.Scale(SIZE{picture.right - picture.left, picture.bottom - picture.top});
        m_bStretched = true;
        picture.right = picture.left + m_drawnSize.cx;
        picture.bottom = picture.top + m_drawnSize.cy;
    }
    const LONG width = picture.right - picture.left;
    const LONG height = picture.bottom - picture.top;
    m_rcPicture.right = m_rcPicture.left + width;
    m_rcPicture.bottom = m_rcPicture.top + height;
    MoveWindow(picture.left, picture.top, width, height, TRUE);
    return TRUE;
}

void CPictureStatic::DrawToFit()
{
    if (picture::KindOfName(m_strPicture) != picture::PictureKind::Bitmap) return;
    const RECT client = GetClientRect();
    m_drawnSize = {client.right, client.bottom};
    m_bStretched = true;
    m_stretched.Reset();
}

Bitmap CPictureStatic::Stretched(HDC dc) const
{
    MemoryDC memory(QI_LOG_IF_NULL(::CreateCompatibleDC(dc)));
    Bitmap stretched(QI_LOG_IF_NULL(::CreateCompatibleBitmap(dc, m_drawnSize.cx, m_drawnSize.cy)));
    if (!memory || !stretched) return Bitmap();
    // Destroyed before the bitmap and the DC, being declared after them; OnPaint must later select
    // this bitmap into another DC, and GDI allows one at a time.
    SelectGuard selected(memory.Get(), stretched.Get());
    StretchSmoothly smoothly(memory.Get());
    if (!m_pDib->Stretch(memory.Get(), POINT{0, 0}, m_drawnSize, RECT{0, 0, m_drawnSize.cx, m_drawnSize.cy}))
        return Bitmap();
    return stretched;
}

LRESULT CPictureStatic::OnPaint(WPARAM, LPARAM)
{
    bool drawn = true;
    {
        PaintDC dc(m_hWnd);
        if (m_pDib) drawn = dc.Get() && Draw(dc);
    }
    // A paint the system refused a DC or a bitmap for is validated all the
    // same (no paint follows at once, for ever) and tried again a little
    // later.
    if (!drawn) QI_LOG_IF_FALSE(::SetTimer(m_hWnd, kRepaintTimer, kRepaintMs, nullptr) != 0);
    return 0;
}

bool CPictureStatic::Draw(HDC dc)
{
    KeepPictureOrientation(dc);
    // A picture that could not be used has nothing to draw.
    if (!m_pDib->m_pDIB && !m_pDib->m_bMetaFile) return true;
    if (!m_bStretched) return m_pDib->Display(dc, POINT{0, 0}) != FALSE;
    if (!m_stretched) m_stretched = Stretched(dc);
    if (!m_stretched) return false;
    MemoryDC memory(QI_LOG_IF_NULL(::CreateCompatibleDC(dc)));
    if (!memory) return false;
    SelectGuard selected(memory.Get(), m_stretched.Get());
    return ::BitBlt(dc, 0, 0, m_drawnSize.cx, m_drawnSize.cy, memory.Get(), 0, 0, SRCCOPY) != FALSE;
}

LRESULT CPictureStatic::OnTimer(WPARAM wParam, LPARAM lParam)
{
    if (wParam != kRepaintTimer) return ::DefSubclassProc(m_hWnd, WM_TIMER, wParam, lParam);
    ::KillTimer(m_hWnd, kRepaintTimer);
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    return 0;
}
