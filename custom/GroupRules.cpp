#include "custom/GroupRules.h"
#include "custom/BehaviorRules.h"
#include <algorithm>
#include <unordered_map>

namespace custom {

Group MakeGroup(const qicu& description)
{
    Group group;
    group.id = description.id;
    if (description.totals.label) group.label = description.totals.label;
    for (const qicuti* item = description.totals.items; item; item = item->next)
        group.items.push_back({static_cast<int>(SetId(item->button, CU_CHECKBOX)), item->isLiteral,
                               item->isLiteral ? item->value : item->ref, nullptr});
    return group;
}

int GetValue(const std::vector<Group>& totals, const std::vector<Group>& alternates, int id)
{
    for (const Group& line : totals)
        if (line.id == id) return line.value;
    for (const Group& line : alternates)
        if (line.id == id) return line.value;
    return 0;
}

namespace {

// Every line of a page in one numbering, totals first, with each entry's
// reference resolved and its button asked once: what a scan reads in place
// of a search through the lines per entry, so that a scan costs the number
// of entries and no more.
class PageLines {
public:
    PageLines(std::vector<Group>& totals, std::vector<Group>& alternates, const IsChecked& checked)
        : m_totals(totals.size())
    {
        for (Group& line : totals) m_lines.push_back(&line);
        for (Group& line : alternates) m_lines.push_back(&line);
        // The first totals line with an id, else the first alternates line.
        std::unordered_map<int, long> lineOfId;
        for (size_t n = 0; n < m_lines.size(); ++n) lineOfId.emplace(m_lines[n]->id, static_cast<long>(n));
        std::unordered_map<int, bool> checkedOfId;
        for (const Group* line : m_lines) {
            m_first.push_back(m_entries.size());
            for (const GroupItem& item : line->items) {
                auto state = checkedOfId.find(item.windowId);
                if (state == checkedOfId.end()) state = checkedOfId.emplace(item.windowId, checked(item)).first;
                const auto target = lineOfId.find(item.value);
                m_entries.push_back({state->second, item.isLiteral != 0, item.value,
                                     item.isLiteral || target == lineOfId.end() ? -1 : target->second});
            }
        }
        m_first.push_back(m_entries.size());
    }

    size_t Count() const { return m_lines.size(); }
    const Group& Line(size_t n) const { return *m_lines[n]; }
    bool IsTotals(size_t n) const { return n < m_totals; }
    int KindOf(size_t n) const { return IsTotals(n) ? CU_TOTALS : CU_ALTERNATES; }
    int IndexOf(size_t n) const { return static_cast<int>(IsTotals(n) ? n : n - m_totals); }

    // Recomputes line n from the values as they stand; true when it changed.
    bool Scan(size_t n)
    {
        Group& line = *m_lines[n];
        const int before = line.value;
        // The line starts from 0 in place: a line that refers to itself
        // reads the sum so far.
        line.value = 0;
        for (size_t e = m_first[n]; e < m_first[n + 1]; ++e) {
            const Entry& entry = m_entries[e];
            if (!entry.checked) continue;
            const int part = entry.literal ? entry.value : entry.target < 0 ? 0 : m_lines[entry.target]->value;
            // Wraps like the engine's 32-bit sums instead of overflowing.
            line.value = static_cast<int>(static_cast<unsigned>(line.value) + static_cast<unsigned>(part));
            if (!IsTotals(n)) break;
        }
        return line.value != before;
    }

