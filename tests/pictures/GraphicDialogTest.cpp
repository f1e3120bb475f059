// The background picture window through qidlggr: show, replace and close,
// its results, its place and size from the picture and the screen, slot 0
// of the context, its painting, and nothing left behind once it is closed.
// The window is modeless, so the tests dispatch its messages themselves.
#include "PictureFiles.h"
#include "classlayer/Dpi.h"
#include "classlayer/Gdi.h"
#include "pictures/GraphicDialog.h"
#include "pictures/GraphicPlacement.h"
#include "qidlg.h"
#include "resources/ids.h"
#include "resources/pictures_ids.h"
#include "support/EnglishResources.h"
#include "support/PristineTemplate.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <thread>

using namespace pictures_test;

namespace {

// ---------------------------------------------------------------------------
// Placement arithmetic

TEST(GraphicPlacement, OfferedAreaAndWindowRectangle)
{
    struct Case {
        RECT window;         // as the template made it
        GraphicMetrics metrics;
        RECT offered;
        RECT picture;        // what the picture made of the offered area
        RECT final;
    } const cases[] = {
        // A 640 by 480 bitmap on a 1024-pixel screen with a 3-pixel frame:
        // 646 wide, left edge 192, sitting 3 pixels right of centre.
        {{0, 0, 486, 306}, {1024, 18, 1, 3, 3}, {269, 38, 755, 344}, {0, 0, 640, 480}, {192, 38, 838, 524}},
        {{100, 50, 300, 250}, {1280, 19, 1, 3, 3}, {540, 40, 740, 290}, {0, 0, 200, 100}, {540, 40, 746, 146}},
        // Odd differences truncate toward zero, also when the picture is
        // wider than the screen.
        {{0, 0, 101, 50}, {800, 18, 1, 2, 4}, {349, 38, 450, 88}, {0, 0, 1001, 11}, {-100, 38, 905, 57}},
        // A picture that could not be read keeps the offered size.
        {{0, 0, 320, 200}, {1024, 18, 1, 3, 3}, {352, 38, 672, 238}, {-355, 35, -35, 235}, {352, 38, 678, 244}},
    };
    for (const Case& c : cases) {
        const RECT offered = OfferedPictureArea(c.window, c.metrics);
        EXPECT_EQ(offered.left, c.offered.left);
        EXPECT_EQ(offered.top, c.offered.top);
        EXPECT_EQ(offered.right, c.offered.right);
        EXPECT_EQ(offered.bottom, c.offered.bottom);
        const RECT final = GraphicWindowRect(c.picture, c.metrics);
        EXPECT_EQ(final.left, c.final.left);
        EXPECT_EQ(final.top, c.final.top);
        EXPECT_EQ(final.right, c.final.right);
        EXPECT_EQ(final.bottom, c.final.bottom);
    }
}

// ---------------------------------------------------------------------------
// The window

class GraphicDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(testkit::LoadEnglish(), 0);
        m_context = static_cast<qidlgctx*>(qidlggc(nullptr));
        ASSERT_NE(m_context, nullptr);
        m_ownersBefore = LiveGdiOwners();
    }

    void TearDown() override
    {
        if (m_context->windows->graphicWnd) qidlggr(m_context, nullptr);
        PumpMessages();
        EXPECT_EQ(LiveGdiOwners(), m_ownersBefore) << "GDI owners left behind";
        qidlgdc(m_context);
        FreeDerozarRes();
    }

    CGraphicDialog* Shown() const { return static_cast<CGraphicDialog*>(m_context->windows->graphicWnd); }

    HWND ShownWindow() const { return Shown() ? Shown()->m_hWnd : nullptr; }

    // Repaints the shown picture control and copies it into `surface`.
    void CopyPicture(Surface& surface) const
    {
        HWND control = Shown()->m_wndPicture.m_hWnd;
        InvalidateRect(control, nullptr, TRUE);
        UpdateWindow(control);
        PumpMessages();
        surface.CopyFrom(control);
    }

    // The template's own window rectangle, created untouched.
    static RECT PristineTemplateRect() { return testkit::PristineTemplate(IDD_GRAPHIC).Window(); }

    qidlgctx* m_context = nullptr;
    long m_ownersBefore = 0;
};

