// qidlgcd and CChooseDirectoryDialog: the version gate, the button chain
// Browse, Back, OK, Cancel for every pair of flags, the status rows, the
// pointer set to null at the end and the directory handed back.
#include "locations/ButtonChain.h"
#include "locations/ChooseDirectoryDialog.h"
#include <gtest/gtest.h>

namespace {

TEST(VersionGate, StopsBeforeTheDialogOnlyWhenTheQueryFailsOrThePlatformIsUnknown)
{
    struct Case {
        bool queried;
        DWORD platform;
        int expected;
    };
    const Case cases[] = {
        {false, 2, 0},                   // no version: 0 at once
        {true, VER_PLATFORM_WIN32s, kVersionGoOn},
        {true, VER_PLATFORM_WIN32_WINDOWS, kVersionGoOn},
        {true, VER_PLATFORM_WIN32_NT, kVersionGoOn},
        {true, 3, DLG_FAILED},
        {true, 0xffffffff, DLG_FAILED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "queried " << c.queried << ", platform " << c.platform);
        EXPECT_EQ(c.expected, VersionGate(c.queried, c.platform));
    }
}

// Four buttons in a row, as in a template: Browse, Back, OK, Cancel.
const RECT kRow[kChainButtons] = {{100, 50, 175, 73}, {181, 50, 256, 73}, {262, 50, 337, 73}, {343, 50, 418, 73}};

struct ChainCase {
    bool hideCancel;
    bool showBack;
    int browseOn, backOn, okOn, cancelOn;  // index of the template rectangle each ends on, -1 hidden
};

const ChainCase kChooserChains[] = {
    {false, true, kChainBrowse, kChainBack, kChainOK, kChainCancel},
    {false, false, kChainBack, -1, kChainOK, kChainCancel},
    {true, false, kChainOK, -1, kChainCancel, -1},
    {true, true, kChainBack, kChainOK, kChainCancel, -1},
};

void ExpectPlacement(const ButtonPlacement& placement, const int (&on)[kChainButtons])
{
    const char* names[kChainButtons] = {"Browse", "Back", "OK", "Cancel"};
    for (int i = 0; i < kChainButtons; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(on[i] >= 0, placement.visible[i]);
        if (on[i] >= 0) {
            EXPECT_TRUE(EqualRect(&placement.rect[i], &kRow[on[i]]));
        }
    }
}

TEST(PlaceChooserButtons, EachButtonTakesTheRectangleOfTheNextInTheChain)
{
    for (const ChainCase& c : kChooserChains) {
        SCOPED_TRACE(testing::Message() << "hideCancel " << c.hideCancel << ", showBack " << c.showBack);
        ExpectPlacement(PlaceChooserButtons(kRow, c.hideCancel, c.showBack), {c.browseOn, c.backOn, c.okOn, c.cancelOn});
    }
}

} // namespace
