// Totals and alternates lines: the numbers that follow the user's choices,
// computed without windows. The page supplies which buttons are checked and
// shows the lines whose values changed.
#pragma once
#include "qidlg.h"
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace custom {

// One entry of a line: while button `windowId` is checked it contributes
// `value`, or, when `isLiteral` is 0, the current value of the line whose
// id is `value`.
struct GroupItem {
    int windowId;
    int isLiteral;
    int value;
    HWND button;  // the check box or radio button found for windowId, if any
};

// One totals or alternates line; -1 until it is first scanned.
struct Group {
    int value = -1;
    int id = 0;
    std::string label;
    std::vector<GroupItem> items;
};

// A line's record from its description.
Group MakeGroup(const qicu& description);

// The current value of the first totals line with `id`, else of the first
// alternates line with it, else 0.
int GetValue(const std::vector<Group>& totals, const std::vector<Group>& alternates, int id);

// Asked once per entry and scan; entries of one window id share an answer.
using IsChecked = std::function<bool(const GroupItem&)>;
// Told which line of which kind (CU_TOTALS or CU_ALTERNATES) took a new value.
using LineChanged = std::function<void(int kind, int index)>;

// Recomputes every totals line in order: the sum of its checked entries.
// True when any value changed.
bool ScanTotal(std::vector<Group>& totals, std::vector<Group>& alternates, const IsChecked& checked,
               const LineChanged& changed);
// Recomputes every alternates line in order: its first checked entry, or 0.
bool ScanAlternate(std::vector<Group>& totals, std::vector<Group>& alternates, const IsChecked& checked,
                   const LineChanged& changed);

// Brings every line to the values that repeating the totals scan, then the
// alternates scan, from the totals again after any change, reaches when it
// stops. Lines are computed in the order of what they read (the entries of
// checked buttons; an alternates line reads only its first), so a page whose
// lines do not read each other in a cycle settles in one pass whatever the
// order they were described in. Lines that do read each other in a cycle,
// which that repetition may never settle, repeat it among themselves, with
// what they read from outside settled, for at most CycleRoundLimit rounds;
// lines that read them follow the values they are left with. Each line whose
// value differs from before is told once, totals first, in index order.
// Returns how many lines were still changing when their rounds ran out.
int RunScanLoop(std::vector<Group>& totals, std::vector<Group>& alternates, const IsChecked& checked,
                const LineChanged& changed);
// Rounds allowed to `lines` lines that read each other in a cycle.
int CycleRoundLimit(size_t lines);

// What a line shows: the value in decimal, a blank and the label.
std::string LineText(int value, const std::string& label);

} // namespace custom
