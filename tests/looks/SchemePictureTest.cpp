// The browse pictures in a dark scheme: greys go onto the scheme's button
// colours, coloured marks keep theirs, and a light scheme changes nothing.
#include "locations/SchemePicture.h"
#include "resources/browse_ids.h"
#include "support/EnglishResources.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <vector>

namespace {

using scheme_picture::InScheme;
using scheme_picture::IsDark;

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);

TEST(SchemePicture, GreysGoOntoTheSchemeAndColoursStay)
{
    const struct {
        COLORREF drawn, face, text, shown;
    } cases[] = {
        {RGB(255, 255, 255), kBlack, kWhite, kBlack},           // the picture's face is the scheme's face
        {RGB(0, 0, 0), kBlack, kWhite, kWhite},                 // its darkest marks the scheme's text
        {RGB(224, 224, 224), kBlack, kWhite, RGB(31, 31, 31)},  // a light shade stays near the face
        {RGB(112, 112, 112), kBlack, kWhite, RGB(143, 143, 143)},
        {RGB(173, 178, 181), kBlack, kWhite, RGB(78, 78, 78)},  // a slightly tinted grey is a grey
        {RGB(255, 214, 102), kBlack, kWhite, RGB(255, 214, 102)},  // the folder keeps its colour
        {RGB(51, 153, 255), kBlack, kWhite, RGB(51, 153, 255)},
        {RGB(255, 255, 255), RGB(0, 0, 128), RGB(255, 255, 0), RGB(0, 0, 128)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InScheme(c.drawn, c.face, c.text), c.shown) << std::hex << c.drawn;
}

TEST(SchemePicture, OnlyASchemeWithADarkFaceIsDark)
{
    EXPECT_TRUE(IsDark(kBlack, kWhite));
    EXPECT_TRUE(IsDark(RGB(0, 0, 128), RGB(255, 255, 0)));
    EXPECT_FALSE(IsDark(RGB(245, 245, 245), kBlack));
    EXPECT_FALSE(IsDark(RGB(192, 192, 192), kBlack));
    EXPECT_FALSE(IsDark(kWhite, kBlack));
}

std::vector<COLORREF> Pixels(HBITMAP bitmap, int& width, int& height)
{
    BITMAP info;
    GetObjectA(bitmap, sizeof info, &info);
    width = info.bmWidth;
    height = info.bmHeight;
    BITMAPINFO format = {};
    format.bmiHeader = {sizeof format.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<DWORD> raw(static_cast<size_t>(width * height));
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, bitmap, 0, height, raw.data(), &format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    std::vector<COLORREF> pixels;
    for (DWORD p : raw) pixels.push_back(RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
    return pixels;
}

class BrowsePicture : public testkit::EnglishResources {};

TEST_F(BrowsePicture, BecomesADarkButtonInADarkScheme)
{
    HMODULE library = GetModuleHandleA("qidrsus.dll");
    ASSERT_NE(library, nullptr);
    Bitmap drawn(LoadBitmapA(library, IDB_BROWSE_NORMAL));
    ASSERT_TRUE(drawn);
    Bitmap shown = RecolouredForScheme(drawn.Get(), kBlack, kWhite);
    ASSERT_TRUE(shown);
    int width = 0, height = 0, shownWidth = 0, shownHeight = 0;
    const std::vector<COLORREF> before = Pixels(drawn.Get(), width, height);
    const std::vector<COLORREF> after = Pixels(shown.Get(), shownWidth, shownHeight);
    ASSERT_EQ(shownWidth, width);
    ASSERT_EQ(shownHeight, height);
    long lightBefore = 0, lightAfter = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i], InScheme(before[i], kBlack, kWhite)) << i;
        lightBefore += GetRValue(before[i]) > 200;
        lightAfter += GetRValue(after[i]) > 200 && GetBValue(after[i]) > 200;
    }
    // Mostly a light face before; hardly any light left after but the marks.
    EXPECT_GT(lightBefore, static_cast<long>(before.size()) / 2);
    EXPECT_LT(lightAfter, static_cast<long>(before.size()) / 4);
}

} // namespace
