// The mirrored pseudo-locale qidrsqpm.dll holds the texts of qidrsqps.dll
// in right-to-left templates. Every dialog the library lays out (buttons
// moved, controls grown, pages built from records) must come out as the
// mirror image of its left-to-right layout: the same rectangles in client
// coordinates, which a mirrored window counts from its right edge. Paths
// and pictures keep reading left to right.
#include "support/RecordTree.h"
#include "qidlg.h"
#include "resources/multitext_ids.h"
#include "support/Keyboard.h"
#include "support/Rects.h"
#include "support/FieldRecords.h"
#include <gtest/gtest.h>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using testkit::Robot;

struct Placed {
    int id;
    std::string className;
    RECT client;   // MapWindowPoints of the window rectangle: counted from the mirrored edge
    RECT screen;
    DWORD exStyle;
};

struct Layout {
    RECT client = {0, 0, 0, 0};  // the dialog's client area on the screen
    DWORD exStyle = 0;
    std::vector<Placed> controls;
    std::vector<COLORREF> pictureRow;  // the side picture's pixels along a line, left to right
};

// The colours along a line across the middle of `control` as it shows on
// the screen, left to right.
std::vector<COLORREF> PixelRow(HWND control)
{
    RECT r;
    GetWindowRect(control, &r);
    HDC screen = GetDC(nullptr);
    std::vector<COLORREF> row;
    const int y = r.top + (r.bottom - r.top) / 3;
    for (int x = r.left; x < r.right; ++x) row.push_back(GetPixel(screen, x, y));
    ReleaseDC(nullptr, screen);
    return row;
}

std::string ClassOf(HWND window)
{
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

Layout Read(HWND dialog)
{
    Layout layout;
    GetClientRect(dialog, &layout.client);
    MapWindowPoints(dialog, HWND_DESKTOP, reinterpret_cast<POINT*>(&layout.client), 2);
    layout.exStyle = static_cast<DWORD>(GetWindowLongA(dialog, GWL_EXSTYLE));
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        Placed placed;
        placed.id = GetDlgCtrlID(child);
        placed.className = ClassOf(child);
        GetWindowRect(child, &placed.screen);
        placed.client = placed.screen;
        MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&placed.client), 2);
        placed.exStyle = static_cast<DWORD>(GetWindowLongA(child, GWL_EXSTYLE));
        if (placed.id == IDC_MULTITEXT_PICTURE) layout.pictureRow = PixelRow(child);
        layout.controls.push_back(placed);
    }
    return layout;
}

// Opens a dialog in the language `code`, reads it once it has the focus,
// and closes it with Escape.
Layout Open(const char* code, const std::function<void(void* context)>& open)
{
    EXPECT_EQ(LoadDerozarRes(reinterpret_cast<unsigned char*>(const_cast<char*>(code))), 0) << code;
    void* context = qidlggc(nullptr);
    Layout layout;
    testkit::RunWithRobot(
        [&] {
            open(context);
            return 0;
        },
        [&](Robot& r) {
            HWND dialog = r.WaitDialog();
            if (!dialog || !r.WaitFor([&] { return testkit::FocusedControl(r, dialog) != nullptr; }, 5000)) return;
            RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            layout = Read(dialog);
            r.PressEscape();
            r.WaitGone(dialog);
        });
    qidlgdc(context);
    FreeDerozarRes();
    return layout;
}

// Whether `row` shows `picture`, allowing the one pixel by which a mirrored
// DC may place a bitmap beside where a left-to-right one does.
bool Shows(const std::vector<COLORREF>& row, const std::vector<COLORREF>& picture)
{
    if (row.size() != picture.size() || row.size() < 3) return false;
    for (int shift : {0, -1, 1}) {
        bool same = true;
        for (size_t i = 1; i + 1 < row.size() && same; ++i) same = row[i] == picture[static_cast<size_t>(static_cast<int>(i) + shift)];
        if (same) return true;
    }
    return false;
}

using testkit::Describe;

const char kLong[] =
    "Setup has found an earlier version of Sample Application in the destination folder. Files of the earlier "
    "version that you have changed will be kept; every file that Setup installed will be replaced.";
const char* const kItems[] = {"Typical", "Compact", "Custom installation with every optional component there is"};

struct MirrorCase {
    const char* name;
    std::function<void(void*)> open;
};

