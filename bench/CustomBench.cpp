// qidlgct on a page of 200 described controls (statics, check boxes with
// behaviours, radio groups, edits, combo boxes, list boxes and a totals
// line over 100 buttons), open to close, against a raw DialogBoxParam of
// template 161 that makes the same windows with CreateWindowEx in its
// WM_INITDIALOG and reads the same values back at OK; both answered by a
// posted OK. Then one click on a check box with behaviours on each page, and
// a soak that must leave nothing behind. At a display DPI other than 96 the
// raw page makes its windows at the positions scaled to it (scripts/bench
// runs it once more at 144 DPI).
#include "BenchSupport.h"
#include "classlayer/Gdi.h"
#include "custom/CustomDialog.h"
#include "custom/GroupRules.h"
#include "qidlg.h"
#include "resources/custom_ids.h"
#include "resources/ids.h"
#include "tests/support/RecordTree.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The engine's tree of the page, built once.
class PageTree : private testkit::RecordTree {
public:
    // Makes 200 controls, 190 of them with a cell: 20 components of three, 40 options, 40 radios,
    // 10 combo boxes, 10 list boxes, 29 labels and the totals line. The 10 radio groups get none,
    // since only their members become windows. Check boxes and radios take the ids 0 to 99 in the
    // order they are made, which fills buttonIds exactly; another button needs a larger array.
    PageTree()
    {
        int cell = 0;
        // Fills a grid of five columns in the order of the calls: cell 7 is column 2, row 1, so x
        // 380 and y 22. The last cell, 189, ends at 940 by 834, which becomes the extent of the
        // raw page.
        auto place = [&](qicu& c, int width, int height) {
            c.x = static_cast<unsigned short>((cell % 5) * 190);
            c.y = static_cast<unsigned short>((cell / 5) * 22);
            c.width = static_cast<unsigned short>(width);
            c.height = static_cast<unsigned short>(height);
            ++cell;
        };
        std::vector<qicu*> top;
        int buttonIds[100];
        int buttons = 0;
        // 20 components, each with a note and a folder that follow it.
        for (int i = 0; i < 20; ++i) {
            qicu& note = Control(CU_STATIC, 300 + i);
            note.staticText.text = Text("Installs component " + std::to_string(i) + ".");
            place(note, 180, 20);
            qicu& folder = Control(CU_EDIT, 400 + i);
            std::snprintf(folder.edit.text, sizeof folder.edit.text, "C:\\Program Files\\Sample\\Part%d", i);
            place(folder, 180, 20);
            qicu& check = Control(CU_CHECKBOX, i);
            check.checkBox.text = Text("Component " + std::to_string(i));
            check.checkBox.checked = i % 2;
            place(check, 180, 20);
            // The note and the folder hang only from the check box's behaviour and are not put in
            // top, so BuildRaw reaches them through the check box.
            Attach(check, {Behavior(BF_SHOW, BF_DISABLE, BF_DISABLE, BF_HIDE, Chain({&note, &folder}))});
            top.push_back(&check);
            buttonIds[buttons++] = i;
        }
        // 40 options without behaviours.
        for (int i = 20; i < 60; ++i) {
            qicu& check = Control(CU_CHECKBOX, i);
            check.checkBox.text = Text("Option " + std::to_string(i));
            check.checkBox.checked = i % 3 == 0;
            place(check, 180, 20);
            top.push_back(&check);
            buttonIds[buttons++] = i;
        }
        // 10 radio groups of 4.
        for (int g = 0; g < 10; ++g) {
            std::vector<qicu*> members;
            for (int k = 0; k < 4; ++k) {
                const int id = 60 + 4 * g + k;
                qicu& radio = Control(CU_RADIOBUTTON, id);
                radio.radioButton.text = Text("Choice " + std::to_string(k + 1) + " of set " + std::to_string(g));
                radio.radioButton.checked = k == 0;
                place(radio, 180, 20);
                members.push_back(&radio);
                buttonIds[buttons++] = id;
            }
            qicu& group = Control(CU_RADIOGROUP, 500 + g);
            group.radioGroup.members = Chain(members, 60 + 4 * g);
            top.push_back(&group);
        }
        for (int i = 0; i < 10; ++i) {
            qicu& combo = Control(CU_COMBOBOX, 600 + i);
            combo.comboBox.items = Strings({"English", "French", "German", "Italian", "Spanish"});
            combo.comboBox.itemCount = 5;
            combo.comboBox.editable = i % 2;
            std::strcpy(combo.comboBox.text, "English");
            place(combo, 180, 20);
            top.push_back(&combo);
        }
        for (int i = 0; i < 10; ++i) {
            qicu& list = Control(CU_LISTBOX, 700 + i);
            list.listBox.items = Strings({"Core", "Tools", "Fonts", "Themes", "Extras", "Maps", "Help", "Samples"});
            list.listBox.itemCount = 8;
            list.listBox.multiple = i % 2;
            place(list, 180, 20);
            top.push_back(&list);
        }
        for (int i = 0; i < 29; ++i) {
            qicu& label = Control(CU_STATIC, 800 + i);
            label.staticText.text = Text("Label " + std::to_string(i));
            place(label, 180, 20);
            top.push_back(&label);
        }
        qicu& totals = Control(CU_TOTALS, 900);
        std::vector<Entry> entries;
        // buttonIds[b] equals b here, so button n is listed with the value 100 + n.
        for (int b = 0; b < buttons; ++b) entries.push_back({buttonIds[b], 1, 100 + b});
        totals.totals.items = Entries(entries);
        totals.totals.label = "KB required";
        place(totals, 180, 20);
        // The totals line has to stay last: main writes its text into the last raw window.
        top.push_back(&totals);
        head = Chain(top, 0);
        described = ControlCount();
    }

