// CCustomDialog: pages built from trees of records. Most cases open the page
// modeless on the test thread, click its buttons and press OK through the
// dialog's own messages; the end-to-end cases run qidlgct with the robot.
#include "support/RecordTree.h"
#include "classlayer/Gdi.h"
#include "custom/CustomDialog.h"
#include "custom/CustomLayout.h"
#include "qidlg.h"
#include "resources/custom_ids.h"
#include "resources/ids.h"
#include "support/DrawnExtent.h"
#include "support/Files.h"
#include "support/GdiHeadroom.h"
#include "support/Rects.h"
#include "support/Robot.h"
#include <gtest/gtest.h>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Tree = testkit::RecordTree;
using testkit::GdiHeadroom;

// Fits only callees that read the text: the cast takes const away from a string literal, which
// must not be written to.
unsigned char* Code(const char* code) { return reinterpret_cast<unsigned char*>(const_cast<char*>(code)); }

// Loads the resource library for each case and compares the number of live GDI owners before and
// after it. The pages are locals of the test bodies, so they are destroyed before TearDown counts.
// A page kept longer than its test body would show up there as a leftover.
class CustomPage : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(LoadDerozarRes(Code("us")), 0);
        // Counted after the library is loaded, so that nothing the loading itself leaves is put
        // down to the page.
        m_owners = LiveGdiOwners();
    }
    void TearDown() override
    {
        // Every font, bitmap, palette and DC a page made is gone with it.
        EXPECT_EQ(LiveGdiOwners(), m_owners);
        FreeDerozarRes();
    }

private:
    long m_owners = 0;
};

// A page opened modeless and shown, so that visibility counts as it does
// once a modal page is up.
class Page {
public:
    // The options have to be set before Create, because Create builds the controls and lays the
    // page out from them. A failed Create leaves `created` false, so each case asserts it before
    // asking for child windows.
    explicit Page(qicule* list, int showBack = 0, int hideCancel = 0, const char* help = "", int hidePicture = 0,
                  const char* title = "")
    {
        dialog.m_pControls = list;
        dialog.m_bShowBack = showBack;
        dialog.m_bHideCancel = hideCancel;
        dialog.m_strHelp = help;
        dialog.m_bHidePicture = hidePicture;
        dialog.m_strTitle = title;
        created = dialog.Create(IDD_CUSTOM, nullptr);
        // Shows the page without activating it.
        if (created) ::ShowWindow(dialog.m_hWnd, SW_SHOWNA);
    }

