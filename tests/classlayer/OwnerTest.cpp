// The one owner template: each handle released exactly once, by the owner
// that holds it last; the GDI kind counted, the others not; and the scope
// guards that put a DC's palette and a window's redrawing back.
#include "classlayer/Gdi.h"
#include "classlayer/Module.h"
#include "classlayer/Wnd.h"
#include <gtest/gtest.h>
#include <type_traits>
#include <vector>

namespace {

// A release function that only writes down what it released.
std::vector<HBRUSH> g_released;
// Takes the place of DeleteObject as the owner's release function, so invented handles can be
// used: they never reach GDI, and the order of releases can be read afterwards.
void ForgetBrush(HBRUSH brush) { g_released.push_back(brush); }

// A kind counted in a counter of this test's own.
long g_live = 0;
// The owner passes +1 when it takes a handle and -1 when it lets one go, so the sum is the number
// of handles held at that moment.
struct TestCounted : owner::Plain {
    static void Count(long delta) { g_live += delta; }
};

using FakeBrush = Owned<HBRUSH, &ForgetBrush, TestCounted>;

// Gives distinct, non-null values: Fake(1) is 0x1001 and Fake(2) is 0x1002. The step through
// INT_PTR widens the number to pointer size before the cast.
HBRUSH Fake(int n) { return reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(0x1000 + n)); }

// Checked at compile time, because a copy would leave two owners that both release one handle.
static_assert(!std::is_copy_constructible_v<Font> && !std::is_copy_assignable_v<Font>, "owners are move-only");
static_assert(!std::is_copy_constructible_v<ModuleHandle>, "owners are move-only");
static_assert(sizeof(Bitmap) == sizeof(HBITMAP) && sizeof(ModuleHandle) == sizeof(HMODULE),
              "an owner is as large as its handle: the exported classes keep their shape");

TEST(Owned, ReleasesEachHandleOnceByItsLastOwner)
{
    const struct {
        const char* what;
        // A plain function pointer, so the lambdas can't capture anything and report through
        // g_released and g_live instead.
        void (*run)();
        // The expected releases in order, once the lambda has ended and its owners are gone.
        std::vector<HBRUSH> released;
    } cases[] = {
        {"an empty owner releases nothing", [] { FakeBrush empty; }, {}},
        {"an owner releases its handle when it ends", [] { FakeBrush one(Fake(1)); }, {Fake(1)}},
        {"a moved-from owner releases nothing",
         [] {
             FakeBrush from(Fake(1));
             FakeBrush to(std::move(from));
             EXPECT_FALSE(from);
             EXPECT_EQ(to.Get(), Fake(1));
         },
         {Fake(1)}},
        {"move assignment releases the handle it replaces first",
         [] {
             FakeBrush a(Fake(1));
             FakeBrush b(Fake(2));
             a = std::move(b);
             // Checked while both owners are still alive: the replaced handle must go at the
             // assignment, not at the end of the scope. Afterwards b is empty and a releases
             // Fake(2), which gives the order 1, 2.
             EXPECT_EQ(g_released, std::vector<HBRUSH>{Fake(1)});
         },
         {Fake(1), Fake(2)}},
        {"moving an owner into itself keeps its handle",
         [] {
             FakeBrush a(Fake(1));
             FakeBrush& same = a;
             // Assigning from oneself is the case where releasing the old handle first would
             // destroy the very handle that is to be kept.
             a = std::move(same);
             EXPECT_EQ(a.Get(), Fake(1));
         },
         {Fake(1)}},
        {"Release gives the handle up without releasing it",
         [] {
             FakeBrush a(Fake(1));
             EXPECT_EQ(a.Release(), Fake(1));
             EXPECT_FALSE(a);
         },
         {}},
        {"Reset releases the old handle and takes the new one",
         [] {
             FakeBrush a(Fake(1));
             a.Reset(Fake(2));
             EXPECT_EQ(a.Get(), Fake(2));
         },
         {Fake(1), Fake(2)}},
    };
    for (const auto& c : cases) {
        // Both globals are shared by all the cases, so they are cleared before each run; otherwise
        // one case's releases would count against the next.
        g_released.clear();
        g_live = 0;
        c.run();
        EXPECT_EQ(g_released, c.released) << c.what;
        EXPECT_EQ(g_live, 0) << c.what << ": the count follows the handle";
    }
}