    qicule* head = nullptr;
    int described = 0;
};

// One window of the raw page, as a peer's page builder would make it: in
// its final state, straight from a table.
struct RawWindow {
    DWORD exStyle;
    const char* className;
    std::string text;
    DWORD style;
    RECT rect;  // x from the left origin
    int id;
    // Marks a combo box: RawProc gives it a height with room for the drop-down list, fills it with
    // CB_ADDSTRING and reads it back as text.
    bool comboHeight;
    // Borrowed from the tree, unlike text, which is a copy; the tree must live as long as pages
    // are opened from g_raw.
    const char** items;
    int itemCount;
    int check;
};

std::vector<RawWindow> g_raw;
int g_rawWidth = 0;
int g_rawHeight = 0;

// The disabled argument is 0 or WS_DISABLED and goes straight into the style. A type without a
// case, such as a radio group, adds no window.
void AddRaw(const qicu& c, DWORD disabled)
{
    const DWORD base = WS_CHILD | WS_VISIBLE | WS_TABSTOP | disabled;
    const RECT r = {c.x, c.y, c.x + c.width, c.y + c.height};
    if (r.right > g_rawWidth) g_rawWidth = r.right;
    if (r.bottom > g_rawHeight) g_rawHeight = r.bottom;
    switch (c.type) {
    case CU_STATIC: g_raw.push_back({0, "Static", c.staticText.text, base, r, c.id, false, nullptr, 0, 0}); break;
    case CU_EDIT:
        g_raw.push_back({WS_EX_CLIENTEDGE, "Edit", c.edit.text, base | ES_AUTOVSCROLL, r, c.id, false, nullptr, 0, 0});
        break;
    case CU_CHECKBOX:
        // The offset gives button 0 the window id 1003, the one main looks up on both pages. It
        // also keeps components 1 and 2 from sharing their ids with OK and Cancel, which RawProc
        // would take for the end of the page.
        g_raw.push_back({0, "Button", c.checkBox.text, base | BS_AUTOCHECKBOX, r, c.id + 1003, false, nullptr, 0,
                         c.checkBox.checked});
        break;
    case CU_RADIOBUTTON:
        g_raw.push_back({0, "Button", c.radioButton.text, base | BS_AUTORADIOBUTTON, r, c.id + 1003, false, nullptr, 0,
                         c.radioButton.checked});
        break;
    case CU_COMBOBOX:
        g_raw.push_back({WS_EX_CLIENTEDGE, "ComboBox", "",
                         base | (c.comboBox.editable ? CBS_DROPDOWN : CBS_DROPDOWNLIST) | WS_VSCROLL | CBS_DISABLENOSCROLL,
                         r, c.id, true, c.comboBox.items, c.comboBox.itemCount, 0});
        break;
    case CU_LISTBOX:
        g_raw.push_back({WS_EX_CLIENTEDGE, "ListBox", "",
                         base | WS_VSCROLL | LBS_MULTICOLUMN | LBS_NOINTEGRALHEIGHT | (c.listBox.multiple ? LBS_MULTIPLESEL : 0),
                         r, c.id, false, c.listBox.items, c.listBox.itemCount, 0});
        break;
    case CU_TOTALS: g_raw.push_back({0, "Static", "", base | SS_RIGHT, r, c.id, false, nullptr, 0, 0}); break;
    }
}

