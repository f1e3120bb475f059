// qidlgmt with a page of 50 fields, open to close, against a raw
// DialogBoxParam on template 144 that creates the same windows the same way
// (prompt, bold labels, edit fields, drop-down lists, owner-drawn browse
// buttons with their four bitmaps, description line, button row, size and
// centre) and reads every field at OK; both answered by a posted OK. Then a
// soak of the page that must leave nothing behind.
#include "BenchSupport.h"
#include "classlayer/Gdi.h"
#include "qidlg.h"
#include "resources/ids.h"
#include "resources/multitext_ids.h"
#include "tests/support/FieldRecords.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The field ids run from 1010 to 1059, and RawProc uses the same count as the upper bound when it
// turns an id back into an index.
const int kFields = 50;
const char kPrompt[] = "Setup needs the following settings to connect the program to its database.\n"
                       "Fill in every field; the line below the fields explains the one you are in.";
const char* const kModes[] = {"Windows sign-in", "Password", "Certificate"};

// The entries of fields point into the strings of the other three vectors. Those strings must stay
// unchanged and alive as long as fields is used, and a copied Page would still point into the
// original.
struct Page {
    std::vector<std::string> labels, descriptions, texts;
    std::vector<qidlmt> fields;
};

Page MakePage()
{
    Page page;
    for (int i = 0; i < kFields; ++i) {
        page.labels.push_back("Setting " + std::to_string(i + 1) + ":");
        page.descriptions.push_back("What setting " + std::to_string(i + 1) +
                                    " means for the connection, and which values it accepts.");
        // Fields 3, 8, 13 and so on get a path; the loop below passes the same i % 5 == 3 on to
        // testkit::Field.
        page.texts.push_back(i % 5 == 3 ? "C:\\Program Files\\Sample" : "value " + std::to_string(i));
    }
    // A second loop, because pointers taken while the vectors still grew could dangle: a
    // reallocation moves the strings, and short ones keep their characters inside the object.
    for (int i = 0; i < kFields; ++i) {
        const char* label = page.labels[i].c_str();
        const char* description = page.descriptions[i].c_str();
        // Fields 7, 17, 27, 37 and 47 become drop-down lists. For them i % 5 is 2, so the pattern
        // for paths never falls on one.
        if (i % 10 == 7)
            page.fields.push_back(testkit::DropDown(label, description, "pass", const_cast<const char**>(kModes), 3));
        else
            page.fields.push_back(testkit::Field(label, description, page.texts[i].c_str(), i % 10 == 1, i % 5 == 3));
    }
    return page;
}

// The raw dialog's state.
struct Raw {
    const Page* page = nullptr;
    HMODULE resources = nullptr;
    // Made by InitRaw and used by the labels, so main deletes it only after the dialog has closed.
    HFONT bold = nullptr;
    HBITMAP side = nullptr;  // the template's picture, which its static never frees
    std::vector<HWND> fields;
    std::vector<HBITMAP> bitmaps;  // four per browse button
    HWND description = nullptr;
    // The text the description line shows now; RawProc compares with it and sets the window text
    // only when it changes.
    std::string shown;
    // Filled at OK alone, in the order of fields, so an index here is also an index into the page.
    std::vector<std::string> values;
};

HWND Child(HWND dialog, DWORD exStyle, const char* cls, const char* text, DWORD style, const RECT& r, int id,
           HFONT font)
{
    // The rectangle gives corners in the dialog's client coordinates, while the call wants a width
    // and a height. For a child window the menu parameter carries the control id.
    HWND window = CreateWindowExA(exStyle, cls, text, style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                                  dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                  reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(dialog, GWLP_HINSTANCE)), nullptr);
    // Without a font the window keeps its default; the browse buttons pass null, as they are drawn
    // from bitmaps.
    if (font) SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return window;
}

// Each call gives a bitmap that the caller must delete, or null when the resource is absent.
HBITMAP Picture(HMODULE resources, const char* name) { return LoadBitmapA(resources, name); }