    // The other lines whose values line n reads under the current checks.
    template <typename Visit> void ForEachRead(size_t n, Visit visit) const
    {
        for (size_t e = m_first[n]; e < m_first[n + 1]; ++e) {
            const Entry& entry = m_entries[e];
            if (!entry.checked) continue;
            if (entry.target >= 0 && static_cast<size_t>(entry.target) != n)
                visit(static_cast<size_t>(entry.target));
            if (!IsTotals(n)) break;
        }
    }

private:
    struct Entry {
        bool checked;
        bool literal;
        int value;
        long target;  // the line a reference reads; -1 for a literal or no such line
    };
    std::vector<Group*> m_lines;
    size_t m_totals;
    std::vector<size_t> m_first;  // the entries of line n are [m_first[n], m_first[n + 1])
    std::vector<Entry> m_entries;
};

// The lines grouped by what they read: each group is one line, or lines that
// read each other in a cycle, and comes after every group it reads from.
// Tarjan's strongly connected components, with an explicit stack so that a
// chain of any length costs no stack.
std::vector<std::vector<size_t>> ReadOrder(const PageLines& page)
{
    const size_t count = page.Count();
    std::vector<size_t> firstRead(count + 1);
    std::vector<size_t> reads;
    for (size_t n = 0; n < count; ++n) {
        firstRead[n] = reads.size();
        page.ForEachRead(n, [&reads](size_t target) { reads.push_back(target); });
    }
    firstRead[count] = reads.size();

    const size_t unvisited = static_cast<size_t>(-1);
    std::vector<size_t> order(count, unvisited), low(count);
    std::vector<bool> open(count, false);
    std::vector<size_t> path;                           // lines of groups not yet closed
    std::vector<std::pair<size_t, size_t>> frames;      // (line, its next read)
    std::vector<std::vector<size_t>> groups;
    size_t visited = 0;
    auto enter = [&](size_t n) {
        order[n] = low[n] = visited++;
        path.push_back(n);
        open[n] = true;
        frames.emplace_back(n, firstRead[n]);
    };
    for (size_t root = 0; root < count; ++root) {
        if (order[root] != unvisited) continue;
        enter(root);
        while (!frames.empty()) {
            const size_t n = frames.back().first;
            if (frames.back().second < firstRead[n + 1]) {
                const size_t target = reads[frames.back().second++];
                if (order[target] == unvisited)
                    enter(target);
                else if (open[target])
                    low[n] = std::min(low[n], order[target]);
                continue;
            }
            frames.pop_back();
            if (!frames.empty()) low[frames.back().first] = std::min(low[frames.back().first], low[n]);
            if (low[n] != order[n]) continue;
            std::vector<size_t> group;
            size_t member;
            do {
                member = path.back();
                path.pop_back();
                open[member] = false;
                group.push_back(member);
            } while (member != n);
            groups.push_back(std::move(group));
        }
    }
    return groups;
}

// Repeats the scans over the lines of one cycle alone, totals first, from the
// totals again after any change. False when they were still changing after
// their rounds.
bool SettleCycle(PageLines& page, std::vector<size_t> lines)
{
    std::sort(lines.begin(), lines.end());
    const auto firstAlternate =
        std::find_if(lines.begin(), lines.end(), [&page](size_t n) { return !page.IsTotals(n); });
    auto scan = [&page](std::vector<size_t>::const_iterator from, std::vector<size_t>::const_iterator to) {
        bool any = false;
        for (; from != to; ++from) any = page.Scan(*from) || any;
        return any;
    };
    const int limit = CycleRoundLimit(lines.size());
    for (int round = 0; round < limit; ++round) {
        if (scan(lines.begin(), firstAlternate)) continue;
        if (scan(firstAlternate, lines.end())) continue;
        return true;
    }
    return false;
}

bool Scan(int kind, std::vector<Group>& totals, std::vector<Group>& alternates, const IsChecked& checked,
          const LineChanged& changed)
{
    PageLines page(totals, alternates, checked);
    bool any = false;
    for (size_t n = 0; n < page.Count(); ++n) {
        if (page.KindOf(n) != kind || !page.Scan(n)) continue;
        any = true;
        changed(kind, page.IndexOf(n));
    }
    return any;
}

} // namespace

bool ScanTotal(std::vector<Group>& totals, std::vector<Group>& alternates, const IsChecked& checked,
               const LineChanged& changed)
{
    return Scan(CU_TOTALS, totals, alternates, checked, changed);
}

bool ScanAlternate(std::vector<Group>& totals, std::vector<Group>& alternates, const IsChecked& checked,
                   const LineChanged& changed)
{
    return Scan(CU_ALTERNATES, totals, alternates, checked, changed);
}

int CycleRoundLimit(size_t lines) { return 2 * (static_cast<int>(lines) + 1); }

int RunScanLoop(std::vector<Group>& totals, std::vector<Group>& alternates, const IsChecked& checked,
                const LineChanged& changed)
{
    PageLines page(totals, alternates, checked);
    std::vector<int> before(page.Count());
    for (size_t n = 0; n < page.Count(); ++n) before[n] = page.Line(n).value;
    int unsettled = 0;
    for (const std::vector<size_t>& group : ReadOrder(page)) {
        if (group.size() == 1)
            page.Scan(group.front());
        else if (!SettleCycle(page, group))
            unsettled += static_cast<int>(group.size());
    }
    for (size_t n = 0; n < page.Count(); ++n)
        if (page.Line(n).value != before[n]) changed(page.KindOf(n), page.IndexOf(n));
    return unsettled;
}

std::string LineText(int value, const std::string& label) { return std::to_string(value) + " " + label; }

} // namespace custom