TEST_F(GraphicDialogTest, ShowsABitmapSizedAndPlacedToIt)
{
    const std::string path = SamplePath("sample-640x480-24.bmp");
    ASSERT_EQ(qidlggr(m_context, path.c_str()), 1);
    CGraphicDialog* dialog = Shown();
    ASSERT_NE(dialog, nullptr);
    HWND window = dialog->m_hWnd;
    ASSERT_TRUE(IsWindow(window));
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(dialog->m_strPicture, path.c_str());
    EXPECT_EQ(dialog->m_wndPicture.m_strPicture, path.c_str());

    const GraphicMetrics metrics = CurrentGraphicMetrics();
    const RECT expected = GraphicWindowRect(RECT{0, 0, 640, 480}, metrics);
    RECT actual;
    GetWindowRect(window, &actual);
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.top, expected.top);
    EXPECT_EQ(actual.right, expected.right);
    EXPECT_EQ(actual.bottom, expected.bottom);

    // The frame is the dialog frame: the client area is the picture.
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 640);
    EXPECT_EQ(client.bottom, 480);

    HWND control = GetDlgItem(window, IDC_PICTURE);
    ASSERT_EQ(control, dialog->m_wndPicture.m_hWnd);
    EXPECT_TRUE(IsWindowVisible(control));
    RECT place;
    GetWindowRect(control, &place);
    MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(place.left, 0);
    EXPECT_EQ(place.top, 0);
    EXPECT_EQ(place.right, 640);
    EXPECT_EQ(place.bottom, 480);

    // Where the picture lies: the offered area's corner, the picture's size.
    const RECT offered = OfferedPictureArea(PristineTemplateRect(), metrics);
    const RECT& picture = dialog->m_wndPicture.m_rcPicture;
    EXPECT_EQ(picture.left, offered.left);
    EXPECT_EQ(picture.top, offered.top);
    EXPECT_EQ(picture.right, offered.left + 640);
    EXPECT_EQ(picture.bottom, offered.top + 480);
}

