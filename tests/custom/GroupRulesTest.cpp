// Totals and alternates lines and the scan loop, without windows.
#include "Tree.h"
#include "custom/GroupRules.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <utility>

namespace {

using custom::Group;
using customtest::Tree;

struct Lines {
    std::vector<Group> totals;
    std::vector<Group> alternates;
    std::set<int> checked;                       // button ids
    std::vector<std::pair<int, int>> changes;    // (kind, index) in order

    custom::IsChecked Checked() const
    {
        return [this](const custom::GroupItem& item) { return checked.count(item.windowId - 1003) != 0; };
    }
    custom::LineChanged Changed()
    {
        return [this](int kind, int index) { changes.emplace_back(kind, index); };
    }
    int Loop() { return custom::RunScanLoop(totals, alternates, Checked(), Changed()); }
};

TEST(GroupRecords, FromTheDescription)
{
    Tree t;
    qicu& line = t.Line(CU_TOTALS, 30, t.Entries({{1, 1, 10}, {2, 0, 31}}), "KB required");
    const Group group = custom::MakeGroup(line);
    EXPECT_EQ(group.value, -1);
    EXPECT_EQ(group.id, 30);
    EXPECT_EQ(group.label, "KB required");
    ASSERT_EQ(group.items.size(), 2u);
    EXPECT_EQ(group.items[0].windowId, 1004);
    EXPECT_EQ(group.items[0].isLiteral, 1);
    EXPECT_EQ(group.items[0].value, 10);
    EXPECT_EQ(group.items[1].windowId, 1005);
    EXPECT_EQ(group.items[1].isLiteral, 0);
    EXPECT_EQ(group.items[1].value, 31);  // the referenced line's id

    qicu& bare = t.Line(CU_ALTERNATES, 31, nullptr, nullptr);
    EXPECT_EQ(custom::MakeGroup(bare).label, "");
    EXPECT_TRUE(custom::MakeGroup(bare).items.empty());
}

TEST(Totals, SumOfTheCheckedEntries)
{
    Tree t;
    Lines l;
    l.totals.push_back(custom::MakeGroup(t.Line(CU_TOTALS, 30, t.Entries({{1, 1, 10}, {2, 1, 5}}), "KB")));
    // Before any button is checked the line goes from -1 to 0, so it is shown.
    EXPECT_EQ(l.Loop(), 2);
    EXPECT_EQ(l.totals[0].value, 0);
    EXPECT_EQ(l.changes, (std::vector<std::pair<int, int>>{{CU_TOTALS, 0}}));
    EXPECT_EQ(custom::LineText(l.totals[0].value, l.totals[0].label), "0 KB");

    l.checked = {1, 2};
    l.Loop();
    EXPECT_EQ(custom::LineText(l.totals[0].value, l.totals[0].label), "15 KB");
    l.checked = {2};
    l.changes.clear();
    l.Loop();
    EXPECT_EQ(l.totals[0].value, 5);
    EXPECT_EQ(l.changes.size(), 1u);
    // Nothing changed: nothing is shown again.
    l.changes.clear();
    l.Loop();
    EXPECT_TRUE(l.changes.empty());
}

TEST(Alternates, FirstCheckedEntryOnly)
{
    Tree t;
    Lines l;
    l.alternates.push_back(
        custom::MakeGroup(t.Line(CU_ALTERNATES, 40, t.Entries({{1, 1, 1}, {2, 1, 2}, {3, 1, 3}}), "MB")));
    l.checked = {2, 3};
    l.Loop();
    EXPECT_EQ(l.alternates[0].value, 2);
    l.checked = {};
    l.Loop();
    EXPECT_EQ(l.alternates[0].value, 0);
    l.checked = {3, 1};
    l.Loop();
    EXPECT_EQ(l.alternates[0].value, 1);
}

TEST(GetValue, TotalsFirstThenAlternatesElseZero)
{
    Lines l;
    Group a;
    a.id = 7;
    a.value = 3;
    Group b;
    b.id = 7;
    b.value = 4;
    Group c;
    c.id = 8;
    c.value = 9;
    l.totals = {a};
    l.alternates = {b, c};
    EXPECT_EQ(custom::GetValue(l.totals, l.alternates, 7), 3);
    EXPECT_EQ(custom::GetValue(l.totals, l.alternates, 8), 9);
    EXPECT_EQ(custom::GetValue(l.totals, l.alternates, 99), 0);
}

TEST(ScanLoop, TotalsFollowAReferencedAlternatesLine)
{
    Tree t;
    Lines l;
    // Totals: 100 for button 1, plus the alternates line 40 while button 2 is checked.
    l.totals.push_back(custom::MakeGroup(t.Line(CU_TOTALS, 30, t.Entries({{1, 1, 100}, {2, 0, 40}}), "KB")));
    l.alternates.push_back(custom::MakeGroup(t.Line(CU_ALTERNATES, 40, t.Entries({{3, 1, 20}, {4, 1, 50}}), "KB")));
    l.checked = {1, 2, 4};
    l.Loop();
    EXPECT_EQ(l.alternates[0].value, 50);
    EXPECT_EQ(l.totals[0].value, 150);
    l.checked = {1, 2, 3, 4};
    l.Loop();
    EXPECT_EQ(l.totals[0].value, 120);
    // A reference that names no line contributes 0.
    l.totals[0].items[1].value = 99;
    l.Loop();
    EXPECT_EQ(l.totals[0].value, 100);
}

TEST(ScanLoop, ACycleStopsWithTheValuesAsTheyStand)
{
    Tree t;
    Lines l;
    // Line 30 adds line 31 and 1; line 31 adds line 30: each round grows both.
    l.totals.push_back(custom::MakeGroup(t.Line(CU_TOTALS, 30, t.Entries({{1, 0, 31}, {1, 1, 1}}), "")));
    l.totals.push_back(custom::MakeGroup(t.Line(CU_TOTALS, 31, t.Entries({{1, 0, 30}}), "")));
    l.checked = {1};
    EXPECT_EQ(l.Loop(), custom::ScanRoundLimit(2));
    const int once = l.totals[0].value;
    EXPECT_GT(once, 0);
    // Each click runs the loop again from the values as they stand.
    l.Loop();
    EXPECT_GT(l.totals[0].value, once);

    // A line that refers to itself reads its own sum so far and settles.
    Lines self;
    self.totals.push_back(custom::MakeGroup(t.Line(CU_TOTALS, 50, t.Entries({{1, 1, 5}, {1, 0, 50}}), "")));
    self.checked = {1};
    EXPECT_LT(self.Loop(), custom::ScanRoundLimit(1));
    EXPECT_EQ(self.totals[0].value, 10);
}

// Loops until nothing changes, with no limit: what the bound must match
// whenever the lines refer to each other without a cycle.
void Settle(Lines& l)
{
    auto checked = l.Checked();
    auto changed = [](int, int) {};
    for (;;) {
        if (custom::ScanTotal(l.totals, l.alternates, checked, changed)) continue;
        if (custom::ScanAlternate(l.totals, l.alternates, checked, changed)) continue;
        return;
    }
}

TEST(ScanLoop, LinesWithoutACycleAlwaysSettleWithinTheBound)
{
    // Random pages of up to eight lines in random order, each referring only
    // to lines later in a hidden ranking (so no cycle), some buttons checked.
    std::mt19937 random(12345);
    for (int trial = 0; trial < 3000; ++trial) {
        const int count = 1 + static_cast<int>(random() % 8);
        std::vector<int> rank(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) rank[static_cast<size_t>(i)] = i;
        std::shuffle(rank.begin(), rank.end(), random);
        Lines bounded;
        for (int i = 0; i < count; ++i) {
            Group line;
            line.id = 100 + i;
            const int entries = static_cast<int>(random() % 4);
            for (int e = 0; e < entries; ++e) {
                const int button = static_cast<int>(random() % 6);
                std::vector<int> later;
                for (int j = 0; j < count; ++j)
                    if (rank[static_cast<size_t>(j)] > rank[static_cast<size_t>(i)]) later.push_back(j);
                if (!later.empty() && random() % 2) {
                    const int target = later[random() % later.size()];
                    line.items.push_back({1003 + button, 0, 100 + target, nullptr});
                } else {
                    line.items.push_back({1003 + button, 1, static_cast<int>(random() % 50), nullptr});
                }
            }
            (random() % 2 ? bounded.totals : bounded.alternates).push_back(line);
        }
        for (int b = 0; b < 6; ++b)
            if (random() % 2) bounded.checked.insert(b);
        Lines settled = bounded;
        // The loop ends because a round changed nothing, well before the limit.
        ASSERT_LT(bounded.Loop(), custom::ScanRoundLimit(static_cast<size_t>(count))) << "trial " << trial;
        Settle(settled);
        for (size_t i = 0; i < settled.totals.size(); ++i)
            ASSERT_EQ(bounded.totals[i].value, settled.totals[i].value) << "trial " << trial;
        for (size_t i = 0; i < settled.alternates.size(); ++i)
            ASSERT_EQ(bounded.alternates[i].value, settled.alternates[i].value) << "trial " << trial;
    }
}

} // namespace