std::vector<MirrorCase> Cases()
{
    return {
        {"yes/no question, long prompt: buttons moved down",
         [](void* c) {
             int answer = 0;
             qidlgyn(c, kLong, "Setup", "Help.", 1, 1, 1, &answer);
         }},
        {"information, long message: the dialog grows",
         [](void* c) { qidlgin(c, kLong, "Setup", "Help.", 0, 1); }},
        {"single selection, a long item: the dialog widens",
         [](void* c) {
             short selection = 0;
             qidlgss(c, "Choose:", "Setup", "", const_cast<const char**>(kItems), 3, 0, 0, 0, 1, &selection);
         }},
        {"directory chooser without Cancel: the button chain moves",
         [](void* c) {
             char* directory = nullptr;
             qidlgcd(c, "Where?", "Setup", "Help.", "C:\\Program Files\\Sample", 1, 0, &directory);
             qidlgfm(directory);
         }},
        {"multi-field page laid out from its records",
         [](void* c) {
             std::vector<qidlmt> fields = {testkit::Field("Server:", nullptr, "db01"),
                                           testkit::Field("Data folder:", nullptr, "C:\\Data", 0, 1)};
             char** values = nullptr;
             if (qidlgmt(c, "Connect.", "Database", "Help.", fields.data(), 2, 1, 0, &values) == DLG_OK) {
                 for (int i = 0; i < 2; ++i) qidlgfm(values[i]);
                 qidlgfm(values);
             }
         }},
        {"custom page laid out from its records",
         [](void* c) {
             testkit::RecordTree t;
             qicu& label = t.Static(1, "Folder:", 0, 0);
             qicu& folder = t.Edit(2, "C:\\Sample", 0, 18);
             folder.edit.browse = 1;
             qicu& check = t.CheckBox(3, "Desktop shortcut", 1, 0, 50);
             qidlgct(c, t.Chain({&label, &folder, &check}), "Options", "Help.", 1, 0, 0);
         }},
    };
}

const DWORD kRightToLeft = WS_EX_LAYOUTRTL | WS_EX_RTLREADING;

TEST(Mirror, TheLibrarysPlacementIsTheMirrorImageOfTheLeftToRightLayout)
{
    for (const MirrorCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const Layout ltr = Open("qps", c.open);
        const Layout rtl = Open("qpm", c.open);
        ASSERT_FALSE(ltr.controls.empty());
        EXPECT_EQ(ltr.exStyle & WS_EX_LAYOUTRTL, 0u);
        EXPECT_EQ(rtl.exStyle & WS_EX_LAYOUTRTL, static_cast<DWORD>(WS_EX_LAYOUTRTL));
        EXPECT_EQ(rtl.client.right - rtl.client.left, ltr.client.right - ltr.client.left);
        EXPECT_EQ(rtl.client.bottom - rtl.client.top, ltr.client.bottom - ltr.client.top);
        ASSERT_EQ(rtl.controls.size(), ltr.controls.size());
        const int width = rtl.client.right - rtl.client.left;
        for (size_t i = 0; i < ltr.controls.size(); ++i) {
            const Placed& l = ltr.controls[i];
            const Placed& m = rtl.controls[i];
            SCOPED_TRACE(l.className + " " + std::to_string(l.id));
            EXPECT_TRUE(EqualRect(&l.client, &m.client)) << Describe(l.client) << " against " << Describe(m.client);
            // On the screen: as far from the right edge as it stands from
            // the left edge in the left-to-right dialog.
            EXPECT_EQ(m.screen.right - rtl.client.left, width - (l.screen.left - ltr.client.left));
            EXPECT_EQ(m.screen.top - rtl.client.top, l.screen.top - ltr.client.top);
        }
    }
}

TEST(Mirror, PathFieldsAndPicturesKeepReadingLeftToRight)
{
    const auto find = [](const Layout& layout, const std::string& className, int id) -> const Placed* {
        for (const Placed& p : layout.controls)
            if (p.className == className && (id == 0 || p.id == id)) return &p;
        return nullptr;
    };
    const std::vector<MirrorCase> cases = Cases();
    const Layout chooser = Open("qpm", cases[3].open);
    const Placed* path = find(chooser, "Edit", 0);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->exStyle & kRightToLeft, 0u);
    const Layout page = Open("qpm", cases[4].open);
    const Placed* plain = find(page, "Edit", 1010);
    const Placed* browsed = find(page, "Edit", 1011);
    ASSERT_TRUE(plain && browsed);
    EXPECT_NE(plain->exStyle & WS_EX_LAYOUTRTL, 0u) << "a plain field reads as the language does";
    EXPECT_EQ(browsed->exStyle & kRightToLeft, 0u) << "the browsed path";
    // The side picture stands on the other side but is not mirrored.
    const Layout ltr = Open("qps", cases[4].open);
    ASSERT_GT(ltr.pictureRow.size(), 4u);
    std::vector<COLORREF> reversed(ltr.pictureRow.rbegin(), ltr.pictureRow.rend());
    ASSERT_FALSE(Shows(reversed, ltr.pictureRow)) << "the picture is the same both ways round";
    EXPECT_TRUE(Shows(page.pictureRow, ltr.pictureRow));
    EXPECT_FALSE(Shows(page.pictureRow, reversed));
}

} // namespace
