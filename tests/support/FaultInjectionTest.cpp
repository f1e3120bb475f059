// The injection core itself: the calls of a clean run are counted per
// group, the refused call fails as the system's own does, calls outside the
// two DLLs pass untouched, and nothing stays refused once the scope ends.
#include "classlayer/Dpi.h"
#include "support/EnglishResources.h"
#include "support/FaultInjection.h"
#include "support/Robot.h"
#include "qidlg.h"
#include <gtest/gtest.h>
#include <algorithm>

namespace {

class FaultInjection : public testkit::EnglishResources {
protected:
    void SetUp() override
    {
        testkit::EnglishResources::SetUp();
        ASSERT_TRUE(faults::Install());
    }
};

// OK on the dialog if one comes; none is expected when its window is refused.
int InformationClickedOk()
{
    return testkit::RunIfDialogComes([] { return qidlgin(nullptr, "Message", "Caption", "", 0, 0); },
                                     [](testkit::Robot& r, HWND dialog) { r.Click(dialog, IDOK); }, 5000);
}

TEST_F(FaultInjection, CountsTheCallsOfACleanRunPerGroup)
{
    faults::Reset();
    EXPECT_EQ(InformationClickedOk(), DLG_OK);
    EXPECT_GT(faults::Calls(faults::Group::Windows), 0);
    EXPECT_GT(faults::Calls(faults::Group::Memory), 0);
    EXPECT_EQ(faults::Refused(), 0);
    // The test program's own calls are not the library's.
    faults::Reset();
    HWND window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    void* block = malloc(16);
    EXPECT_EQ(faults::Calls(faults::Group::Windows), 0);
    EXPECT_EQ(faults::Calls(faults::Group::Memory), 0);
    free(block);
    DestroyWindow(window);
}

TEST_F(FaultInjection, TheRefusedCallFailsAsTheSystemsOwn)
{
    {
        faults::Refusal refuse(faults::Group::Windows, 1);
        const int status = InformationClickedOk();
        EXPECT_TRUE(status == -1 || status == DLG_FAILED) << status;
        EXPECT_EQ(faults::Refused(), 1);
        EXPECT_NE(faults::RefusedNames().find("#1"), std::string::npos) << faults::RefusedNames();
    }
    EXPECT_EQ(InformationClickedOk(), DLG_OK);
    EXPECT_EQ(faults::Refused(), 1);
}

TEST_F(FaultInjection, GroupsNameTheirFunctions)
{
    for (int i = 0; i < faults::kGroups; ++i) {
        const auto group = static_cast<faults::Group>(i);
        faults::Group named;
        ASSERT_TRUE(faults::GroupNamed(faults::GroupName(group), named));
        EXPECT_EQ(named, group);
        EXPECT_FALSE(faults::GroupFunctions(group).empty());
    }
    const auto memory = faults::GroupFunctions(faults::Group::Memory);
    EXPECT_NE(std::find(memory.begin(), memory.end(), "malloc"), memory.end());
}

// The per-monitor DPI functions are looked up by the class layer when it
// loads, not imported: they are counted and refused with the windows group.
TEST_F(FaultInjection, FunctionsTheLibraryLooksUpAreRefusedToo)
{
    const auto windows = faults::GroupFunctions(faults::Group::Windows);
    for (const char* name : {"GetDpiForWindow", "GetSystemMetricsForDpi", "AdjustWindowRectExForDpi"})
        EXPECT_NE(std::find(windows.begin(), windows.end(), name), windows.end()) << name;
    const DpiScale scale(144);
    faults::Refusal refuse(faults::Group::Windows, 1);
    // The check box's width at that DPI comes from the screen's metric
    // when the system cannot give it at the DPI.
    EXPECT_GT(scale.CheckBoxTextLeft(), 0);
    EXPECT_EQ(faults::RefusedNames(), "GetSystemMetricsForDpi#1");
}

} // namespace