    HWND Window() const { return dialog.m_hWnd; }
    HWND Item(int windowId) const { return ::GetDlgItem(dialog.m_hWnd, windowId); }
    // A check box or radio button by its description's id.
    HWND Button(int id) const { return Item(id + 1003); }
    // BM_CLICK is sent, not posted: the button has changed its state and told the page before the
    // call returns, so a case can check the dependents on the next line.
    void Click(int id) const { ::SendMessageA(Button(id), BM_CLICK, 0, 0); }
    int Checked(int id) const { return static_cast<int>(::SendMessageA(Button(id), BM_GETCHECK, 0, 0)); }
    // Sends the page the command that a click on the button would send. The page's handler has run
    // when this returns, so the records can be read at once after IDOK.
    void Press(int id) const
    {
        ::SendMessageA(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(Item(id)));
    }
    std::string Text(int windowId) const
    {
        // Texts of 2047 characters or more are cut to this room, so longer ones must be checked
        // through the records instead.
        char text[2048] = "";
        ::GetWindowTextA(Item(windowId), text, sizeof text);
        return text;
    }
    // A child's rectangle in the page's client coordinates.
    RECT Rect(HWND child) const
    {
        // The window rectangle comes in screen coordinates. Mapping it as two points moves both
        // corners by the page's client origin, which makes it comparable with the positions in the
        // descriptions.
        RECT r;
        ::GetWindowRect(child, &r);
        ::MapWindowPoints(HWND_DESKTOP, dialog.m_hWnd, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    RECT Rect(int windowId) const { return Rect(Item(windowId)); }

    // Public, because several cases look into the dialog's own tables of browse buttons, pictures
    // and totals.
    CCustomDialog dialog{nullptr};
    bool created = false;
};

bool Enabled(HWND window) { return ::IsWindowEnabled(window) != FALSE; }
// Reads the window's own style bit. IsWindowVisible would also ask whether the parent is visible,
// and so mix the page's state into the child's.
bool Visible(HWND window) { return (::GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE) != 0; }

// Width of a label in a DC as a window gives it out, with no font selected.
int LabelExtent(HWND window, const char* label)
{
    HDC dc = ::GetDC(window);
    SIZE size = {0, 0};
    size = testtext::DrawnExtent(dc, label, static_cast<int>(std::strlen(label)));
    ::ReleaseDC(window, dc);
    return size.cx;
}

// The library must be in the process already, which the fixture sees to, since GetModuleHandle
// loads nothing. If the bitmap is not found, `info` keeps its zeros and the size is 0 by 0, so the
// caller checks the width before relying on it.
SIZE BitmapSizeOf(const char* name)
{
    BITMAP info = {};
    HBITMAP bitmap = ::LoadBitmapA(::GetModuleHandleA("qidrsus.dll"), name);
    ::GetObjectA(bitmap, sizeof info, &info);
    ::DeleteObject(bitmap);
    return SIZE{info.bmWidth, info.bmHeight};
}

using testkit::Width;
using testkit::Height;

// Layout

TEST_F(CustomPage, EmptyPageIsTheButtonRowAlone)
{
    // A null list is a valid page description: it stands for no controls at all.
    Page page(nullptr);
    ASSERT_TRUE(page.created);
    RECT window;
    ::GetWindowRect(page.Window(), &window);
    // Two buttons 75 wide with 21 pixels before, between and after them: 21 + 75 + 21 + 75 + 21 =
    // 213.
    EXPECT_EQ(Width(window), 213);
    // The button row adds 73 pixels to the bottom of the lowest control, which is 0 here. The
    // later cases add the same 73 to 60 and to 33.
    EXPECT_EQ(Height(window), 73);
    const RECT ok = page.Rect(IDOK);
    const RECT cancel = page.Rect(IDCANCEL);
    EXPECT_EQ(ok.left, 21);
    EXPECT_EQ(ok.top, 10);
    EXPECT_EQ(Width(ok), 75);
    EXPECT_EQ(Height(ok), 21);
    EXPECT_EQ(cancel.left, 117);
    EXPECT_EQ(cancel.top, 10);
    // Without a help text and without showBack these buttons are absent from the page, not merely
    // hidden: no window answers to their ids.
    EXPECT_FALSE(page.Item(IDC_HELP_BUTTON));
    EXPECT_FALSE(page.Item(IDC_BACK_BUTTON));
    EXPECT_EQ(page.Text(IDOK), CString::FromResource(IDS_BUTTON_OK).str());
    EXPECT_EQ(page.Text(IDCANCEL), CString::FromResource(IDS_BUTTON_CANCEL).str());
    // OK is the default push button.
    EXPECT_EQ(::GetWindowLongA(page.Item(IDOK), GWL_STYLE) & 0xF, BS_DEFPUSHBUTTON);
}

TEST_F(CustomPage, ButtonRowWithEveryButtonBelowTheLowestControl)
{
    Tree t;
    // The control ends at 10 + 490 = 500 across and at 20 + 40 = 60 down, and these two edges
    // decide the size of the page.
    qicu& text = t.Static(5, "Choose the components to install.", 10, 20, 490, 40);
    Page page(t.Chain({&text}), 1, 0, "Pick what you need.");
    ASSERT_TRUE(page.created);
    // The left origin is the side picture's width plus 21.
    const RECT picture = page.Rect(IDC_CUSTOM_PICTURE);
    const int left = Width(picture) + 21;
    EXPECT_EQ(page.Rect(5).left, left + 10);
    // The window reaches 42 pixels past the control's right edge, which itself counts from the
    // left origin.
    const int width = left + 500 + 42;
    RECT window;
    ::GetWindowRect(page.Window(), &window);
    EXPECT_EQ(Width(window), width);
    EXPECT_EQ(Height(window), 60 + 73);
    EXPECT_EQ(page.Rect(IDC_HELP_BUTTON).left, 21);
    // The buttons are set from the right edge in steps of 96, a width of 75 and a gap of 21. Back,
    // OK and Cancel therefore start 288, 192 and 96 pixels before it, while Help keeps to the left
    // at 21.
    EXPECT_EQ(page.Rect(IDC_BACK_BUTTON).left, width - 288);
    EXPECT_EQ(page.Rect(IDOK).left, width - 192);
    EXPECT_EQ(page.Rect(IDCANCEL).left, width - 96);
    // The row starts 10 pixels below the lowest control, 60 + 10 = 70, the same distance as on the
    // empty page.
    for (int id : {IDC_HELP_BUTTON, IDC_BACK_BUTTON, IDOK, IDCANCEL}) EXPECT_EQ(page.Rect(id).top, 70) << id;
    EXPECT_EQ(page.Text(IDC_HELP_BUTTON), CString::FromResource(IDS_BUTTON_HELP).str());
    EXPECT_EQ(page.Text(IDC_BACK_BUTTON), CString::FromResource(IDS_BUTTON_BACK).str());
}

TEST_F(CustomPage, NoCancelWithBackAndAHiddenPictureThatStillSetsTheOrigin)
{
    Tree t;
    qicu& text = t.Static(5, "x", 0, 0, 10, 10);
    Page page(t.Chain({&text}), 1, 1, "", 1, "Select Components");
    ASSERT_TRUE(page.created);
    HWND picture = page.Item(IDC_CUSTOM_PICTURE);
    EXPECT_FALSE(Visible(picture));
    // A hidden window keeps its rectangle, so the picture's width can still be read and still
    // moves the controls to the right.
    EXPECT_EQ(page.Rect(5).left, Width(page.Rect(picture)) + 21);
    RECT window;
    ::GetWindowRect(page.Window(), &window);
    const int width = Width(window);
    // Without Cancel the row closes up: OK takes the last place, 96 from the right edge, and Back
    // the one before it at 192.
    EXPECT_EQ(page.Rect(IDC_BACK_BUTTON).left, width - 192);
    EXPECT_EQ(page.Rect(IDOK).left, width - 96);
    EXPECT_FALSE(page.Item(IDCANCEL));
    char title[64];
    ::GetWindowTextA(page.Window(), title, sizeof title);
    EXPECT_STREQ(title, "Select Components");
}

TEST_F(CustomPage, LabelledButtonsFitTheirLabels)
{
    Tree t;
    const char label[] = "Install the documentation";
    qicu& check = t.CheckBox(1, label, 0, 0, 0);
    qicu& radio = t.Radio(2, label, 0, 0, 30);
    Page page(t.Chain({&check, &radio}));
    ASSERT_TRUE(page.created);
    const RECT c = page.Rect(page.Button(1));
    const RECT r = page.Rect(page.Button(2));
    // A check box is as wide as its drawn label plus 10. The radio button comes out 7 wider, so
    // its share is 17 for the same label.
    EXPECT_EQ(Width(c), LabelExtent(page.Button(1), label) + 10);
    EXPECT_EQ(Width(r) - Width(c), 7);
    EXPECT_EQ(Height(c), 17);  // the description's height
    EXPECT_EQ(c.top, 0);
    EXPECT_EQ(r.top, 30);
}

// Sizes the page's child windows are made with, as a CBT hook sees them.
class CreationSizes {
public:
    // Must be made before the page whose windows it is to see. The vector is published before the
    // hook is set, because the callback reaches it only through the static pointer. That pointer
    // also means that one object may exist at a time.
    CreationSizes()
    {
        s_sizes = &m_sizes;
        m_hook = ::SetWindowsHookExA(WH_CBT, Hook, nullptr, ::GetCurrentThreadId());
    }
    ~CreationSizes()
    {
        ::UnhookWindowsHookEx(m_hook);
        s_sizes = nullptr;
    }
    struct Made {
        std::string className;
        int id;
        int height;
    };
    // Gives the height of the first window made with this class and id, or -1 if none was, a value
    // that no expected height equals. The class name is compared exactly, in the case that the
    // system reports.
    int HeightOf(const char* className, int id) const
    {
        for (const Made& made : m_sizes)
            if (made.className == className && made.id == id) return made.height;
        return -1;
    }

private:
    // A hook procedure is handed no pointer of the caller's, so it has to be static and find the
    // list of sizes through s_sizes.
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        // This notice comes while the window is being created and carries the size that was asked
        // for. A drop-down combo box must be caught here, because its finished window rectangle
        // shows only the closed field.
        if (code == HCBT_CREATEWND && s_sizes) {
            const CREATESTRUCTA* create = reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs;
            char name[64] = "";
            ::GetClassNameA(reinterpret_cast<HWND>(wParam), name, sizeof name);
            // For a child window the menu handle of the creation data holds the child's id.
            // Windows of other kinds are noted too, which is why HeightOf also asks for the class.
            s_sizes->push_back({name, static_cast<int>(reinterpret_cast<INT_PTR>(create->hMenu)), create->cy});
        }
        // The answer of the next hook is passed on unchanged: a nonzero result for this notice
        // would stop the window from being made.
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static std::vector<Made>* s_sizes;
    std::vector<Made> m_sizes;
    HHOOK m_hook;
};
std::vector<CreationSizes::Made>* CreationSizes::s_sizes = nullptr;

TEST_F(CustomPage, ComboIsMadeSixCharacterHeightsTall)
{
    Tree t;
    qicu& combo = t.Combo(9, {"Typical", "Compact", "Custom"}, 0, 0, 12);
    // Declared before the page, so that the hook is in place while Create makes the controls.
    CreationSizes sizes;
    Page page(t.Chain({&combo}));
    ASSERT_TRUE(page.created);
    HDC dc = ::GetDC(page.Window());
    TEXTMETRICA metrics;
    ::GetTextMetricsA(dc, &metrics);
    ::ReleaseDC(page.Window(), dc);
    // The drop-down list's room, measured in a DC as the page gives it out.
    EXPECT_EQ(sizes.HeightOf("ComboBox", 9), 6 * metrics.tmHeight);
    EXPECT_EQ(page.Rect(9).top, 12);
    EXPECT_EQ(::SendMessageA(page.Item(9), CB_GETCOUNT, 0, 0), 3);
    const LONG style = ::GetWindowLongA(page.Item(9), GWL_STYLE);
    // The two low bits hold the kind of combo box as a number, and CBS_DROPDOWNLIST has both set.
    // The masked value must therefore be compared, since the other kinds are nonzero as well.
    EXPECT_EQ(style & 3, CBS_DROPDOWNLIST);
    EXPECT_TRUE(style & CBS_DISABLENOSCROLL);
    // The page's own height counted the description's 21 pixels only.
    RECT window;
    ::GetWindowRect(page.Window(), &window);
    // 12 + 21 + 73 = 106. The taller room asked for the list takes no part in the layout, or the
    // page would grow with it.
    EXPECT_EQ(Height(window), 12 + 21 + 73);
}

TEST_F(CustomPage, StylesFontsAndTexts)
{
    Tree t;
    // The record only points to this font description, so it has to stay alive while the page is
    // built from it.
    qicufont font = {};
    std::strcpy(font.face, "Tahoma");
    font.size = 3;
    font.bold = 1;
    font.italic = 1;
    qicu& heading = t.Static(1, "Components", 0, 0, 200, 20);
    heading.staticText.font = &font;
    qicu& left = t.Static(2, "left", 0, 30, 100, 16);
    left.staticText.align = 1;
    qicu& right = t.Static(3, "right", 0, 50, 100, 16);
    right.staticText.align = 2;
    qicu& notes = t.Edit(4, "a\nb", 0, 70, 200, 40);
    notes.edit.multiline = 1;
    qicu& secret = t.Edit(5, "hidden", 0, 120, 200, 21);
    secret.edit.password = 1;
    qicu& list = t.List(6, {"one", "two"}, 1, 0, 150);
    Page page(t.Chain({&heading, &left, &right, &notes, &secret, &list}));
    ASSERT_TRUE(page.created);

    LOGFONTA made = {};
    ::GetObjectA(reinterpret_cast<HFONT>(::SendMessageA(page.Item(1), WM_GETFONT, 0, 0)), sizeof made, &made);
    // The size of a description is not a height but a place in a table: 3 gives 16 here, and 5
    // gives 36 in the font case further down.
    EXPECT_EQ(made.lfHeight, 16);
    // The bold flag becomes weight 700. Without it the weight is 0, as the font case further down
    // checks.
    EXPECT_EQ(made.lfWeight, 700);
    EXPECT_TRUE(made.lfItalic);
    EXPECT_STREQ(made.lfFaceName, "Tahoma");
    HFONT pageFont = reinterpret_cast<HFONT>(::SendMessageA(page.Window(), WM_GETFONT, 0, 0));
    // A label whose description has no font is given the page's own font handle, so no further
    // font is made for it.
    EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessageA(page.Item(2), WM_GETFONT, 0, 0)), pageFont);
    // Alignment 1 gives SS_LEFT and 2 gives SS_RIGHT. SS_LEFT is 0, so only a comparison under the
    // mask can tell it.
    EXPECT_EQ(::GetWindowLongA(page.Item(2), GWL_STYLE) & SS_TYPEMASK, SS_LEFT);
    EXPECT_EQ(::GetWindowLongA(page.Item(3), GWL_STYLE) & SS_TYPEMASK, SS_RIGHT);

