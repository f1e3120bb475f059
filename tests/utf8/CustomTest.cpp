// Custom and multi-field pages given UTF-8 texts: labels are as wide and
// prompts and labels as tall as their extents say, measured as the rules
// say in a DC without the control's font and no less than in that font
// (the DC's system font has no Greek or Japanese), and what OK reads
// back fits its record's room in whole characters.
#include "support/EnglishResources.h"
#include "support/RecordTree.h"
#include "custom/CustomDialog.h"
#include "qidlg.h"
#include "resources/custom_ids.h"
#include "resources/ids.h"
#include "resources/multitext_ids.h"
#include "support/DrawnExtent.h"
#include "support/Rects.h"
#include "support/Robot.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Tree = testkit::RecordTree;

std::string Times(const std::string& text, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
}

using testkit::Width;
using testkit::Height;

// The extent the pages take for a text measured in `window`'s DC as it
// comes, and no less than in the font of `drawnBy`.
SIZE LaidOut(HWND window, HWND drawnBy, const std::string& text)
{
    return testkit::LaidOutExtent(window, drawnBy, text);
}

RECT ChildRect(HWND dialog, HWND child)
{
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// The room a check box or radio button takes for a label with characters
// the system font cannot draw: the larger of its extent in the system font
// and its extent in the button's font with the box beside it.
int LabelRoom(HWND button, const std::string& label)
{
    HDC dc = GetDC(button);
    const int system = testkit::DrawnExtent(dc, label).cx;
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(button, WM_GETFONT, 0, 0)));
    const int drawn = testkit::DrawnExtent(dc, label).cx + GetSystemMetrics(SM_CXMENUCHECK);
    SelectObject(dc, old);
    ReleaseDC(button, dc);
    return std::max(system, drawn);
}

class Utf8Pages : public testkit::EnglishResources {};

// A custom page opened modeless on the test thread.
struct Page {
    explicit Page(qicule* list)
    {
        dialog.m_pControls = list;
        created = dialog.Create(IDD_CUSTOM, nullptr);
    }
    HWND Item(int windowId) const { return GetDlgItem(dialog.m_hWnd, windowId); }
    HWND Button(int id) const { return Item(id + 1003); }
    CCustomDialog dialog{nullptr};
    bool created = false;
};

TEST_F(Utf8Pages, CustomLabelsAreAsWideAsTheirDrawnText)
{
    Tree t;
    const std::string labels[] = {"Εγκατάσταση τεκμηρίωσης", "ドキュメントをインストール", "Установить Qx 2.0"};
    std::vector<qicu*> controls;
    for (int i = 0; i < 3; ++i) controls.push_back(&t.CheckBox(i + 1, labels[i].c_str(), 0, 0, 30 * i));
    controls.push_back(&t.Radio(4, labels[1].c_str(), 0, 0, 90));
    Page page(t.Chain({controls[0], controls[1], controls[2], controls[3]}));
    ASSERT_TRUE(page.created);
    for (int i = 0; i < 3; ++i) {
        const RECT box = ChildRect(page.dialog.m_hWnd, page.Button(i + 1));
        EXPECT_EQ(Width(box), LabelRoom(page.Button(i + 1), labels[i]) + 10) << labels[i];
    }
    const RECT radio = ChildRect(page.dialog.m_hWnd, page.Button(4));
    EXPECT_EQ(Width(radio), LabelRoom(page.Button(4), labels[1]) + 10 + 7);
}

