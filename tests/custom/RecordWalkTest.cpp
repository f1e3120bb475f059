// The walking order that counting, creation and retrieval share, the
// indexes it hands out, and the window identifiers.
#include "support/RecordTree.h"
#include "custom/BehaviorRules.h"
#include "custom/RecordWalk.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Tree = testkit::RecordTree;

// Records the walk as "kind:index" on entry (with "+b<n>" for a browse
// button) and ">" when what hangs from a control is done.
class Recorder : public custom::RecordVisitor {
public:
    void Enter(const custom::WalkStep& step) override
    {
        std::string s = std::to_string(step.kind) + ":" + std::to_string(step.index);
        // A negative browse index means the control has no browse button, and the step is then
        // written without the suffix.
        if (step.browseIndex >= 0) s += "+b" + std::to_string(step.browseIndex);
        steps.push_back(s);
        ids.push_back(step.control->id);
    }
    void Leave(const custom::WalkStep& step) override
    {
        // Leaving is noted just for the three kinds that can have controls hanging from them, so a
        // static or an edit field adds one entry and not two.
        if (step.kind == CU_CHECKBOX || step.kind == CU_RADIOBUTTON || step.kind == CU_RADIOGROUP)
            steps.push_back(">");
    }
    std::vector<std::string> steps;
    // Gets one id per Enter and nothing on Leave, so it is shorter than steps wherever a check
    // box, radio button or group is met, and the two cannot be matched by position.
    std::vector<int> ids;
};

// Taking the counters by reference to an array of the full size makes the compiler refuse a
// shorter one.
std::vector<std::string> Walk(qicule* list, int (&running)[custom::kKindCount], std::vector<int>* ids = nullptr)
{
    Recorder recorder;
    custom::WalkRecords(list, running, recorder);
    if (ids) *ids = recorder.ids;
    return recorder.steps;
}

using Steps = std::vector<std::string>;

TEST(RecordWalk, CheckBoxBeforeTheFieldItsBehaviourLists)
{
    Tree t;
    qicu& edit = t.Edit(7, "");
    edit.edit.browse = 1;
    qicu& check = t.CheckBox(3, "Use a folder of your own");
    t.Attach(check, {t.Behavior(BF_SHOW, BF_DISABLE, BF_DISABLE, BF_HIDE, t.Chain({&edit}))});
    // Left uninitialised on purpose of the walk's contract: the walk has to set the counters
    // itself before it hands out the first index.
    int counts[custom::kKindCount];
    // The edit field stands between the box's entry and its ">", so it is met while the box is
    // still open. Its browse button has a numbering of its own, here starting at 0.
    EXPECT_EQ(Walk(t.Chain({&check}), counts), (Steps{"4:0", "3:0+b0", ">"}));

    // Slot 0 counts browse buttons; the other slots are indexed by the control's kind, here one
    // edit field (3) and one check box (4).
    int expected[custom::kKindCount] = {1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0};
    // The array still holds the results of the walk above, so a count that added to them would
    // give 2 where 1 is expected.
    custom::CountRecords(t.Chain({&check}), counts);
    for (int kind = 0; kind < custom::kKindCount; ++kind) EXPECT_EQ(counts[kind], expected[kind]) << "kind " << kind;
}

TEST(RecordWalk, TwoRadioGroupsNumberTheirButtonsInOrder)
{
    Tree t;
    qicu& a = t.Radio(1, "Typical");
    qicu& b = t.Radio(2, "Compact");
    qicu& c = t.Radio(3, "Custom");
    qicu& d = t.Radio(4, "Minimal");
    qicu& g1 = t.Group(50, t.Chain({&a, &b}, 1));
    qicu& g2 = t.Group(51, t.Chain({&c, &d}, 3));
    int counts[custom::kKindCount];
    std::vector<int> ids;
    // Button indexes run on across the page: the second group starts at 5:2, not at 5:0. Each
    // group closes after its last button, hence the two ">" in a row.
    EXPECT_EQ(Walk(t.Chain({&g1, &g2}), counts, &ids),
              (Steps{"6:0", "5:0", ">", "5:1", ">", ">", "6:1", "5:2", ">", "5:3", ">", ">"}));
    EXPECT_EQ(ids, (std::vector<int>{50, 1, 2, 51, 3, 4}));
    EXPECT_EQ(counts[CU_RADIOBUTTON], 4);
    EXPECT_EQ(counts[CU_RADIOGROUP], 2);
}

