#include "pictures/PictureStatic.h"
#include "classlayer/Gdi.h"

CPictureStatic::CPictureStatic() : m_rcPicture{0, 0, 0, 0}, m_pDib(new CDib()) {}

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
    const LONG width = picture.right - picture.left;
    const LONG height = picture.bottom - picture.top;
    m_rcPicture.right = m_rcPicture.left + width;
    m_rcPicture.bottom = m_rcPicture.top + height;
    MoveWindow(picture.left, picture.top, width, height, TRUE);
    return TRUE;
}

LRESULT CPictureStatic::OnPaint(WPARAM, LPARAM)
{
    PaintDC dc(m_hWnd);
    KeepPictureOrientation(dc);
    if (m_pDib) m_pDib->Display(dc, POINT{0, 0});
    return 0;
}