    // A line feed between two letters gives a field of two lines.
    EXPECT_EQ(::SendMessageA(page.Item(4), EM_GETLINECOUNT, 0, 0), 2);
    // The description separates lines by a line feed alone, while an edit control breaks only at a
    // carriage return and line feed, so the page converts the text on its way in. OK converts it
    // back.
    EXPECT_EQ(page.Text(4), "a\r\nb");
    EXPECT_TRUE(::GetWindowLongA(page.Item(4), GWL_STYLE) & ES_WANTRETURN);
    EXPECT_TRUE(::GetWindowLongA(page.Item(5), GWL_STYLE) & ES_PASSWORD);
    EXPECT_TRUE(::GetWindowLongA(page.Item(4), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);

    const LONG listStyle = ::GetWindowLongA(page.Item(6), GWL_STYLE);
    // The 1 in the list's description asks for multiple selection, and it brings the several
    // columns with it.
    EXPECT_TRUE(listStyle & LBS_MULTIPLESEL);
    EXPECT_TRUE(listStyle & LBS_MULTICOLUMN);
    EXPECT_EQ(::SendMessageA(page.Item(6), LB_GETCOUNT, 0, 0), 2);
}

TEST_F(CustomPage, BrowseButtonsRightOfTheirFieldsNumberedFrom5000)
{
    Tree t;
    qicu& first = t.Edit(1, "C:\\Program Files", 0, 0, 200, 21);
    first.edit.browse = 1;
    qicu& second = t.Combo(2, {"C:\\Temp"}, 1, 0, 40);
    second.comboBox.browse = 1;
    second.comboBox.browseKind = 1;
    Page page(t.Chain({&first, &second}));
    ASSERT_TRUE(page.created);
    const SIZE bitmap = BitmapSizeOf("FOPENU");
    // A bitmap that was not found measures 0 by 0, and the size checks below would then mean
    // nothing.
    ASSERT_GT(bitmap.cx, 0);
    // The browse buttons are numbered in the order of the fields that own them: 5000 belongs to
    // the edit field and 5001 to the combo box.
    for (int n : {0, 1}) {
        HWND browse = page.Item(5000 + n);
        ASSERT_TRUE(browse) << n;
        const RECT owner = page.Rect(n == 0 ? 1 : 2);
        const RECT r = page.Rect(browse);
        // The button starts 10 pixels right of its field, level with its top, and takes its size
        // from the bitmap, not from the field.
        EXPECT_EQ(r.left, owner.right + 10) << n;
        EXPECT_EQ(r.top, owner.top) << n;
        EXPECT_EQ(Width(r), bitmap.cx);
        EXPECT_EQ(Height(r), bitmap.cy);
        EXPECT_EQ(static_cast<unsigned long>(::GetWindowLongA(browse, GWL_STYLE)), 0x5001000Bul);
        // The pictures are loaded by name; the text is the name screen
        // readers announce, from the resource library.
        char text[64];
        ::GetWindowTextA(browse, text, sizeof text);
        char named[64] = "";
        ::LoadStringA(::GetModuleHandleA("qidrsus.dll"), IDS_BROWSE_BUTTON, named, sizeof named);
        EXPECT_STREQ(text, named);
        // If the string could not be loaded, both texts might be empty and still compare equal, so
        // the name itself must not be empty.
        EXPECT_STRNE(named, "");
    }
    // The entries of m_pBrowseInfo have the same order as the button ids, so index 1 describes
    // button 5001.
    EXPECT_EQ(page.dialog.m_pBrowseInfo[1].ownerKind, CU_COMBOBOX);
    EXPECT_EQ(page.dialog.m_pBrowseInfo[1].browseKind, 1);
}

// Behaviours

TEST_F(CustomPage, UncheckedOwnerDisablesAFieldAndItsBrowseButtonUntilClicked)
{
    Tree t;
    qicu& folder = t.Edit(10, "C:\\Data");
    folder.edit.browse = 1;
    qicu& own = t.CheckBox(1, "Use another data folder");
    // The four features are, in order, those for the owner being checked, unchecked, disabled and
    // hidden. The chain after them lists the dependents, and an optional last 1 asks for the
    // cascade.
    t.Attach(own, {t.Behavior(BF_SHOW, BF_DISABLE, BF_DISABLE, BF_HIDE, t.Chain({&folder}))});
    Page page(t.Chain({&own}));
    ASSERT_TRUE(page.created);
    // The owner starts unchecked, so its onUnchecked feature has already been applied while the
    // page was built, with no click needed.
    EXPECT_FALSE(Enabled(page.Item(10)));
    // The browse button has no record of its own and follows the state of its field.
    EXPECT_FALSE(Enabled(page.Item(5000)));
    EXPECT_TRUE(Visible(page.Item(10)));
    page.Click(1);
    EXPECT_TRUE(Enabled(page.Item(10)));
    EXPECT_TRUE(Enabled(page.Item(5000)));
    EXPECT_TRUE(Visible(page.Item(5000)));
    page.Click(1);
    EXPECT_FALSE(Enabled(page.Item(10)));
    EXPECT_FALSE(Enabled(page.Item(5000)));
}

TEST_F(CustomPage, CheckedButDisabledOwnerAppliesOnDisabledLast)
{
    // `master` disables `checked` while unchecked; `checked` shows the field
    // while checked and disables it while disabled.
    Tree t;
    qicu& field = t.Edit(10, "");
    qicu& checked = t.CheckBox(2, "Start menu shortcuts", 1);
    t.Attach(checked, {t.Behavior(BF_SHOW, BF_HIDE, BF_DISABLE, BF_HIDE, t.Chain({&field}))});
    qicu& master = t.CheckBox(1, "Shortcuts");
    // The 1 at the end matters for the click below: it lets the change of `checked` travel on to
    // the field, which `master` does not list itself.
    t.Attach(master, {t.Behavior(BF_SHOW, BF_DISABLE, BF_DISABLE, BF_HIDE, t.Chain({&checked}), 1)});
    Page page(t.Chain({&master}));
    ASSERT_TRUE(page.created);
    EXPECT_FALSE(Enabled(page.Button(2)));
    EXPECT_TRUE(Visible(page.Item(10)));
    // BF_SHOW enables a control as well as showing it. Were the feature for checked applied after
    // the one for disabled, the field would end up enabled under a disabled owner.
    EXPECT_FALSE(Enabled(page.Item(10)));
    page.Click(1);
    EXPECT_TRUE(Enabled(page.Button(2)));
    EXPECT_TRUE(Enabled(page.Item(10)));
}

TEST_F(CustomPage, FeatureThreeChangesNothing)
{
    Tree t;
    qicu& a = t.Static(10, "stays");
    qicu& b = t.Edit(11, "");
    qicu& owner = t.CheckBox(1, "Nothing");
    t.Attach(owner, {t.Behavior(3, 3, 3, 3, t.Chain({&a, &b}))});
    Page page(t.Chain({&owner}));
    ASSERT_TRUE(page.created);
    ::EnableWindow(page.Item(11), FALSE);
    // The first click checks the owner and the second unchecks it, so both features are tried. The
    // field was disabled by hand before, so that a feature which enabled it unasked would be
    // noticed.
    for (int i = 0; i < 2; ++i) {
        page.Click(1);
        EXPECT_TRUE(Enabled(page.Item(10)));
        EXPECT_TRUE(Visible(page.Item(10)));
        EXPECT_FALSE(Enabled(page.Item(11)));
        EXPECT_TRUE(Visible(page.Item(11)));
    }
}

TEST_F(CustomPage, CascadePassesTheChangeOnOnlyWhenAsked)
{
    for (int cascade : {0, 1}) {
        SCOPED_TRACE(cascade ? "cascade" : "no cascade");
        // Each round needs fresh records, since the only difference between the two pages is the
        // cascade flag of the owner.
        Tree t;
        qicu& field = t.Edit(10, "");
        qicu& dependent = t.CheckBox(2, "Dependent", 1);
        // The field listens only to the dependent check box, so the owner's click can reach it in
        // no other way than by the cascade.
        t.Attach(dependent, {t.Behavior(BF_SHOW, BF_HIDE, BF_HIDE, BF_HIDE, t.Chain({&field}))});
        qicu& owner = t.CheckBox(1, "Owner", 1);
        t.Attach(owner, {t.Behavior(BF_SHOW, BF_DISABLE, BF_DISABLE, BF_HIDE, t.Chain({&dependent}), cascade)});
        Page page(t.Chain({&owner}));
        ASSERT_TRUE(page.created);
        EXPECT_TRUE(Visible(page.Item(10)));
        page.Click(1);  // unchecked: the dependent check box is disabled
        EXPECT_FALSE(Enabled(page.Button(2)));
        // The dependent box is disabled in both rounds, but its own onDisabled feature, which
        // hides the field, is applied only with the cascade.
        EXPECT_EQ(Visible(page.Item(10)), cascade == 0);
        page.Click(1);
        EXPECT_TRUE(Enabled(page.Button(2)));
        EXPECT_TRUE(Visible(page.Item(10)));
    }
}

TEST_F(CustomPage, HiddenOwnerIsNotHiddenInTheFirstPass)
{
    // `master` hides `owner` while unchecked; `owner` disables its field
    // while hidden, but not while the page is being built.
    Tree t;
    qicu& field = t.Edit(10, "");
    qicu& owner = t.CheckBox(2, "Owner", 1);
    // Only the feature for a hidden owner disables the field. A disabled field in this case
    // therefore proves that `owner` was taken as hidden.
    t.Attach(owner, {t.Behavior(BF_SHOW, BF_SHOW, BF_SHOW, BF_DISABLE, t.Chain({&field}))});
    qicu& master = t.CheckBox(1, "Master");
    t.Attach(master, {t.Behavior(BF_SHOW, BF_HIDE, BF_HIDE, BF_HIDE, t.Chain({&owner}), 1)});
    Page page(t.Chain({&master}));
    ASSERT_TRUE(page.created);
    EXPECT_FALSE(Visible(page.Button(2)));
    EXPECT_TRUE(Enabled(page.Item(10)));
    page.Click(1);
    EXPECT_TRUE(Visible(page.Button(2)));
    EXPECT_TRUE(Enabled(page.Item(10)));
    page.Click(1);  // hidden again, now with the page up: onHidden applies
    EXPECT_FALSE(Visible(page.Button(2)));
    EXPECT_FALSE(Enabled(page.Item(10)));
}

TEST_F(CustomPage, RadioGroupPassesTheLostCheckOnToo)
{
    Tree t;
    qicu& typicalNote = t.Static(10, "Installs the most common parts.");
    qicu& customList = t.List(11, {"Program", "Help", "Samples"}, 1);
    qicu& typical = t.Radio(1, "Typical", 1);
    t.Attach(typical, {t.Behavior(BF_SHOW, BF_HIDE, BF_HIDE, BF_HIDE, t.Chain({&typicalNote}))});
    qicu& customised = t.Radio(2, "Custom");
    t.Attach(customised, {t.Behavior(BF_SHOW, BF_DISABLE, BF_DISABLE, BF_HIDE, t.Chain({&customList}))});
    qicu& group = t.Group(50, t.Chain({&typical, &customised}, 1));
    Page page(t.Chain({&group}));
    ASSERT_TRUE(page.created);
    // WS_GROUP on the first member alone makes the two buttons one group, within which checking
    // one unchecks the other.
    EXPECT_TRUE(::GetWindowLongA(page.Button(1), GWL_STYLE) & WS_GROUP);
    EXPECT_FALSE(::GetWindowLongA(page.Button(2), GWL_STYLE) & WS_GROUP);
    EXPECT_TRUE(Visible(page.Item(10)));
    EXPECT_FALSE(Enabled(page.Item(11)));
    // Only the clicked button reports a click, while its neighbour loses its check silently. The
    // page has to apply onUnchecked for that neighbour as well, or Typical's note would stay.
    page.Click(2);
    EXPECT_EQ(page.Checked(1), 0);
    EXPECT_FALSE(Visible(page.Item(10)));
    EXPECT_TRUE(Enabled(page.Item(11)));
    page.Click(1);
    EXPECT_TRUE(Visible(page.Item(10)));
    EXPECT_FALSE(Enabled(page.Item(11)));
}

TEST_F(CustomPage, RadioButtonInNoGroupLeavesItsDependentsAlone)
{
    Tree t;
    qicu& note = t.Static(10, "note");
    qicu& loose = t.Radio(1, "Loose");
    // All four features hide the note, so applying any one of them, in the first pass or after the
    // click, would show.
    t.Attach(loose, {t.Behavior(BF_HIDE, BF_HIDE, BF_HIDE, BF_HIDE, t.Chain({&note}))});
    Page page(t.Chain({&loose}));
    ASSERT_TRUE(page.created);
    EXPECT_TRUE(Visible(page.Item(10)));
    page.Click(1);
    // The button itself still takes its check: only the dependents are left alone.
    EXPECT_EQ(page.Checked(1), 1);
    EXPECT_TRUE(Visible(page.Item(10)));
}

TEST_F(CustomPage, GroupMembersTakeTheFeaturesOfTheBehaviourLoadedBefore)
{
    // A cascade that reaches a radio group applies to its members the
    // features the group was registered with: those of the behaviour
    // loaded last before it (here the first owner's).
    Tree t;
    qicu& note = t.Static(10, "note");
    qicu& first = t.CheckBox(1, "First", 1);
    t.Attach(first, {t.Behavior(BF_SHOW, BF_DISABLE, BF_DISABLE, BF_HIDE, t.Chain({&note}))});
    qicu& a = t.Radio(3, "A", 1);
    qicu& b = t.Radio(4, "B");
    qicu& group = t.Group(60, t.Chain({&a, &b}, 3));
    qicu& second = t.CheckBox(2, "Second", 1);
    // This behaviour's own onUnchecked is BF_HIDE. The radio buttons staying visible below shows
    // that the group's registered features were used and not these.
    t.Attach(second, {t.Behavior(BF_SHOW, BF_HIDE, BF_HIDE, BF_HIDE, t.Chain({&group}), 1)});
    Page page(t.Chain({&first, &second}));
    ASSERT_TRUE(page.created);
    EXPECT_TRUE(Enabled(page.Button(3)));
    page.Click(2);  // unchecked: the group's members get onUnchecked = BF_DISABLE
    EXPECT_FALSE(Enabled(page.Button(3)));
    EXPECT_FALSE(Enabled(page.Button(4)));
    EXPECT_TRUE(Visible(page.Button(3)));
}

TEST_F(CustomPage, OnlyIdsUpTo200ReactToClicks)
{
    // 200 is the last id whose click is passed on to its dependents, and 201 the first whose click
    // is not.
    for (int id : {200, 201}) {
        Tree t;
        qicu& note = t.Static(10, "note");
        qicu& owner = t.CheckBox(id, "Owner", 1);
        t.Attach(owner, {t.Behavior(BF_SHOW, BF_HIDE, BF_HIDE, BF_HIDE, t.Chain({&note}))});
        Page page(t.Chain({&owner}));
        ASSERT_TRUE(page.created);
        ASSERT_TRUE(page.Button(id)) << id;
        page.Click(id);
        // The mark changes for both ids, because an automatic check box switches itself. Only the
        // step that applies the behaviour depends on the id.
        EXPECT_EQ(page.Checked(id), 0);
        // Unchecking should hide the note. For 200 it does, while for 201 the note keeps the state
        // that the first pass gave it.
        EXPECT_EQ(Visible(page.Item(10)), id == 201) << id;
    }
}

// Totals and alternates

TEST_F(CustomPage, RadioButtonsKeepTheStatesTheirDescriptionsGive)
{
    // Two buttons of one group described as checked both start checked,
    // though an automatic radio button of the themed controls unchecks the
    // rest of its group when one is checked; a click then checks one alone.
    Tree t;
    qicu& low = t.Radio(3, "Low quality");
    qicu& mid = t.Radio(4, "Normal quality", 1);
    qicu& high = t.Radio(5, "High quality", 1);
    Page page(t.Chain({&t.Group(60, t.Chain({&low, &mid, &high}, 3))}));
    ASSERT_TRUE(page.created);
    EXPECT_EQ(page.Checked(3), 0);
    EXPECT_EQ(page.Checked(4), 1);
    EXPECT_EQ(page.Checked(5), 1);
    // The button still ends as an automatic one, which is what lets the click below uncheck the
    // other two.
    EXPECT_EQ(::GetWindowLongA(page.Button(4), GWL_STYLE) & BS_TYPEMASK, BS_AUTORADIOBUTTON);
    page.Click(3);
    EXPECT_EQ(page.Checked(3), 1);
    EXPECT_EQ(page.Checked(4), 0);
    EXPECT_EQ(page.Checked(5), 0);
}

TEST_F(CustomPage, TotalsAndAlternatesFollowTheClicks)
{
    Tree t;
    qicu& program = t.CheckBox(1, "Program files");
    qicu& help = t.CheckBox(2, "Help files");
    qicu& low = t.Radio(3, "Low quality");
    qicu& mid = t.Radio(4, "Normal quality", 1);
    qicu& high = t.Radio(5, "High quality", 1);
    qicu& quality = t.Group(60, t.Chain({&low, &mid, &high}, 3));
    // An entry names the button it depends on, then 1 for a plain amount or 0 for the value of
    // another line, then that amount or the id of that line. An alternates line takes the entry of
    // the first checked button instead of adding them up.
    qicu& alternates = t.Line(CU_ALTERNATES, 41, t.Entries({{3, 1, 1}, {4, 1, 2}, {5, 1, 3}}), "MB of samples");
    // The totals line adds the alternates line's value while `help` is checked.
    qicu& totals = t.Line(CU_TOTALS, 40, t.Entries({{1, 1, 10}, {2, 1, 5}, {2, 0, 41}}), "KB required");
    Page page(t.Chain({&program, &help, &quality, &alternates, &totals}));
    ASSERT_TRUE(page.created);
    EXPECT_EQ(page.Text(40), "0 KB required");
    // Both of the last two radio buttons start checked; the first checked one counts.
    EXPECT_EQ(page.Text(41), "2 MB of samples");
    EXPECT_TRUE(::GetWindowLongA(page.Item(40), GWL_STYLE) & SS_RIGHT);
    page.Click(1);
    EXPECT_EQ(page.Text(40), "10 KB required");
    page.Click(2);
    EXPECT_EQ(page.Text(40), "17 KB required");
    page.Click(1);
    EXPECT_EQ(page.Text(40), "7 KB required");
    page.Click(5);
    EXPECT_EQ(page.Text(41), "3 MB of samples");
    EXPECT_EQ(page.Text(40), "8 KB required");
}

TEST_F(CustomPage, LinesThatReferToEachOtherInACycleDoNotHangThePage)
{
    Tree t;
    qicu& on = t.CheckBox(1, "On", 1);
    qicu& a = t.Line(CU_TOTALS, 40, t.Entries({{1, 0, 41}, {1, 1, 1}}), "a");
    qicu& b = t.Line(CU_ALTERNATES, 41, t.Entries({{1, 0, 40}}), "b");
    Page page(t.Chain({&on, &a, &b}));
    ASSERT_TRUE(page.created);
    EXPECT_FALSE(page.Text(40).empty());
    // Off and on again, so that the cycle is worked out by clicks as well as while the page is
    // built.
    page.Click(1);
    page.Click(1);
    page.Press(IDOK);
    // What number the cycle stops at is left open. The case asks only that the record receives the
    // value the page itself holds.
    EXPECT_EQ(a.totals.value, page.dialog.m_pTotalGroups[0].value);
    EXPECT_EQ(b.alternates.value, page.dialog.m_pAlternateGroups[0].value);
}

TEST_F(CustomPage, LinesReadingLinesDescribedAfterThemShowAndReturnTheirSettledValues)
{
    // Each line reads lines described after it, all on the one check box.
    Tree t;
    qicu& on = t.CheckBox(1, "On", 1);
    qicu& t101 = t.Line(CU_TOTALS, 101, t.Entries({{1, 0, 104}, {1, 0, 105}, {1, 0, 103}}), "KB", 0, 30);
    qicu& t104 = t.Line(CU_TOTALS, 104, t.Entries({{1, 0, 100}, {1, 0, 103}, {1, 0, 105}}), "KB", 0, 50);
    qicu& t105 = t.Line(CU_TOTALS, 105, t.Entries({{1, 0, 100}, {1, 0, 102}, {1, 0, 103}}), "KB", 0, 70);
    qicu& a100 = t.Line(CU_ALTERNATES, 100, t.Entries({{1, 0, 102}}), "MB", 0, 90);
    qicu& a102 = t.Line(CU_ALTERNATES, 102, t.Entries({{1, 0, 103}}), "MB", 0, 110);
    qicu& a103 = t.Line(CU_ALTERNATES, 103, t.Entries({{1, 1, 1}}), "MB", 0, 130);
    Page page(t.Chain({&on, &t101, &t104, &t105, &a100, &a102, &a103}));
    ASSERT_TRUE(page.created);
    EXPECT_EQ(page.Text(101), "9 KB");
    EXPECT_EQ(page.Text(104), "5 KB");
    EXPECT_EQ(page.Text(105), "3 KB");
    page.Click(1);
    // With the only button off no entry counts, so the zeros have to travel through the whole
    // chain of lines too.
    EXPECT_EQ(page.Text(101), "0 KB");
    EXPECT_EQ(page.Text(103), "0 MB");
    page.Click(1);
    EXPECT_EQ(page.Text(101), "9 KB");
    page.Press(IDOK);
    EXPECT_EQ(t101.totals.value, 9);
    EXPECT_EQ(t104.totals.value, 5);
    EXPECT_EQ(t105.totals.value, 3);
    EXPECT_EQ(a100.alternates.value, 1);
    EXPECT_EQ(a102.alternates.value, 1);
    EXPECT_EQ(a103.alternates.value, 1);
}

// Retrieval

TEST_F(CustomPage, OkWritesEveryKindBackAtItsCreationIndex)
{
    Tree t;
    qicu& name = t.Edit(1, "Sample Company", 0, 0);
    qicu& notes = t.Edit(2, "", 0, 30, 300, 60);
    notes.edit.multiline = 1;
    qicu& unknown = t.Edit(3, "never read", 0, 100);
    // A type the page does not know makes no control. It sits among known fields on purpose:
    // skipping it must not shift the places from which the later records are filled.
    unknown.type = 11;
    qicu& folder = t.Edit(4, "C:\\Old", 0, 130);
    folder.edit.browse = 1;
    qicu& docs = t.CheckBox(5, "Documentation", 1, 0, 160);
    qicu& samples = t.CheckBox(6, "Samples", 0, 0, 180);
    // These two records hang on the behaviour and not on the page's main chain, yet OK must write
    // them back like the others.
    t.Attach(docs, {t.Behavior(BF_SHOW, BF_DISABLE, BF_DISABLE, BF_HIDE, t.Chain({&samples, &folder}))});
    qicu& r1 = t.Radio(7, "Per user", 1, 0, 200);
    qicu& r2 = t.Radio(8, "All users", 0, 0, 220);
    qicu& group = t.Group(70, t.Chain({&r1, &r2}, 7));
    qicu& language = t.Combo(9, {"English", "French"}, 1, 0, 240);
    std::strcpy(language.comboBox.text, "English");
    qicu& pick = t.Combo(10, {"Small", "Large"}, 0, 0, 270);
    qicu& parts = t.List(11, {"Core", "Tools", "Fonts", "Themes", "Extras", "Maps"}, 1, 300, 0);
    // The preselected texts are matched without regard to case, so "tools" finds Tools. With
    // "Maps" that makes two selected lines out of three texts.
    const char* picked[] = {"tools", "no such line", "Maps"};
    parts.listBox.selected = const_cast<char**>(picked);
    parts.listBox.selCount = 3;
    qicu& one = t.List(12, {"Alpha", "Beta", "Gamma"}, 0, 300, 100);
    // The beginning of a line is enough to select it: "be" finds Beta.
    const char* beta[] = {"be"};
    one.listBox.selected = const_cast<char**>(beta);
    qicu& totals = t.Line(CU_TOTALS, 13, t.Entries({{5, 1, 100}, {6, 1, 50}}), "KB", 300, 200);
    qicu& alternates = t.Line(CU_ALTERNATES, 14, t.Entries({{8, 1, 3}, {7, 1, 4}}), "MB", 300, 220);
    Page page(t.Chain({&name, &notes, &unknown, &docs, &group, &language, &pick, &parts, &one, &totals, &alternates}));
    ASSERT_TRUE(page.created);
    EXPECT_FALSE(page.Item(3));
    // The preselected text that begins no line selected nothing.
    EXPECT_EQ(::SendMessageA(page.Item(11), LB_GETSELCOUNT, 0, 0), 2);
    EXPECT_EQ(::SendMessageA(page.Item(12), LB_GETCURSEL, 0, 0), 1);

    ::SetWindowTextA(page.Item(1), "Example Ltd");
    ::SetWindowTextA(page.Item(2), "first\r\nsecond\r\nthird");
    ::SetWindowTextA(page.Item(4), "D:\\New");
    page.Click(6);
    // Checks the second radio button, which takes the check from the first. Both records must
    // therefore change at OK.
    page.Click(8);
    ::SetWindowTextA(page.Item(9), "");
    ::SendMessageA(page.Item(10), CB_SETCURSEL, 1, 0);
    ::SendMessageA(page.Item(11), LB_SETSEL, FALSE, 1);
    ::SendMessageA(page.Item(11), LB_SETSEL, TRUE, 2);
    ::SendMessageA(page.Item(11), LB_SETSEL, TRUE, 4);
    // Kept for comparison: the new selection must come back in an array of the library's own, with
    // the caller's pointer replaced.
    char** callerArray = parts.listBox.selected;
    page.Press(IDOK);

    EXPECT_STREQ(name.edit.text, "Example Ltd");
    // The carriage returns that the control needs are taken out again, so the record has line
    // feeds alone, as a caller would describe it.
    EXPECT_STREQ(notes.edit.text, "first\nsecond\nthird");
    EXPECT_STREQ(unknown.edit.text, "never read");
    EXPECT_STREQ(folder.edit.text, "D:\\New");
    EXPECT_EQ(docs.checkBox.checked, 1);
    EXPECT_EQ(samples.checkBox.checked, 1);
    EXPECT_EQ(r1.radioButton.checked, 0);
    EXPECT_EQ(r2.radioButton.checked, 1);
    // The emptied field writes an empty text over the "English" that the record still held.
    EXPECT_STREQ(language.comboBox.text, "");
    EXPECT_STREQ(pick.comboBox.text, "Large");
    // Tools was taken out, Fonts and Extras were added and Maps stayed from the preselection. The
    // lines are returned in the order of the list.
    ASSERT_EQ(parts.listBox.selCount, 3);
    // The mark tells the caller that the strings and the array were allocated by the library and
    // are now the caller's to free.
    EXPECT_EQ(parts.listBox.allocated, 1);
    ASSERT_NE(parts.listBox.selected, callerArray);
    EXPECT_STREQ(parts.listBox.selected[0], "Fonts");
    EXPECT_STREQ(parts.listBox.selected[1], "Extras");
    EXPECT_STREQ(parts.listBox.selected[2], "Maps");
    EXPECT_EQ(one.listBox.selCount, 1);
    EXPECT_EQ(one.listBox.allocated, 1);
    // The whole line comes back, not the "be" that selected it.
    EXPECT_STREQ(one.listBox.selected[0], "Beta");
    // Documentation counts 100 and Samples, clicked on above, 50 more.
    EXPECT_EQ(totals.totals.value, 150);
    // Only "All users" is checked by now, so its entry of 3 is taken and not the 4 of the button
    // that lost its check.
    EXPECT_EQ(alternates.alternates.value, 3);
    // The lists were allocated by the library and go back through qidlgfm. Each string is freed
    // before the array, since the array holds the only pointers to them.
    for (qiculist* list : {&parts.listBox, &one.listBox}) {
        for (unsigned i = 0; i < list->selCount; ++i) qidlgfm(list->selected[i]);
        qidlgfm(list->selected);
    }
}

TEST_F(CustomPage, LongAndEmptiedTextsAndListsWithNothingSelected)
{
    Tree t;
    qicu& longText = t.Edit(1, "");
    qicu& emptied = t.Edit(2, "something");
    qicu& longNotes = t.Edit(3, "", 0, 30, 300, 60);
    longNotes.edit.multiline = 1;
    qicu& none = t.List(4, {"a", "b"}, 1, 0, 100);
    char* callerArray[] = {nullptr};
    none.listBox.selected = callerArray;
    none.listBox.selCount = 0;
    qicu& single = t.List(5, {"a", "b"}, 0, 0, 200);
    // A count that no single-selection list can have, so that the 1 found after OK must have been
    // written.
    single.listBox.selCount = 7;
    std::memset(longText.edit.text + 1024, 'x', 4);  // beyond the room written at OK
    Page page(t.Chain({&longText, &emptied, &longNotes, &none, &single}));
    ASSERT_TRUE(page.created);
    const std::string thousands(2000, 'k');
    ::SetWindowTextA(page.Item(1), thousands.c_str());
    ::SetWindowTextA(page.Item(2), "");
    std::string typed, joined;
    // The lines hold 2290 characters without their breaks. With 299 breaks that makes 2589 in the
    // joined form and 2888 in the typed one, both well past the 1024 that a record keeps.
    for (int i = 0; i < 300; ++i) {
        const std::string line = "line " + std::to_string(i);
        typed += (i ? "\r\n" : "") + line;
        joined += (i ? "\n" : "") + line;
    }
    ::SetWindowTextA(page.Item(3), typed.c_str());
    page.Press(IDOK);

    EXPECT_EQ(std::string(longText.edit.text), std::string(1024, 'k'));
    // An x was put here beforehand, so the null found now was written at OK and is not a leftover
    // of a zeroed record.
    EXPECT_EQ(longText.edit.text[1024], '\0');
    EXPECT_STREQ(emptied.edit.text, "");
    // The limit applies after the line breaks are converted. Cutting the field's own text at 1024
    // first would leave fewer characters once the carriage returns are gone.
    EXPECT_EQ(std::string(longNotes.edit.text), joined.substr(0, 1024));
    EXPECT_EQ(none.listBox.selCount, 0);
    // With nothing selected in a multiple-selection list nothing is allocated: the caller's
    // pointer stays and `allocated` stays 0, so there is nothing to free.
    EXPECT_EQ(none.listBox.selected, callerArray);
    EXPECT_EQ(none.listBox.allocated, 0);
    // A single-selection list with nothing chosen reports one line, and
    // hands back an array that holds it (empty), never a null one.
    ASSERT_EQ(single.listBox.selCount, 1);
    ASSERT_NE(single.listBox.selected, nullptr);
    EXPECT_EQ(single.listBox.allocated, 1);
    ASSERT_NE(single.listBox.selected[0], nullptr);
    EXPECT_STREQ(single.listBox.selected[0], "");
    qidlgfm(single.listBox.selected[0]);
    qidlgfm(single.listBox.selected);
}

TEST_F(CustomPage, CancelWritesNothing)
{
    Tree t;
    qicu& name = t.Edit(1, "Before");
    qicu& box = t.CheckBox(2, "Box", 1, 0, 30);
    qicu& totals = t.Line(CU_TOTALS, 3, t.Entries({{2, 1, 10}}), "KB", 0, 60);
    // The page can only work out 10 or 0 for this line, so a 77 found afterwards proves that the
    // record was not written.
    totals.totals.value = 77;
    Page page(t.Chain({&name, &box, &totals}));
    ASSERT_TRUE(page.created);
    ::SetWindowTextA(page.Item(1), "After");
    page.Click(2);
    page.Press(IDCANCEL);
    EXPECT_STREQ(name.edit.text, "Before");
    EXPECT_EQ(box.checkBox.checked, 1);
    EXPECT_EQ(totals.totals.value, 77);
}

// Pictures

// A bottom-up picture file of one colour: 8-bit with a full table, or 24-bit.
std::string WritePicture(const char* name, int bitCount, int width, int height, COLORREF colour, DWORD clrUsed = 0)
{
    const std::string path = testkit::TempPath(name);
    const int colours = bitCount == 8 ? 256 : 0;
    // Rows of a bitmap file are padded to whole groups of four bytes. 20 pixels of 24 bits are 480
    // bits, and (480 + 31) / 32 * 4 = 60 bytes.
    const int stride = (width * bitCount + 31) / 32 * 4;
    // The table always has 256 entries for an 8-bit picture, whatever number of used colours is
    // written to the header. The two are allowed to disagree.
    std::vector<unsigned char> file = testkit::BitmapFile(width, height, bitCount, clrUsed, colours);
    // The colour table follows the file header of 14 bytes and the info header of 40. A 24-bit
    // picture has no table, so its pixels start here.
    unsigned char* table = &file[54];
    unsigned char* bits = table + 4 * colours;
    if (bitCount == 8) {
        // Only entry 7 gets the colour, and every pixel is set to index 7. An entry takes four
        // bytes in the order blue, green, red and one unused.
        table[4 * 7 + 0] = GetBValue(colour);
        table[4 * 7 + 1] = GetGValue(colour);
        table[4 * 7 + 2] = GetRValue(colour);
        for (int y = 0; y < height; ++y) std::memset(bits + y * stride, 7, static_cast<size_t>(width));
    } else {
        // Here each pixel carries its own colour, three bytes with blue first, and each row starts
        // at a multiple of the padded length.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                bits[y * stride + 3 * x + 0] = GetBValue(colour);
                bits[y * stride + 3 * x + 1] = GetGValue(colour);
                bits[y * stride + 3 * x + 2] = GetRValue(colour);
            }
    }
    testkit::WriteWhole(path, file);
    return path;
}

