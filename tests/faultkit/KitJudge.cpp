#include "KitJudge.h"
#include "KitSymbols.h"
#include <algorithm>
#include <cstdio>
#include <mutex>

namespace faultkit {
namespace {

// Bytes a run may differ from the clean run by on the heaps: the system's
// own caches (fonts, classes, the window manager's records) settle a little
// differently from run to run; a leaked object of the library is larger.
const long long kHeapSlack = 512;
// GDI objects the system's caches may hold in one run and not the other:
// under Wine the headroom of one call varies by up to a dozen, so it only
// shows a call that leaks dozens; the class layer's live GDI owner count,
// checked exactly, shows one.
const long long kHeadroomSlack = 32;

std::mutex g_judging;

std::string Kind(const std::string& problem) { return problem.substr(0, problem.find(':')); }

bool IsFailure(const Entry& entry, int status)
{
    return std::find(entry.failures.begin(), entry.failures.end(), status) != entry.failures.end();
}

long long At(const std::map<std::string, long long>& values, const char* key)
{
    auto value = values.find(key);
    return value == values.end() ? 0 : value->second;
}

// What the run left that the clean run did not.
std::vector<std::string> Leftovers(const ChildRun& clean, const ChildRun& run)
{
    std::vector<std::string> found;
    for (const char* key : {"windows", "owners", "hooks", "eventhooks", "timers"}) {
        const long long more = std::max(At(run.left, key) - At(clean.left, key), At(run.final, key) - At(clean.final, key));
        if (more > 0) found.push_back("left behind: " + std::to_string(more) + " " + key);
    }
    // Heap and GDI headroom over the last repeated call, which lasting
    // caches made by the earlier ones do not blur, when both repeats went
    // the same way.
    if (!At(run.again, "alike")) return found;
    const long long heap = At(run.again, "heap") - At(clean.again, "heap");
    if (heap > kHeapSlack) found.push_back("heap leak: " + std::to_string(heap) + " bytes a call more than a clean run");
    const long long gdi = At(run.again, "headroom") - At(clean.again, "headroom");
    if (gdi > kHeadroomSlack) found.push_back("GDI leak: " + std::to_string(gdi) + " objects a call more than a clean run");
    return found;
}

// What the refused call's own result says is wrong; empty when it is a
// failure status or the clean run's result with its dialog shown.
std::string StatusProblem(const Row& row, const ChildRun& run)
{
    const Entry& entry = *row.entry;
    const CallSeen& seen = run.first;
    const CallSeen& clean = row.clean.first;
    if (entry.failures.empty() || IsFailure(entry, seen.status)) return "";
    if (seen.status != clean.status)
        return "wrong status: " + std::to_string(seen.status) + " (clean run " + std::to_string(clean.status) + ")";
    if (seen.outputs != clean.outputs) return "false success: handed back " + seen.outputs;
    if (clean.shown && !seen.shown) return "false success: nothing was shown";
    return "";
}

std::vector<std::string> Problems(const Row& row, const ChildRun& run)
{
    if (!run.started) return {"not started"};
    if (run.timedOut) return {"hang: killed after the bound"};
    if (!run.ended)
        return {"crash: exit code " + std::to_string(static_cast<long>(run.exitCode)) + (run.tail.empty() ? "" : ": " + run.tail)};
    std::vector<std::string> found;
    if (run.swallowed) found.push_back("crash: " + std::to_string(run.swallowed) + " fault(s) swallowed in a window procedure");
    const std::string status = StatusProblem(row, run);
    if (!status.empty()) found.push_back(status);
    if (run.first.notes.find("repaints for ever") != std::string::npos) found.push_back(run.first.notes);
    for (const std::string& leftover : Leftovers(row.clean, run)) found.push_back(leftover);
    if (run.second.status != row.clean.second.status || run.second.outputs != row.clean.second.outputs)
        found.push_back("no recovery: the next clean call gave " + std::to_string(run.second.status) + " " +
                        run.second.outputs);
    return found;
}

} // namespace

bool OnlyMeasuredLeaks(const Row& row, const ChildRun& run)
{
    const std::vector<std::string> found = Problems(row, run);
    if (found.empty()) return false;
    for (const std::string& problem : found)
        if (Kind(problem) != "heap leak" && Kind(problem) != "GDI leak") return false;
    return true;
}

void Judge(Row& row, long failAt, const ChildRun& run)
{
    const std::vector<std::string> found = Problems(row, run);
    std::lock_guard<std::mutex> lock(g_judging);
    if (run.ended && !run.refused) ++row.notReached;
    if (found.empty()) {
        if (run.refused && !row.entry->failures.empty() && IsFailure(*row.entry, run.first.status))
            ++row.failed;
        else if (run.refused)
            ++row.wentOn;
        return;
    }
    ++row.kinds[Kind(found.front())];
    const std::string names = NamePlaces(run.refusedNames);
    std::string line = std::string(row.entry->name) + " x " + faults::GroupName(row.group) +
                       (row.lasting ? ", every call from " : ", call ") + std::to_string(failAt) + ": ";
    for (size_t i = 0; i < found.size(); ++i) line += (i ? "; " : "") + found[i];
    if (!run.refusedNames.empty())
        line += "\n    refused " + run.refusedNames.substr(0, run.refusedNames.find(' ')) + (names.empty() ? "" : " in " + names);
    row.problems.push_back(line);
}

std::string CleanRunProblem(const Entry& entry, const ChildRun& clean)
{
    if (!clean.ended) return "did not end (exit code " + std::to_string(static_cast<long>(clean.exitCode)) + ") " + clean.tail;
    if (!entry.failures.empty() && IsFailure(entry, clean.first.status))
        return "failed with " + std::to_string(clean.first.status);
    if (clean.second.status != clean.first.status || clean.second.outputs != clean.first.outputs)
        return "gave another result the second time: " + clean.second.outputs;
    return "";
}

std::string Table(const std::vector<Row>& rows, long cap)
{
    std::string text = "\nFault kit: each call of each group refused in turn, every run in a fresh process\n"
                       "(groups of more than " + std::to_string(cap) + " calls: " + std::to_string(cap) +
                       " points spread over them, marked *;\n memory+: every call from the Nth on refused, spread "
                       "the same way)\n\n";
    char line[256];
    std::snprintf(line, sizeof line, "%-18s %-8s %6s %6s %7s %8s  %s\n", "entry point", "group", "calls", "tried",
                  "failed", "went on", "problems");
    text += line;
    long totals[faults::kGroups + 1][4] = {};
    for (const Row& row : rows) {
        std::string kinds;
        long bad = 0;
        for (const auto& kind : row.kinds) {
            kinds += (kinds.empty() ? "" : ", ") + std::to_string(kind.second) + " " + kind.first;
            bad += kind.second;
        }
        if (kinds.empty()) kinds = "-";
        const std::string group = std::string(faults::GroupName(row.group)) + (row.lasting ? "+" : "");
        std::snprintf(line, sizeof line, "%-18s %-8s %6ld %5ld%s %7ld %8ld  %s\n", row.entry->name, group.c_str(),
                      row.calls, row.tried, row.calls > row.tried ? "*" : " ", row.failed, row.wentOn, kinds.c_str());
        text += line;
        long* total = totals[row.lasting ? faults::kGroups : static_cast<int>(row.group)];
        total[0] += row.tried, total[1] += row.failed, total[2] += row.wentOn, total[3] += bad;
    }
    text += "\nper group:\n";
    for (int g = 0; g <= faults::kGroups; ++g) {
        std::snprintf(line, sizeof line, "  %-8s tried %5ld, failed %5ld, went on %5ld, with problems %5ld\n",
                      g < faults::kGroups ? faults::GroupName(static_cast<faults::Group>(g)) : "memory+", totals[g][0],
                      totals[g][1], totals[g][2], totals[g][3]);
        text += line;
    }
    for (const Row& row : rows)
        for (const std::string& problem : row.problems) text += "problem: " + problem + "\n";
    return text;
}

} // namespace faultkit
