#include "BenchSupport.h"
#include "classlayer/ActivationScope.h"
#include "classlayer/Gdi.h"
#include "tests/support/LeakProbes.h"
#include "qidlg.h"
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace bench {

namespace {
// The raw baselines draw what the library draws: version-6 controls, themed.
// The library makes its windows in the class layer's activation context;
// this scope, made before main on the main thread and ended after it, puts
// every raw window of a bench program in the same context.
const ActivationScope g_themedBaselines;
} // namespace

// The loop stops one short of the end, so a name given last without a value yields the fallback.
// Text that is not a number reads as 0 through atoi, not as the fallback.
int Arg(int argc, char** argv, const char* name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return std::atoi(argv[i + 1]);
    return fallback;
}

double NowMs()
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Takes a copy because sorting reorders it. An even count averages the middle two, so 4, 1, 3, 2
// gives 2.5; no values give 0.
double Median(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

PairResult InterleavedRatio(int pairs, const std::function<void()>& a, const std::function<void()>& b)
{
    std::vector<double> as, bs, ratios;
    for (int i = 0; i < pairs; ++i) {
        double t0 = NowMs();
        a();
        double t1 = NowMs();
        b();
        double t2 = NowMs();
        as.push_back(t1 - t0);
        bs.push_back(t2 - t1);
        // A pair in which b took no measurable time has no ratio and is left out, which avoids a
        // division by zero. The median ratio may therefore rest on fewer samples than the two
        // medians.
        if (t2 > t1) ratios.push_back((t1 - t0) / (t2 - t1));
    }
    return {Median(as), Median(bs), Median(ratios)};
}

HMODULE LoadEnglishLibrary()
{
    if (LoadDerozarRes(reinterpret_cast<unsigned char*>(const_cast<char*>("us"))) != 0) {
        std::printf("cannot load qidrsus.dll\n");
        return nullptr;
    }
    return GetModuleHandleA("qidrsus.dll");
}

void CentreInWorkArea(HWND dialog)
{
    RECT work, window;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    GetWindowRect(dialog, &window);
    const int x = (work.left + work.right) / 2 - (window.right - window.left) / 2;
    const int y = (work.top + work.bottom) / 2 - (window.bottom - window.top) / 2;
    if (x != window.left || y != window.top)
        SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

namespace {

thread_local int t_answerId = 0;

LRESULT CALLBACK AnswerHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        HWND window = reinterpret_cast<HWND>(wParam);
        char cls[16] = "";
        GetClassNameA(window, cls, sizeof cls);
        // #32770 is the system's window class for dialogs, message boxes included. The click is
        // posted, not sent, so that the dialog takes it from its message loop after the activation
        // is over.
        if (lstrcmpA(cls, "#32770") == 0)
            PostMessageA(window, WM_COMMAND, MAKEWPARAM(t_answerId, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(window, t_answerId)));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

long WindowCount() { return testkit::ProcessWindows(); }

long long HeapKeptBy(int cycles, const std::function<void()>& work)
{
    work();
    const long long before = testkit::HeapBusyBytes();
    for (int i = 0; i < cycles; ++i) work();
    return testkit::HeapBusyBytes() - before;
}

SoakProbe::SoakProbe()
    : m_gdiHeadroom(GdiHeadroom()), m_gdiOwners(LiveGdiOwners()), m_windows(WindowCount()), m_heapBytes(testkit::HeapBusyBytes())
{
}

bool SoakProbe::Report(long long systemKeeps) const
{
    const long gdiHeadroom = GdiHeadroom();
    const long windows = WindowCount();
    const long long heapBytes = testkit::HeapBusyBytes();
    std::printf("  GDI headroom   before %ld, after %ld (leaked %ld)\n", m_gdiHeadroom, gdiHeadroom, m_gdiHeadroom - gdiHeadroom);
    std::printf("  GDI owners     before %ld, after %ld\n", m_gdiOwners, LiveGdiOwners());
    std::printf("  windows        before %ld, after %ld\n", m_windows, windows);
    std::printf("  heap bytes     before %lld, after %lld (growth %lld; the system keeps %lld for the same raw version-6 windows)\n",
                m_heapBytes, heapBytes, heapBytes - m_heapBytes, systemKeeps);
    return gdiHeadroom < m_gdiHeadroom || windows > m_windows || heapBytes - m_heapBytes > systemKeeps ||
           LiveGdiOwners() != m_gdiOwners;
}

AutoAnswer::AutoAnswer(int id) : m_hook(SetWindowsHookExA(WH_CBT, AnswerHook, nullptr, GetCurrentThreadId()))
{
    t_answerId = id;
}

AutoAnswer::~AutoAnswer()
{
    if (m_hook) UnhookWindowsHookEx(m_hook);
}

void AutoAnswer::SetButton(int id) { t_answerId = id; }

} // namespace bench
