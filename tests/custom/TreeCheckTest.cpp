// The check that every tree passes before a custom page is made from it:
// rings, controls among their own dependents, shared records, entry rings
// and nesting past the limit, each found in one bounded pass.
#include "TreeShapes.h"
#include "custom/RecordWalk.h"
#include "support/Watchdog.h"
#include <gtest/gtest.h>

namespace {

using Tree = testkit::RecordTree;

TEST(TreeCheck, EachShapeGetsItsVerdictWithinTheWatchdog)
{
    for (const customtest::TreeShape& shape : customtest::kTreeShapes) {
        Tree t;
        qicule* list = shape.build(t);
        custom::TreeFault fault = custom::TreeFault::None;
        int counts[custom::kKindCount] = {};
        // A sound tree must also be one that the walks themselves finish.
        const bool finished = testkit::RunBounded(
            [&] {
                fault = custom::CheckTree(list);
                if (fault == custom::TreeFault::None) custom::CountRecords(list, counts);
            },
            5000);
        ASSERT_TRUE(finished) << shape.name << ": the check did not end";
        EXPECT_EQ(static_cast<int>(fault), static_cast<int>(shape.fault)) << shape.name;
    }
}

TEST(TreeCheck, NullListAndNullControlsAreSound)
{
    EXPECT_EQ(custom::CheckTree(nullptr), custom::TreeFault::None);
    Tree t;
    qicu& box = t.CheckBox(1, "box");
    t.Attach(box, {t.Behavior(0, 1, 1, 2, nullptr), t.Behavior(0, 1, 1, 2, t.Chain({nullptr}))});
    qicu& group = t.Group(40, nullptr);
    qicu& sum = t.Line(CU_TOTALS, 50, nullptr, "KB");
    EXPECT_EQ(custom::CheckTree(t.Chain({&box, &group, &sum})), custom::TreeFault::None);
}

TEST(TreeCheck, ATreeCheckedTwiceGetsTheSameVerdict)
{
    // Nothing of one check stays behind for the next.
    Tree t;
    qicule* list = customtest::SoundPage(t);
    EXPECT_EQ(custom::CheckTree(list), custom::TreeFault::None);
    EXPECT_EQ(custom::CheckTree(list), custom::TreeFault::None);
}

} // namespace