TEST(Owned, CountsWhileItHoldsAHandle)
{
    g_live = 0;
    FakeBrush a(Fake(1));
    FakeBrush none(nullptr);
    EXPECT_EQ(g_live, 1) << "a null handle is not counted";
    // A move changes the holder but not the number of handles held, so the count stays at 1.
    FakeBrush b(std::move(a));
    EXPECT_EQ(g_live, 1);
    // Giving the handle up lowers the count at once, although nothing is released.
    b.Release();
    EXPECT_EQ(g_live, 0);
}

TEST(Owned, ModulesAreNotCountedAsGdiOwners)
{
    const long before = LiveGdiOwners();
    HMODULE loaded = nullptr;
    {
        ModuleHandle module(::LoadLibraryA("comdlg32.dll"));
        ASSERT_TRUE(module);
        loaded = module.Get();
        EXPECT_EQ(LiveGdiOwners(), before);
        // The owner holds one reference of its own.
        HMODULE again = nullptr;
        // The flag asks for the handle without adding a reference. An extra reference here would
        // keep the module loaded after its owner had let it go.
        EXPECT_TRUE(::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, "comdlg32.dll", &again));
        EXPECT_EQ(again, loaded);
    }
    EXPECT_EQ(LiveGdiOwners(), before);
}

// An object that counts the references handed back to it.
class CountedObject : public IUnknown {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** out) override
    {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++m_references); }
    // Counts down without deleting, since the object lives on the test's stack. Its count starts
    // at 1, the one reference that the owner takes over.
    ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(--m_references); }
    int m_references = 1;
};

TEST(ComOwner, GivesItsOneReferenceBackOnce)
{
    CountedObject object;
    {
        ComOwner<IUnknown> first(&object);
        ComOwner<IUnknown> second(std::move(first));
        // Neither taking the pointer nor moving it adds a reference, so the count is still 1. When
        // the scope ends, the empty first owner does nothing and the second gives the reference
        // back.
        EXPECT_EQ(object.m_references, 1);
    }
    EXPECT_EQ(object.m_references, 0);
}

TEST(RealizedPalette, SelectsThePaletteForItsScopeOnly)
{
    WindowDC screen(nullptr);
    MemoryDC dc(::CreateCompatibleDC(screen));
    ASSERT_TRUE(dc);
    LOGPALETTE logical = {0x300, 1, {{10, 20, 30, 0}}};
    Palette palette(::CreatePalette(&logical));
    ASSERT_TRUE(palette);
    // Remembered before the guard selects anything, so that the end of the scope can be compared
    // with the DC's real starting state.
    const HGDIOBJ original = ::GetCurrentObject(dc.Get(), OBJ_PAL);
    {
        RealizedPalette realized(dc.Get(), palette.Get(), false);
        EXPECT_EQ(::GetCurrentObject(dc.Get(), OBJ_PAL), palette.Get());
    }
    EXPECT_EQ(::GetCurrentObject(dc.Get(), OBJ_PAL), original);
    {
        RealizedPalette none(dc.Get(), nullptr, false);
        EXPECT_EQ(::GetCurrentObject(dc.Get(), OBJ_PAL), original) << "a null palette leaves the DC as it is";
    }
}

// A window that writes down every WM_SETREDRAW it receives.
std::vector<WPARAM> g_redraws;
LRESULT CALLBACK RedrawRecorder(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Records the message and still passes it on, so the window switches its redrawing as an
    // ordinary one would.
    if (message == WM_SETREDRAW) g_redraws.push_back(wParam);
    return ::DefWindowProcA(window, message, wParam, lParam);
}

TEST(RedrawPause, TurnsRedrawingOffForItsScopeWhenNeeded)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = RedrawRecorder;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "QiRedrawRecorder";
    ASSERT_TRUE(::RegisterClassA(&windowClass));
    HWND window = ::CreateWindowExA(0, windowClass.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                    windowClass.hInstance, nullptr);
    ASSERT_TRUE(window);
    g_redraws.clear();
    {
        RedrawPause pause(window);
        EXPECT_EQ(g_redraws, std::vector<WPARAM>{FALSE});
    }
    EXPECT_EQ(g_redraws, (std::vector<WPARAM>{FALSE, TRUE}));
    g_redraws.clear();
    { RedrawPause notNeeded(window, false); }
    EXPECT_TRUE(g_redraws.empty()) << "not needed: nothing sent";
    ::DestroyWindow(window);
    ::UnregisterClassA(windowClass.lpszClassName, windowClass.hInstance);
}

} // namespace