TEST(RecordWalk, BehavioursInChainOrderAndDepthFirst)
{
    Tree t;
    qicu& s1 = t.Static(10, "one");
    qicu& s2 = t.Static(11, "two");
    qicu& s3 = t.Static(12, "three");
    qicu& inner = t.CheckBox(2, "inner");
    t.Attach(inner, {t.Behavior(0, 1, 1, 2, t.Chain({&s2}))});
    qicu& outer = t.CheckBox(1, "outer");
    t.Attach(outer, {t.Behavior(0, 1, 1, 2, t.Chain({&s1, &inner})), t.Behavior(0, 1, 1, 2, t.Chain({&s3}))});
    qicu& after = t.Static(13, "after");
    int counts[custom::kKindCount];
    std::vector<int> ids;
    // Indexes follow the walk, not the depth. "two" gets 1:1 because the inner box is finished
    // before the outer box's second behaviour, so "three" becomes 1:2 and "after", back on the top
    // level, 1:3.
    EXPECT_EQ(Walk(t.Chain({&outer, &after}), counts, &ids),
              (Steps{"4:0", "1:0", "4:1", "1:1", ">", "1:2", ">", "1:3"}));
    EXPECT_EQ(ids, (std::vector<int>{1, 10, 2, 11, 12, 13}));
}

TEST(RecordWalk, EveryKindCountsPicturesAndGroupsToo)
{
    Tree t;
    qicu& combo = t.Combo(20, {"a"});
    // This is the one browse button on the page and accounts for the 1 expected in slot 0.
    combo.comboBox.browse = 1;
    qicu& edit = t.Edit(21, "");  // no browse button
    qicu& picture = t.Control(CU_PICTURE, 22);
    qicu& list = t.List(23, {"x"});
    qicu& totals = t.Line(CU_TOTALS, 24, nullptr, "KB");
    qicu& alternates = t.Line(CU_ALTERNATES, 25, nullptr, "MB");
    qicu& radio = t.Radio(5, "r");
    qicu& group = t.Group(26, t.Chain({&radio}, 5));
    qicu& text = t.Static(27, "s");
    qicu& check = t.CheckBox(6, "c");
    int counts[custom::kKindCount];
    custom::CountRecords(t.Chain({&combo, &edit, &picture, &list, &totals, &alternates, &group, &text, &check}), counts);
    const int expected[custom::kKindCount] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    for (int kind = 0; kind < custom::kKindCount; ++kind) EXPECT_EQ(counts[kind], expected[kind]) << "kind " << kind;
}

