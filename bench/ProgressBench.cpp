// The progress window under an engine's copy loop: per file two qidlgprf
// (source and target) and one qidlgpss, with qidlgbk every 64 files,
// against raw Win32 doing the same visible work on a plain modeless dialog
// of template 141 (the two shortened paths set with SetWindowText, the bar
// moved with PBM_SETPOS, the same message pump). Both windows stay up side
// by side; blocks of files alternate between them. Then a soak of
// create/update/destroy cycles that must leave nothing behind.
#include "BenchSupport.h"
#include "classlayer/Gdi.h"
#include "classlayer/Wnd.h"
#include "help/ShortenPath.h"
#include "qidlg.h"
#include "resources/ids.h"
#include "resources/progress_ids.h"
#include <commctrl.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const int kBlock = 1000;
const int kPumpEvery = 64;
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

int Percent(int file, int count) { return static_cast<int>((static_cast<long long>(file) + 1) * 100 / count); }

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
    if (LoadDerozarRes(reinterpret_cast<unsigned char*>(const_cast<char*>("us"))) != 0) {
        std::printf("cannot load qidrsus.dll\n");
        return 1;
    }
    HMODULE resources = GetModuleHandleA("qidrsus.dll");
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

    int libraryNext = 0;
    int rawNext = 0;
    const int block = files < kBlock ? files : kBlock;
    auto libraryBlock = [&] {
        for (int k = 0; k < block && libraryNext < files; ++k, ++libraryNext) {
            const int i = libraryNext;
            if (qidlgprf(context, 1, paths.sources[i].c_str()) != 1) ++failures;
            if (qidlgprf(context, 0, paths.targets[i].c_str()) != 1) ++failures;
            qidlgpss(context, Percent(i, files));
            if ((i + 1) % kPumpEvery == 0) qidlgbk(context);
        }
    };
    auto rawBlock = [&] {
        for (int k = 0; k < block && rawNext < files; ++k, ++rawNext) {
            const int i = rawNext;
            const CString from = ShortenPath(CString("From: ") + paths.sources[i].c_str(), raw.width,
                                             raw.averageCharWidth);
            SetWindowTextA(raw.from, from);
            const CString to = ShortenPath(CString("To   : ") + paths.targets[i].c_str(), raw.width,
                                           raw.averageCharWidth);
            SetWindowTextA(raw.to, to);
            SendMessageA(raw.bar, PBM_SETPOS, static_cast<WPARAM>(Percent(i, files)), 0);
            if ((i + 1) % kPumpEvery == 0) RawPump();
        }
    };
    const int blocks = (files + block - 1) / block;
    const bench::PairResult loop = bench::InterleavedRatio(blocks, libraryBlock, rawBlock);
    const double libraryPerFile = loop.medianA * 1000.0 / block;  // microseconds
    const double rawPerFile = loop.medianB * 1000.0 / block;
    std::printf("copy loop, %d files in blocks of %d (qidlgprf x2 + qidlgpss, qidlgbk every %d):\n", files, block,
                kPumpEvery);
    std::printf("  library %.1f us a file (%.0f files/s, %.0f updates/s)\n", libraryPerFile,
                libraryPerFile > 0 ? 1e6 / libraryPerFile : 0.0, libraryPerFile > 0 ? 3e6 / libraryPerFile : 0.0);
    std::printf("  raw     %.1f us a file (%.0f files/s, %.0f updates/s)\n", rawPerFile,
                rawPerFile > 0 ? 1e6 / rawPerFile : 0.0, rawPerFile > 0 ? 3e6 / rawPerFile : 0.0);
    std::printf("  median ratio of cost a file %.3f over %d block pairs (goal <= 1.25)\n", loop.medianRatio, blocks);
    std::fflush(stdout);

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
    const bench::SoakProbe soak;
    for (int i = 0; i < cycles; ++i) cycle(i);
    RawPump();
    std::printf("soak of %d cycles (qidlgps, every update, qidlgpse):\n", cycles);
    const bool leaked = soak.Report();
    std::printf("failures: %d\n", failures);

    ReportLongPathShortening(raw.width, raw.averageCharWidth);

    qidlgdc(context);
    FreeDerozarRes();
    return failures || leaked ? 1 : 0;
}
