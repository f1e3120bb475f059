#include "custom/GroupRules.h"
#include "custom/BehaviorRules.h"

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

bool Scan(int kind, std::vector<Group>& totals, std::vector<Group>& alternates, const IsChecked& checked,
          const LineChanged& changed)
{
    std::vector<Group>& lines = kind == CU_TOTALS ? totals : alternates;
    bool any = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        Group& line = lines[i];
        const int before = line.value;
        // The line starts from 0 in place: a line that refers to itself
        // reads the sum so far.
        line.value = 0;
        for (const GroupItem& item : line.items) {
            if (!checked(item)) continue;
            const int part = item.isLiteral ? item.value : GetValue(totals, alternates, item.value);
            // Wraps like the engine's 32-bit sums instead of overflowing.
            line.value = static_cast<int>(static_cast<unsigned>(line.value) + static_cast<unsigned>(part));
            if (kind == CU_ALTERNATES) break;
        }
        if (line.value != before) {
            any = true;
            changed(kind, static_cast<int>(i));
        }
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

int ScanRoundLimit(size_t lines) { return 2 * (static_cast<int>(lines) + 1); }

int RunScanLoop(std::vector<Group>& totals, std::vector<Group>& alternates, const IsChecked& checked,
                const LineChanged& changed)
{
    const int limit = ScanRoundLimit(totals.size() + alternates.size());
    int rounds = 0;
    while (rounds < limit) {
        ++rounds;
        if (ScanTotal(totals, alternates, checked, changed)) continue;
        if (ScanAlternate(totals, alternates, checked, changed)) continue;
        break;
    }
    return rounds;
}

std::string LineText(int value, const std::string& label) { return std::to_string(value) + " " + label; }

} // namespace custom
