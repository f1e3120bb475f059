// How the runner judges a kit run against the clean run of the same entry
// point, and the table it prints: per entry point and group, the calls a
// clean run makes, the injection points tried and what came of them.
#pragma once
#include "KitEntries.h"
#include "KitRun.h"
#include "support/FaultInjection.h"
#include <map>
#include <string>
#include <vector>

namespace faultkit {

struct Row {
    const Entry* entry = nullptr;
    faults::Group group = faults::Group::Memory;
    bool lasting = false;  // every call from the Nth on is refused
    ChildRun clean;
    long calls = 0;       // calls of the group in the clean run
    long tried = 0;       // injection points run
    long failed = 0;      // the failure status, nothing left
    long wentOn = 0;      // the clean result, the dialog shown
    long notReached = 0;  // the refused call did not come in that run
    std::map<std::string, long> kinds;  // problem kind -> runs
    std::vector<std::string> problems;  // one line per run with a problem
};

// Whether the run's only problems are heap bytes or GDI headroom, which the
// system's own work in the process can move now and then: such a run is
// run again, and a leak counts only when it comes back every time.
bool OnlyMeasuredLeaks(const Row& row, const ChildRun& run);
// Judges one run of `row` with call `failAt` refused; thread-safe.
void Judge(Row& row, long failAt, const ChildRun& run);
// Why the clean run of `entry` cannot serve as the reference; empty when it can.
std::string CleanRunProblem(const Entry& entry, const ChildRun& clean);
// The printed table and the problems.
std::string Table(const std::vector<Row>& rows, long cap);

} // namespace faultkit