TEST_F(GraphicDialogTest, PaintsTheBitmap)
{
    ASSERT_EQ(qidlggr(m_context, SamplePath("sample-640x480-8.bmp").c_str()), 1);
    Surface surface(640, 480, RGB(255, 0, 255));
    CopyPicture(surface);
    EXPECT_EQ(surface.Pixel(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(surface.Pixel(160, 120), RGB(255, 0, 0));
    EXPECT_EQ(surface.Pixel(480, 120), RGB(0, 255, 0));
    EXPECT_EQ(surface.Pixel(160, 360), RGB(0, 0, 255));
    EXPECT_EQ(surface.Pixel(480, 360), RGB(255, 255, 255));
}

// At each new DPI the picture fills its control again, stretched to the
// control's new size: the smoothed stretch the window keeps between paints
// is made again for every size, never shown at the size before.
TEST_F(GraphicDialogTest, AStretchedPictureFillsEachNewSize)
{
    ASSERT_EQ(qidlggr(m_context, SamplePath("sample-640x480-8.bmp").c_str()), 1);
    HWND window = ShownWindow();
    int previous = DpiScale::OfWindow(window).Dpi();
    for (int dpi : {previous * 5 / 4, previous * 3 / 2}) {
        SCOPED_TRACE(testing::Message() << "at " << dpi << " DPI");
        RECT rect;
        GetWindowRect(window, &rect);
        RECT suggested = {rect.left, rect.top, rect.left + MulDiv(rect.right - rect.left, dpi, previous),
                          rect.top + MulDiv(rect.bottom - rect.top, dpi, previous)};
        SendMessageA(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        previous = dpi;
        RECT client;
        GetClientRect(Shown()->m_wndPicture.m_hWnd, &client);
        ASSERT_GT(client.right, 640);
        Surface surface(client.right, client.bottom, RGB(255, 0, 255));
        CopyPicture(surface);
        const int w = client.right, h = client.bottom;
        EXPECT_EQ(surface.Pixel(w / 4, h / 4), RGB(255, 0, 0));
        EXPECT_EQ(surface.Pixel(w * 3 / 4, h / 4), RGB(0, 255, 0));
        EXPECT_EQ(surface.Pixel(w / 4, h * 3 / 4), RGB(0, 0, 255));
        // Beyond the size of the stretch before.
        EXPECT_EQ(surface.Pixel(w * 15 / 16, h * 15 / 16), RGB(255, 255, 255));
    }
}

TEST_F(GraphicDialogTest, PaintsABitmapWhateverItsAdvisoryImageSizeSays)
{
    const Bytes sample = ReadWholeFile(SamplePath("sample-640x480-8.bmp"));
    ASSERT_GT(sample.size(), 54u);
    for (const uint32_t advice : {0u, 0x4B000u + 4096u, static_cast<uint32_t>(sample.size()), 0xFFFFFFFFu}) {
        SCOPED_TRACE(advice);
        Bytes bytes = sample;
        PutU32(bytes, 34, advice);
        TempFile file("advice.bmp", bytes);
        ASSERT_EQ(qidlggr(m_context, file.Path().c_str()), 1);
        RECT client;
        GetClientRect(ShownWindow(), &client);
        EXPECT_EQ(client.right, 640);
        EXPECT_EQ(client.bottom, 480);
        Surface surface(640, 480, RGB(255, 0, 255));
        CopyPicture(surface);
        EXPECT_EQ(surface.Pixel(160, 120), RGB(255, 0, 0));
        EXPECT_EQ(surface.Pixel(480, 360), RGB(255, 255, 255));
        EXPECT_EQ(qidlggr(m_context, nullptr), DLG_OK);
        PumpMessages();
    }
}

TEST_F(GraphicDialogTest, ReplacesAndCloses)
{
    ASSERT_EQ(qidlggr(m_context, SamplePath("sample-640x480-8.bmp").c_str()), 1);
    HWND first = ShownWindow();
    PumpMessages();

    // Every call with a name replaces the window, even for the same file.
    ASSERT_EQ(qidlggr(m_context, SamplePath("sample-640x480-8.bmp").c_str()), 1);
    HWND second = ShownWindow();
    EXPECT_FALSE(IsWindow(first));
    ASSERT_TRUE(IsWindow(second));
    PumpMessages();

    ASSERT_EQ(qidlggr(m_context, SamplePath("sample-1920x1080-24.bmp").c_str()), 1);
    HWND third = ShownWindow();
    EXPECT_FALSE(IsWindow(second));
    ASSERT_TRUE(IsWindow(third));
    RECT client;
    GetClientRect(third, &client);
    EXPECT_EQ(client.right, 1920);
    EXPECT_EQ(client.bottom, 1080);
    PumpMessages();

    EXPECT_EQ(qidlggr(m_context, nullptr), DLG_OK);
    EXPECT_EQ(m_context->windows->graphicWnd, nullptr);
    EXPECT_FALSE(IsWindow(third));
    EXPECT_EQ(qidlggr(m_context, nullptr), DLG_FAILED);
    EXPECT_EQ(LiveGdiOwners(), m_ownersBefore);
}

TEST_F(GraphicDialogTest, PicturesThatCannotBeShownKeepTheTemplateSize)
{
    TempFile notABitmap("broken.bmp", Bytes(100, 0x42));
    // Records naming slots far past the object table, which the system's
    // player would follow while the window paints.
    TempFile selectPast("select.wmf", MetaFileOf({Rec(0x012D, {40000})}));
    TempFile deletePast("delete.wmf", MetaFileOf({Rec(0x02FC, {0, 0, 0, 0}), Rec(0x01F0, {40000})}));
    const std::string cases[] = {
        "samples\\no such picture.bmp",  // cannot be opened
        notABitmap.Path(),               // not a bitmap
        selectPast.Path(),
        deletePast.Path(),
        SamplePath("sample-plain.wmf"),  // rendered off screen, painted nowhere
        SamplePath("sample-placeable.wmf"),
        "picture.gif",
        "",
    };
    const GraphicMetrics metrics = CurrentGraphicMetrics();
    const RECT offered = OfferedPictureArea(PristineTemplateRect(), metrics);
    const RECT expected =
        GraphicWindowRect(RECT{0, 0, offered.right - offered.left, offered.bottom - offered.top}, metrics);
    for (const std::string& name : cases) {
        SCOPED_TRACE(name);
        ASSERT_EQ(qidlggr(m_context, name.c_str()), 1);
        HWND window = ShownWindow();
        ASSERT_TRUE(IsWindow(window));
        EXPECT_TRUE(IsWindowVisible(window));
        RECT actual;
        GetWindowRect(window, &actual);
        EXPECT_EQ(actual.left, expected.left);
        EXPECT_EQ(actual.top, expected.top);
        EXPECT_EQ(actual.right, expected.right);
        EXPECT_EQ(actual.bottom, expected.bottom);
        UpdateWindow(Shown()->m_wndPicture.m_hWnd);
        PumpMessages();
        EXPECT_EQ(qidlggr(m_context, nullptr), DLG_OK);
        PumpMessages();
        EXPECT_EQ(LiveGdiOwners(), m_ownersBefore);
    }
}

TEST_F(GraphicDialogTest, NothingLeaksOverShowAndCloseCycles)
{
    TempFile notABitmap("broken.bmp", Bytes(100, 0x42));
    TempFile selectPast("select.wmf", MetaFileOf({Rec(0x012D, {40000})}));
    const std::vector<uint16_t> brush = Rec(0x02FC, {0, 0, 0, 0});
    TempFile tableFull("full.wmf", MetaFileOf({brush, brush, brush}));  // three objects, two slots
    auto cycle = [&](const std::string& name) {
        ASSERT_EQ(qidlggr(m_context, name.c_str()), 1);
        UpdateWindow(ShownWindow());
        PumpMessages();
        ASSERT_EQ(qidlggr(m_context, nullptr), DLG_OK);
        PumpMessages();
    };
    const std::string cases[] = {
        "samples\\missing.bmp", notABitmap.Path(), SamplePath("sample-640x480-8.bmp"),
        SamplePath("sample-placeable.wmf"), selectPast.Path(), tableFull.Path(),
    };
    for (const std::string& name : cases) {
        SCOPED_TRACE(name);
        cycle(name);  // the first window pays for what the system keeps
        const long long before = HeapBusyBytes();
        for (int i = 0; i < 10; ++i) cycle(name);
        const long long kept = HeapBusyBytes() - before;
        EXPECT_EQ(kept, testkit::ThemedDialogKeeps(IDD_GRAPHIC, 10))
            << "heap bytes left over 10 cycles, beyond what the system keeps for its own dialogs";
        EXPECT_EQ(LiveGdiOwners(), m_ownersBefore);
    }
}

TEST_F(GraphicDialogTest, AWindowDestroyedBehindItsBackLeavesTheSlotEmpty)
{
    // The engine's own DestroyWindow takes the object with the window; the
    // slot still names it, and no later call may reach through it.
    ASSERT_EQ(qidlggr(m_context, SamplePath("sample-640x480-8.bmp").c_str()), 1);
    ASSERT_TRUE(DestroyWindow(ShownWindow()));
    PumpMessages();
    EXPECT_EQ(qidlggr(m_context, nullptr), DLG_FAILED);
    EXPECT_EQ(m_context->windows->graphicWnd, nullptr);

    // Replacing a window that went the same way shows the new one.
    ASSERT_EQ(qidlggr(m_context, SamplePath("sample-640x480-8.bmp").c_str()), 1);
    ASSERT_TRUE(DestroyWindow(ShownWindow()));
    PumpMessages();
    ASSERT_EQ(qidlggr(m_context, SamplePath("sample-640x480-8.bmp").c_str()), 1);
    EXPECT_TRUE(IsWindowVisible(ShownWindow()));
    EXPECT_EQ(qidlggr(m_context, nullptr), DLG_OK);
    EXPECT_EQ(LiveGdiOwners(), m_ownersBefore);
}

TEST_F(GraphicDialogTest, AnotherThreadNeitherReplacesNorClosesTheWindow)
{
    const std::string picture = SamplePath("sample-640x480-8.bmp");
    ASSERT_EQ(qidlggr(m_context, picture.c_str()), 1);
    void* const slot = m_context->windows->graphicWnd;
    HWND window = ShownWindow();
    int closed = -1, shown = -1;
    std::thread other([&] {
        closed = qidlggr(m_context, nullptr);
        shown = qidlggr(m_context, picture.c_str());
    });
    other.join();
    EXPECT_EQ(closed, DLG_FAILED);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(m_context->windows->graphicWnd, slot);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(qidlggr(m_context, nullptr), DLG_OK);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(GraphicDialogTest, MissingTemplateLeavesTheSlotEmpty)
{
    FreeDerozarRes();
    EXPECT_EQ(qidlggr(m_context, SamplePath("sample-640x480-8.bmp").c_str()), 0);
    EXPECT_EQ(m_context->windows->graphicWnd, nullptr);
    EXPECT_EQ(qidlggr(m_context, nullptr), DLG_FAILED);
    ASSERT_EQ(testkit::LoadEnglish(), 0);
}

TEST_F(GraphicDialogTest, WindowStandsOnItsOwn)
{
    ASSERT_EQ(qidlggr(m_context, SamplePath("sample-640x480-8.bmp").c_str()), 1);
    HWND window = ShownWindow();
    EXPECT_EQ(GetParent(window), nullptr);
    EXPECT_EQ(GetWindow(window, GW_OWNER), nullptr);
    EXPECT_EQ(GetWindowLongA(window, GWL_STYLE) & WS_CAPTION, WS_DLGFRAME);
}

TEST(GraphicEntry, NullContextHasNoWindowToActOn)
{
    EXPECT_EQ(qidlggr(nullptr, nullptr), DLG_FAILED);
    EXPECT_EQ(qidlggr(nullptr, "samples\\sample-640x480-8.bmp"), 0);
}

} // namespace
