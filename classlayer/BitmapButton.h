// CBitmapButton: an owner-drawn push button that shows one of four
// pictures for its state (normal, pressed, focused, disabled). The pictures
// are bitmaps found through the resource search; the parent dialog hands
// the button's WM_DRAWITEM to it.
#pragma once
#include "classlayer/ClassLayer.h"
#include "classlayer/Dpi.h"
#include "classlayer/Gdi.h"
#include "classlayer/Wnd.h"

class QICLASS_API CBitmapButton : public CButton {
public:
    CBitmapButton() = default;
    ~CBitmapButton() override;
    CBitmapButton(const CBitmapButton&) = delete;
    CBitmapButton& operator=(const CBitmapButton&) = delete;

    // Creates the button (CreateWindowExA of class "Button" with
    // BS_OWNERDRAW added to `style`) and binds it so that its parent's
    // WM_DRAWITEM reaches DrawItem.
    bool Create(const char* text, DWORD style, const RECT& rect, HWND parent, UINT id);
    // Binds an owner-drawn button that already exists, such as one of a
    // template (a window property that FromDrawItem reads).
    void Attach(HWND button);

    // Loads the pictures by name: each is looked up with FindResourceModule
    // as RT_BITMAP and loaded with LoadBitmapA from the module that holds
    // it. Null names are skipped; false when the normal picture is missing.
    bool LoadBitmaps(const char* normal, const char* pressed = nullptr, const char* focused = nullptr,
                     const char* disabled = nullptr);

    // The normal picture's size (GetObjectA); 0 by 0 when there is none.
    SIZE BitmapSize() const;
    // The pictures are drawn at `scale` (their pixels are for 96 DPI):
    // stretched with a smoothing filter at any other.
    void SetScale(DpiScale scale) { m_scale = scale; }
    // The normal picture's size as drawn.
    SIZE DrawnSize() const { return m_scale.Scale(BitmapSize()); }
    // Makes the button exactly as large as its normal picture as drawn
    // (SetWindowPos).
    void SizeToContent();

    // Which picture an item state shows: disabled before pressed before
    // focused; a state without its own picture shows the normal one.
    enum Picture { Normal, Pressed, Focused, Disabled };
    Picture PictureFor(UINT itemState) const;

    // Paints the picture of the item's state into its rectangle (BitBlt
    // from a memory DC; StretchBlt in HALFTONE mode at a scale other than
    // 96 DPI).
    virtual void DrawItem(const DRAWITEMSTRUCT& item);

    // The bound bitmap button that a WM_DRAWITEM is about, or null.
    static CBitmapButton* FromDrawItem(const DRAWITEMSTRUCT* item);
    // Hands a parent's WM_DRAWITEM to the bitmap button it is about; false
    // when it is about no bitmap button.
    static bool ReflectDrawItem(LPARAM drawItem);

    Bitmap m_bitmap;
    Bitmap m_bitmapSel;
    Bitmap m_bitmapFocus;
    Bitmap m_bitmapDisabled;

private:
    DpiScale m_scale;
};
