// Totals and alternates lines and the scan loop, without windows.
#include "support/RecordTree.h"
#include "custom/GroupRules.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <utility>

namespace {

using custom::Group;
using Tree = testkit::RecordTree;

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
    EXPECT_EQ(l.Loop(), 0);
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
    EXPECT_EQ(l.Loop(), 2);  // both lines still changing when their rounds ran out
    const int once = l.totals[0].value;
    EXPECT_GT(once, 0);
    EXPECT_EQ(l.totals[1].value, once);  // each round reads the other line's new value
    // Each click runs the loop again from the values as they stand.
    l.Loop();
    EXPECT_GT(l.totals[0].value, once);

    // A line that refers to itself reads its own sum so far and settles.
    Lines self;
    self.totals.push_back(custom::MakeGroup(t.Line(CU_TOTALS, 50, t.Entries({{1, 1, 5}, {1, 0, 50}}), "")));
    self.checked = {1};
    EXPECT_EQ(self.Loop(), 0);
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
        // Every line settled: none was cut off.
        ASSERT_EQ(bounded.Loop(), 0) << "trial " << trial;
        Settle(settled);
        for (size_t i = 0; i < settled.totals.size(); ++i)
            ASSERT_EQ(bounded.totals[i].value, settled.totals[i].value) << "trial " << trial;
        for (size_t i = 0; i < settled.alternates.size(); ++i)
            ASSERT_EQ(bounded.alternates[i].value, settled.alternates[i].value) << "trial " << trial;
    }
}


// A page of lines described in a given order. Entries are on buttons 1 and
// up; `checked` says which are checked.
struct LineRecord {
    int kind;  // CU_TOTALS or CU_ALTERNATES
    int id;
    std::vector<custom::GroupItem> entries;
};

custom::GroupItem Lit(int value, int button = 1) { return {1003 + button, 1, value, nullptr}; }
custom::GroupItem Ref(int id, int button = 1) { return {1003 + button, 0, id, nullptr}; }

Lines PageInOrder(const std::vector<LineRecord>& records, const std::vector<size_t>& order, std::set<int> checked)
{
    Lines l;
    for (size_t i : order) {
        Group line;
        line.id = records[i].id;
        line.items = records[i].entries;
        (records[i].kind == CU_TOTALS ? l.totals : l.alternates).push_back(line);
    }
    l.checked = std::move(checked);
    return l;
}

int ValueOf(const Lines& l, int id) { return custom::GetValue(l.totals, l.alternates, id); }

// Description orders to try: every one for a small page, else the order as
// written, its reverse and shuffles.
std::vector<std::vector<size_t>> OrdersOf(size_t count)
{
    std::vector<size_t> order(count);
    for (size_t i = 0; i < count; ++i) order[i] = i;
    std::vector<std::vector<size_t>> orders;
    if (count <= 7) {
        do orders.push_back(order);
        while (std::next_permutation(order.begin(), order.end()));
        return orders;
    }
    orders.push_back(order);
    orders.emplace_back(order.rbegin(), order.rend());
    std::mt19937 random(777);
    for (int i = 0; i < 60; ++i) {
        std::shuffle(order.begin(), order.end(), random);
        orders.push_back(order);
    }
    return orders;
}

// A chain of `length` lines of alternating kinds, each reading the next;
// the last is the literal 1 and every totals line adds 1 of its own.
std::vector<LineRecord> Chain(int length)
{
    std::vector<LineRecord> chain;
    for (int i = 0; i < length; ++i) {
        const int kind = i % 2 ? CU_ALTERNATES : CU_TOTALS;
        LineRecord line{kind, 1000 + i, {}};
        if (i + 1 == length)
            line.entries = {Lit(1)};
        else if (kind == CU_TOTALS)
            line.entries = {Ref(1001 + i), Lit(1)};
        else
            line.entries = {Ref(1001 + i)};
        chain.push_back(line);
    }
    return chain;
}

std::vector<std::pair<int, int>> ChainValues(int length)
{
    std::vector<std::pair<int, int>> values;
    int value = 1;
    for (int i = length - 1; i >= 0; --i) {
        if (i + 1 < length && i % 2 == 0) ++value;
        values.emplace_back(1000 + i, value);
    }
    return values;
}

