// qidlgin with a 20-line message and qidlgtx, each against a raw
// DialogBoxParam of the same template doing the same visible work (the
// text control measured and grown, the controls below it and the lower
// edge moved, Help and Back hidden, the texts and the icon set, the entry
// selected, centred), open to close, every dialog answered by a posted
// click on OK. The pairs of both kinds are interleaved.
#include "BenchSupport.h"
#include "qidlg.h"
#include "resources/ids.h"
#include "resources/messages_ids.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The single line feed matters to RawText: it counts one feed and so starts from two lines before
// adding any for width.
const char kTextPrompt[] =
    "Type the name of the server that holds the shared database.\n"
    "Leave the box empty to keep the database on this computer.";
// Both text dialogs start with this entry and nothing types into it, so the same string is
// expected back at OK.
const char kInitialText[] = "SAMPLESERVER";

std::string TwentyLines()
{
    // The twentieth line gets no line feed, so the text holds 19 feeds and InformationLines finds
    // its last piece through the branch without a feed.
    std::string text;
    for (int i = 1; i <= 20; ++i) {
        text += "Line " + std::to_string(i) + " of the release notes: Setup has updated the shared components.";
        if (i < 20) text += "\n";
    }
    return text;
}

const std::string kMessage = TwentyLines();

// The information dialog's rule: one line to start, then for every piece up
// to a line feed (and the rest after the last) its length at seven pixels a
// character, plus one.
int InformationLines(const char* text, int charsPerLine)
{
    // With "ab\ncd" and 10 characters a line, the count starts at 1, the first piece adds 3 / 10 +
    // 1 = 1 and the rest adds 2 / 10 + 1 = 1, giving 3. charsPerLine must not be zero;
    // RawInformation checks the width before it calls.
    int lines = 1;
    for (const char* piece = text;;) {
        const char* feed = std::strchr(piece, '\n');
        if (!feed) return lines + static_cast<int>(std::strlen(piece)) / charsPerLine + 1;
        // The feed counts as a character of its piece: nine characters and a feed at 10 a line
        // make 10 / 10 + 1 = 2 lines.
        lines += static_cast<int>(feed - piece + 1) / charsPerLine + 1;
        piece = feed + 1;
    }
}

int FontHeight(HWND control)
{
    LOGFONTA face = {};
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
    // A control that was never given a font answers WM_GETFONT with null. The fallback also covers
    // a zero height, so the result is never zero and RawInformation can divide by it.
    if (!font || GetObjectA(font, sizeof face, &face) != sizeof face || face.lfHeight == 0) return 13;
    return face.lfHeight < 0 ? -face.lfHeight : face.lfHeight;
}