// The raw page's windows in the engine's order, dependents of unchecked
// owners made disabled, the totals line made with its final text.
void BuildRaw(qicule* list, DWORD disabled = 0)
{
    // A check box comes before its dependents here, although their cells come before its own,
    // since place has already fixed the rectangles. Component 0 is unchecked, so its note and
    // folder get WS_DISABLED; those of component 1 stay enabled. Only the first behaviour is
    // followed, and the page gives a component just one.
    for (qicule* e = list; e; e = e->next) {
        const qicu& c = *e->control;
        AddRaw(c, disabled);
        if (c.type == CU_CHECKBOX && c.checkBox.behaviors)
            BuildRaw(c.checkBox.behaviors->controls, c.checkBox.checked ? 0 : WS_DISABLED);
        if (c.type == CU_RADIOGROUP) BuildRaw(c.radioGroup.members);
    }
}

// What an engine does after each page: releases the arrays the page handed
// back (each string, then the array) and takes the lists back to no
// selection, so that the soak counts only what the library keeps.
void ReleaseHandedBack(qicule* list)
{
    for (qicule* e = list; e; e = e->next) {
        qicu& c = *e->control;
        testkit::ReleaseHandedBack(c);
        if (c.type == CU_CHECKBOX && c.checkBox.behaviors) ReleaseHandedBack(c.checkBox.behaviors->controls);
        if (c.type == CU_RADIOGROUP) ReleaseHandedBack(c.radioGroup.members);
    }
}

// Adds up the values of the checked buttons, finding check boxes in the list itself and radios
// through their groups. The page starts with the odd components (1,100), the options divisible by
// three (1,807) and the first radio of each group (1,780) checked, which makes "4687 KB required".
// Without a totals line the text is left alone.
void TotalText(qicule* list, std::string& text)
{
    for (qicule* e = list; e; e = e->next)
        if (e->control->type == CU_TOTALS) {
            int sum = 0;
            // Every button of the page is listed; the checked ones count.
            for (qicuti* t = e->control->totals.items; t; t = t->next) {
                for (qicule* f = list; f; f = f->next) {
                    const qicu& b = *f->control;
                    if (b.type == CU_CHECKBOX && b.id == t->button && b.checkBox.checked) sum += t->value;
                    if (b.type == CU_RADIOGROUP)
                        for (qicule* m = b.radioGroup.members; m; m = m->next)
                            if (m->control->id == t->button && m->control->radioButton.checked) sum += t->value;
                }
            }
            text = std::to_string(sum) + " " + e->control->totals.label;
        }
}

// The display's DPI, as a raw page would scale its 96-DPI pixels.
int g_dpi = 96;
// MulDiv rounds to the nearest pixel: at 144 DPI, 180 becomes 270 and 21 becomes 32.
int Scaled(int pixels) { return MulDiv(pixels, g_dpi, 96); }

