// qidlgss and qidlgms in list mode with long lists against a raw
// DialogBoxParam of the same template doing the same work (caption and
// prompt set, the list filled by LB_ADDSTRING with redraw off, the same
// lines selected, the list shown and Help hidden, the choice read back at
// OK), open to close, every dialog answered by a posted click on OK. A
// second pairing lets the raw dialog also measure every item, as the
// library does to widen itself, to show what the widening costs.
#include "BenchSupport.h"
#include "qidlg.h"
#include "resources/ids.h"
#include "resources/selection_ids.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char kTitle[] = "Sample Setup";
const char kPrompt[] = "Select the items that Setup should install:";

// What a raw dialog is given; the same texts and records the library gets.
struct RawList {
    const char** items;
    int count;
    int defaultIndex;    // single selection
    qidlts* records;     // multiple selection; null for the single one
    int chosen = -2;     // single selection's answer
    bool measure = false; // also measures every item, as the library does to widen itself
};

// The widest item in the dialog's DC with no font selected, one extent a line.
int WidestRaw(HWND dialog, const RawList& list)
{
    HDC dc = GetWindowDC(dialog);
    int widest = 0;
    for (int i = 0; i < list.count; ++i) {
        SIZE size = {};
        GetTextExtentPoint32A(dc, list.items[i], lstrlenA(list.items[i]), &size);
        if (size.cx > widest) widest = size.cx;
    }
    ReleaseDC(dialog, dc);
    return widest;
}

void FillRaw(HWND dialog, RawList& list)
{
    if (list.measure && WidestRaw(dialog, list) < 0) MessageBeep(0);
    SetWindowTextA(dialog, kTitle);
    SetDlgItemTextA(dialog, IDC_PROMPT, kPrompt);
    HWND box = GetDlgItem(dialog, IDC_ITEM_LIST);
    SendMessageA(box, WM_SETREDRAW, FALSE, 0);
    SendMessageA(box, LB_INITSTORAGE, list.count, 0);
    for (int i = 0; i < list.count; ++i) {
        SendMessageA(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(list.items[i]));
        if (list.records && list.records[i].bDefault) SendMessageA(box, LB_SETSEL, TRUE, i);
    }
    if (!list.records && list.defaultIndex >= 0) SendMessageA(box, LB_SETCURSEL, list.defaultIndex, 0);
    SendMessageA(box, WM_SETREDRAW, TRUE, 0);
    ShowWindow(box, SW_SHOW);
    ShowWindow(GetDlgItem(dialog, IDC_HELP_BUTTON), SW_HIDE);
}

void ReadRaw(HWND dialog, RawList& list)
{
    HWND box = GetDlgItem(dialog, IDC_ITEM_LIST);
    if (!list.records) {
        list.chosen = static_cast<int>(SendMessageA(box, LB_GETCURSEL, 0, 0));
        return;
    }
    const int selected = static_cast<int>(SendMessageA(box, LB_GETSELCOUNT, 0, 0));
    if (selected <= 0) return;
    std::vector<int> lines(static_cast<size_t>(selected));
    const int got = static_cast<int>(SendMessageA(box, LB_GETSELITEMS, selected, reinterpret_cast<LPARAM>(lines.data())));
    for (int i = 0; i < list.count; ++i) list.records[i].bSelected = 0;
    for (int k = 0; k < got; ++k) list.records[lines[k]].bSelected = 1;
}

INT_PTR CALLBACK RawProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        FillRaw(dialog, *reinterpret_cast<RawList*>(lParam));
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) ReadRaw(dialog, *reinterpret_cast<RawList*>(GetWindowLongPtrA(dialog, DWLP_USER)));
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        break;
    }
    return FALSE;
}


std::vector<std::string> ItemTexts(int count)
{
    std::vector<std::string> texts;
    texts.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::string number = std::to_string(i + 1);
        texts.push_back("Component " + std::string(5 - number.size(), '0') + number + " of the sample package");
    }
    return texts;
}