TEST(RecordWalk, TypesOutsideTheTableAreLeftOutEverywhere)
{
    // Unknown kinds (and what would hang from them) and empty elements are
    // skipped, so the controls after them keep their indexes.
    Tree t;
    qicu& hidden = t.Static(40, "under an unknown kind");
    qicu& unknownOwner = t.CheckBox(9, "x");
    t.Attach(unknownOwner, {t.Behavior(0, 1, 1, 2, t.Chain({&hidden}))});
    // Changed after the behaviour was attached, so the record really has a dependent that the walk
    // must leave alone.
    unknownOwner.type = 11;
    qicu& zero = t.Static(41, "kind 0 is the page's own");
    // Slot 0 belongs to the browse buttons, so a record of kind 0 that was counted would shift
    // their indexes.
    zero.type = 0;
    qicu& huge = t.Static(42, "x");
    huge.type = 0xFFFF;
    qicu& first = t.Static(1, "first");
    qicu& second = t.Static(2, "second");
    qicu& check = t.CheckBox(3, "owner");
    qicu& big = t.Edit(43, "");
    // Sits ahead of "second" inside a known owner, which shows that skipping works among
    // dependents as on the top level.
    big.type = 12;
    t.Attach(check, {t.Behavior(0, 1, 1, 2, t.Chain({&big, &second}))});
    qicule* list = t.Chain({&unknownOwner, &first, &zero, &check, &huge});
    // An element without a control, in the middle of the chain.
    qicule* hole = t.Chain({nullptr});
    // Takes over the rest of the chain before the head is pointed at the hole; the other way round
    // the rest would be lost.
    hole->next = list->next;
    list->next = hole;

    int counts[custom::kKindCount];
    std::vector<int> ids;
    // Left over are "first" (1:0), the check box (4:0) and its dependent "second" (1:1). The
    // latter would be 1:2 or more if any skipped static had used up an index.
    EXPECT_EQ(Walk(list, counts, &ids), (Steps{"1:0", "4:0", "1:1", ">"}));
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(counts[CU_STATIC], 2);
    EXPECT_EQ(counts[CU_CHECKBOX], 1);
}

TEST(RecordWalk, EveryWalkRestartsTheIndexes)
{
    // Creation and retrieval walk the same tree; the second walk meets each
    // control at the index the first gave it, whatever the counters held.
    Tree t;
    qicu& e1 = t.Edit(1, "");
    e1.edit.browse = 1;
    qicu& e2 = t.Edit(2, "");
    e2.edit.browse = 1;
    qicu& check = t.CheckBox(3, "c");
    t.Attach(check, {t.Behavior(0, 1, 1, 2, t.Chain({&e2}))});
    qicu& r = t.Radio(4, "r");
    qicu& g = t.Group(5, t.Chain({&r}, 4));
    qicule* list = t.Chain({&e1, &check, &g});
    int running[custom::kKindCount];
    const Steps creation = Walk(list, running);
    // If the walk went on from these values, the first edit field would come out as 3:99.
    for (int& n : running) n = 99;
    EXPECT_EQ(Walk(list, running), creation);
    EXPECT_EQ(creation, (Steps{"3:0+b0", "4:0", "3:1+b1", ">", "6:0", "5:0", ">", ">"}));
    EXPECT_EQ(running[0], 2);
}

TEST(RecordWalk, NullListIsAnEmptyPage)
{
    int counts[custom::kKindCount];
    // Non-zero beforehand, so the zeros below prove that the counters are cleared even when there
    // is nothing to walk.
    for (int& n : counts) n = 5;
    custom::CountRecords(nullptr, counts);
    for (int n : counts) EXPECT_EQ(n, 0);
}

TEST(WindowIds, ButtonsFrom1003BrowseFrom5000OthersUnchanged)
{
    // Check boxes and radio buttons get id + 1003, kind 0 gets id + 5000 and the other kinds here
    // keep their id: 200 gives 1203, 1 gives 5001 and 77 stays 77.
    const struct {
        int id;
        int kind;
        unsigned windowId;
    } cases[] = {
        {0, CU_CHECKBOX, 1003},   {200, CU_CHECKBOX, 1203}, {201, CU_CHECKBOX, 1204},
        {7, CU_RADIOBUTTON, 1010}, {0, 0, 5000},           {1, 0, 5001},
        {1048, CU_STATIC, 1048},  {77, CU_EDIT, 77},        {5, CU_RADIOGROUP, 5},
        {9, CU_TOTALS, 9},
    };
    for (const auto& c : cases) EXPECT_EQ(custom::SetId(c.id, c.kind), c.windowId) << c.id << "/" << c.kind;
    // Only ids 0 to 200 land where the page listens for clicks.
    EXPECT_EQ(custom::SetId(200, CU_CHECKBOX), custom::kLastButtonId);
    EXPECT_GT(custom::SetId(201, CU_CHECKBOX), custom::kLastButtonId);
}

} // namespace
