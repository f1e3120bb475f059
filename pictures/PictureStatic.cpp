#include "pictures/PictureStatic.h"
#include "classlayer/Dpi.h"
#include "classlayer/Failure.h"
#include "classlayer/Gdi.h"
#include "pictures/PictureFormat.h"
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
        try {
            m_pDib->ProcessGenericFile(m_strPicture, picture, dc);
        } catch (const CFileException&) {
            // A bitmap that cannot be opened shows nothing; the exception
            // must not reach the system's message dispatch.
        }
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
    SelectGuard selected(memory.Get(), stretched.Get());
    StretchSmoothly smoothly(memory.Get());
    if (!m_pDib->Stretch(memory.Get(), POINT{0, 0}, m_drawnSize, RECT{0, 0, m_drawnSize.cx, m_drawnSize.cy}))
        return Bitmap();
    return stretched;
}

LRESULT CPictureStatic::OnPaint(WPARAM, LPARAM)
{
    PaintDC dc(m_hWnd);
    KeepPictureOrientation(dc);
    if (!m_pDib) return 0;
    if (!m_bStretched) {
        m_pDib->Display(dc, POINT{0, 0});
        return 0;
    }
    if (!m_stretched) m_stretched = Stretched(dc);
    if (!m_stretched) return 0;
    MemoryDC memory(QI_LOG_IF_NULL(::CreateCompatibleDC(dc)));
    if (!memory) return 0;
    SelectGuard selected(memory.Get(), m_stretched.Get());
    ::BitBlt(dc, 0, 0, m_drawnSize.cx, m_drawnSize.cy, memory.Get(), 0, 0, SRCCOPY);
    return 0;
}