void InitRaw(HWND dialog, Raw& raw)
{
    const Page& page = *raw.page;
    RECT picture;
    GetWindowRect(GetDlgItem(dialog, IDC_MULTITEXT_PICTURE), &picture);
    MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&picture), 2);
    // p is the picture's right edge, where the labels' side begins, and c is the left edge of the
    // fields. The page is laid out 2 * c = 400 pixels wide.
    const int p = picture.right, c = 200;
    raw.side = reinterpret_cast<HBITMAP>(
        SendMessageA(GetDlgItem(dialog, IDC_MULTITEXT_PICTURE), STM_GETIMAGE, IMAGE_BITMAP, 0));
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
    LOGFONTA description = {};
    GetObjectA(font, sizeof description, &description);
    LOGFONTA bold = description;
    bold.lfWeight = FW_BOLD;
    raw.bold = CreateFontIndirectA(&bold);
    // lfHeight is negative when it gives the character height, hence the absolute value. A height
    // of -11 gives lf = 11 and rh = 22.
    const int lf = std::abs(description.lfHeight), rh = 2 * lf;

    HDC dc = GetDC(dialog);
    SIZE text;
    GetTextExtentPoint32A(dc, kPrompt, static_cast<int>(strlen(kPrompt)), &text);
    const int feeds = static_cast<int>(std::count(kPrompt, kPrompt + strlen(kPrompt), '\n'));
    // The prompt has one line feed and so gets 2 lines; a prompt without any would get 3.
    const int lines = (feeds ? 1 : 3) + feeds;
    // Lines for the width are added to those for the feeds. With p = 100 the room is 300, so a
    // prompt 700 wide adds 2 and makes 4 lines, 44 pixels at lf = 11. Without room the division is
    // skipped.
    const int height = lf * (lines + (2 * c - p > 0 ? text.cx / (2 * c - p) : 0));
    const DWORD statics = WS_CHILD | WS_VISIBLE, fields = statics | WS_TABSTOP;
    Child(dialog, 0, "Static", kPrompt, statics, {p + 15, 15, 2 * c - 30, 15 + height}, 65535, font);

    TEXTMETRICA metrics;
    GetTextMetricsA(dc, &metrics);
    // y is the lower edge of the last row placed, and extra the largest additional height that any
    // description needs.
    int y = 15 + height, extra = 0;
    for (int i = 0; i < kFields; ++i) {
        const qidlmt& f = page.fields[i];
        // Each row starts rh below the one before and is rh high: with rh = 22 and y = 59 it runs
        // from 81 to 103.
        const int top = y + rh;
        int bottom = top + rh;
        SIZE label;
        GetTextExtentPoint32A(dc, f.label, lstrlenA(f.label), &label);
        const int column = c - (p + 15);
        // A label wider than its column gets one more text height for each whole column width it
        // fills. With p = 100 the column is 85, so a label 200 wide and 16 high gets 2 * 16 = 32
        // pixels more.
        const int labelBottom = column > 0 && label.cx > column ? bottom + label.cy * (label.cx / column) : bottom;
        Child(dialog, 0, "Static", f.label, statics, {p + 15, top, c, labelBottom}, 65535, raw.bold);
        HWND window;
        if (f.itemCount) {
            // The height given to a drop-down list includes its opened part, here five text
            // heights in all. That is why bottom is set again below, to one text height, before
            // the next row is placed.
            window = Child(dialog, WS_EX_CLIENTEDGE, "ComboBox", "",
                           fields | WS_VSCROLL | CBS_DISABLENOSCROLL | CBS_DROPDOWNLIST,
                           {c, top, 2 * c - 60, top + 5 * metrics.tmHeight}, 1010 + i, font);
            for (int n = 0; n < f.itemCount; ++n) SendMessageA(window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f.items[n]));
            // -1 searches from the first item, and the search matches a beginning without regard
            // to case, so the value "pass" selects "Password".
            SendMessageA(window, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(f.value));
            bottom = top + metrics.tmHeight;
        } else {
            window = Child(dialog, WS_EX_CLIENTEDGE, "Edit", f.value,
                           fields | (f.password ? ES_PASSWORD : ES_AUTOHSCROLL), {c, top, 2 * c - 60, bottom},
                           1010 + i, font);
        }
        raw.fields.push_back(window);
        if (f.browse) {
            const size_t first = raw.bitmaps.size();
            // The order is fixed: DrawRaw picks normal, pressed, focused and disabled as first,
            // first + 1, first + 2 and first + 3.
            for (const char* name : {"FOPENU", "FOPEND", "FOPENF", "FOPENX"})
                raw.bitmaps.push_back(Picture(raw.resources, name));
            BITMAP info = {};
            // The first bitmap sets the button's size; if it did not load, info stays zero and the
            // button has no extent.
            GetObjectA(raw.bitmaps[first], sizeof info, &info);
            const int left = 2 * c - 50;
            // The ids 1003 + i overlap those of the fields, 1010 + i, so RawProc must look at the
            // notification code as well as the id.
            HWND button = Child(dialog, 0, "Button", "FOPEN", fields | BS_OWNERDRAW,
                                {left, top, left + info.bmWidth, top + info.bmHeight}, 1003 + i, nullptr);
            // Stored one higher because a window's user data starts as 0, which DrawRaw takes as
            // no bitmaps. The second browse button has first = 4 and stores 5.
            SetWindowLongPtrA(button, GWLP_USERDATA, static_cast<LONG_PTR>(first + 1));
        }
        SIZE hint;
        GetTextExtentPoint32A(dc, f.description, lstrlenA(f.description), &hint);
        const int room = 2 * c - 60 - p;
        // One line shows the description of whichever field has the focus, so it must fit the
        // longest. With p = 100 the room is 240, and a text 500 wide and 16 high needs 2 * 16 = 32
        // more.
        extra = std::max(extra, room > 0 ? static_cast<int>(hint.cx / room * hint.cy) : 0);
        y = bottom;
    }
    ReleaseDC(dialog, dc);

    // The first label stands here until a field reports the focus and RawProc puts its description
    // in place.
    raw.shown = page.fields[0].label;
    raw.description = Child(dialog, 0, "Static", raw.shown.c_str(), statics,
                            {p + 15, y + 15, 2 * c - 60, y + 30 + extra}, 65535, font);
    const int pageBottom = y + 30 + extra + 45;
    // At least the page's 400 pixels, or 50 times the horizontal dialog base unit if that is more:
    // a unit of 10 gives 500.
    const int w = std::max(2 * c, 50 * static_cast<int>(LOWORD(GetDialogBaseUnits())));
    const int buttonTop = pageBottom - 30;
    const struct {
        UINT text;
        int id, slot;
        DWORD kind;
    } buttons[] = {{IDS_BUTTON_HELP, IDC_HELP_BUTTON, 0, BS_PUSHBUTTON},
                   {IDS_BUTTON_BACK, IDC_BACK_BUTTON, 1, BS_PUSHBUTTON},
                   {IDS_BUTTON_OK, IDOK, 2, BS_DEFPUSHBUTTON},
                   {IDS_BUTTON_CANCEL, IDCANCEL, 3, BS_PUSHBUTTON}};
    for (const auto& b : buttons) {
        char caption[64] = "";
        LoadStringA(raw.resources, b.text, caption, sizeof caption);
        // Each button has a quarter of the width: at w = 400 they start at 12, 112, 212 and 312,
        // and 75 pixels leave a gap between them.
        const int left = w / 32 + b.slot * (w / 4);
        Child(dialog, 0, "Button", caption, fields | b.kind, {left, buttonTop, left + 75, buttonTop + 21}, b.id, font);
    }
    // This also moves the window to 0, 0, since only the order and the activation are left alone;
    // the window is therefore read again before it is centred.
    SetWindowPos(dialog, nullptr, 0, 0, w, pageBottom + 30, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT work, window;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    GetWindowRect(dialog, &window);
    // A work area from 0 to 1920 and a width of 400 give 960 - 200 = 760.
    const int x = (work.left + work.right) / 2 - w / 2;
    const int top = (work.top + work.bottom) / 2 - (window.bottom - window.top) / 2;
    if (x != window.left || top != window.top)
        SetWindowPos(dialog, nullptr, x, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(dialog, SW_SHOW);
}

void DrawRaw(const DRAWITEMSTRUCT& item, const Raw& raw)
{
    const LONG_PTR slot = GetWindowLongPtrA(item.hwndItem, GWLP_USERDATA);
    if (!slot) return;
    const size_t first = static_cast<size_t>(slot - 1);
    size_t pick = first;
    // The order decides when several states are set: a pressed button usually has the focus too,
    // so the pressed state must be tested before the focus.
    if (item.itemState & ODS_DISABLED) pick = first + 3;
    else if (item.itemState & ODS_SELECTED) pick = first + 1;
    else if (item.itemState & ODS_FOCUS) pick = first + 2;
    // A state whose bitmap did not load is drawn with the normal one.
    HBITMAP bitmap = raw.bitmaps[pick] ? raw.bitmaps[pick] : raw.bitmaps[first];
    HDC memory = CreateCompatibleDC(item.hDC);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(item.hDC, item.rcItem.left, item.rcItem.top, item.rcItem.right - item.rcItem.left,
           item.rcItem.bottom - item.rcItem.top, memory, 0, 0, SRCCOPY);
    // The bitmap has to leave the memory DC, because one that is still selected into a DC cannot
    // be deleted later.
    SelectObject(memory, old);
    DeleteDC(memory);
}

INT_PTR CALLBACK RawProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Null for messages that come before WM_INITDIALOG, and still null in that message itself,
    // which therefore takes the state from lParam.
    Raw* raw = reinterpret_cast<Raw*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        // Stored before InitRaw creates the children, so that notifications they send meanwhile
        // already find the state.
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        InitRaw(dialog, *reinterpret_cast<Raw*>(lParam));
        return TRUE;
    case WM_DRAWITEM:
        if (raw) DrawRaw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), *raw);
        return TRUE;
    case WM_COMMAND: {
        if (!raw) break;
        const int id = LOWORD(wParam), code = HIWORD(wParam);
        // The range is checked before 1010 is subtracted, so the index always lies within the
        // page's fields.
        if ((code == EN_SETFOCUS || code == CBN_SETFOCUS) && id >= 1010 && id < 1010 + kFields) {
            const char* hint = raw->page->fields[id - 1010].description;
            if (raw->shown != hint) {
                raw->shown = hint;
                SetWindowTextA(raw->description, hint);
            }
            return TRUE;
        }
        if (code == BN_CLICKED && (id == IDOK || id == IDCANCEL)) {
            if (id == IDOK)
                for (HWND field : raw->fields) {
                    char text[1024] = "";
                    // At most 1023 characters are read from a field; a drop-down list gives the
                    // text of its selected item.
                    GetWindowTextA(field, text, sizeof text);
                    raw->values.push_back(text);
                }
            EndDialog(dialog, id);
            return TRUE;
        }
        break;
    }
    }
    return FALSE;
}

} // namespace