TEST(ScanLoop, PagesWithoutACycleSettleWhateverTheDescriptionOrder)
{
    struct Case {
        const char* what;
        std::vector<LineRecord> lines;
        std::set<int> checked;
        std::vector<std::pair<int, int>> settled;  // (id, value)
    };
    const std::vector<Case> cases = {
        {"three totals over three alternates, all on one button",
         {{CU_TOTALS, 101, {Ref(104), Ref(105), Ref(103)}},
          {CU_TOTALS, 104, {Ref(100), Ref(103), Ref(105)}},
          {CU_TOTALS, 105, {Ref(100), Ref(102), Ref(103)}},
          {CU_ALTERNATES, 100, {Ref(102)}},
          {CU_ALTERNATES, 102, {Ref(103)}},
          {CU_ALTERNATES, 103, {Lit(1)}}},
         {1},
         {{101, 9}, {104, 5}, {105, 3}, {100, 1}, {102, 1}, {103, 1}}},
        {"five chained totals fed by alternates through four more",
         {{CU_TOTALS, 1, {Ref(2), Ref(11)}},
          {CU_TOTALS, 2, {Ref(3), Ref(12)}},
          {CU_TOTALS, 3, {Ref(4), Ref(13)}},
          {CU_TOTALS, 4, {Ref(5), Ref(14)}},
          {CU_TOTALS, 5, {Lit(4), Ref(21)}},
          {CU_ALTERNATES, 11, {Ref(21)}},
          {CU_ALTERNATES, 12, {Ref(22)}},
          {CU_ALTERNATES, 13, {Ref(23)}},
          {CU_ALTERNATES, 14, {Ref(24)}},
          {CU_ALTERNATES, 21, {Ref(22)}},
          {CU_ALTERNATES, 22, {Ref(23)}},
          {CU_ALTERNATES, 23, {Ref(24)}},
          {CU_ALTERNATES, 24, {Lit(3)}}},
         {1},
         {{1, 19}, {2, 16}, {3, 13}, {4, 10}, {5, 7}, {11, 3}, {14, 3}, {21, 3}, {24, 3}}},
        {"an unchecked entry reads nothing, and an alternates line only its first checked entry",
         {{CU_TOTALS, 1, {Ref(2, 2), Ref(3), Lit(10, 2)}},
          {CU_ALTERNATES, 2, {Ref(1), Ref(3, 2)}},  // would read line 1 in a cycle if button 1 were checked
          {CU_ALTERNATES, 3, {Lit(7, 2), Ref(4)}},
          {CU_TOTALS, 4, {Lit(5)}}},
         {2},
         {{1, 17}, {2, 7}, {3, 7}, {4, 0}}},
        {"the same page with both buttons checked reads along other entries",
         {{CU_TOTALS, 1, {Ref(2, 2), Ref(3), Lit(10, 2)}},
          {CU_ALTERNATES, 2, {Ref(3), Ref(1, 2)}},
          {CU_ALTERNATES, 3, {Ref(4), Lit(7, 2)}},
          {CU_TOTALS, 4, {Lit(5)}}},
         {1, 2},
         {{1, 20}, {2, 5}, {3, 5}, {4, 5}}},
        {"a chain of 13 lines", Chain(13), {1}, ChainValues(13)},
        {"a chain of 120 lines", Chain(120), {1}, ChainValues(120)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::vector<size_t>& order : OrdersOf(c.lines.size())) {
            Lines page = PageInOrder(c.lines, order, c.checked);
            Lines unbounded = page;
            ASSERT_EQ(page.Loop(), 0);
            Settle(unbounded);
            for (const auto& expected : c.settled)
                ASSERT_EQ(ValueOf(page, expected.first), expected.second) << "line " << expected.first;
            for (size_t i = 0; i < page.totals.size(); ++i)
                ASSERT_EQ(page.totals[i].value, unbounded.totals[i].value);
            for (size_t i = 0; i < page.alternates.size(); ++i)
                ASSERT_EQ(page.alternates[i].value, unbounded.alternates[i].value);
            // Each line that took a new value is told once, totals first.
            std::set<std::pair<int, int>> told(page.changes.begin(), page.changes.end());
            ASSERT_EQ(told.size(), page.changes.size());
            ASSERT_EQ(page.changes.size(), c.lines.size());
            ASSERT_TRUE(std::is_sorted(page.changes.begin(), page.changes.end()));
            // A second run with nothing changed tells nothing.
            page.changes.clear();
            ASSERT_EQ(page.Loop(), 0);
            ASSERT_TRUE(page.changes.empty());
        }
    }
}

TEST(ScanLoop, LinesOnACycleEndAndWhatReadsThemFollows)
{
    std::vector<LineRecord> ring;
    for (int i = 0; i < 1000; ++i)
        ring.push_back({i % 2 ? CU_ALTERNATES : CU_TOTALS, 5000 + i, {Ref(5000 + (i + 1) % 1000), Lit(1)}});
    struct Case {
        const char* what;
        std::vector<LineRecord> lines;
        std::set<int> checked;
        int unsettled;
        int reader = 0;  // a line that reads line `read`, or 0
        int read = 0;
    };
    const std::vector<Case> cases = {
        {"totals, alternates, totals reading round a ring, each adding 1, and a line reading the ring",
         {{CU_TOTALS, 1, {Ref(2), Lit(1)}},
          {CU_ALTERNATES, 2, {Ref(3)}},
          {CU_TOTALS, 3, {Ref(1), Lit(1)}},
          {CU_TOTALS, 9, {Ref(3)}}},
         {1},
         3,
         9,
         3},
        {"a ring of 1,000 lines", ring, {1}, 1000},
        {"a ring of lines that only pass values on settles where it stands",
         {{CU_TOTALS, 1, {Ref(2)}}, {CU_ALTERNATES, 2, {Ref(1)}}, {CU_TOTALS, 3, {Ref(2), Lit(4)}}},
         {1},
         0},
        {"a ring broken by an unchecked button is no cycle",
         {{CU_TOTALS, 1, {Ref(2), Lit(1)}}, {CU_TOTALS, 2, {Ref(1, 2), Lit(1)}}},
         {1},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<size_t> order(c.lines.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        Lines page = PageInOrder(c.lines, order, c.checked);
        Lines unbounded = page;
        EXPECT_EQ(page.Loop(), c.unsettled);
        if (c.unsettled == 0) {
            Settle(unbounded);
            for (size_t i = 0; i < page.totals.size(); ++i) EXPECT_EQ(page.totals[i].value, unbounded.totals[i].value);
            for (size_t i = 0; i < page.alternates.size(); ++i)
                EXPECT_EQ(page.alternates[i].value, unbounded.alternates[i].value);
        }
        // A line outside the cycle reads the value the cycle was left with.
        if (c.reader) {
            EXPECT_EQ(ValueOf(page, c.reader), ValueOf(page, c.read));
        }
        // The next click goes on from the values as they stand, and ends too.
        const int before = page.totals[0].value;
        EXPECT_EQ(page.Loop(), c.unsettled);
        if (c.unsettled) {
            EXPECT_NE(page.totals[0].value, before);
        }
    }
}

} // namespace