TEST_F(Utf8Pages, OkReadsBackWholeCharactersWithinTheRoom)
{
    Tree t;
    qicu& greek = t.Edit(1, "");
    qicu& japanese = t.Edit(2, "", 0, 30);
    qicu& notes = t.Edit(3, "", 0, 60, 300, 60);
    notes.edit.multiline = 1;
    qicu& combo = t.Combo(4, {"Α", "Β"}, 1, 0, 130);
    Page page(t.Chain({&greek, &japanese, &notes, &combo}));
    ASSERT_TRUE(page.created);
    SetWindowTextA(page.Item(1), Times("λ", 2000).c_str());
    SetWindowTextA(page.Item(2), Times("ル", 2000).c_str());
    std::string typed, joined;
    for (int i = 0; i < 200; ++i) {
        const std::string line = "γραμμή " + std::to_string(i);
        typed += (i ? "\r\n" : "") + line;
        joined += (i ? "\n" : "") + line;
    }
    SetWindowTextA(page.Item(3), typed.c_str());
    SetWindowTextA(page.Item(4), ("a" + Times("ル", 400)).c_str());
    SendMessageA(page.dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(page.Item(IDOK)));

    // 1024 bytes of room: 512 Greek letters, 341 Japanese characters.
    EXPECT_EQ(std::string(greek.edit.text), Times("λ", 512));
    EXPECT_EQ(std::string(japanese.edit.text), Times("ル", 341));
    const size_t cut = std::strlen(notes.edit.text);
    EXPECT_LE(cut, 1024u);
    EXPECT_EQ(std::string(notes.edit.text), joined.substr(0, cut));
    EXPECT_NE(static_cast<unsigned char>(joined[cut]) & 0xC0, 0x80u) << "the cut falls between characters";
    EXPECT_GT(cut, 1020u) << "no more than a character short of the room";
    EXPECT_EQ(std::string(combo.comboBox.text), "a" + Times("ル", 341));
}

// What the robot saw of a multi-field page.
struct MultiLook {
    RECT prompt = {0, 0, 0, 0};
    RECT label = {0, 0, 0, 0};
    RECT field = {0, 0, 0, 0};
    SIZE promptExtent = {0, 0};
    SIZE labelExtent = {0, 0};
    int lineHeight = 0;
};

TEST_F(Utf8Pages, MultiFieldPromptAndLabelGrowByTheirDrawnExtents)
{
    const std::string prompt = Times("インストール Εγκατάσταση ", 8);
    const std::string label = Times("Διακομιστής ", 6);
    qidlmt fields[2] = {};
    fields[0].label = label.c_str();
    fields[0].description = "Ο υπολογιστής της βάσης δεδομένων.";
    fields[0].value = "サーバー";
    fields[1].label = "Пароль:";
    fields[1].value = "";
    MultiLook look;
    char** values = nullptr;
    testkit::RunWithRobot(
        [&] { return qidlgmt(nullptr, prompt.c_str(), "Ρυθμίσεις", "", fields, 2, 0, 0, &values); },
        [&](testkit::Robot& r) {
            HWND dialog = r.WaitDialog();
            if (!dialog) return r.Fail("the page did not appear");
            std::vector<testkit::Control> children = r.Children(dialog);
            size_t at = 0;
            if (at < children.size() && children[at].id == IDC_MULTITEXT_PICTURE) ++at;
            if (children.size() < at + 3) return r.Fail("too few controls");
            look.prompt = children[at].rect;
            look.label = children[at + 1].rect;
            look.field = children[at + 2].rect;
            look.promptExtent = LaidOut(dialog, children[at].window, prompt);
            look.labelExtent = LaidOut(dialog, children[at + 1].window, label);
            LOGFONTA font = {};
            GetObjectA(reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0)), sizeof font, &font);
            look.lineHeight = std::abs(static_cast<int>(font.lfHeight));
            r.Click(dialog, IDOK);
        });
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(std::string(values[0]), "サーバー");
    for (int i = 0; i < 2; ++i) qidlgfm(values[i]);
    qidlgfm(values);

    // The prompt spans from the picture to the second column's end; the
    // label's column ends where the field begins.
    const int lf = look.lineHeight;
    ASSERT_GT(lf, 0);
    const int pictureRight = look.prompt.left - 15;
    const int column = look.field.left;
    // Three lines for a prompt without line feeds, and one more for every
    // width of the room its drawn text fills.
    EXPECT_EQ(Height(look.prompt), lf * (3 + look.promptExtent.cx / (2 * column - pictureRight)));
    const int labelColumn = column - look.label.left;
    ASSERT_GT(look.labelExtent.cx / labelColumn, 0) << "the label is wider than its column";
    EXPECT_EQ(Height(look.label), 2 * lf + look.labelExtent.cy * (look.labelExtent.cx / labelColumn));
}

} // namespace