int main(int argc, char** argv)
{
    const int pairs = bench::Arg(argc, argv, "--pairs", 200);
    const int cycles = bench::Arg(argc, argv, "--cycles", 300);
    HMODULE resources = bench::LoadEnglishLibrary();
    if (!resources) return 1;
    void* context = qidlggc(nullptr);
    Page page = MakePage();
    int failures = 0;

    bench::AutoAnswer answer(IDOK);
    auto library = [&] {
        char** values = nullptr;
        if (qidlgmt(context, kPrompt, "", "", page.fields.data(), kFields, 1, 0, &values) != DLG_OK || !values) {
            ++failures;
            return;
        }
        if (std::strcmp(values[0], "value 0") != 0) ++failures;
        for (int i = 0; i < kFields; ++i) qidlgfm(values[i]);
        qidlgfm(values);
    };
    auto raw = [&] {
        Raw state;
        state.page = &page;
        state.resources = resources;
        const INT_PTR end = DialogBoxParamA(resources, MAKEINTRESOURCEA(IDD_MULTI_TEXT), nullptr, RawProc,
                                            reinterpret_cast<LPARAM>(&state));
        if (end != IDOK || state.values.size() != kFields || state.values[0] != "value 0") ++failures;
        if (state.bold) DeleteObject(state.bold);
        if (state.side) DeleteObject(state.side);
        for (HBITMAP bitmap : state.bitmaps)
            if (bitmap) DeleteObject(bitmap);
    };
    for (int i = 0; i < 5; ++i) {  // warm both paths
        library();
        raw();
    }
    const bench::PairResult trip = bench::InterleavedRatio(pairs, library, raw);
    std::printf("qidlgmt, %d fields, open to close: library %.2f ms, raw DialogBoxParam %.2f ms, median ratio %.3f "
                "over %d pairs (goal <= 1.10)\n",
                kFields, trip.medianA, trip.medianB, trip.medianRatio, pairs);

    // The raw page makes the same version-6 windows: what the system keeps
    // for them, the library's page may keep too.
    const long long systemKeeps = bench::HeapKeptBy(cycles, raw);
    const bench::SoakProbe soak;
    for (int i = 0; i < cycles; ++i) {
        answer.SetButton(i % 3 == 2 ? IDCANCEL : IDOK);
        char** values = nullptr;
        const int status = qidlgmt(context, kPrompt, "Soak", "", page.fields.data(), kFields, i % 2, 0, &values);
        if (status == DLG_OK && values) {
            for (int n = 0; n < kFields; ++n) qidlgfm(values[n]);
            qidlgfm(values);
        } else if (status != DLG_CANCEL) {
            ++failures;
        }
    }
    std::printf("soak of %d pages of %d fields (OK and Cancel):\n", cycles, kFields);
    const bool leaked = soak.Report(systemKeeps);
    std::printf("failures: %d\n", failures);

    qidlgdc(context);
    FreeDerozarRes();
    return failures || leaked ? 1 : 0;
}
