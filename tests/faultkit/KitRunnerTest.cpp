// The fault kit's runner: for every entry point of the table, a clean run
// counts the calls of each group; then each call N = 1, 2, ... of each
// group is refused in turn, every run in a fresh process, and judged: no
// crash or hang, the entry point's failure status (or the clean run's own
// result when it went on without what was refused, with its dialog shown),
// nothing left behind, and the next clean call in the same process works.
// Where a group has more calls than the cap, the points are spread evenly
// over its calls, the first and last included, and the table says so.
#include "KitEntries.h"
#include "KitJudge.h"
#include "KitRun.h"
#include "support/FaultInjection.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace faultkit {
namespace {

const DWORD kRunTimeoutMs = 30000;

long Setting(const char* name, long fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::atol(value) : fallback;
}

// The injection points tried out of `calls`: all of them up to `cap`,
// else `cap` points spread from the first to the last.
std::vector<long> Points(long calls, long cap)
{
    std::vector<long> points;
    if (calls <= cap) {
        for (long n = 1; n <= calls; ++n) points.push_back(n);
        return points;
    }
    for (long i = 0; i < cap; ++i) points.push_back(1 + (i * (calls - 1) + (cap - 1) / 2) / (cap - 1));
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

struct Job {
    size_t row;
    long failAt;
};

// Runs `jobs` on `parallel` threads, each job a child process.
void RunAll(const std::vector<Job>& jobs, std::vector<Row>& rows, int parallel)
{
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next++) < jobs.size();) {
            Row& row = rows[jobs[i].row];
            auto once = [&] {
                return RunChild(row.entry->name, faults::GroupName(row.group), jobs[i].failAt, row.lasting,
                                kRunTimeoutMs);
            };
            ChildRun run = once();
            // A measured leak counts when it comes back in four more runs:
            // the system's own work now and then moves a reading of one run
            // by a few hundred bytes, a leak of the library moves every one.
            for (int again = 0; again < 4 && OnlyMeasuredLeaks(row, run); ++again) run = once();
            Judge(row, jobs[i].failAt, run);
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < parallel; ++t) threads.emplace_back(work);
    for (std::thread& thread : threads) thread.join();
}

TEST(FaultKit, EveryEntryPointUnderEveryRefusedCall)
{
    const long cap = Setting("QI_FAULTKIT_CAP", 24);
    const long lastingCap = Setting("QI_FAULTKIT_LASTING_CAP", 24);
    const int parallel = static_cast<int>(Setting("QI_FAULTKIT_JOBS", 3));
    const std::string only = std::getenv("QI_FAULTKIT_ONLY") ? std::getenv("QI_FAULTKIT_ONLY") : "";

    std::vector<const Entry*> entries;
    for (const Entry& entry : Entries())
        if (only.empty() || only == entry.name) entries.push_back(&entry);
    std::vector<ChildRun> clean(entries.size());
    {
        std::atomic<size_t> next{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < parallel; ++t)
            threads.emplace_back([&] {
                for (size_t i; (i = next++) < entries.size();)
                    clean[i] = RunChild(entries[i]->name, "memory", 0, false, kRunTimeoutMs);
            });
        for (std::thread& thread : threads) thread.join();
    }

    std::vector<Row> rows;
    std::vector<Job> jobs;
    for (size_t e = 0; e < entries.size(); ++e) {
        const std::string broken = CleanRunProblem(*entries[e], clean[e]);
        ASSERT_TRUE(broken.empty()) << entries[e]->name << ": the clean run " << broken;
        for (int g = 0; g <= faults::kGroups; ++g) {
            Row row;
            row.entry = entries[e];
            row.lasting = g == faults::kGroups;
            row.group = row.lasting ? faults::Group::Memory : static_cast<faults::Group>(g);
            row.clean = clean[e];
            row.calls = clean[e].calls[faults::GroupName(row.group)];
            const std::vector<long> points = Points(row.calls, row.lasting ? lastingCap : cap);
            row.tried = static_cast<long>(points.size());
            for (long n : points) jobs.push_back({rows.size(), n});
            rows.push_back(row);
        }
    }
    RunAll(jobs, rows, parallel);

    std::printf("%s", Table(rows, cap).c_str());
    for (const Row& row : rows)
        for (const std::string& problem : row.problems) ADD_FAILURE() << problem;
}

} // namespace
} // namespace faultkit
