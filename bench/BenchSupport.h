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
