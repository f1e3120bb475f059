// CMultiTextDialog through qidlgmt, driven by the robot: what *values holds
// for each way of ending, the page laid out from the template's own
// picture and font, drop-down selection, the description line following
// the focus, the browse button filling its field, and the templates that
// leave no room or have no font.
#include "classlayer/Module.h"
#include "qidlg.h"
#include "resources/ids.h"
#include "resources/multitext_ids.h"
#include "support/EnglishResources.h"
#include "support/FieldRecords.h"
#include "support/DrawnExtent.h"
#include "support/GdiHeadroom.h"
#include "support/MemoryScan.h"
#include "support/PristineTemplate.h"
#include "support/Rects.h"
#include "support/Robot.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using testkit::Robot;
using testkit::RunWithRobot;
using testkit::GdiHeadroom;

namespace {

// Opens the page through qidlgmt while a robot closure acts on it, then checks the returned
// status, the array handed back and the window geometry. A Call holds the arguments, RunPage runs
// it, ReadPage turns the child windows into a Page, and the closure copies out what the test needs
// later. Layout expectations are computed from Pristine, which measures an untouched copy of the
// template, so they follow the fonts in use. An array handed back belongs to the test, which
// releases it through qidlgfm.
const int kColumn = 200;
// The field at index i has the identifier 1010 + i, so the last one created, at index 200, has
// 1210.
const int kFirstFieldId = 1010;
const int kFirstBrowseId = 1003;
// This is -1 read as an unsigned 16-bit identifier; the labels share it, so they can be told apart
// only by their place among the children.
const int kStaticId = 65535;

using testkit::Describe;
using testkit::Height;
using testkit::SameRect;
using testkit::Width;

// Template 144 as the resource search finds it, created untouched and
// hidden: its picture's right edge, its font, and text measured in its DC
// as the window gives it out.
class Pristine {
public:
    // GoogleTest's fatal assertions cannot be used in a constructor, hence EXPECT_NE with an early
    // return. After that return picture_ and both heights are 0 and hasFont is false, so a test
    // that depends on them has to assert them itself.
    Pristine() : m_template(IDD_MULTI_TEXT, testkit::LibraryWithTemplate(IDD_MULTI_TEXT))
    {
        EXPECT_NE(m_template.Get(), nullptr) << "template 144";
        if (!m_template.Get()) return;
        EXPECT_NE(GetDlgItem(m_template.Get(), IDC_MULTITEXT_PICTURE), nullptr) << "control 1048";
        picture_ = m_template.Control(IDC_MULTITEXT_PICTURE).right;
        HFONT font = reinterpret_cast<HFONT>(SendMessageA(m_template.Get(), WM_GETFONT, 0, 0));
        // A dialog without a font of its own answers WM_GETFONT with null; GetObjectA is then not
        // reached, font_ stays zeroed and hasFont stays false.
        hasFont = font && GetObjectA(font, sizeof font_, &font_);
        charHeight = m_template.TextHeight(false);
        fontTextHeight = m_template.TextHeight(true);
    }

    SIZE Measure(const char* text) const { return m_template.Measure(text ? text : ""); }
    // Words until `text` measures at least `widths` x `room` pixels.
    std::string TextOfWidth(int room, double widths) const
    {
        static const char* const words[] = {"the", "folder", "where", "the", "program", "keeps", "its", "data"};
        std::string text;
        // The width is tested before each further word, so the result may overshoot by up to one
        // word: a room of 300 and widths of 2.0 stop at the first text of 600 pixels or more.
        // Callers can rely on the lower bound only. A room of 0 gives an empty text.
        for (int i = 0; Measure(text.c_str()).cx < widths * room; ++i) text += std::string(i ? " " : "") + words[i % 8];
        return text;
    }

    int picture() const { return picture_; }
    // lfHeight is negative when a font is specified by character height instead of cell height, so
    // -11 counts as 11. Without a font the measured text height stands in.
    int LineHeight() const { return hasFont ? std::abs(font_.lfHeight) : fontTextHeight; }
    const LOGFONTA& font() const { return font_; }

    bool hasFont = false;
    int charHeight = 0;      // tmHeight of the DC as it comes
    int fontTextHeight = 0;  // tmHeight with the dialog's font selected

private:
    testkit::PristineTemplate m_template;
    int picture_ = 0;
    LOGFONTA font_ = {};
};

SIZE BrowseBitmapSize()
{
    // Type 2 is RT_BITMAP. The search for the module comes first because LoadBitmapA needs the
    // module that really holds the resource. If either step fails, info stays zeroed and the size
    // is 0 x 0.
    HMODULE module = FindResourceModule("FOPENU", MAKEINTRESOURCEA(2));
    HBITMAP bitmap = module ? LoadBitmapA(module, "FOPENU") : nullptr;
    BITMAP info = {};
    if (bitmap) GetObjectA(bitmap, sizeof info, &info);
    if (bitmap) DeleteObject(bitmap);
    return {info.bmWidth, info.bmHeight};
}

// What the robot saw of the page.
struct Page {
    // The handle outlives its window: once a script has closed the page, it and the handles in the
    // controls below serve only for comparison with null.
    HWND dialog = nullptr;
    std::string title;
    RECT window = {0, 0, 0, 0};
    testkit::Control prompt;
    std::vector<testkit::Control> labels;   // at the field's index; empty window when none
    std::vector<testkit::Control> fields;
    std::vector<testkit::Control> browse;   // at the field's index; empty window when none
    testkit::Control description;
    std::vector<testkit::Control> buttons;  // Help, Back, OK, Cancel as found
    int editCount = 0;
    int comboCount = 0;

