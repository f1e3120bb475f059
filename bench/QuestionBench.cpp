// qidlgyn against a raw DialogBoxParam of the same template doing the same
// work (title kept, prompt measured and set, Help and Back hidden, default
// and focus set, centred), both answered by a posted click on Yes; then a
// soak of qidlgyn and qidlgcf that must leave nothing behind.
#include "BenchSupport.h"
#include "classlayer/Gdi.h"
#include "qidlg.h"
#include "resources/ids.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char kPrompt[] = "Do you want to install the selected components into the folder you chose?";

INT_PTR CALLBACK RawProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: {
        HWND prompt = GetDlgItem(dialog, IDC_PROMPT);
        HDC dc = GetDC(dialog);
        SIZE text;
        GetTextExtentPoint32A(dc, kPrompt, static_cast<int>(strlen(kPrompt)), &text);
        ReleaseDC(dialog, dc);
        RECT rect;
        GetWindowRect(prompt, &rect);
        const int width = rect.right - rect.left;
        const int needed = width ? (text.cx / width) * text.cy : 0;
        if (needed > rect.bottom - rect.top) MessageBeep(0);  // same branch the library takes
        SetWindowTextA(prompt, kPrompt);
        ShowWindow(GetDlgItem(dialog, IDC_HELP_BUTTON), SW_HIDE);
        SendMessageA(dialog, DM_SETDEFID, IDYES, 0);
        SetFocus(GetDlgItem(dialog, IDYES));
        ShowWindow(GetDlgItem(dialog, IDC_BACK_BUTTON), SW_HIDE);
        bench::CentreInWorkArea(dialog);
        return FALSE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDYES || LOWORD(wParam) == IDNO || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        break;
    }
    return FALSE;
}


} // namespace

int main(int argc, char** argv)
{
    const int pairs = bench::Arg(argc, argv, "--pairs", 200);
    const int cycles = bench::Arg(argc, argv, "--cycles", 2000);
    HMODULE resources = bench::LoadEnglishLibrary();
    if (!resources) return 1;
    void* context = qidlggc(nullptr);
    int failures = 0;

    bench::AutoAnswer answer(IDYES);
    auto library = [&] {
        int yes = -1;
        if (qidlgyn(context, kPrompt, "", "", 1, 0, 0, &yes) != DLG_OK || yes != 1) ++failures;
    };
    auto raw = [&] {
        if (DialogBoxParamA(resources, MAKEINTRESOURCEA(IDD_CONFIRMATION), nullptr, RawProc, 0) != IDYES) ++failures;
    };
    for (int i = 0; i < 5; ++i) {  // warm both paths
        library();
        raw();
    }
    const bench::PairResult trip = bench::InterleavedRatio(pairs, library, raw);
    std::printf("qidlgyn round trip: library %.2f ms, raw DialogBoxParam %.2f ms, median ratio %.3f over %d pairs (goal <= 1.10)\n",
                trip.medianA, trip.medianB, trip.medianRatio, pairs);

    // Soak: both entry points, answered Yes and No in turn.
    const long long systemKeeps =
        bench::ThemedDialogKeeps(IDD_YESNO, cycles) + bench::ThemedDialogKeeps(IDD_CONFIRMATION, cycles);
    const bench::SoakProbe soak;
    for (int i = 0; i < cycles; ++i) {
        int value = -1;
        answer.SetButton(i % 2 ? IDNO : IDYES);
        const int yn = qidlgyn(context, kPrompt, "Soak", "", i % 2, i % 3 == 0, i % 5 == 0, &value);
        const int cf = qidlgcf(context, "Remove the temporary files?", nullptr, &value);
        if (yn != DLG_OK || (cf != DLG_YES && cf != DLG_NO)) ++failures;
    }
    std::printf("soak of %d cycles (qidlgyn + qidlgcf):\n", cycles);
    const bool leaked = soak.Report(systemKeeps);
    std::printf("failures: %d\n", failures);

    qidlgdc(context);
    FreeDerozarRes();
    return failures || leaked ? 1 : 0;
}