RECT ClientRectOf(HWND dialog, HWND control)
{
    RECT rect;
    GetWindowRect(control, &rect);
    // A RECT is passed as two points, so both corners are converted in one call. MoveWindow needs
    // a child's position in client coordinates of its parent, not in screen coordinates.
    MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void SetBottom(HWND dialog, HWND control, int growth)
{
    if (growth == 0) return;
    RECT rect = ClientRectOf(dialog, control);
    // The upper edge stays put and only the height changes; a negative growth makes the control
    // shorter.
    MoveWindow(control, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top + growth, TRUE);
}

void MoveDown(HWND dialog, int id, int dy)
{
    HWND control = GetDlgItem(dialog, id);
    // An id that the template lacks is skipped, so callers can pass their whole list of buttons.
    if (!control || dy == 0) return;
    RECT rect = ClientRectOf(dialog, control);
    MoveWindow(control, rect.left, rect.top + dy, rect.right - rect.left, rect.bottom - rect.top, TRUE);
}

void GrowDialog(HWND dialog, int dy)
{
    if (dy == 0) return;
    RECT rect;
    GetWindowRect(dialog, &rect);
    // SWP_NOMOVE makes the two zeros for the position meaningless. The window grows downwards from
    // where it stands, and the callers centre it afterwards.
    SetWindowPos(dialog, nullptr, 0, 0, rect.right - rect.left, rect.bottom - rect.top + dy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Hide(HWND dialog, int id) { ShowWindow(GetDlgItem(dialog, id), SW_HIDE); }

// main fills this before the first dialog opens; RawInformation takes its icon from it, as the
// dialog gets no parameter of its own.
HMODULE g_resources = nullptr;

INT_PTR CALLBACK RawInformation(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: {
        HWND text = GetDlgItem(dialog, IDC_INFO_MESSAGE);
        const int fontHeight = FontHeight(text);
        RECT rect;
        GetWindowRect(text, &rect);
        const int width = rect.right - rect.left;
        const int height = rect.bottom - rect.top;
        // A width under 7 pixels would make width / 7 zero and the division in InformationLines
        // fail, so such a control gets 0 lines and the next line sets the count from its height.
        int lines = width >= 7 ? InformationLines(kMessage.c_str(), width / 7) : 0;
        // The control keeps at least the whole lines it already has room for: at a height of 40
        // and a font of 13 that is 3.
        if (lines < height / fontHeight) lines = height / fontHeight;
        // The distance from the present lower edge to the one needed. A control 40 high with 41
        // lines of 13 grows by 533 - 40 = 493; with 3 lines the result is -1 and it shrinks by a
        // pixel. Screen coordinates do, as only differences count.
        const int growth = rect.top + lines * fontHeight - rect.bottom;
        SetBottom(dialog, text, growth);
        GrowDialog(dialog, growth);
        for (int id : {IDOK, IDCANCEL, IDC_HELP_BUTTON, IDC_INFO_BACK_BUTTON}) MoveDown(dialog, id, growth);
        Hide(dialog, IDC_HELP_BUTTON);
        Hide(dialog, IDC_INFO_BACK_BUTTON);
        SetWindowTextA(text, kMessage.c_str());
        // LoadIcon returns a shared icon, which must not be destroyed, so nothing releases it when
        // the dialog closes.
        HICON icon = LoadIconA(g_resources, MAKEINTRESOURCEA(IDI_DIALOG_INFORMATION));
        SendDlgItemMessageA(dialog, IDC_ICON, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
        // This comes after GrowDialog because the centred position depends on the final height.
        bench::CentreInWorkArea(dialog);
        return TRUE;
    }
    case WM_COMMAND:
        // The button's id becomes the result of DialogBoxParamA, and main counts anything but IDOK
        // as a failure.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        break;
    }
    return FALSE;
}

INT_PTR CALLBACK RawText(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: {
        HWND entry = GetDlgItem(dialog, IDC_ENTRY);
        SetWindowTextA(entry, kInitialText);
        HWND prompt = GetDlgItem(dialog, IDC_PROMPT);
        const int fontHeight = FontHeight(prompt);
        RECT rect;
        GetWindowRect(prompt, &rect);
        SIZE text = {};
        HDC dc = GetDC(prompt);
        // The call ignores line feeds and measures the prompt as one long line, so text.cx is the
        // width of both its lines together.
        GetTextExtentPoint32A(dc, kTextPrompt, static_cast<int>(std::strlen(kTextPrompt)), &text);
        ReleaseDC(prompt, dc);
        int feeds = 0;
        for (const char* c = kTextPrompt; *c; ++c) feeds += *c == '\n';
        const int width = rect.right - rect.left;
        // Whole widths filled by the text, plus one line more than there are feeds, or 2 without
        // feeds. A text 700 wide in a control 300 wide with one feed gives 2 + 2 = 4. A control
        // without width skips the division.
        const int lines = (width ? text.cx / width : 0) + (feeds ? feeds + 1 : 2);
        const int growth = rect.top + lines * fontHeight - rect.bottom;
        SetBottom(dialog, prompt, growth);
        SetWindowTextA(prompt, kTextPrompt);
        for (int id : {IDC_ENTRY, IDC_HELP_BUTTON, IDCANCEL, IDC_BACK_BUTTON, IDOK}) MoveDown(dialog, id, growth);
        GrowDialog(dialog, growth);
        Hide(dialog, IDC_HELP_BUTTON);
        Hide(dialog, IDC_BACK_BUTTON);
        // 0 and -1 select the whole entry, which works only because its text was set above.
        SendMessageA(entry, EM_SETSEL, 0, -1);
        SendMessageA(entry, EM_SCROLLCARET, 0, 0);
        bench::CentreInWorkArea(dialog);
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            // The entry read back and handed over as a heap copy.
            HWND entry = GetDlgItem(dialog, IDC_ENTRY);
            const int length = GetWindowTextLengthA(entry);
            // One byte more than the length, for the terminating zero that GetWindowTextA writes.
            char* copy = static_cast<char*>(std::malloc(static_cast<size_t>(length) + 1));
            if (copy) {
                GetWindowTextA(entry, copy, length + 1);
                if (std::strcmp(copy, kInitialText) != 0) MessageBeep(0);
                std::free(copy);
            }
        }
        // OK arrives here too, after its entry has been read, so one place closes the dialog for
        // both buttons.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        break;
    }
    return FALSE;
}


void Report(const char* what, const bench::PairResult& result, int pairs)
{
    // The ratio printed is the median of the ratios of single pairs, which need not equal the
    // quotient of the two medians beside it.
    std::printf("%s: library %.2f ms, raw DialogBoxParam %.2f ms, median ratio %.3f over %d pairs (goal <= 1.10)\n",
                what, result.medianA, result.medianB, result.medianRatio, pairs);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    const int pairs = bench::Arg(argc, argv, "--pairs", 200);
    bench::Runner run;
    if (!run.Ready()) return 1;
    g_resources = run.Resources();
    void* context = run.Context();

    bench::AutoAnswer answer(IDOK);
    auto information = [&] {
        if (qidlgin(context, kMessage.c_str(), "", "", 0, 0) != DLG_OK) run.Fail();
    };
    auto rawInformation = [&] {
        if (DialogBoxParamA(g_resources, MAKEINTRESOURCEA(IDD_INFORMATION), nullptr, RawInformation, 0) != IDOK)
            run.Fail();
    };
    auto text = [&] {
        char* entered = nullptr;
        if (qidlgtx(context, kTextPrompt, "", "", kInitialText, 0, 0, &entered) != DLG_OK || !entered ||
            std::strcmp(entered, kInitialText) != 0)
            run.Fail();
        qidlgfm(entered);
    };
    auto rawText = [&] {
        if (DialogBoxParamA(g_resources, MAKEINTRESOURCEA(IDD_TEXT), nullptr, RawText, 0) != IDOK) run.Fail();
    };
    for (int i = 0; i < 5; ++i) {  // warm every path
        information();
        rawInformation();
        text();
        rawText();
    }

    // One pair of each kind in turn, so that drift reaches both alike.
    std::vector<double> informationRatios, textRatios, times[4];
    for (int i = 0; i < pairs; ++i) {
        const bench::PairResult a = bench::InterleavedRatio(1, information, rawInformation);
        const bench::PairResult b = bench::InterleavedRatio(1, text, rawText);
        times[0].push_back(a.medianA);
        times[1].push_back(a.medianB);
        times[2].push_back(b.medianA);
        times[3].push_back(b.medianB);
        if (a.medianB > 0) informationRatios.push_back(a.medianA / a.medianB);
        if (b.medianB > 0) textRatios.push_back(b.medianA / b.medianB);
    }
    Report("qidlgin, 20-line message, template 132",
           {bench::Median(times[0]), bench::Median(times[1]), bench::Median(informationRatios)}, pairs);
    Report("qidlgtx, template 135", {bench::Median(times[2]), bench::Median(times[3]), bench::Median(textRatios)},
           pairs);
    return run.Finish();
}
