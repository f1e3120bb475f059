// The runner's side of one kit run: the child program started for one
// entry point, group and N, waited for within a bound (and killed past it),
// and what it printed read back.
#pragma once
#include <windows.h>
#include <map>
#include <string>

namespace faultkit {

struct CallSeen {
    int status = 0;
    bool shown = false;
    std::string outputs;
    std::string notes;
    std::string texts;  // Outcome::texts
};

struct ChildRun {
    bool started = false;
    bool timedOut = false;
    bool ended = false;    // printed "FAULTKIT end"
    DWORD exitCode = 0;
    std::map<std::string, std::string> lines;  // first word of each FAULTKIT line -> the rest
    std::string tail;      // the last lines it printed that were not the kit's
    CallSeen first, second;
    // "windows=1 owners=0 ..." of the "left" and "final" lines, by key.
    // and of the "again" line: what the repeated refused call added.
    std::map<std::string, long long> left, again, final;
    std::map<std::string, long> calls;
    long refused = 0;
    std::string refusedNames;
    std::string lastRefused;  // the last refused call and its places, when there were several
    long swallowed = 0;
    long stopped = 0;
};

// Runs fault_kit_child.exe beside this program with --kit=ENTRY:GROUP:N,
// and ":lasting" when every call from the Nth on is refused.
ChildRun RunChild(const std::string& entry, const std::string& group, long failAt, bool lasting, DWORD timeoutMs);

} // namespace faultkit
