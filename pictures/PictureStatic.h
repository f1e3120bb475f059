// CPictureStatic: the static control of the background picture window that
// loads its picture and paints it.
#pragma once
#include "classlayer/Wnd.h"
#include "pictures/Dib.h"
#include <memory>

class CPictureStatic : public CStatic {
public:
    CPictureStatic();
    ~CPictureStatic() override;
    CPictureStatic(const CPictureStatic&) = delete;
    CPictureStatic& operator=(const CPictureStatic&) = delete;

    const MessageMap* GetMessageMap() const override;

    // Loads m_strPicture for the area `picture` (screen coordinates) and
    // moves the control to it; `picture` comes back in the dialog's client
    // coordinates, sized to a bitmap when one was read. A bitmap's pixels
    // are for 96 DPI: at the window's other DPI it is sized and drawn
    // scaled, with the smoothing filter. A file that cannot be used leaves
    // the control empty; FALSE when the system refused what loading needs
    // (a DC, memory, the file, a GDI object), and the control is not moved.
    BOOL SetPicture(RECT& picture);

    // The control was resized for a new DPI: a bitmap is drawn to fill it.
    void DrawToFit();

protected:
    // Handlers
    LRESULT OnPaint(WPARAM, LPARAM);
    // The paint that failed is tried again.
    LRESULT OnTimer(WPARAM wParam, LPARAM lParam);

public:
    CString m_strPicture;
    RECT m_rcPicture;
    std::unique_ptr<CDib> m_pDib;

private:
    // The bitmap stretched to m_drawnSize with the smoothing filter, made
    // at the first paint that needs it; null until then or when it could
    // not be made.
    Bitmap Stretched(HDC dc) const;
    // Paints the picture into `dc`; false when the system refused what it
    // takes.
    bool Draw(HDC dc);

    // How soon a paint that failed is tried again.
    static const UINT_PTR kRepaintTimer = 1;
    static const UINT kRepaintMs = 50;

    // A bitmap drawn at a size other than its own, and that size.
    bool m_bStretched = false;
    SIZE m_drawnSize = {0, 0};
    // The last stretched bitmap: smoothing is slow, so every later paint
    // copies it until a new picture or size drops it.
    Bitmap m_stretched;
};
