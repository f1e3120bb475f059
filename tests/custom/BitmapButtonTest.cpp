// CBitmapButton: the browse button's four pictures, chosen by state and
// painted through the parent dialog's WM_DRAWITEM.
#include "support/EnglishResources.h"
#include "support/RecordTree.h"
#include "classlayer/BitmapButton.h"
#include "classlayer/Gdi.h"
#include "custom/CustomDialog.h"
#include "qidlg.h"
#include <gtest/gtest.h>

namespace {

using Tree = testkit::RecordTree;

// In the order normal, pressed, focused, disabled, which is the order of the arguments of
// LoadBitmaps and of the states array in the drawing test.
const char* const kPictures[] = {"FOPENU", "FOPEND", "FOPENF", "FOPENX"};

class BitmapButton : public testkit::EnglishResources {};

// A pixel of a picture of the resource library, read on its own.
COLORREF PicturePixel(const char* name, int x, int y)
{
    // Loads the picture straight from the resource library that the fixture keeps loaded, without
    // going through CBitmapButton, so the expected colour doesn't depend on the code under test.
    HBITMAP bitmap = ::LoadBitmapA(::GetModuleHandleA("qidrsus.dll"), name);
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    // GetPixel needs the bitmap selected into a DC. The old object goes back before the DC and the
    // bitmap are deleted, because a bitmap can't be deleted while it is selected.
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    const COLORREF colour = ::GetPixel(memory, x, y);
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    ::DeleteObject(bitmap);
    return colour;
}

// A point on the border, where the four states differ.
const POINT kProbe = {0, 10};

TEST_F(BitmapButton, StateChoosesThePicture)
{
    CBitmapButton button;
    ASSERT_TRUE(button.LoadBitmaps("FOPENU", "FOPEND", "FOPENF", "FOPENX"));
    // The combined states fix the precedence: disabled wins over focus, and pressed wins over
    // focus.
    const struct {
        UINT state;
        CBitmapButton::Picture picture;
    } cases[] = {
        {0, CBitmapButton::Normal},
        {ODS_SELECTED, CBitmapButton::Pressed},
        {ODS_FOCUS, CBitmapButton::Focused},
        {ODS_SELECTED | ODS_FOCUS, CBitmapButton::Pressed},
        {ODS_DISABLED, CBitmapButton::Disabled},
        {ODS_DISABLED | ODS_FOCUS, CBitmapButton::Disabled},
    };
    for (const auto& c : cases) EXPECT_EQ(button.PictureFor(c.state), c.picture) << c.state;

    CBitmapButton plain;
    // With one picture loaded, the other states fall back to it and do not come out empty.
    EXPECT_TRUE(plain.LoadBitmaps("FOPENU"));
    for (UINT state : {0u, unsigned(ODS_SELECTED), unsigned(ODS_FOCUS), unsigned(ODS_DISABLED)})
        EXPECT_EQ(plain.PictureFor(state), CBitmapButton::Normal);
    CBitmapButton missing;
    // A name that isn't in the library makes the load fail and leaves a size of 0, so a caller can
    // tell from either.
    EXPECT_FALSE(missing.LoadBitmaps("NOSUCHPICTURE"));
    EXPECT_EQ(missing.BitmapSize().cx, 0);
}

TEST_F(BitmapButton, DrawsThePictureOfEachState)
{
    // Taken before the button exists and compared after its scope, so that a picture or DC kept by
    // loading or drawing would show up as a difference.
    const long owners = LiveGdiOwners();
    {
        CBitmapButton button;
        ASSERT_TRUE(button.LoadBitmaps("FOPENU", "FOPEND", "FOPENF", "FOPENX"));
        const SIZE size = button.BitmapSize();
        HDC screen = ::GetDC(nullptr);
        HDC target = ::CreateCompatibleDC(screen);
        // Made to match the screen and not the memory DC: a new memory DC holds a monochrome
        // bitmap, and a canvas made to match that would lose the colours being compared.
        HBITMAP canvas = ::CreateCompatibleBitmap(screen, size.cx, size.cy);
        HGDIOBJ old = ::SelectObject(target, canvas);
        const UINT states[] = {0, ODS_SELECTED, ODS_FOCUS, ODS_DISABLED};
        for (int i = 0; i < 4; ++i) {
            // Fills in what the button needs for drawing, without a window or a parent: the state,
            // the target DC and the rectangle. The result is read back from the canvas.
            DRAWITEMSTRUCT item = {};
            item.CtlType = ODT_BUTTON;
            item.itemState = states[i];
            item.hDC = target;
            item.rcItem = {0, 0, size.cx, size.cy};
            button.DrawItem(item);
            EXPECT_EQ(::GetPixel(target, kProbe.x, kProbe.y), PicturePixel(kPictures[i], kProbe.x, kProbe.y))
                << kPictures[i];
        }
        ::SelectObject(target, old);
        ::DeleteObject(canvas);
        ::DeleteDC(target);
        ::ReleaseDC(nullptr, screen);
    }
    EXPECT_EQ(LiveGdiOwners(), owners);
}

TEST_F(BitmapButton, FocusAndDisabledPicturesOnTheBrowseButtonOfAPage)
{
    // Four distinct pictures, or the probe proves nothing.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            ASSERT_NE(PicturePixel(kPictures[i], kProbe.x, kProbe.y), PicturePixel(kPictures[j], kProbe.x, kProbe.y));

    Tree t;
    qicu& folder = t.Edit(1, "C:\\Program Files\\Sample");
    // Asks for a browse button beside the field. It is the first on the page and so gets the
    // window id 5000 looked up below.
    folder.edit.browse = 1;
    CCustomDialog dialog(nullptr);
    dialog.m_pControls = t.Chain({&folder});
    ASSERT_TRUE(dialog.Create(IDD_CUSTOM, nullptr));
    ::ShowWindow(dialog.m_hWnd, SW_SHOWNA);
    HWND browse = ::GetDlgItem(dialog.m_hWnd, 5000);
    ASSERT_TRUE(browse);
    // Forces the repaint to finish before the pixel is read; a mere invalidation would leave the
    // picture of the previous state on the screen until the next paint message.
    auto shown = [&]() {
        ::RedrawWindow(browse, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        HDC dc = ::GetDC(browse);
        const COLORREF colour = ::GetPixel(dc, kProbe.x, kProbe.y);
        ::ReleaseDC(browse, dc);
        return colour;
    };
    ::SetFocus(::GetDlgItem(dialog.m_hWnd, 1));
    EXPECT_EQ(shown(), PicturePixel("FOPENU", kProbe.x, kProbe.y));
    // The next tab stop after the field is its browse button.
    ::SendMessageA(dialog.m_hWnd, WM_NEXTDLGCTL, 0, FALSE);
    EXPECT_EQ(::GetFocus(), browse);
    EXPECT_EQ(shown(), PicturePixel("FOPENF", kProbe.x, kProbe.y));
    ::SetFocus(::GetDlgItem(dialog.m_hWnd, 1));
    ::EnableWindow(browse, FALSE);
    // The focus has gone back to the field before the button is disabled, so this picture comes
    // from the disabled state alone.
    EXPECT_EQ(shown(), PicturePixel("FOPENX", kProbe.x, kProbe.y));
}

} // namespace
