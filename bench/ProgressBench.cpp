// The progress window under an engine's copy loop: per file two qidlgprf
// (source and target) and one qidlgpss, the bar one percent further every
// 100 files, with and without qidlgbk every 64 files, against raw Win32
// doing the same visible work on a plain modeless dialog of template 141
// (the two shortened paths set with SetWindowText, the bar moved with
// PBM_SETPOS, the same message pump). Both windows stay up side by side;
// blocks of files alternate between them, and each block ends with its
// window showing the block's last file. The library repaints on a clock
// (the bar at most ~30 times a second), so its blocks must be long enough
// in time for a block to cost what a continuous run costs: 10,000 files.
// Then a soak of create/update/destroy cycles that must leave nothing
// behind.
//
// Also: how soon the abort question opens after a click on Cancel while the
// copy loop runs at full speed, and what restoring the engine's wait cursor
// after an update costs against the raw call.
#include "BenchSupport.h"
#include "classlayer/Gdi.h"
#include "classlayer/Thread.h"
#include "classlayer/Wnd.h"
#include "help/ShortenPath.h"
#include "qidlg.h"
#include "resources/ids.h"
#include "resources/progress_ids.h"
#include <commctrl.h>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const int kBlock = 10000;
const int kPumpEvery = 64;
const int kFilesPerPercent = 100;
const int kMode = 8;  // target line, bar and Cancel

std::string Number(int value, int digits)
{
    std::string text = std::to_string(value);
    return std::string(text.size() < static_cast<size_t>(digits) ? digits - text.size() : 0, '0') + text;
}

struct Paths {
    std::vector<std::string> sources;
    std::vector<std::string> targets;
};

// Paths of the length an installation copies, long enough to be shortened.
Paths MakePaths(int count)
{
    Paths paths;
    paths.sources.reserve(static_cast<size_t>(count));
    paths.targets.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::string tail = "Components\\Group " + Number(i / 500, 3) + "\\component" + Number(i, 6) + ".dat";
        paths.sources.push_back("D:\\Setup\\Disk 1\\Sample Application 4.2\\Program Files\\" + tail);
        paths.targets.push_back("C:\\Program Files\\Sample Company\\Sample Application 4.2\\" + tail);
    }
    return paths;
}

// One percent further every kFilesPerPercent files, starting again at 100.
int Percent(int file) { return file / kFilesPerPercent % 100; }

// What qidlgbk does: the waiting messages up to the first timer message.
void RawPump()
{
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, nullptr);
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
        if (message.message == WM_TIMER) break;
    }
    KillTimer(nullptr, timer);
}

INT_PTR CALLBACK RawProgressProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: {
        SetDlgItemTextA(dialog, IDC_PROGRESS_HEADING, "Installing Sample Application 4.2");
        SetDlgItemTextA(dialog, IDC_PROGRESS_DESCRIPTION, "Setup is copying the program files.");
        HWND bar = GetDlgItem(dialog, IDC_PROGRESS_BAR);
        SendMessageA(bar, PBM_SETSTEP, 1, 0);
        SendMessageA(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
        SendMessageA(bar, PBM_SETPOS, 0, 0);
        ShowWindow(bar, SW_SHOW);
        ShowWindow(GetDlgItem(dialog, IDCANCEL), SW_SHOW);
        return FALSE;
    }
    case WM_COMMAND:
        return LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == IDOK;
    }
    return FALSE;
}

// The raw window: its lines, the bar and the path budget, measured once as
// the library measures it.
struct RawWindow {
    HWND dialog = nullptr;
    HWND from = nullptr;
    HWND to = nullptr;
    HWND bar = nullptr;
    int width = 0;
    int averageCharWidth = 0;
};