void Report(const char* what, int count, const bench::PairResult& result, int pairs)
{
    std::printf("%s, %d items: library %.1f ms, raw %.1f ms, median ratio %.3f over %d pairs\n", what, count,
                result.medianA, result.medianB, result.medianRatio, pairs);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    // 65,535 lines take a few hundred milliseconds a dialog: the default
    // keeps the run to about a minute.
    const int pairs = bench::Arg(argc, argv, "--pairs", 30);
    bench::Runner run;
    if (!run.Ready()) return 1;
    HMODULE resources = run.Resources();
    void* context = run.Context();
    bench::AutoAnswer answer(IDOK);

    for (int count : {10000, 65535}) {
        const std::vector<std::string> texts = ItemTexts(count);
        std::vector<const char*> items;
        for (const std::string& text : texts) items.push_back(text.c_str());
        const int defaultIndex = count / 2;
        // Every hundredth line starts selected in the multiple selection.
        std::vector<qidlts> records;
        for (int i = 0; i < count; ++i) records.push_back({items[i], i % 100 == 0, -1});
        const int expectedSelected = (count + 99) / 100;

        auto single = [&] {
            short selection = -2;
            const int status = qidlgss(context, kPrompt, kTitle, "", items.data(), count, defaultIndex, 0, 1, 0,
                                       &selection);
            if (status != DLG_OK || selection != defaultIndex) run.Fail();
        };
        bool measureRaw = false;
        auto singleRaw = [&] {
            RawList list{items.data(), count, defaultIndex, nullptr};
            list.measure = measureRaw;
            const INT_PTR end = DialogBoxParamA(resources, MAKEINTRESOURCEA(IDD_SINGLE_SELECTION), nullptr, RawProc,
                                                reinterpret_cast<LPARAM>(&list));
            if (end != IDOK || list.chosen != defaultIndex) run.Fail();
        };
        // Cleared before each dialog, so that only the dialog's own answer counts.
        auto clearAnswers = [&] {
            for (qidlts& record : records) record.bSelected = -1;
        };
        auto countSelected = [&] {
            int selected = 0;
            for (const qidlts& record : records) selected += record.bSelected == 1;
            return selected;
        };
        auto multiple = [&] {
            clearAnswers();
            const int status =
                qidlgms(context, kPrompt, kTitle, "", records.data(), static_cast<unsigned short>(count), 0, 1, 0);
            if (status != DLG_OK || countSelected() != expectedSelected) run.Fail();
        };
        auto multipleRaw = [&] {
            clearAnswers();
            RawList list{items.data(), count, -1, records.data()};
            list.measure = measureRaw;
            const INT_PTR end = DialogBoxParamA(resources, MAKEINTRESOURCEA(IDD_MULTIPLE_SELECTION), nullptr,
                                                RawProc, reinterpret_cast<LPARAM>(&list));
            if (end != IDOK || countSelected() != expectedSelected) run.Fail();
        };

        for (int i = 0; i < 2; ++i) {  // warm all four paths
            single();
            singleRaw();
            multiple();
            multipleRaw();
        }
        Report("qidlgss list", count, bench::InterleavedRatio(pairs, single, singleRaw), pairs);
        Report("qidlgms list", count, bench::InterleavedRatio(pairs, multiple, multipleRaw), pairs);
        // The same against a raw dialog that also measures every item: what
        // remains is the library's own cost beyond the widening.
        measureRaw = true;
        Report("  qidlgss list vs raw measuring", count, bench::InterleavedRatio(pairs, single, singleRaw), pairs);
        Report("  qidlgms list vs raw measuring", count, bench::InterleavedRatio(pairs, multiple, multipleRaw), pairs);
    }
    std::printf("goal: ratio against the plain raw fill <= 1.10\n");
    return run.Finish();
}