// Serves both the modal runs and the modeless page of the click test. WM_INITDIALOG builds the
// windows from g_raw, so main must have filled the table and set g_dpi before a dialog is opened.
INT_PTR CALLBACK RawProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: {
        RECT picture;
        GetWindowRect(GetDlgItem(dialog, IDC_CUSTOM_PICTURE), &picture);
        const int left = picture.right - picture.left + Scaled(21);
        HFONT font = reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
        HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(dialog, GWLP_HINSTANCE));
        HDC dc = GetDC(dialog);
        TEXTMETRICA metrics;
        GetTextMetricsA(dc, &metrics);
        ReleaseDC(dialog, dc);
        for (const RawWindow& w : g_raw) {
            // The height given to a combo box includes its drop-down list, hence the text-based
            // size. The others take the difference of their scaled edges, so that windows on the
            // same grid line stay aligned after rounding.
            const int height = w.comboHeight ? 6 * metrics.tmHeight : Scaled(w.rect.bottom) - Scaled(w.rect.top);
            HWND child = CreateWindowExA(w.exStyle, w.className, w.text.c_str(), w.style, Scaled(w.rect.left) + left,
                                         Scaled(w.rect.top), Scaled(w.rect.right) - Scaled(w.rect.left), height, dialog,
                                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(w.id)), instance, nullptr);
            SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
            if (w.check) SendMessageA(child, BM_SETCHECK, BST_CHECKED, 0);
            if (w.items) {
                const bool combo = w.comboHeight;
                // Redrawing is held back while the strings go in, so that the control does not
                // repaint for each one.
                SendMessageA(child, WM_SETREDRAW, FALSE, 0);
                for (int i = 0; i < w.itemCount; ++i)
                    SendMessageA(child, combo ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(w.items[i]));
                SendMessageA(child, WM_SETREDRAW, TRUE, 0);
            }
        }
        const int width = Scaled(g_rawWidth) + left + Scaled(42);
        const int top = Scaled(g_rawHeight) + Scaled(10);
        const char* captions[] = {"OK", "Cancel"};
        for (int b = 0; b < 2; ++b) {
            // b + 1 gives the ids 1 and 2, IDOK and IDCANCEL. Before scaling, the buttons start
            // 192 and 96 pixels left of the dialog's width, which leaves 21 between them at a
            // width of 75.
            HWND button = CreateWindowExA(0, "Button", captions[b],
                                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | (b == 0 ? BS_DEFPUSHBUTTON : 0),
                                          width - (2 - b) * Scaled(96), top, Scaled(75), Scaled(21), dialog,
                                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(b + 1)), instance, nullptr);
            SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        }
        SetWindowPos(dialog, nullptr, 0, 0, width, Scaled(g_rawHeight) + Scaled(73), SWP_NOZORDER | SWP_NOACTIVATE);
        RECT work, window;
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
        GetWindowRect(dialog, &window);
        const int x = (work.left + work.right) / 2 - (window.right - window.left) / 2;
        const int y = (work.top + work.bottom) / 2 - (window.bottom - window.top) / 2;
        // A page larger than the work area would start off screen, so negative positions become 0.
        // With a work area 768 high from 0, a window height of 907 gives 384 - 453 = -69 and thus
        // y 0.
        SetWindowPos(dialog, nullptr, x < 0 ? 0 : x, y < 0 ? 0 : y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            // The values a page hands back.
            char text[1025];
            // Room for 8 indexes, the limit passed with LB_GETSELITEMS and the number of strings
            // in each list box. The values are read and dropped; only the cost of fetching them
            // matters.
            int lines[8];
            for (const RawWindow& w : g_raw) {
                HWND child = GetDlgItem(dialog, w.id);
                if (!std::strcmp(w.className, "Edit") || w.comboHeight) GetWindowTextA(child, text, sizeof text);
                else if (!std::strcmp(w.className, "Button")) SendMessageA(child, BM_GETCHECK, 0, 0);
                else if (!std::strcmp(w.className, "ListBox") && (w.style & LBS_MULTIPLESEL))
                    SendMessageA(child, LB_GETSELITEMS, 8, reinterpret_cast<LPARAM>(lines));
                else if (!std::strcmp(w.className, "ListBox")) SendMessageA(child, LB_GETCURSEL, 0, 0);
            }
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        break;
    }
    return FALSE;
}


// Clicks a button of a shown modeless page and runs what the click queued
// (painting included).
void ClickAndSettle(HWND button)
{
    // BM_CLICK is sent, so the page has handled the click when it returns; the loop then takes
    // what is left in the queue. WM_PAINT is handed out only when nothing else waits, so the loop
    // ends after the painting. The queue belongs to the thread, not the window, and emptying it
    // here keeps one page's work out of the other's time.
    SendMessageA(button, BM_CLICK, 0, 0);
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// The scan loop alone over 1,000 lines that each read the line described
// after them (the order that needs the most rounds of plain repetition),
// totals and alternates in turn, every button checked: one click's worth.
double ThousandLineScanMs()
{
    std::vector<custom::Group> totals, alternates;
    for (int i = 0; i < 1000; ++i) {
        custom::Group line;
        line.id = 10000 + i;
        line.items.push_back({1003 + i % 7, i == 999, i == 999 ? 1 : 10001 + i, nullptr});
        line.items.push_back({1003, 1, 1, nullptr});
        (i % 2 ? alternates : totals).push_back(line);
    }
    auto checked = [](const custom::GroupItem&) { return true; };
    auto changed = [](int, int) {};
    std::vector<double> times;
    for (int run = 0; run < 21; ++run) {
        // Put back outside the timed part, so that each run starts from the same values instead of
        // the results of the last.
        for (auto* lines : {&totals, &alternates})
            for (custom::Group& line : *lines) line.value = -1;
        const double start = bench::NowMs();
        custom::RunScanLoop(totals, alternates, checked, changed);
        times.push_back(bench::NowMs() - start);
    }
    return bench::Median(times);
}

} // namespace

