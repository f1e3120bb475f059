// The class layer where the system refuses something other than memory: a
// wait cursor it cannot load, a window frame it cannot compute at a DPI.
// Each keeps to the nearest sound answer, never a vanished cursor or a
// window sized without its frame.
#include "classlayer/Dpi.h"
#include "classlayer/TemplatePlaces.h"
#include "classlayer/Thread.h"
#include "support/EnglishResources.h"
#include "support/FaultInjection.h"
#include "support/PristineTemplate.h"
#include <gtest/gtest.h>
#include <string>

namespace {

class RefusedSystem : public testkit::EnglishResources {
protected:
    void SetUp() override
    {
        testkit::EnglishResources::SetUp();
        ASSERT_TRUE(faults::Install());
    }
};

bool Refused(const char* name) { return faults::RefusedNames().find(name) != std::string::npos; }

TEST_F(RefusedSystem, AWaitCursorTheSystemCannotGiveLeavesTheCursorShown)
{
    const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    const HCURSOR wait = LoadCursor(nullptr, IDC_WAIT);
    SetCursor(arrow);
    CWinApp app;
    {
        faults::Refusal refuse(faults::Group::Gdi, 1);
        app.DoWaitCursor(1);
        // The class layer loads the wait cursor once for the process: no
        // other case of this program may begin one before.
        ASSERT_TRUE(Refused("LoadCursorA#1")) << faults::RefusedNames();
        EXPECT_EQ(GetCursor(), arrow);
    }
    EXPECT_EQ(app.WaitCursorCount(), 1);
    app.DoWaitCursor(0);  // shown again, the cursor loaded now
    EXPECT_EQ(GetCursor(), wait);
    app.DoWaitCursor(-1);
    EXPECT_EQ(GetCursor(), arrow);
}

TEST_F(RefusedSystem, AFrameTheSystemCannotComputeAtADpiIsTheFrameAtTheScreensDpi)
{
    testkit::PristineTemplate progress(141);
    HWND dialog = progress.Get();
    ASSERT_NE(dialog, nullptr);
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
    CTemplatePlaces places;
    ASSERT_TRUE(places.Record(dialog));
    const int dpi = DpiScale::OfScreen().Dpi();
    faults::Reset();
    places.LayOut(dialog, font, dpi);
    const long calls = faults::Calls(faults::Group::Windows);
    const SIZE framed = progress.Size();

    // Each windows call of the layout refused in turn, until the one that
    // computes the frame at the DPI.
    bool frameRefused = false;
    for (long n = 1; n <= calls && !frameRefused; ++n) {
        SetWindowPos(dialog, nullptr, 0, 0, 10, 10, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        faults::Refusal refuse(faults::Group::Windows, n);
        places.LayOut(dialog, font, dpi);
        frameRefused = Refused("AdjustWindowRectExForDpi");
    }
    ASSERT_TRUE(frameRefused) << "the layout computed no frame at a DPI";
    EXPECT_EQ(progress.Size().cx, framed.cx);
    EXPECT_EQ(progress.Size().cy, framed.cy);
}

} // namespace