    const testkit::Control* Button(int id) const
    {
        for (const auto& b : buttons)
            if (b.id == id) return &b;
        return nullptr;
    }
};

// Walks the page's children in creation order: the template's picture, the
// prompt, then per field its label, field and browse button, then the
// description line and the buttons.
Page ReadPage(Robot& r, HWND dialog, const std::vector<qidlmt>& records)
{
    Page page;
    page.dialog = dialog;
    page.title = r.Text(dialog);
    page.window = r.WindowRectOf(dialog);
    std::vector<testkit::Control> children = r.Children(dialog);
    size_t at = 0;
    // Hands out the children one by one, and null once they run out, so a page with too few
    // windows leaves default entries instead of reading past the end. The pointers stay valid
    // because the vector is not changed during the walk.
    auto next = [&]() -> const testkit::Control* { return at < children.size() ? &children[at++] : nullptr; };
    // The picture is skipped only when it really is the first child, so a template without one
    // does not cost the walk its prompt.
    if (at < children.size() && children[at].className == "Static" && children[at].id == IDC_MULTITEXT_PICTURE) ++at;
    if (const testkit::Control* c = next()) page.prompt = *c;
    // Fields at index 201 and above get no window. With 203 records, walking on for the last two
    // would take the description line and a button for fields.
    const size_t shown = std::min<size_t>(records.size(), 201);
    page.labels.resize(shown);
    page.fields.resize(shown);
    page.browse.resize(shown);
    for (size_t i = 0; i < shown; ++i) {
        // The walk must take exactly the windows that the page makes for a record. A null label
        // has none, and taking one here would shift each later control by one place.
        if (records[i].label) {
            if (const testkit::Control* c = next()) page.labels[i] = *c;
        }
        if (const testkit::Control* c = next()) page.fields[i] = *c;
        if (records[i].browse) {
            if (const testkit::Control* c = next()) page.browse[i] = *c;
        }
    }
    if (const testkit::Control* c = next()) page.description = *c;
    while (const testkit::Control* c = next()) page.buttons.push_back(*c);
    for (const auto& c : children) {
        // Counted over all children and not from the walk, so surplus fields show up even though
        // the walk stops at 201. The comparison adds 0 or 1.
        page.editCount += c.className == "Edit";
        page.comboCount += c.className == "ComboBox";
    }
    return page;
}

qidlmt Edit(const char* label, const char* description, const char* value, int password = 0, int browse = 0)
{
    return testkit::Field(label, description, value, password, browse);
}
using testkit::DropDown;

struct Call {
    // The texts are borrowed pointers, so a string whose c_str() is stored here must outlive the
    // RunPage call.
    const char* prompt = "Enter the connection settings.";
    const char* title = "";
    const char* help = "";
    std::vector<qidlmt> fields;
    int showBack = 1;
    int hideCancel = 0;
};

// Runs qidlgmt with `script` acting on the page once it is up.
int RunPage(const Call& call, char*** values, const std::function<void(Robot&, const Page&)>& script,
            DWORD timeoutMs = 10000)
{
    // The call is const, and the copy gives qidlgmt an array it may write to. ReadPage walks the
    // caller's own records, which such writes cannot reach.
    std::vector<qidlmt> fields = call.fields;
    return RunWithRobot(
        [&] {
            // An empty list goes out as a null pointer with a count of 0, not as whatever data()
            // returns for an empty vector.
            return qidlgmt(nullptr, call.prompt, call.title, call.help, fields.empty() ? nullptr : fields.data(),
                           static_cast<unsigned short>(fields.size()), call.showBack, call.hideCancel, values);
        },
        [&](Robot& r) {
            HWND dialog = r.WaitDialog();
            if (!dialog) return r.Fail("the page did not appear");
            // The Page is a temporary that ends with the script. A test that needs it afterwards
            // assigns it to a variable of its own before closing the dialog.
            script(r, ReadPage(r, dialog, call.fields));
        },
        timeoutMs);
}

void ReleaseArray(char** array, size_t count)
{
    if (!array) return;
    // The entries go first, since their addresses stand in the array. The count is the number of
    // records passed to qidlgmt, including fields that were never shown, such as 203 and not 201.
    for (size_t i = 0; i < count; ++i) qidlgfm(array[i]);
    qidlgfm(array);
}

// Preset in a test's values pointer to tell "not written" from "written as null". It may only be
// compared: it points at nothing that could be read or released.
char** const kUntouched = reinterpret_cast<char**>(static_cast<uintptr_t>(0x5a5a5a5a));

const char* kModes[] = {"Windows", "Password", "Certificate"};

Call ThreeFields()
{
    // One plain field, one masked field and one drop-down. The value "pass" selects "Password"
    // although the case differs. The texts are literals and kModes is static, so the pointers stay
    // valid in the returned copy.
    Call call;
    call.fields = {
        Edit("Server:", "The computer that holds the database.", "db.example.com"),
        Edit("Password:", "The password of the account.", "", 1),
        DropDown("Sign-in:", "How Setup signs in.", "pass", kModes, 3),
    };
    return call;
}

class MultiText : public testkit::EnglishResources {};

// Endings

struct Ending {
    const char* name;
    std::function<void(Robot&, HWND)> act;
    int status;
    // When false, the caller's pointer must keep the value it had before the call.
    bool handsBack;
};

// The list drives both the test with a values pointer and the one with null, so an ending added
// here is checked in both. The two keyboard entries ignore the dialog handle, because keys go to
// whichever window has the focus.
const Ending kEndings[] = {
    {"click OK", [](Robot& r, HWND d) { r.Click(d, IDOK); }, DLG_OK, true},
    {"Enter", [](Robot& r, HWND) { r.PressEnter(); }, DLG_OK, true},
    {"click Cancel", [](Robot& r, HWND d) { r.Click(d, IDCANCEL); }, DLG_CANCEL, false},
    {"Escape", [](Robot& r, HWND) { r.PressEscape(); }, DLG_CANCEL, false},
    {"close box", [](Robot& r, HWND d) { r.CloseBox(d); }, DLG_CANCEL, false},
    {"click Back", [](Robot& r, HWND d) { r.Click(d, IDC_BACK_BUTTON); }, DLG_BACK, false},
};

TEST_F(MultiText, EachEndingGivesItsStatusAndOnlyOkHandsBack)
{
    for (const Ending& ending : kEndings) {
        char** values = kUntouched;
        const int status = RunPage(ThreeFields(), &values, [&](Robot& r, const Page& page) {
            r.ReplaceText(page.fields[0].window, "sql.example.org");
            // The "%s" would be changed by any copy made through a printf-style format string, so
            // the text also proves that it passes through literally.
            r.ReplaceText(page.fields[1].window, "s3cret p%s");
            ending.act(r, page.dialog);
            r.Check(r.WaitGone(page.dialog), std::string(ending.name) + " did not end the page");
        });
        EXPECT_EQ(status, ending.status) << ending.name;
        if (!ending.handsBack) {
            EXPECT_EQ(values, kUntouched) << ending.name;
            // Nothing was handed back, so there is no array to read or release.
            continue;
        }
        // These two must stop the test, because the lines below read through the pointer, and the
        // marker is no readable address.
        ASSERT_NE(values, kUntouched) << ending.name;
        ASSERT_NE(values, nullptr) << ending.name;
        EXPECT_STREQ(values[0], "sql.example.org") << ending.name;
        EXPECT_STREQ(values[1], "s3cret p%s") << ending.name;
        EXPECT_STREQ(values[2], "Password") << ending.name << ": the drop-down's selected entry";
        ReleaseArray(values, 3);
    }
}

TEST_F(MultiText, NullValuesPointerIsNeverWrittenThrough)
{
    for (const Ending& ending : kEndings) {
        const int status = RunPage(ThreeFields(), nullptr, [&](Robot& r, const Page& page) {
            ending.act(r, page.dialog);
            r.WaitGone(page.dialog);
        });
        EXPECT_EQ(status, ending.status) << ending.name;
    }
    // Without resources no page can open, so the call is made directly and not through the robot,
    // which would wait for a dialog. The null pointer has to hold on this path too.
    FreeDerozarRes();
    Call call = ThreeFields();
    std::vector<qidlmt> fields = call.fields;
    EXPECT_EQ(qidlgmt(nullptr, "", "", "", fields.data(), 3, 0, 0, nullptr), -1);
}

TEST_F(MultiText, MissingTemplateHandsBackNullsAndTheEndCode)
{
    FreeDerozarRes();
    Call call = ThreeFields();
    std::vector<qidlmt> fields = call.fields;
    char** values = kUntouched;
    EXPECT_EQ(qidlgmt(nullptr, call.prompt, "", "", fields.data(), 3, 1, 0, &values), -1);
    ASSERT_NE(values, kUntouched);
    ASSERT_NE(values, nullptr);
    // A failed start differs from Cancel: the array is allocated and written, but its three
    // entries are null. Releasing the array block alone is therefore enough.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(values[i], nullptr) << "entry " << i;
    qidlgfm(values);
}

TEST_F(MultiText, NoFieldsGiveAnEmptyPageAndAnEmptyArray)
{
    Call call;
    char** values = kUntouched;
    Page seen;
    const int status = RunPage(call, &values, [&](Robot& r, const Page& page) {
        seen = page;
        r.Click(page.dialog, IDOK);
        r.WaitGone(page.dialog);
    });
    EXPECT_EQ(status, DLG_OK);
    EXPECT_EQ(seen.editCount + seen.comboCount, 0);
    // ReadPage takes the first window after the prompt as the description. If the line were
    // missing, the Help button would be read here and its caption compared.
    EXPECT_EQ(seen.description.text, "");
    EXPECT_NE(seen.Button(IDOK), nullptr);
    EXPECT_NE(values, kUntouched);
    EXPECT_NE(values, nullptr) << "an array of no entries is still a block";
    qidlgfm(values);
}

TEST_F(MultiText, FieldsBeyondTheIdentifiersAreNotCreated)
{
    Call call;
    std::vector<std::string> texts;
    for (int i = 0; i < 203; ++i) texts.push_back("value " + std::to_string(i));
    // The pointers are taken in a second loop, once texts has stopped growing. A push_back that
    // reallocates moves the strings, and a short text stored inside its string object would leave
    // an earlier c_str() dangling.
    for (int i = 0; i < 203; ++i) call.fields.push_back(Edit(nullptr, nullptr, texts[static_cast<size_t>(i)].c_str()));
    char** values = kUntouched;
    Page seen;
    const int status = RunPage(call, &values, [&](Robot& r, const Page& page) {
        seen = page;
        // Index 200 is the last field with a window. Changing it alone separates the sources:
        // entry 200 must come from the window, while entries 201 and 202 can come only from the
        // records.
        r.ReplaceText(page.fields[200].window, "last shown");
        r.Click(page.dialog, IDOK);
        r.WaitGone(page.dialog);
    });
    EXPECT_EQ(status, DLG_OK);
    EXPECT_EQ(seen.editCount, 201);
    EXPECT_EQ(seen.fields[200].id, kFirstFieldId + 200);
    ASSERT_NE(values, kUntouched);
    EXPECT_STREQ(values[0], "value 0");
    EXPECT_STREQ(values[200], "last shown");
    EXPECT_STREQ(values[201], "value 201") << "a field that was never shown keeps its value";
    EXPECT_STREQ(values[202], "value 202");
    ReleaseArray(values, 203);
}

// Layout

TEST_F(MultiText, PageIsLaidOutFromThePictureAndTheFont)
{
    const Pristine pristine;
    ASSERT_TRUE(pristine.hasFont) << "the English template has a font";
    const int p = pristine.picture();
    const int lf = pristine.LineHeight();
    // A row is a gap of rh followed by a field of rh. With lf = 11 both are 22, so successive edit
    // rows start 44 pixels apart.
    const int rh = 2 * lf;
    // The label column runs from 15 pixels beyond the picture to the fields at x = 200; with a
    // picture edge of 90 it is 95 wide.
    const int labelColumn = kColumn - (p + 15);
    // The factors 2.2 here, 2.5 for the description and 1.4 for the prompt all exceed 1, so each
    // integer division below gives at least 1 and the growth is really exercised.
    const std::string wideLabel = pristine.TextOfWidth(labelColumn, 2.2);
    const std::string longDescription = pristine.TextOfWidth(2 * kColumn - 60 - p, 2.5);
    const std::string prompt = "Setup needs the details of the database server.\n" +
                               pristine.TextOfWidth(2 * kColumn - p, 1.4);

    Call call;
    call.prompt = prompt.c_str();
    call.fields = {
        Edit(wideLabel.c_str(), "The computer that holds the database.", "db.example.com"),
        DropDown("Sign-in:", longDescription.c_str(), "w", kModes, 3),
        Edit("Data:", nullptr, "C:\\Data", 0, 1),
        Edit(nullptr, "No label here.", ""),
    };
    call.showBack = 1;
    call.hideCancel = 0;
    Page page;
    const int status = RunPage(call, nullptr, [&](Robot& r, const Page& seen) {
        page = seen;
        r.PressEscape();
        r.WaitGone(seen.dialog);
    });
    EXPECT_EQ(status, DLG_CANCEL);
    ASSERT_EQ(page.fields.size(), 4u);

    const int promptWidth = pristine.Measure(prompt.c_str()).cx;
    // Each whole width of 2 * kColumn - p adds a line to a base of two. With p = 90, lf = 11 and a
    // measured width of 700, 700 / 310 is 2, so the height is 11 * 4 = 44.
    const int promptHeight = lf * (2 + promptWidth / (2 * kColumn - p));
    // The four numbers are edges and not a size: the right edge stays at 370 wherever the picture
    // ends.
    EXPECT_TRUE(SameRect(page.prompt.rect, {p + 15, 15, 2 * kColumn - 30, 15 + promptHeight})) << "prompt";
    EXPECT_EQ(page.prompt.text, prompt);

    int y = 15 + promptHeight;
    // An edit row with a label wider than its column.
    const SIZE wide = pristine.Measure(wideLabel.c_str());
    // Here y is the bottom of what stands above, so each row's expectation builds on the one
    // before and an error in one row shifts those that follow.
    int top = y + rh, bottom = top + rh;
    EXPECT_TRUE(SameRect(page.fields[0].rect, {kColumn, top, 2 * kColumn - 60, bottom})) << "edit row";
    // The label gains one text height for each whole column width: a text of 210 x 13 in a column
    // of 95 gives 13 * 2 = 26 pixels more.
    EXPECT_TRUE(SameRect(page.labels[0].rect, {p + 15, top, kColumn, bottom + wide.cy * (wide.cx / labelColumn)}))
        << "a wide label is made taller";
    EXPECT_GT(Height(page.labels[0].rect), rh);
    // The next row counts from the field's bottom and not from the taller label's, so a tall label
    // reaches down beside the rows below it.
    y = bottom;

    // A drop-down row ends one character height below its top, though the
    // rows below the tall label keep their places.
    top = y + rh;
    // The edges are compared one by one and the bottom is left out, because a drop-down list takes
    // its closed height from its font and not from the height it was created with.
    EXPECT_EQ(page.fields[1].rect.left, kColumn);
    EXPECT_EQ(page.fields[1].rect.top, top) << "drop-down row";
    EXPECT_EQ(page.fields[1].rect.right, 2 * kColumn - 60);
    y = top + pristine.charHeight;

    top = y + rh, bottom = top + rh;
    // The button is as large as its bitmap, so the expected size is read from the same resource.
    // Its left edge is at 350, 10 pixels to the right of the field.
    const SIZE bitmap = BrowseBitmapSize();
    EXPECT_TRUE(SameRect(page.fields[2].rect, {kColumn, top, 2 * kColumn - 60, bottom})) << "after the drop-down";
    EXPECT_TRUE(SameRect(page.browse[2].rect, {2 * kColumn - 50, top, 2 * kColumn - 50 + bitmap.cx, top + bitmap.cy}))
        << "browse button";
    EXPECT_EQ(page.browse[2].id, kFirstBrowseId + 2);
    // The low four bits hold the button type as a number and not as separate flags, so the masked
    // value must be compared as a whole.
    EXPECT_EQ(page.browse[2].style & 0xF, static_cast<DWORD>(BS_OWNERDRAW));
    y = bottom;

    top = y + rh, bottom = top + rh;
    // ReadPage expects no label window for this record. A label created all the same would be read
    // as the field and miss this rectangle.
    EXPECT_TRUE(SameRect(page.fields[3].rect, {kColumn, top, 2 * kColumn - 60, bottom})) << "row without label";
    EXPECT_EQ(page.labels[3].window, nullptr);
    y = bottom;

    const SIZE description = pristine.Measure(longDescription.c_str());
    // The division has to come first, as it counts whole widths: with p = 90, a description of 640
    // x 13 gives 640 / 250 = 2 and so 26 pixels. Multiplying first would give 33.
    const int extra = description.cx / (2 * kColumn - 60 - p) * description.cy;
    EXPECT_GT(extra, 0);
    EXPECT_TRUE(SameRect(page.description.rect, {p + 15, y + 15, 2 * kColumn - 60, y + 30 + extra}))
        << "description line";

    // The description ends at y + 30 + extra, and 45 pixels are added for the button row. The
    // buttons start 30 above this line, which leaves a gap of 15 below the description.
    const int pageBottom = y + 30 + extra + 45;
    // The page is 400 pixels wide at least, and wider where the system font's base unit exceeds 8:
    // a unit of 10 gives 500.
    const int w = std::max(2 * kColumn, 50 * static_cast<int>(LOWORD(GetDialogBaseUnits())));
    const struct {
        int id;
        int slot;
        UINT text;
    } buttons[] = {{IDC_HELP_BUTTON, 0, IDS_BUTTON_HELP},
                   {IDC_BACK_BUTTON, 1, IDS_BUTTON_BACK},
                   {IDOK, 2, IDS_BUTTON_OK},
                   {IDCANCEL, 3, IDS_BUTTON_CANCEL}};
    ASSERT_EQ(page.buttons.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const testkit::Control& b = page.buttons[i];
        EXPECT_EQ(b.id, buttons[i].id) << "created in the order Help, Back, OK, Cancel";
        // Four slots, each a quarter of the width, start after a margin of a thirty-second. With w
        // = 400 the left edges are 12, 112, 212 and 312.
        const int left = w / 32 + buttons[i].slot * (w / 4);
        EXPECT_TRUE(SameRect(b.rect, {left, pageBottom - 30, left + 75, pageBottom - 9})) << "button " << b.id;
        char caption[64] = "";
        // The captions come from the loaded resource library, so the test does not fix their
        // wording. GetModuleHandleA adds no reference, so nothing has to be freed.
        LoadStringA(GetModuleHandleA("qidrsus.dll"), buttons[i].text, caption, sizeof caption);
        EXPECT_EQ(b.text, caption);
    }
    EXPECT_EQ(page.buttons[2].style & 0xF, static_cast<DWORD>(BS_DEFPUSHBUTTON));
    EXPECT_EQ(Width(page.window), w);
    EXPECT_EQ(Height(page.window), pageBottom + 30);
}

TEST_F(MultiText, ControlsCarryTheirStylesFontsAndTexts)
{
    const Pristine pristine;
    // Both "Beta" and "beta two" begin with "BET" when case is ignored, so index 1 tells the first
    // match from a later one. No entry begins with "delta".
    const char* items[] = {"Alpha", "Beta", "beta two", "Gamma"};
    Call call;
    call.title = "Connection";
    call.fields = {
        Edit("User:", "d0", "admin"),
        Edit("Password:", "d1", "initial", 1),
        DropDown("Match:", "d2", "BET", items, 4),
        DropDown("None:", "d3", "delta", items, 4),
    };
    char** values = kUntouched;
    Page page;
    std::vector<std::vector<std::string>> lists;
    std::vector<int> selections;
    std::vector<LOGFONTA> labelFonts;
    LOGFONTA fieldFont = {};
    WPARAM passwordChar = 0;
    const int status = RunPage(call, &values, [&](Robot& r, const Page& seen) {
        page = seen;
        for (int i = 2; i < 4; ++i) {
            lists.push_back(r.Items(seen.fields[static_cast<size_t>(i)].window));
            selections.push_back(r.Selection(seen.fields[static_cast<size_t>(i)].window));
        }
        for (const auto& label : seen.labels) {
            LOGFONTA font = {};
            HFONT handle = reinterpret_cast<HFONT>(SendMessageA(label.window, WM_GETFONT, 0, 0));
            // The attributes are copied while the page is open, since a font handle need not
            // outlast the dialog that uses it.
            if (handle) GetObjectA(handle, sizeof font, &font);
            labelFonts.push_back(font);
        }
        HFONT handle = reinterpret_cast<HFONT>(SendMessageA(seen.fields[0].window, WM_GETFONT, 0, 0));
        if (handle) GetObjectA(handle, sizeof fieldFont, &fieldFont);
        // An edit control that does not mask its text answers 0.
        passwordChar = SendMessageA(seen.fields[1].window, EM_GETPASSWORDCHAR, 0, 0);
        r.Click(seen.dialog, IDOK);
        r.WaitGone(seen.dialog);
    });
    EXPECT_EQ(status, DLG_OK);
    EXPECT_EQ(page.title, "Connection");
    ASSERT_EQ(page.fields.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(page.fields[i].id, kFirstFieldId + static_cast<int>(i));
        EXPECT_TRUE(page.fields[i].style & WS_TABSTOP);
        EXPECT_EQ(page.labels[i].id, kStaticId);
        // Only the weight is set apart: face and height must equal those of the dialog's font, so
        // the bold font has to be derived from it.
        EXPECT_EQ(labelFonts[i].lfWeight, FW_BOLD) << "label " << i;
        EXPECT_STREQ(labelFonts[i].lfFaceName, pristine.font().lfFaceName);
        EXPECT_EQ(labelFonts[i].lfHeight, pristine.font().lfHeight);
    }
    EXPECT_EQ(page.labels[0].text, "User:");
    EXPECT_EQ(fieldFont.lfHeight, pristine.font().lfHeight);
    EXPECT_EQ(fieldFont.lfWeight, pristine.font().lfWeight) << "fields keep the dialog's font";
    EXPECT_EQ(page.fields[0].text, "admin");
    EXPECT_TRUE(page.fields[0].style & ES_AUTOHSCROLL);
    EXPECT_FALSE(page.fields[0].style & ES_PASSWORD);
    EXPECT_TRUE(page.fields[1].style & ES_PASSWORD);
    EXPECT_NE(passwordChar, 0u) << "typed characters are masked";
    // The two low bits hold the combo box type as a number from 1 to 3. CBS_DROPDOWNLIST is 3, so
    // testing for a non-zero result would accept the other types too.
    EXPECT_EQ(page.fields[2].style & 3, static_cast<DWORD>(CBS_DROPDOWNLIST));
    const std::vector<std::string> all(items, items + 4);
    for (const auto& list : lists) EXPECT_EQ(list, all) << "entries in order";
    ASSERT_EQ(selections.size(), 2u);
    EXPECT_EQ(selections[0], 1) << "the first entry that begins with the value, ignoring case";
    EXPECT_EQ(selections[1], -1) << "a value that begins no entry selects nothing";
    ASSERT_NE(values, kUntouched);
    EXPECT_STREQ(values[0], "admin");
    EXPECT_STREQ(values[1], "initial");
    // The entry's own spelling comes back, not the "BET" that selected it.
    EXPECT_STREQ(values[2], "Beta");
    EXPECT_STREQ(values[3], "") << "nothing selected gives an empty text";
    ReleaseArray(values, 4);
}

TEST_F(MultiText, ButtonRowFollowsTheFlags)
{
    const struct {
        int showBack, hideCancel;
        // A slot is a quarter of the page's width, and -1 stands for a button that is absent. OK
        // keeps slot 2 while Back or Cancel is shown, and moves to slot 1 only when both are
        // missing.
        int backSlot, okSlot, cancelSlot;
    } cases[] = {
        {0, 0, -1, 2, 3},
        {0, 1, -1, 1, -1},
        {1, 1, 1, 2, -1},
        {1, 0, 1, 2, 3},
    };
    const int w = std::max(2 * kColumn, 50 * static_cast<int>(LOWORD(GetDialogBaseUnits())));
    for (const auto& c : cases) {
        Call call = ThreeFields();
        call.showBack = c.showBack;
        call.hideCancel = c.hideCancel;
        Page page;
        RunPage(call, nullptr, [&](Robot& r, const Page& seen) {
            page = seen;
            r.PressEscape();
            r.WaitGone(seen.dialog);
        });
        const std::string what = "back " + std::to_string(c.showBack) + " hide cancel " + std::to_string(c.hideCancel);
        auto left = [&](int slot) { return slot < 0 ? -1 : w / 32 + slot * (w / 4); };
        // A button that was not found gives -1, the same value as left(-1), so presence and
        // position are checked in one comparison.
        auto at = [&](int id) { return page.Button(id) ? page.Button(id)->rect.left : -1; };
        EXPECT_EQ(at(IDC_HELP_BUTTON), left(0)) << what << ": Help is always there";
        EXPECT_EQ(at(IDC_BACK_BUTTON), left(c.backSlot)) << what;
        EXPECT_EQ(at(IDOK), left(c.okSlot)) << what;
        EXPECT_EQ(at(IDCANCEL), left(c.cancelSlot)) << what;
    }
}

// Behaviour

TEST_F(MultiText, DescriptionLineFollowsTheFocus)
{
    Call call;
    call.fields = {
        Edit("Server:", "The computer that holds the database.", ""),
        DropDown("Sign-in:", "How Setup signs in.", "", kModes, 3),
        Edit("Port:", nullptr, "1433"),
        Edit("User:", "The account Setup uses.", ""),
    };
    std::vector<std::string> seen;
    bool active = false;
    int firstFocus = 0;
    RunPage(call, nullptr, [&](Robot& r, const Page& page) {
        // The page gives the first field the focus as it opens.
        r.WaitText(page.description.window, "The computer that holds the database.");
        active = GetForegroundWindow() == page.dialog;
        firstFocus = r.FocusId();
        seen.push_back(r.Text(page.description.window));
        // A click into a field: the dialog manager moves the focus there.
        for (size_t i : {1u, 2u, 3u, 0u}) {
            // With TRUE as the last argument, the first is the window to focus and not a
            // direction. The message is only posted, so the text may be read only after the page
            // has settled.
            PostMessageA(page.dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(page.fields[i].window), TRUE);
            r.Settle(page.dialog);
            seen.push_back(r.Text(page.description.window));
        }
        r.PressEscape();
        r.WaitGone(page.dialog);
    });
    // The keyboard focus exists only in the active window, which tests of
    // other processes on the display may take.
    if (active) {
        EXPECT_EQ(firstFocus, kFirstFieldId) << "the page opens with the focus on the first field";
    }
    // The empty third entry belongs to the field with a null description: the line must be
    // cleared, not left with the previous text. The last move returns to the first field to show
    // that the text comes back.
    const std::vector<std::string> expected = {"The computer that holds the database.", "How Setup signs in.", "",
                                               "The account Setup uses.", "The computer that holds the database."};
    EXPECT_EQ(seen, expected);
}

TEST_F(MultiText, HelpLeavesThePageOpen)
{
    Call call = ThreeFields();
    call.title = "Connection";
    call.help = "How to fill in the connection settings.";
    const int status = RunPage(call, nullptr, [&](Robot& r, const Page& page) {
        r.Click(page.dialog, IDC_HELP_BUTTON);
        HWND viewer = r.WaitDialog(5000, {page.dialog});
        if (!viewer) return;
        r.CloseUntil([&] { return r.Newest() == page.dialog; });
        // A modal window disables its owner while it is open. The page must therefore be enabled
        // again as well as still exist, or the Cancel click could not end it.
        r.Check(IsWindow(page.dialog) && IsWindowEnabled(page.dialog), "Help ended or kept the page");
        r.Click(page.dialog, IDCANCEL);
        r.WaitGone(page.dialog);
    });
    EXPECT_EQ(status, DLG_CANCEL);
}

class TempFolder {
public:
    explicit TempFolder(const char* suffix = "")
    {
        char temp[MAX_PATH] = "";
        GetTempPathA(sizeof temp, temp);
        char full[MAX_PATH] = "";
        // The temporary path may be in the short 8.3 form, while the tests compare it with the
        // path that the picker gives back, so it is expanded first.
        GetLongPathNameA(temp, full, sizeof full);
        // The process id keeps parallel runs apart, and the suffix separates folders within one
        // process. GetTempPathA's result ends in a backslash, so the name is appended directly.
        path = std::string(full) + "qimt" + std::to_string(GetCurrentProcessId()) + suffix;
        CreateDirectoryA(path.c_str(), nullptr);
    }
    // RemoveDirectoryA removes only an empty directory, so a test that puts something into the
    // folder has to take it out again first.
    ~TempFolder() { RemoveDirectoryA(path.c_str()); }
    std::string path;
};

TEST_F(MultiText, BrowseFillsTheFieldWithThePickedDirectory)
{
    const TempFolder folder;
    char before[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof before, before);
    // The field starts with a trailing backslash that the expected result lacks, so an unchanged
    // field cannot pass for a filled one.
    const std::string start = folder.path + "\\";
    Call call;
    call.fields = {Edit("Server:", "", "db"), Edit("Data:", "Where the data is kept.", start.c_str(), 0, 1)};
    char** values = kUntouched;
    std::string pickerTitle;
    std::string fieldAfter;
    const int status = RunPage(call, &values, [&](Robot& r, const Page& page) {
        r.Click(page.dialog, kFirstBrowseId + 1);
        HWND picker = r.WaitDialog(5000, {page.dialog});
        if (!picker) return;
        r.Click(picker, IDOK);
        // The field is read only once the picker has gone, because the picked directory is put
        // there after the picker ends.
        if (!r.WaitGone(picker)) return r.Fail("the picker did not close");
        fieldAfter = r.Text(page.fields[1].window);
        r.Click(page.dialog, IDOK);
        r.WaitGone(page.dialog);
    });
    char after[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof after, after);
    EXPECT_EQ(status, DLG_OK);
    EXPECT_EQ(lstrcmpiA(fieldAfter.c_str(), folder.path.c_str()), 0)
        << "field holds \"" << fieldAfter << "\", picked in \"" << folder.path << "\"";
    EXPECT_STREQ(after, before) << "the current directory comes back after browsing";
    ASSERT_NE(values, kUntouched);
    EXPECT_STREQ(values[0], "db");
    EXPECT_EQ(lstrcmpiA(values[1], folder.path.c_str()), 0);
    ReleaseArray(values, 2);
}

TEST_F(MultiText, CancelledBrowseKeepsTheField)
{
    const TempFolder folder;
    Call call;
    call.fields = {Edit("Data:", "", folder.path.c_str(), 0, 1)};
    std::string fieldAfter;
    RunPage(call, nullptr, [&](Robot& r, const Page& page) {
        r.Click(page.dialog, kFirstBrowseId);
        HWND picker = r.WaitDialog(5000, {page.dialog});
        if (!picker) return;
        r.Click(picker, IDCANCEL);
        if (!r.WaitGone(picker)) return r.Fail("the picker did not close");
        fieldAfter = r.Text(page.fields[0].window);
        r.PressEscape();
        r.WaitGone(page.dialog);
    });
    // An exact comparison, unlike the one that ignores case after a successful pick: a cancelled
    // picker must leave the text as it was, character for character.
    EXPECT_EQ(fieldAfter, folder.path);
}

TEST_F(MultiText, LostCurrentDirectoryIsReportedAfterBrowsing)
{
    char before[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof before, before);
    const TempFolder start("start");
    // This folder stands beside the start folder and not inside it, so the picker, which opens in
    // the start folder, does not hold it in use.
    const std::string current = start.path + "-current";
    CreateDirectoryA(current.c_str(), nullptr);
    ASSERT_TRUE(SetCurrentDirectoryA(current.c_str()));
    Call call;
    call.fields = {Edit("Data:", "", start.path.c_str(), 0, 1)};
    char** values = kUntouched;
    std::string boxText, boxCaption;
    bool removed = false;
    const int status = RunPage(call, &values, [&](Robot& r, const Page& page) {
        r.Click(page.dialog, kFirstBrowseId);
        HWND picker = r.WaitDialog(5000, {page.dialog});
        if (!picker) return;
        // The picker works in its own folder; the one Setup was in goes away.
        removed = RemoveDirectoryA(current.c_str()) != 0;
        r.Click(picker, IDOK);
        HWND box = r.WaitDialog(5000, {page.dialog, picker});
        if (!box) return;
        // 0xFFFF is the identifier of the text control in a system message box.
        boxText = r.Read(box, 0xFFFF).text;
        boxCaption = r.Text(box);
        r.Click(box, IDOK);
        r.WaitGone(box);
        r.Click(page.dialog, IDOK);
        r.WaitGone(page.dialog);
    });
    // The directory is put back before the assertion below, because a failing assertion leaves the
    // test at once and later tests would start in the wrong place. It also has to precede the
    // removal, which fails for a current directory.
    SetCurrentDirectoryA(before);
    RemoveDirectoryA(current.c_str());
    ASSERT_TRUE(removed) << "the current directory could not be removed while the picker was open";
    EXPECT_EQ(status, DLG_OK) << "the page stays open after the message";
    char expected[256] = "";
    LoadStringA(GetModuleHandleA("qidrsus.dll"), IDS_CURRENT_DIRECTORY, expected, sizeof expected);
    EXPECT_EQ(boxText, expected);
    EXPECT_EQ(boxCaption, "Qendix Installer");
    ASSERT_NE(values, kUntouched);
    EXPECT_EQ(lstrcmpiA(values[0], start.path.c_str()), 0) << values[0];
    ReleaseArray(values, 1);
}

TEST_F(MultiText, OpeningAndClosingPagesLeavesNoGdiObjectBehind)
{
    Call call = ThreeFields();
    // The browse field adds the button with its bitmap, so the objects behind it are covered by
    // the count as well.
    call.fields.push_back(Edit("Data:", "", "C:\\", 0, 1));
    auto page = [&] {
        RunPage(call, nullptr, [](Robot& r, const Page& seen) {
            r.Click(seen.dialog, IDOK);
            r.WaitGone(seen.dialog);
        });
    };
    // One page is run before the first count, so that objects created once and then kept are not
    // taken for a leak.
    page();
    const long before = GdiHeadroom();
    for (int i = 0; i < 5; ++i) page();
    EXPECT_EQ(GdiHeadroom(), before);
}

// Degenerate templates

using testkit::Overlay;

TEST_F(MultiText, FontlessTemplateWithAPictureAsWideAsTheColumns)
{
    // The overlay has to stand before Pristine is built, because Pristine looks the template up in
    // its constructor. Destruction runs in reverse, so Pristine is gone before the overlay.
    const Overlay overlay("qimtfontless.dll");
    const Pristine pristine;
    ASSERT_FALSE(pristine.hasFont);
    // This makes each width that the layout divides by zero or negative: with a picture edge of
    // 400, the prompt has 0, the label column -215 and the description -60.
    ASSERT_GE(pristine.picture(), 2 * kColumn) << "the picture leaves the columns no room";

    Call call;
    const std::string prompt = pristine.TextOfWidth(300, 3.0);
    const std::string wide = pristine.TextOfWidth(300, 2.0);
    call.prompt = prompt.c_str();
    call.fields = {
        Edit(wide.c_str(), wide.c_str(), "one"),
        DropDown("Mode:", "", "w", kModes, 3),
    };
    std::string boxText, boxCaption;
    Page page;
    char** values = kUntouched;
    // RunPage does not fit here: a message box appears before the page, and its first wait would
    // take that box for the page.
    const int status = RunWithRobot(
        [&] {
            std::vector<qidlmt> fields = call.fields;
            return qidlgmt(nullptr, call.prompt, "", "", fields.data(), 2, 0, 0, &values);
        },
        [&](Robot& r) {
            HWND box = r.WaitDialog();
            if (!box) return;
            boxText = r.Read(box, 0xFFFF).text;
            boxCaption = r.Text(box);
            r.Click(box, IDOK);
            r.WaitGone(box);
            HWND dialog = r.WaitDialog(5000, {box});
            if (!dialog) return;
            page = ReadPage(r, dialog, call.fields);
            r.Click(dialog, IDOK);
            r.WaitGone(dialog);
        });
    EXPECT_EQ(status, DLG_OK);
    EXPECT_EQ(boxText, "Error in accessing the font information");
    EXPECT_EQ(boxCaption, "Qendix Installer");
    ASSERT_EQ(page.fields.size(), 2u);

    // The prompt counts as unwrapped, in lines of the font the dialog draws.
    const int promptHeight = pristine.fontTextHeight * 3;
    const int p = pristine.picture();
    EXPECT_EQ(page.prompt.rect.left, p + 15);
    EXPECT_EQ(page.prompt.rect.top, 15);
    EXPECT_EQ(page.prompt.rect.bottom, 15 + promptHeight);
    // The multiplication comes before the division, which keeps the remainder: a base height of 16
    // gives 16 * 100 / 8 = 200 pixels.
    const int rh = HIWORD(GetDialogBaseUnits()) * 100 / 8;
    EXPECT_EQ(page.fields[0].rect.top - page.prompt.rect.bottom, rh) << "the row height keeps the base units' value";
    EXPECT_EQ(Height(page.labels[0].rect), rh) << "a label with no column is not made taller";
    HFONT labelFont = reinterpret_cast<HFONT>(SendMessageA(page.labels[0].window, WM_GETFONT, 0, 0));
    EXPECT_EQ(labelFont, nullptr) << "the labels keep the dialog's font";
    // The drop-down rule again: the row counts as one character height below its top, not as a
    // full row height.
    const int y = page.fields[1].rect.top + pristine.charHeight;
    EXPECT_EQ(page.description.rect.top, y + 15);
    EXPECT_EQ(Height(page.description.rect), 15) << "a description with no room adds nothing";
    ASSERT_NE(values, kUntouched);
    EXPECT_STREQ(values[0], "one");
    EXPECT_STREQ(values[1], "Windows");
    ReleaseArray(values, 2);
}

TEST_F(MultiText, APasswordLeavesNoCopyButTheOneHandedBack)
{
    // Short and long secrets, kept by the test on its stack and typed in
    // pieces short enough to stay on the robot's, so that only the page's
    // copies and the array handed back can stand in memory.
    for (const size_t length : {size_t(9), size_t(17)}) {
        char typed[41];
        // Steps of 11 through 26 letters repeat no letter within 26 places, so the text has no
        // pattern that would match by chance; places 1, 2 and 3 give q, b and m.
        for (size_t i = 0; i < length; ++i) typed[i] = static_cast<char>('a' + (i * 11 + 5) % 26);
        typed[0] = 'P';
        typed[length] = '\0';
        // The record's own value is empty, so the secret enters the library only through the
        // typing.
        qidlmt fields[] = {Edit("Password:", "d", "", 1)};
        char** values = nullptr;
        const int status = RunWithRobot(
            [&] { return qidlgmt(nullptr, "p", "", "", fields, 1, 0, 0, &values); },
            [&](Robot& r) {
                HWND dialog = r.WaitDialog();
                if (!dialog) return r.Fail("the page did not appear");
                // A piece of ten fits inside the string object in the usual libraries and needs no
                // heap block; a length of 17 goes out as 10 and 7.
                for (size_t at = 0; at < length; at += 10)
                    r.Type(r.Item(dialog, 1010), std::string(typed + at, std::min<size_t>(10, length - at)));
                r.Click(dialog, IDOK);
                r.WaitGone(dialog);
            });
        ASSERT_EQ(status, DLG_OK) << length;
        ASSERT_NE(values, nullptr);
        // Compared with strcmp because a failing EXPECT_STREQ would write both texts into its
        // message, and so add copies just before the scan.
        EXPECT_EQ(std::strcmp(values[0], typed), 0) << length;
        // Without its first byte, which an emptied string overwrites.
        EXPECT_EQ(testkit::HeapCopies(typed + 1, length - 1, values[0], length + 1), 0) << length << " bytes: heap";
        EXPECT_EQ(testkit::StackCopies(typed + 1, length - 1), 0) << length << " bytes: stack";
        // The array is released only after both scans, since the first is given the address and
        // size of the copy that may remain.
        ReleaseArray(values, 1);
    }
}

} // namespace
