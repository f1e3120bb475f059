// Shared measuring tools of the benchmarks: timing, medians, and the leak
// probes that work under Wine (GDI headroom, window count, heap bytes).
// Linking them puts a bench program's main thread in the class layer's
// activation context, so raw baselines and library alike have themed
// version-6 controls.
#pragma once
#include "tests/support/GdiHeadroom.h"
#include "tests/support/HeapBytes.h"
#include <windows.h>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// The number after `name` on the command line, or `fallback`.
int Arg(int argc, char** argv, const char* name, int fallback);

double NowMs();
double Median(std::vector<double> values);

// Runs `a` and `b` alternately `pairs` times and returns the median of the
// per-pair ratios a/b, so that drift of a shared machine hits both alike.
struct PairResult {
    double medianA;
    double medianB;
    double medianRatio;
};
PairResult InterleavedRatio(int pairs, const std::function<void()>& a, const std::function<void()>& b);

using testkit::GdiHeadroom;
// Loads the English resource library and returns its module; null, having
// said so, when it cannot be loaded.
HMODULE LoadEnglishLibrary();

// Moves a raw dialog to the middle of the work area, as the library
// centres a dialog without an owner, unless it stands there already.
void CentreInWorkArea(HWND dialog);

// Windows of this process, with all their children.
long WindowCount();
using testkit::ThemedDialogKeeps;
// The heap bytes that `cycles` runs of `work` leave in use (after one run
// that pays for what stays for good): what the system keeps for a raw
// baseline's windows, which a soak of the same work may keep too.
long long HeapKeptBy(int cycles, const std::function<void()>& work);

// Leak figures around a soak: GDI headroom, live GDI owners, windows and
// heap bytes are taken when the probe is made; Report prints them beside
// their values then and says whether anything grew. The heap may grow by
// `systemKeeps`: what the system keeps for the soak's version-6 dialogs
// (ThemedDialogKeeps, measured before the probe is made).
class SoakProbe {
public:
    SoakProbe();
    bool Report(long long systemKeeps = 0) const;

private:
    long m_gdiHeadroom;
    long m_gdiOwners;
    long m_windows;
    long long m_heapBytes;
};

// One benchmark program's run, the steps every benchmark shares: it loads
// the English resource library and makes a context when it starts, compares
// the library with raw Win32 and soaks it, reporting each as it goes, and
// gives the program's exit code at the end; it frees the context and the
// library when it ends.
//     bench::Runner run;
//     if (!run.Ready()) return 1;
//     run.Compare("qidlgyn round trip", pairs, library, raw);
//     run.Soak("qidlgyn + qidlgcf", cycles, [&](int i) { ... run.Fail(); });
//     return run.Finish();
class Runner {
public:
    Runner();
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // False, having said so, when the English library cannot be loaded.
    bool Ready() const { return m_resources != nullptr; }
    HMODULE Resources() const { return m_resources; }
    void* Context() const { return m_context; }
    // Counts a call that did not end as the benchmark expects.
    void Fail() { ++m_failures; }

    // Runs each side `warmups` times, then `pairs` interleaved pairs, and
    // prints "<what>: library A ms, raw B ms, median ratio R over N pairs
    // (<goal>)"; `goal` may be null.
    PairResult Compare(const std::string& what, int pairs, const std::function<void()>& library,
                       const std::function<void()>& raw, const char* goal = "goal <= 1.10", int warmups = 5);
    // Runs `cycle(i)` for i = 0 to cycles - 1 between two leak probes and
    // prints them under "soak of <what>:"; anything that grew (the heap by
    // more than `systemKeeps`, SoakProbe::Report) fails the run.
    void Soak(const std::string& what, int cycles, const std::function<void(int)>& cycle, long long systemKeeps = 0);
    // Counts an outcome the benchmark requires (a goal it must meet).
    void Require(bool met) { m_failures += met ? 0 : 1; }
    // Prints the failures; 1 when anything failed or leaked, else 0.
    int Finish() const;

private:
    HMODULE m_resources;
    void* m_context = nullptr;
    int m_failures = 0;
    bool m_leaked = false;
};

// Answers every dialog that the calling thread activates by posting a click
// on button `id` (a CBT hook), until the guard ends.
class AutoAnswer {
public:
    explicit AutoAnswer(int id);
    ~AutoAnswer();
    AutoAnswer(const AutoAnswer&) = delete;
    AutoAnswer& operator=(const AutoAnswer&) = delete;
    void SetButton(int id);

private:
    HHOOK m_hook;
};

} // namespace bench