int main(int argc, char** argv)
{
    const int pairs = bench::Arg(argc, argv, "--pairs", 200) / 4 + 5;  // each page makes ~190 windows
    const int cycles = bench::Arg(argc, argv, "--cycles", 2000) / 20 + 5;
    bench::Runner run;
    if (!run.Ready()) return 1;
    void* context = run.Context();
    HMODULE resources = run.Resources();
    {
        HDC screen = GetDC(nullptr);
        g_dpi = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
    }

    PageTree tree;
    BuildRaw(tree.head);
    TotalText(tree.head, g_raw.back().text);
    std::printf("page: %d described controls, %zu windows besides the button row\n", tree.described, g_raw.size());

    {
        bench::AutoAnswer answer(IDOK);
        auto library = [&] {
            if (qidlgct(context, tree.head, "", "", 0, 0, 0) != DLG_OK) run.Fail();
            ReleaseHandedBack(tree.head);
        };
        auto raw = [&] {
            if (DialogBoxParamA(resources, MAKEINTRESOURCEA(IDD_CUSTOM), nullptr, RawProc, 0) != IDOK) run.Fail();
        };
        run.Compare("qidlgct, 200 controls at " + std::to_string(g_dpi) + " DPI, open to OK", pairs, library, raw,
                    "goal <= 1.05", 3);
    }

    // One click on a component check box with behaviours: the library's page
    // re-runs the scan loop over its 100-button totals line and applies the
    // behaviours; the raw page only takes the click.
    {
        CCustomDialog page(nullptr);
        page.m_pControls = tree.head;
        HWND raw = CreateDialogParamA(resources, MAKEINTRESOURCEA(IDD_CUSTOM), nullptr, RawProc, 0);
        if (!page.Create(IDD_CUSTOM, nullptr) || !raw) {
            std::printf("cannot open the pages for the click\n");
            return 1;
        }
        ShowWindow(page.m_hWnd, SW_SHOWNA);
        ShowWindow(raw, SW_SHOWNA);
        HWND pageButton = GetDlgItem(page.m_hWnd, 1003);
        HWND rawButton = GetDlgItem(raw, 1003);
        run.Compare("one check box click against a raw BM_CLICK", pairs * 8, [&] { ClickAndSettle(pageButton); },
                    [&] { ClickAndSettle(rawButton); }, nullptr, 10);
        DestroyWindow(raw);
    }

    std::printf("scan loop over 1,000 lines reading each other: %.3f ms\n", ThousandLineScanMs());

    // Open and confirm the page, answered OK, Cancel in turn. The raw page
    // makes the same version-6 windows: what the system keeps for them, the
    // library's page may keep too.
    long long systemKeeps = 0;
    {
        bench::AutoAnswer answer(IDOK);
        systemKeeps = bench::HeapKeptBy(cycles, [&] {
            if (DialogBoxParamA(resources, MAKEINTRESOURCEA(IDD_CUSTOM), nullptr, RawProc, 0) != IDOK) run.Fail();
        });
    }
    {
        bench::AutoAnswer answer(IDOK);
        run.Soak(std::to_string(cycles) + " pages", cycles, [&](int i) {
            answer.SetButton(i % 2 ? IDCANCEL : IDOK);
            const int status = qidlgct(context, tree.head, "Soak", "", i % 3 == 0, 0, i % 5 == 0);
            if (status != (i % 2 ? DLG_CANCEL : DLG_OK)) run.Fail();
            ReleaseHandedBack(tree.head);
        }, systemKeeps);
    }
    return run.Finish();
}