// Reads what is on the window at that moment, so the page must be shown and painted before it is
// asked.
COLORREF PixelAt(HWND window, int x, int y)
{
    HDC dc = ::GetDC(window);
    const COLORREF colour = ::GetPixel(dc, x, y);
    ::ReleaseDC(window, dc);
    return colour;
}

TEST_F(CustomPage, PicturesArePaintedUnstretchedOrLeftOut)
{
    const std::string eight = WritePicture("qi_custom_8.bmp", 8, 40, 30, RGB(200, 30, 40), 16);
    const std::string deep = WritePicture("qi_custom_24.bmp", 24, 20, 20, RGB(20, 160, 60));
    const std::string broken = WritePicture("qi_custom_broken.bmp", 24, 20, 20, RGB(1, 2, 3));
    {
        // Cut the last row off: the header now promises more than the file holds.
        HANDLE file = ::CreateFileA(broken.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ::SetFilePointer(file, -10, nullptr, FILE_END);
        ::SetEndOfFile(file);
        ::CloseHandle(file);
    }
    Tree t;
    qicu& a = t.Control(CU_PICTURE, 1, 0, 0, 60, 60);
    // The record keeps only the pointer, so the string has to outlive the page.
    a.picture.path = eight.c_str();
    qicu& b = t.Control(CU_PICTURE, 2, 100, 0, 10, 10);
    b.picture.path = deep.c_str();
    qicu& c = t.Control(CU_PICTURE, 3, 150, 0, 20, 20);
    c.picture.path = broken.c_str();
    qicu& d = t.Control(CU_PICTURE, 4, 200, 0, 20, 20);
    d.picture.path = "C:\\no\\such\\picture.bmp";
    qicu& e = t.Control(CU_PICTURE, 5, 250, 0, 20, 20);  // no path at all
    {
        Page page(t.Chain({&a, &b, &c, &d, &e}));
        ASSERT_TRUE(page.created);
        CCustomDialog& dialog = page.dialog;
        // Every picture control gets a place in the table, even one whose file could not be used,
        // so that the index stays equal to its order in the description.
        ASSERT_EQ(dialog.m_pBitmaps.size(), 5u);
        EXPECT_TRUE(dialog.m_pBitmaps[0]);
        EXPECT_TRUE(dialog.m_pBitmaps[1]);
        EXPECT_FALSE(dialog.m_pBitmaps[2]);
        EXPECT_FALSE(dialog.m_pBitmaps[3]);
        EXPECT_FALSE(dialog.m_pBitmaps[4]);
        // The 8-bit picture's palette has 256 entries although its header
        // suggests 16; the 24-bit one uses the default palette.
        WORD entries = 0;
        ASSERT_TRUE(dialog.m_pPalettes[0]);
        ::GetObjectA(dialog.m_pPalettes[0].Get(), sizeof entries, &entries);
        EXPECT_EQ(entries, 256);
        EXPECT_FALSE(dialog.m_pPalettes[1]);

        ::RedrawWindow(page.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
        // Descriptions count from the page's left origin, so the origin has to be added to reach
        // client coordinates.
        const int left = dialog.m_nLeft;
        EXPECT_EQ(PixelAt(page.Window(), left + 5, 5), RGB(200, 30, 40));
        // The last pixel of the picture, which is 40 by 30: the whole of it is painted at its own
        // size.
        EXPECT_EQ(PixelAt(page.Window(), left + 39, 29), RGB(200, 30, 40));
        // The rectangle is larger than the picture: the rest stays unpainted.
        EXPECT_NE(PixelAt(page.Window(), left + 50, 50), RGB(200, 30, 40));
        // The rectangle is smaller than the picture: it is cut.
        EXPECT_EQ(PixelAt(page.Window(), left + 105, 5), RGB(20, 160, 60));
        // The second rectangle runs from 100 to 110, while its picture would reach 120. At 115 the
        // picture must have been cut off.
        EXPECT_NE(PixelAt(page.Window(), left + 115, 5), RGB(20, 160, 60));
    }
    for (const std::string& path : {eight, deep, broken}) ::DeleteFileA(path.c_str());
}

TEST_F(CustomPage, StaticFontsLiveAsLongAsThePage)
{
    Tree t;
    qicufont font = {};
    std::strcpy(font.face, "Arial");
    font.size = 5;
    qicu& big = t.Static(1, "Welcome", 0, 0, 300, 40);
    qicufont outside = font;
    // No entry of the size table belongs to 9, so this label should fall back to the page's font.
    outside.size = 9;
    qicu& odd = t.Static(2, "Odd size", 0, 50, 300, 20);
    odd.staticText.font = &outside;
    const long before = LiveGdiOwners();
    long plain = 0;
    {
        // First a page in which only the odd size asks for a font. Its count is the baseline for
        // the second page.
        Page page(t.Chain({&big, &odd}));
        plain = LiveGdiOwners();
    }
    big.staticText.font = &font;
    {
        Page page(t.Chain({&big, &odd}));
        ASSERT_TRUE(page.created);
        // One owner more than the baseline: the font of the valid size is made, and the odd size
        // makes none in either page.
        EXPECT_EQ(LiveGdiOwners(), plain + 1);
        LOGFONTA made = {};
        ::GetObjectA(reinterpret_cast<HFONT>(::SendMessageA(page.Item(1), WM_GETFONT, 0, 0)), sizeof made, &made);
        EXPECT_EQ(made.lfHeight, 36);
        EXPECT_EQ(made.lfWeight, 0);
        // A size outside the table: the page's own font.
        EXPECT_EQ(::SendMessageA(page.Item(2), WM_GETFONT, 0, 0), ::SendMessageA(page.Window(), WM_GETFONT, 0, 0));
    }
    EXPECT_EQ(LiveGdiOwners(), before);
}

TEST_F(CustomPage, OpeningAndClosingPagesLeavesNoGdiObjectBehind)
{
    // Includes what the template's side picture loads, which not every
    // platform's static control frees by itself.
    const std::string picture = WritePicture("qi_custom_soak.bmp", 8, 16, 16, RGB(9, 9, 9));
    Tree t;
    qicufont font = {};
    std::strcpy(font.face, "Arial");
    qicu& heading = t.Static(1, "Welcome", 0, 0, 300, 40);
    heading.staticText.font = &font;
    qicu& image = t.Control(CU_PICTURE, 2, 0, 50, 16, 16);
    image.picture.path = picture.c_str();
    qicu& folder = t.Edit(3, "C:\\", 0, 80);
    folder.edit.browse = 1;
    qicule* list = t.Chain({&heading, &image, &folder});
    { Page warm(list); }
    // Taken after one page has come and gone, so that objects made once and then kept do not count
    // as left behind by the pages in the loop.
    const long before = GdiHeadroom();
    for (int i = 0; i < 5; ++i) {
        Page page(list);
        ASSERT_TRUE(page.created);
    }
    EXPECT_EQ(GdiHeadroom(), before);
    ::DeleteFileA(picture.c_str());
}


// Through qidlgct, driven by the robot

// The component page that the end-to-end cases run: a check box whose
// behaviour (with cascade) disables a dependent check box that in turn
// shows a field; a radio group whose choices switch a note and a list; a
// totals line; a field with a file browse button.
struct ComponentPage {
    // The records come from this tree, so the pointers below are good only as long as the object
    // lives.
    Tree t;
    qicu* program;
    qicu* shortcut;
    qicu* folder;
    qicu* typical;
    qicu* customised;
    qicu* languages;
    qicu* name;
    qicu* required;
    qicu* combo;
    qicule* head;

    // Built from the inside out, because a behaviour needs the finished chain of its dependents
    // before it can be attached to its owner.
    ComponentPage()
    {
        folder = &t.Edit(20, "Sample", 40, 60);
        shortcut = &t.CheckBox(2, "Start menu shortcuts", 1, 20, 40);
        t.Attach(*shortcut, {t.Behavior(BF_SHOW, BF_HIDE, BF_DISABLE, BF_HIDE, t.Chain({folder}))});
        program = &t.CheckBox(1, "Program files", 1, 0, 20);
        // The cascade flag lets a click on the program reach the folder, which belongs to the
        // shortcut: program disables shortcut, and shortcut then disables folder.
        t.Attach(*program, {t.Behavior(BF_SHOW, BF_DISABLE, BF_DISABLE, BF_HIDE, t.Chain({shortcut}), 1)});
        qicu& note = t.Static(30, "Installs the most common parts.", 0, 150, 200, 16);
        languages = &t.List(31, {"French", "German", "Italian"}, 1, 220, 100);
        typical = &t.Radio(10, "Typical", 1, 0, 100);
        t.Attach(*typical, {t.Behavior(BF_SHOW, BF_HIDE, BF_HIDE, BF_HIDE, t.Chain({&note}))});
        customised = &t.Radio(11, "Custom", 0, 0, 120);
        t.Attach(*customised, {t.Behavior(BF_SHOW, BF_DISABLE, BF_DISABLE, BF_HIDE, t.Chain({languages}))});
        qicu& type = t.Group(40, t.Chain({typical, customised}, 10));
        name = &t.Edit(21, "C:\\Program Files\\Sample", 0, 200, 250, 21);
        name->edit.browse = 1;
        // Kind 1 opens the file dialog. A field that leaves the kind at its default opens the
        // directory picker.
        name->edit.browseKind = 1;
        combo = &t.Combo(22, {"English", "French"}, 1, 0, 240);
        std::strcpy(combo->comboBox.text, "English");
        required = &t.Line(CU_TOTALS, 50, t.Entries({{1, 1, 12000}, {2, 1, 12}, {11, 1, 3000}}), "KB required", 220, 240);
        // Folder, shortcut, note and languages are missing here because the page reaches them
        // through the behaviours of their owners.
        head = t.Chain({program, &type, name, combo, required});
    }
};

// qidlgct does not return until the page has ended, so it is given to the robot as one function
// while another one works the page. `act` has to end the page itself, by a button, a key or the
// close box, or the wait for its end fails the case. The result is the status that qidlgct gives
// its caller.
int RunPage(qicule* head, const std::function<void(robot::Robot&, HWND)>& act, int showBack = 0,
            const char* help = "", const char* title = "Sample Setup")
{
    return robot::RunWithRobot([&] { return qidlgct(nullptr, head, title, help, showBack, 0, 0); },
                               [&](robot::Robot& r) {
                                   HWND page = r.WaitDialog();
                                   if (!page) return r.Fail("the custom page did not open");
                                   act(r, page);
                                   if (!r.WaitGone(page)) r.Fail("the custom page did not end");
                               });
}

TEST_F(CustomPage, ClicksSwitchTheDependentsAndOkWritesEveryRecord)
{
    ComponentPage p;
    const int status = RunPage(p.head, [&](robot::Robot& r, HWND page) {
        auto state = [&](int id) { return r.Read(page, id); };
        // 22 - 20 is 2, the shortcut's id. Windows of check boxes and radio buttons are numbered
        // 1003 above the ids of their descriptions, while the other controls keep theirs.
        r.Check(state(22 - 20 + 1003).enabled, "the shortcut starts enabled");
        r.Check(state(20).visible && state(20).enabled, "the folder starts shown");
        r.Check(state(30).visible, "Typical's note starts shown");
        r.Check(!state(31).enabled, "the language list starts disabled");
        // Program 12000 and shortcut 12 are checked at the start. The 3000 belongs to the Custom
        // button and is not counted yet.
        r.Check(r.Text(r.Item(page, 50)) == "12012 KB required", "the total starts at the checked parts");

        r.Click(page, 1 + 1003);  // Program files off
        r.Check(!state(2 + 1003).enabled, "the shortcut is disabled with the program");
        r.Check(state(20).visible && !state(20).enabled, "the folder follows its disabled owner");
        // The shortcut is disabled but still checked, and the total goes by the check alone, so
        // its 12 remains.
        r.WaitText(r.Item(page, 50), "12 KB required");

        r.Click(page, 11 + 1003);  // Custom
        r.Check(!state(30).visible, "Typical's note goes");
        r.Check(state(31).enabled, "the language list opens");
        // 12 for the shortcut and 3000 for Custom.
        r.WaitText(r.Item(page, 50), "3012 KB required");
        r.SelectItem(page, 31, 1);

        r.Click(page, 1 + 1003);  // Program files on again
        r.Check(state(2 + 1003).enabled && state(20).enabled, "the shortcut and folder come back");
        r.Click(page, 2 + 1003);  // shortcut off: its folder hides
        r.Check(!state(20).visible, "the folder hides with its unchecked owner");

        r.ReplaceText(r.Item(page, 21), "D:\\Apps\\Sample");
        r.Click(page, IDOK);
    });
    EXPECT_EQ(status, DLG_OK);
    EXPECT_EQ(p.program->checkBox.checked, 1);
    EXPECT_EQ(p.shortcut->checkBox.checked, 0);
    // The field was hidden when OK was pressed, and its record still comes back with its text.
    EXPECT_STREQ(p.folder->edit.text, "Sample");
    EXPECT_EQ(p.typical->radioButton.checked, 0);
    EXPECT_EQ(p.customised->radioButton.checked, 1);
    EXPECT_STREQ(p.name->edit.text, "D:\\Apps\\Sample");
    EXPECT_STREQ(p.combo->comboBox.text, "English");
    // Program 12000 and Custom 3000. The shortcut's 12 went with its check.
    EXPECT_EQ(p.required->totals.value, 15000);
    ASSERT_EQ(p.languages->listBox.selCount, 1);
    ASSERT_EQ(p.languages->listBox.allocated, 1);
    EXPECT_STREQ(p.languages->listBox.selected[0], "German");
    qidlgfm(p.languages->listBox.selected[0]);
    qidlgfm(p.languages->listBox.selected);
}

TEST_F(CustomPage, CancelEscapeAndTheCloseBoxWriteNothingAndBackReturnsBack)
{
    const struct {
        const char* how;
        int expected;
        std::function<void(robot::Robot&, HWND)> end;
    } cases[] = {
        {"Cancel", DLG_CANCEL, [](robot::Robot& r, HWND page) { r.Click(page, IDCANCEL); }},
        {"Escape", DLG_CANCEL, [](robot::Robot& r, HWND) { r.PressEscape(); }},
        {"close box", DLG_CANCEL, [](robot::Robot& r, HWND page) { r.CloseBox(page); }},
        {"Back", DLG_BACK, [](robot::Robot& r, HWND page) { r.Click(page, IDC_BACK_BUTTON); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // A new page for every way of ending, so that no case can pass on records left by the one
        // before.
        ComponentPage p;
        const int status = RunPage(
            p.head,
            [&](robot::Robot& r, HWND page) {
                // A check box, a radio group and a text are changed first, so that a record
                // written by mistake would differ from what it held.
                r.Click(page, 1 + 1003);
                r.Click(page, 11 + 1003);
                r.ReplaceText(r.Item(page, 21), "changed");
                c.end(r, page);
            },
            1);
        EXPECT_EQ(status, c.expected);
        EXPECT_EQ(p.program->checkBox.checked, 1);
        EXPECT_EQ(p.typical->radioButton.checked, 1);
        EXPECT_EQ(p.customised->radioButton.checked, 0);
        EXPECT_STREQ(p.name->edit.text, "C:\\Program Files\\Sample");
        // The page has shown a total greater than 0 all along, so the 0 of the record proves that
        // it was not written.
        EXPECT_EQ(p.required->totals.value, 0);
        // Still 0, so the caller has nothing to free after a page that was not ended by OK.
        EXPECT_EQ(p.languages->listBox.allocated, 0);
    }
}

TEST_F(CustomPage, AnObjectRunTwiceBuildsThePageAfresh)
{
    ComponentPage p;
    CCustomDialog dialog(nullptr);
    dialog.m_pControls = p.head;
    RECT first = {}, second = {};
    // Both runs use the same dialog object, and the second starts from the records that the first
    // one wrote at OK.
    for (RECT* size : {&first, &second}) {
        const int end = robot::RunWithRobot([&] { return static_cast<int>(dialog.DoModal()); },
                                            [&](robot::Robot& r) {
                                                HWND page = r.WaitDialog();
                                                if (!page) return r.Fail("the page did not open");
                                                *size = r.WindowRectOf(page);
                                                r.Click(page, 1 + 1003);
                                                r.Click(page, IDOK);
                                                r.WaitGone(page);
                                            });
        EXPECT_EQ(end, IDOK);
        // The tables filled while the page is built have to be emptied for each run. Otherwise the
        // second run would find the dependent listed twice.
        EXPECT_EQ(dialog.m_pChildren[CCustomDialog::CheckBoxBehavior][0].size(), 1u);
    }
    // Controls or extents carried over from the first run would make the second page larger.
    EXPECT_EQ(Width(first), Width(second));
    EXPECT_EQ(Height(first), Height(second));
    // Clicked off in the first run, on again in the second.
    EXPECT_EQ(p.program->checkBox.checked, 1);
}

TEST_F(CustomPage, EmptyTreeOnlyTheButtonRowAndTheTitle)
{
    const int status = RunPage(nullptr, [](robot::Robot& r, HWND page) {
        char title[64] = "";
        ::GetWindowTextA(page, title, sizeof title);
        r.Check(std::string(title) == "Sample Setup", "the title is the caller's");
        r.Check(r.DefaultButton(page) == IDOK, "OK is the default button");
        // Enter stands for the default button, so the page ends with OK although nothing was
        // clicked.
        r.PressEnter();
    });
    EXPECT_EQ(status, DLG_OK);
}

TEST_F(CustomPage, MissingTemplateIsPassedBack)
{
    // Without the resource library there is no template to build the page from, so the call must
    // return -1 instead of a button's status.
    FreeDerozarRes();
    EXPECT_EQ(qidlgct(nullptr, nullptr, "", "", 0, 0, 0), -1);
    // The library is loaded again because TearDown frees it once more.
    ASSERT_EQ(LoadDerozarRes(Code("us")), 0);
}

// The current directory, restored by the browse button's guard.
std::string CurrentDirectory()
{
    char folder[MAX_PATH] = "";
    ::GetCurrentDirectoryA(MAX_PATH, folder);
    return folder;
}

std::string TempFolder()
{
    char folder[MAX_PATH];
    ::GetTempPathA(MAX_PATH, folder);
    std::string path = folder;
    // The system gives the folder with a separator at its end. It is taken off here so that
    // callers can add their own before a file name.
    if (!path.empty() && path.back() == '\\') path.pop_back();
    return path;
}

TEST_F(CustomPage, FileBrowseFillsItsFieldAndKeepsTheCurrentDirectory)
{
    const std::string chosen = TempFolder() + "\\qi_custom_pick.txt";
    // The file is made beforehand, so that the name typed into the dialog belongs to a file that
    // exists.
    HANDLE file = ::CreateFileA(chosen.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ::CloseHandle(file);
    // The current directory belongs to the whole process, so it is put back at the end for the
    // cases that follow.
    const std::string before = CurrentDirectory();
    ::SetCurrentDirectoryA("C:\\");
    ComponentPage p;
    const int status = RunPage(p.head, [&](robot::Robot& r, HWND page) {
        r.Click(page, 5000);
        // The page is passed along so that the wait does not take it for the dialog that the click
        // opens.
        HWND files = r.WaitDialog(5000, {page});
        if (!files) return r.Fail("the file dialog did not open");
        // Control 1152 of the file dialog holds the file name, and it starts with what the field
        // contained.
        r.Check(r.Text(r.Item(files, 1152)) == "C:\\Program Files\\Sample", "the field's text is the file name");
        r.ReplaceText(r.Item(files, 1152), chosen);
        r.Click(files, IDOK);
        r.WaitGone(files);
        r.WaitText(r.Item(page, 21), chosen);
        r.Click(page, IDOK);
    });
    EXPECT_EQ(status, DLG_OK);
    EXPECT_STREQ(p.name->edit.text, chosen.c_str());
    // The file was chosen in another folder, so a dialog that moved the current directory there
    // and left it would be found out here.
    EXPECT_EQ(CurrentDirectory(), "C:\\");
    ::SetCurrentDirectoryA(before.c_str());
    ::DeleteFileA(chosen.c_str());
}

TEST_F(CustomPage, BrowseButtonTakesTheFocusByKeyboardAndACancelledChoiceChangesNothing)
{
    Tree t;
    qicu& folder = t.Edit(5, "C:\\Program Files\\Sample");
    folder.edit.browse = 1;
    folder.edit.browseKind = 1;
    const int status = RunPage(t.Chain({&folder}), [&](robot::Robot& r, HWND page) {
        // The focus has to be on the field before Tab is pressed, or the key would start from
        // somewhere else and miss the button.
        r.WaitFor([&] { return r.FocusId() == 5; }, 2000);
        r.PressKey(VK_TAB);
        if (!r.WaitFor([&] { return r.FocusId() == 5000; }, 2000)) return r.Fail("Tab did not reach the browse button");
        // Space presses the button that has the focus, so this opens the dialog without any mouse.
        r.PressKey(VK_SPACE);
        HWND files = r.WaitDialog(5000, {page});
        if (!files) return r.Fail("Space on the browse button did not open the file dialog");
        r.Click(files, IDCANCEL);
        r.WaitGone(files);
        r.Check(r.Text(r.Item(page, 5)) == "C:\\Program Files\\Sample", "a cancelled choice leaves the field");
        r.Click(page, IDOK);
    });
    EXPECT_EQ(status, DLG_OK);
    EXPECT_STREQ(folder.edit.text, "C:\\Program Files\\Sample");
}

TEST_F(CustomPage, DirectoryBrowseFillsItsFieldWithTheFolderAlone)
{
    // The field starts with a separator at its end; the picker's answer is a
    // file name inside the folder, and only the folder comes back.
    const std::string folderPath = TempFolder();
    const std::string start = folderPath + "\\";
    Tree t;
    qicu& folder = t.Edit(5, start.c_str(), 0, 0, 300, 21);
    // The kind of browsing is left at its default, which opens the directory picker and not the
    // file dialog.
    folder.edit.browse = 1;
    std::string shown;
    const int status = RunPage(t.Chain({&folder}), [&](robot::Robot& r, HWND page) {
        r.Click(page, 5000);
        HWND picker = r.WaitDialog(5000, {page});
        if (!picker) return r.Fail("the directory picker did not open");
        r.Check(!::IsWindowEnabled(page), "the picker is modal over the page");
        r.Click(picker, IDOK);
        r.WaitGone(picker);
        // The field started with a separator at its end and the answer has none, so the text
        // differs from the start even when the same folder is chosen. That is what makes this wait
        // end.
        r.WaitFor([&] { return r.Text(r.Item(page, 5)) != start; }, 2000);
        shown = r.Text(r.Item(page, 5));
        r.Click(page, IDOK);
    });
    EXPECT_EQ(status, DLG_OK);
    // Compared without regard to case, because the picker may spell the same folder with other
    // capitals than the system's temporary path.
    EXPECT_EQ(CompareStringA(LOCALE_SYSTEM_DEFAULT, NORM_IGNORECASE, shown.c_str(), -1, folderPath.c_str(), -1),
              CSTR_EQUAL)
        << shown;
    // The record must match the field's text exactly: only the comparison with the temporary path
    // is lenient.
    EXPECT_STREQ(folder.edit.text, shown.c_str());
}

TEST_F(CustomPage, HelpOpensTheViewerOverThePage)
{
    ComponentPage p;
    const int status = RunPage(
        p.head,
        [&](robot::Robot& r, HWND page) {
            // The button is there because a help text is passed at the end of the call. With an
            // empty one the page has no Help button.
            r.Click(page, IDC_HELP_BUTTON);
            HWND viewer = r.WaitDialog(5000, {page});
            if (!viewer) return r.Fail("the help viewer did not open");
            r.CloseBox(viewer);
            if (!r.WaitGone(viewer)) return;
            r.Check(::IsWindow(page) && ::IsWindowVisible(page), "the page stays open");
            // The page must still take commands after the viewer is gone, and its Cancel must end
            // it as usual.
            r.Click(page, IDCANCEL);
        },
        0, "Choose the parts of the program you need.");
    EXPECT_EQ(status, DLG_CANCEL);
}

} // namespace