RawWindow OpenRaw(HMODULE resources, const RECT& beside)
{
    RawWindow raw;
    raw.dialog = CreateDialogParamA(resources, MAKEINTRESOURCEA(IDD_PROGRESS), nullptr, RawProgressProc, 0);
    if (!raw.dialog) return raw;
    raw.from = GetDlgItem(raw.dialog, IDC_PROGRESS_FROM);
    raw.to = GetDlgItem(raw.dialog, IDC_PROGRESS_TO);
    raw.bar = GetDlgItem(raw.dialog, IDC_PROGRESS_BAR);
    HDC dc = GetDC(raw.from);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    ReleaseDC(raw.from, dc);
    raw.averageCharWidth = metrics.tmAveCharWidth;
    RECT line;
    GetWindowRect(raw.from, &line);
    raw.width = line.right - line.left;

    // Above or below the library's window, never over it nor off the
    // screen, so that both paint whole.
    RECT own;
    GetWindowRect(raw.dialog, &own);
    const int ownHeight = own.bottom - own.top;
    const int y = beside.top >= ownHeight + 8 ? beside.top - ownHeight - 8 : beside.bottom + 8;
    SetWindowPos(raw.dialog, nullptr, beside.left, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(raw.dialog, SW_SHOWNOACTIVATE);
    UpdateWindow(raw.dialog);
    return raw;
}


HWND LibraryWindow(void* context)
{
    // Slot 1 holds the window object.
    auto* window = static_cast<CWnd*>(static_cast<qidlgctx*>(context)->windows->progressWnd);
    return window ? window->m_hWnd : nullptr;
}

// What reading the window makes it do: show the latest lines and bar.
void ShowLatest(HWND library)
{
    SendMessageA(GetDlgItem(library, IDC_PROGRESS_FROM), WM_GETTEXTLENGTH, 0, 0);
    SendMessageA(GetDlgItem(library, IDC_PROGRESS_BAR), PBM_GETPOS, 0, 0);
}

struct CopyLoop {
    void* context;
    const RawWindow& raw;
    const Paths& paths;
    int files;
    int& failures;
};

// `files` through both windows in interleaved blocks; prints the figures.
void RunCopyLoop(const CopyLoop& loop, bool pump)
{
    const HWND library = LibraryWindow(loop.context);
    const int block = loop.files < kBlock ? loop.files : kBlock;
    int libraryNext = 0;
    int rawNext = 0;
    auto libraryBlock = [&] {
        for (int k = 0; k < block && libraryNext < loop.files; ++k, ++libraryNext) {
            const int i = libraryNext;
            if (qidlgprf(loop.context, 1, loop.paths.sources[i].c_str()) != 1) ++loop.failures;
            if (qidlgprf(loop.context, 0, loop.paths.targets[i].c_str()) != 1) ++loop.failures;
            qidlgpss(loop.context, Percent(i));
            if (pump && (i + 1) % kPumpEvery == 0) qidlgbk(loop.context);
        }
        ShowLatest(library);
    };
    auto rawBlock = [&] {
        for (int k = 0; k < block && rawNext < loop.files; ++k, ++rawNext) {
            const int i = rawNext;
            const CString from = ShortenPath(CString("From: ") + loop.paths.sources[i].c_str(), loop.raw.width,
                                             loop.raw.averageCharWidth);
            SetWindowTextA(loop.raw.from, from);
            const CString to = ShortenPath(CString("To   : ") + loop.paths.targets[i].c_str(), loop.raw.width,
                                           loop.raw.averageCharWidth);
            SetWindowTextA(loop.raw.to, to);
            SendMessageA(loop.raw.bar, PBM_SETPOS, static_cast<WPARAM>(Percent(i)), 0);
            if (pump && (i + 1) % kPumpEvery == 0) RawPump();
        }
    };
    const int blocks = (loop.files + block - 1) / block;
    const bench::PairResult result = bench::InterleavedRatio(blocks, libraryBlock, rawBlock);
    const double libraryPerFile = result.medianA * 1000.0 / block;  // microseconds
    const double rawPerFile = result.medianB * 1000.0 / block;
    std::printf("  %s:\n", pump ? "with qidlgbk every 64 files" : "without qidlgbk");
    std::printf("    library %6.1f us a file (%7.0f files/s)\n", libraryPerFile,
                libraryPerFile > 0 ? 1e6 / libraryPerFile : 0.0);
    std::printf("    raw     %6.1f us a file (%7.0f files/s)\n", rawPerFile, rawPerFile > 0 ? 1e6 / rawPerFile : 0.0);
    std::printf("    median ratio of cost a file %.4f over %d block pairs (goal <= 0.02)\n", result.medianRatio,
                blocks);
    std::fflush(stdout);
}

// A second thread clicks Cancel the way the tests' robot does (a posted
// BM_CLICK), times until the abort question is up, and answers No.
struct CancelProbe {
    DWORD uiThread;
    HWND progress;
    HWND raw;
    int clicks;
    std::vector<double> latencies;
    std::atomic<bool> done{false};
};

// The visible dialog of the UI thread that is neither window of the loop.
struct QuestionSearch {
    const CancelProbe* probe;
    HWND found;
};

BOOL CALLBACK FindQuestion(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<QuestionSearch*>(data);
    char name[16] = "";
    GetClassNameA(window, name, sizeof name);
    if (window != search->probe->progress && window != search->probe->raw && std::strcmp(name, "#32770") == 0 &&
        IsWindowVisible(window))
        search->found = window;
    return TRUE;
}

HWND OpenQuestion(const CancelProbe& probe)
{
    QuestionSearch search = {&probe, nullptr};
    EnumThreadWindows(probe.uiThread, FindQuestion, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

DWORD WINAPI ClickCancelAndTime(void* data)
{
    CancelProbe& probe = *static_cast<CancelProbe*>(data);
    HWND cancel = GetDlgItem(probe.progress, IDCANCEL);
    for (int i = 0; i < probe.clicks; ++i) {
        Sleep(100 + 13 * i);  // clicks land anywhere in the engine's loop
        const double clicked = bench::NowMs();
        PostMessageA(cancel, BM_CLICK, 0, 0);
        HWND question = nullptr;
        while (!(question = OpenQuestion(probe)) && bench::NowMs() - clicked < 5000) Sleep(0);
        if (!question) break;
        probe.latencies.push_back(bench::NowMs() - clicked);
        PostMessageA(GetDlgItem(question, IDNO), BM_CLICK, 0, 0);
        while (IsWindow(question) && IsWindowVisible(question) && bench::NowMs() - clicked < 10000) Sleep(1);
    }
    probe.done = true;
    return 0;
}

void MeasureCancel(void* context, const Paths& paths, HWND raw)
{
    CancelProbe probe;
    probe.uiThread = GetCurrentThreadId();
    probe.progress = LibraryWindow(context);
    probe.raw = raw;
    probe.clicks = 10;
    HANDLE thread = CreateThread(nullptr, 0, ClickCancelAndTime, &probe, 0, nullptr);
    const double start = bench::NowMs();
    const int count = static_cast<int>(paths.sources.size());
    for (int i = 0; !probe.done && bench::NowMs() - start < 60000; ++i) {
        qidlgprf(context, 1, paths.sources[i % count].c_str());
        qidlgprf(context, 0, paths.targets[i % count].c_str());
        qidlgpss(context, Percent(i));
        if ((i + 1) % kPumpEvery == 0) qidlgbk(context);
    }
    WaitForSingleObject(thread, 10000);
    CloseHandle(thread);
    std::vector<double> sorted = probe.latencies;
    std::sort(sorted.begin(), sorted.end());
    std::printf("Cancel during the copy loop (qidlgbk every %d files): the question up %.1f ms after the click "
                "(median), at most %.1f ms, over %d clicks (goal <= 100)\n",
                kPumpEvery, bench::Median(sorted), sorted.empty() ? 0.0 : sorted.back(),
                static_cast<int>(sorted.size()));
    std::fflush(stdout);
}

// The engine's wait cursor running: qidlgwc after an update against the
// raw restore (setting the loaded wait cursor).
void MeasureWaitCursor(void* context)
{
    CWinApp app;
    app.DoWaitCursor(1);
    static_cast<qidlgctx*>(context)->windows->waitCursor = std::malloc(8);
    const int calls = 200;
    const bench::PairResult result = bench::InterleavedRatio(
        50, [&] { for (int i = 0; i < calls; ++i) qidlgwc(context); },
        [&] { for (int i = 0; i < calls; ++i) SetCursor(LoadCursor(nullptr, IDC_WAIT)); });
    qidlgwcd(context);
    std::printf("qidlgwc with the wait cursor running: %.1f us a call, raw %.1f us (median ratio %.3f)\n",
                result.medianA * 1000.0 / calls, result.medianB * 1000.0 / calls, result.medianRatio);
    std::fflush(stdout);
}

// ShortenPath on a 32 KB path of 8,000 short parts, with the budget of the
// window's path line: the median time of a call (goal: a few milliseconds).
// Two passes over the whole path at most, so it grows with the path's
// length alone.
void ReportLongPathShortening(int width, int averageCharWidth)
{
    std::string path = "C:";
    for (int i = 0; i < 7999; ++i) path += "\\" + Number(i % 1000, 3);
    path += "\\file.dat";
    const CString text = path;
    std::vector<double> times;
    size_t shortened = 0;
    for (int i = 0; i < 51; ++i) {
        const double start = bench::NowMs();
        shortened = ShortenPath(text, width, averageCharWidth).GetLength();
        times.push_back(bench::NowMs() - start);
    }
    std::printf("ShortenPath on a 32 KB path: %zu bytes, 8000 backslashes, to %zu bytes: median %.3f ms a call\n",
                path.size(), shortened, bench::Median(times));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    const int files = bench::Arg(argc, argv, "--files", 100000);
    const int cycles = bench::Arg(argc, argv, "--cycles", 1000);
    HMODULE resources = bench::LoadEnglishLibrary();
    if (!resources) return 1;
    INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&classes);
    void* context = qidlggc(nullptr);
    int failures = 0;
    const Paths paths = MakePaths(files);

    if (qidlgps(context, "Installing Sample Application 4.2", "Setup is copying the program files.", nullptr, 0,
                kMode) != DLG_OK) {
        std::printf("qidlgps made no window\n");
        return 1;
    }
    qidlgpsr(context, 100);
    RECT libraryRect = {0, 0, 0, 0};
    GetWindowRect(LibraryWindow(context), &libraryRect);
    const RawWindow raw = OpenRaw(resources, libraryRect);
    if (!raw.dialog) {
        std::printf("template 141 made no raw window\n");
        return 1;
    }
    RawPump();

    std::printf("copy loop, %d files, qidlgprf x2 + qidlgpss a file, the bar one percent further every %d "
                "files, in blocks of %d:\n",
                files, kFilesPerPercent, files < kBlock ? files : kBlock);
    const CopyLoop loop = {context, raw, paths, files, failures};
    RunCopyLoop(loop, true);
    RunCopyLoop(loop, false);
    MeasureCancel(context, paths, raw.dialog);
    MeasureWaitCursor(context);

    qidlgpse(context);
    DestroyWindow(raw.dialog);
    RawPump();

    // Soak: the window opened, given every update and closed again.
    auto cycle = [&](int i) {
        if (qidlgps(context, "Soak", "Create, update, destroy", nullptr, 0, kMode) != DLG_OK) ++failures;
        qidlgpsr(context, 50);
        qidlgph(context, "Installing Sample Application 4.2");
        qidlgpd(context, "Setup is copying the program files.");
        qidlgac(context, "Copying files");
        if (qidlgprf(context, 1, paths.sources[i % files].c_str()) != 1) ++failures;
        if (qidlgprf(context, 0, paths.targets[i % files].c_str()) != 1) ++failures;
        qidlgpss(context, i % 50);
        qidlgpsf(context);
        qidlgbk(context);
        if (qidlgpse(context) != DLG_OK) ++failures;
        qidlgbk(context);
    };
    for (int i = 0; i < 10; ++i) cycle(i);  // first-use allocations are not leaks
    const long long systemKeeps = bench::ThemedDialogKeeps(IDD_PROGRESS, cycles);
    const bench::SoakProbe soak;
    for (int i = 0; i < cycles; ++i) cycle(i);
    RawPump();
    std::printf("soak of %d cycles (qidlgps, every update, qidlgpse):\n", cycles);
    const bool leaked = soak.Report(systemKeeps);
    std::printf("failures: %d\n", failures);

    ReportLongPathShortening(raw.width, raw.averageCharWidth);

    qidlgdc(context);
    FreeDerozarRes();
    return failures || leaked ? 1 : 0;
}
