// The checker's pure parts: reading templates and resource records, the
// placeholder scan, the kinds of controls and the access rules.
#include "checker/AccessCheck.h"
#include "checker/DialogTemplate.h"
#include "checker/Finding.h"
#include "checker/ResourceRequirements.h"
#include "checker/TextFit.h"
#include "classlayer/Module.h"
#include "resources/ids.h"
#include "checker/LibraryResources.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>

namespace {

// These tests run the checker's pure functions against tables of literal inputs, and its record
// readers against resources taken from a real library. Each table row carries an input with its
// expected answer, and a single loop feeds the rows through the function under test. Tests on the
// Records fixture first load the library as data, copy one resource into a byte vector and pass
// pointer and size to a reader. No test depends on another, and the only file they need is
// qidrsck0.dll beside the test program.
struct ScanCase {
    const wchar_t* text;
    int placeholders;
    const wchar_t* stray;
};

// Only a lower-case %s counts as a placeholder; %d, %n and %S are reported as stray. In "%%s" the
// pair is the stray sequence, yet one placeholder is still expected, so the second percent sign
// also counts as the start of a %s. A percent sign that ends the text is stray by itself.
const ScanCase kScans[] = {
    {L"Setup cannot find %s.", 1, L""},
    {L"%s%s", 2, L""},
    {L"Version %s\n%s", 2, L""},
    {L"No placeholder", 0, L""},
    {L"Cannot read %n", 0, L"%n"},
    {L"%s at 100%", 1, L"%"},
    {L"%d files in %s", 1, L"%d"},
    {L"%%s", 1, L"%%"},
    {L"%S", 0, L"%S"},
};

TEST(ScanFormat, CountsPlainPlaceholdersAndFindsTheFirstOtherSequence)
{
    for (const ScanCase& c : kScans) {
        const FormatScan scan = ScanFormat(c.text);
        // Narrowing character by character is enough for the failure text because every row is
        // plain ASCII.
        EXPECT_EQ(scan.placeholders, c.placeholders) << std::string(c.text, c.text + wcslen(c.text));
        EXPECT_EQ(scan.stray, c.stray) << std::string(c.text, c.text + wcslen(c.text));
    }
}

// One question put to IsOfKind: does a control of this class and style count as this kind?
struct KindCase {
    ControlKind kind;
    WindowClass windowClass;
    DWORD style;
    bool is;
};

// Kinds overlap: an SS_ICON static is both Icon and Static, and an LBS_MULTIPLESEL list is a
// ListBox but not a SingleSelectionList. Type values must be compared as a whole and not bit by
// bit: CBS_DROPDOWNLIST is 3 and contains the bit of CBS_DROPDOWN, which is 2, yet it must not
// pass as an editable combo box. Unrelated bits such as WS_GROUP must not disturb the answer.
const KindCase kKinds[] = {
    {ControlKind::PushButton, WindowClass::Button, BS_DEFPUSHBUTTON, true},
    {ControlKind::PushButton, WindowClass::Button, BS_OWNERDRAW, false},
    {ControlKind::OwnerDrawButton, WindowClass::Button, BS_OWNERDRAW, true},
    {ControlKind::OwnerDrawButton, WindowClass::Button, BS_PUSHBUTTON, false},
    {ControlKind::RadioButton, WindowClass::Button, BS_AUTORADIOBUTTON | WS_GROUP, true},
    {ControlKind::CheckBox, WindowClass::Button, BS_AUTORADIOBUTTON, false},
    {ControlKind::Icon, WindowClass::Static, SS_ICON, true},
    {ControlKind::Icon, WindowClass::Static, SS_LEFT, false},
    {ControlKind::Static, WindowClass::Static, SS_ICON, true},
    {ControlKind::MultipleSelectionList, WindowClass::ListBox, LBS_EXTENDEDSEL, true},
    {ControlKind::MultipleSelectionList, WindowClass::ListBox, LBS_NOTIFY, false},
    {ControlKind::SingleSelectionList, WindowClass::ListBox, LBS_MULTIPLESEL, false},
    {ControlKind::ListBox, WindowClass::ListBox, LBS_MULTIPLESEL, true},
    {ControlKind::ListBox, WindowClass::ComboBox, CBS_SIMPLE, false},
    {ControlKind::EditableComboBox, WindowClass::ComboBox, CBS_DROPDOWN, true},
    {ControlKind::EditableComboBox, WindowClass::ComboBox, CBS_DROPDOWNLIST, false},
    {ControlKind::Edit, WindowClass::Edit, ES_PASSWORD | ES_AUTOHSCROLL, true},
    {ControlKind::Edit, WindowClass::Edit, ES_MULTILINE, false},
    {ControlKind::MultiLineEdit, WindowClass::Edit, ES_MULTILINE | ES_AUTOVSCROLL, true},
    {ControlKind::ProgressBar, WindowClass::Static, 0, false},
};

TEST(ControlKinds, ByClassAndStyle)
{
    for (const KindCase& c : kKinds)
        EXPECT_EQ(IsOfKind(c.kind, c.windowClass, c.style), c.is)
            << KindName(c.kind) << " / " << DescribeControl(c.windowClass, c.style);
}

TEST(StaticWraps, OnlyPlainTextStylesWithRoomForASecondLine)
{
    // The limit is two full lines: with a line height of 13 a control 26 high wraps, and one 25
    // high does not.
    EXPECT_TRUE(StaticWraps(SS_LEFT, 26, 13));
    EXPECT_FALSE(StaticWraps(SS_LEFT, 25, 13));
    EXPECT_TRUE(StaticWraps(SS_CENTER | SS_NOPREFIX, 40, 13));
    EXPECT_FALSE(StaticWraps(SS_LEFTNOWORDWRAP, 40, 13));
    EXPECT_FALSE(StaticWraps(SS_SIMPLE, 40, 13));
}

TEST(ResourceRequirements, EveryTemplateOnceAndControlsFoundByEitherIdentifier)
{
    std::vector<int> ids;
    for (const TemplateRequirement& t : RequiredTemplates()) {
        // Each identifier is compared with those before it, so a repeated template fails at its
        // second appearance.
        for (int seen : ids) EXPECT_NE(seen, t.id);
        ids.push_back(t.id);
        EXPECT_FALSE(t.controls.empty()) << t.id;
    }
    // A deliberate count: adding or removing a required template means changing this number too.
    EXPECT_EQ(ids.size(), 22u);
    ASSERT_TRUE(FindControlRequirement(IDD_HELP, IDCANCEL));
    // Either closing button satisfies the help template, so both identifiers must lead to the same
    // requirement.
    EXPECT_EQ(FindControlRequirement(IDD_HELP, IDCANCEL), FindControlRequirement(IDD_HELP, IDOK));
    EXPECT_FALSE(FindControlRequirement(IDD_HELP, 1001));
    // The help topic titles take 14 consecutive identifiers, offsets 0 to 13; offset 14 must
    // already be unknown.
    ASSERT_TRUE(FindStringRequirement(IDS_HELP_TOPIC_TITLE_FIRST + 13));
    EXPECT_FALSE(FindStringRequirement(IDS_HELP_TOPIC_TITLE_FIRST + 14));
    EXPECT_EQ(FindStringRequirement(IDS_FILE_MISSING)->minPlaceholders, 1);
}

// Real records, read from the clean test library.
class Records : public testing::Test {
protected:
    void SetUp() override
    {
        // Loaded as a data file, the library runs no code of its own and serves only as a source
        // of resources. A fatal failure here keeps the test body from running.
        m_library = ModuleHandle(LoadLibraryExA((ModuleDirectory(GetModuleHandleA(nullptr)) + "qidrsck0.dll").c_str(),
                                                nullptr, LOAD_LIBRARY_AS_DATAFILE));
        ASSERT_TRUE(m_library);
    }
    // Returns a copy of the resource, or an empty vector when the library has none of that name
    // and type. Callers may therefore cut or change the bytes freely.
    std::vector<BYTE> Bytes(LPCWSTR name, LPCWSTR type)
    {
        HRSRC info = FindResourceW(m_library.Get(), name, type);
        if (!info) return {};
        const BYTE* bytes = static_cast<const BYTE*>(LockResource(LoadResource(m_library.Get(), info)));
        return std::vector<BYTE>(bytes, bytes + SizeofResource(m_library.Get(), info));
    }
    ModuleHandle m_library;
};

TEST_F(Records, ExtendedTemplateReadsAsTheRcFileWroteIt)
{
    // Resource type 5 is RT_DIALOG.
    const std::vector<BYTE> bytes = Bytes(MAKEINTRESOURCEW(IDD_CONFIRMATION), MAKEINTRESOURCEW(5));
    const DialogTemplate dialog = ReadDialogTemplate(bytes.data(), bytes.size());
    EXPECT_TRUE(dialog.complete);
    EXPECT_TRUE(dialog.extended);
    EXPECT_EQ(dialog.caption, L"Confirm");
    EXPECT_EQ(dialog.pointSize, 8);
    EXPECT_EQ(dialog.typeface, L"MS Shell Dlg");
    EXPECT_EQ(dialog.cx, 250);
    const int ids[] = {IDC_PROMPT, IDC_HELP_BUTTON, IDC_BACK_BUTTON, IDYES, IDNO, IDCANCEL};
    // Fatal on purpose, as the lines below index the items up to 5.
    ASSERT_EQ(dialog.items.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(dialog.items[i].id, ids[i]);
    EXPECT_EQ(ClassOf(dialog.items[0]), WindowClass::Static);
    EXPECT_EQ(ClassOf(dialog.items[3]), WindowClass::Button);
    // The low bits hold the button type; the mask removes window styles such as WS_TABSTOP before
    // the comparison.
    EXPECT_EQ(dialog.items[3].style & BS_TYPEMASK, static_cast<DWORD>(BS_DEFPUSHBUTTON));
    EXPECT_EQ(ItemText(dialog.items[4]), L"No");
}

TEST_F(Records, PlainTemplateReadsWithNamedAndOrdinalClasses)
{
    const std::vector<BYTE> bytes = Bytes(MAKEINTRESOURCEW(IDD_DIRECTORY_PICKER), MAKEINTRESOURCEW(5));
    const DialogTemplate dialog = ReadDialogTemplate(bytes.data(), bytes.size());
    EXPECT_TRUE(dialog.complete);
    EXPECT_FALSE(dialog.extended);
    ASSERT_EQ(dialog.items.size(), 10u);
    EXPECT_EQ(dialog.items[3].id, 1121);
    EXPECT_EQ(ClassOf(dialog.items[3]), WindowClass::ListBox);
    EXPECT_EQ(ClassOf(dialog.items[5]), WindowClass::ComboBox);
    // A progress bar has no predefined class ordinal, so its template must store the class by
    // name. This covers the other way of writing a class.
    const std::vector<BYTE> progress = Bytes(MAKEINTRESOURCEW(IDD_PROGRESS), MAKEINTRESOURCEW(5));
    const DialogTemplate bar = ReadDialogTemplate(progress.data(), progress.size());
    ASSERT_EQ(bar.items.size(), 8u);
    EXPECT_EQ(ClassOf(bar.items[6]), WindowClass::ProgressBar);
}

TEST_F(Records, TruncatedTemplateReadsShortAndNeverPastItsEnd)
{
    const std::vector<BYTE> bytes = Bytes(MAKEINTRESOURCEW(IDD_HOME), MAKEINTRESOURCEW(5));
    // With no bytes the loop below would never run and the test would pass without checking
    // anything.
    ASSERT_FALSE(bytes.empty());
    const size_t whole = ReadDialogTemplate(bytes.data(), bytes.size()).items.size();
    // Every length from 0 up to one byte short is tried, so the cut falls inside each header,
    // string and item in turn. A cut template must report itself incomplete and may not invent
    // items beyond those of the whole one.
    for (size_t size = 0; size < bytes.size(); ++size) {
        // A fresh block of exactly `size` bytes, so that a read past it would
        // be a read of memory that is not the template's.
        std::vector<BYTE> cut(bytes.begin(), bytes.begin() + static_cast<long>(size));
        const DialogTemplate dialog = ReadDialogTemplate(cut.data(), cut.size());
        EXPECT_FALSE(dialog.complete) << size;
        EXPECT_LE(dialog.items.size(), whole);
    }
}

TEST_F(Records, StringsIconsAndBitmaps)
{
    // String tables store 16 strings to a block, and blocks are numbered from 1. Identifier 57354
    // gives block 57354 / 16 + 1 = 3585 and position 57354 % 16 = 10 within it.
    const std::vector<BYTE> block = Bytes(MAKEINTRESOURCEW(IDS_FILE_MISSING / 16 + 1), MAKEINTRESOURCEW(6));
    std::wstring text;
    EXPECT_TRUE(ReadTableString(block.data(), block.size(), IDS_FILE_MISSING % 16, text));
    EXPECT_EQ(text, L"No %s.");
    // Position 15 is the last string of a block, so half the bytes cannot contain it whole and the
    // reader must refuse.
    EXPECT_FALSE(ReadTableString(block.data(), block.size() / 2, 15, text));

    const std::vector<BYTE> group = Bytes(MAKEINTRESOURCEW(IDI_DIALOG_QUESTION), MAKEINTRESOURCEW(14));
    const std::vector<WORD> images = IconGroupImages(group.data(), group.size());
    ASSERT_FALSE(images.empty());
    // The group only lists image identifiers; each must lead to an icon resource (type 3) that
    // really exists.
    for (WORD image : images) EXPECT_FALSE(Bytes(MAKEINTRESOURCEW(image), MAKEINTRESOURCEW(3)).empty());
    // A group header is three 16-bit words, so 5 bytes are one short of it and give no images.
    EXPECT_TRUE(IconGroupImages(group.data(), 5).empty());

    const std::vector<BYTE> bitmap = Bytes(L"FOPENU", MAKEINTRESOURCEW(2));
    int width = 0, height = 0;
    ASSERT_TRUE(BitmapSize(bitmap.data(), bitmap.size(), width, height));
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 14);
}

TEST(AccessRules, AccessKeyIsTheLetterAfterASingleAmpersand)
{
    // The key comes back in lower case, also beyond ASCII. A doubled ampersand is a literal one
    // and is skipped as a pair, so "Save && &Quit" gives q. Zero means no key, as for a trailing
    // ampersand or an empty text.
    const struct {
        const wchar_t* text;
        wchar_t key;
    } cases[] = {
        {L"&Help", L'h'},   {L"< &Back", L'b'}, {L"B&rowse", L'r'}, {L"Save && &Quit", L'q'}, {L"A && B", 0},
        {L"Trailing &", 0}, {L"", 0},           {L"&\u00dcber", L'\u00fc'}, {L"&1 copy", L'1'},
    };
    for (const auto& c : cases) EXPECT_EQ(AccessKey(c.text), c.key) << static_cast<int>(c.key);
}

TEST(AccessRules, SharedKeysNameTheEarlierText)
{
    // Each entry is a control identifier, a string identifier and the text. "&Help" and "< &help"
    // collide because case is ignored, even though one belongs to a control and the other to a
    // string.
    const std::vector<KeyedText> texts = {
        {1, 0, L"&Help"}, {2, 0, L"&Next"}, {0, 57349, L"< &help"}, {3, 0, L"&Nothing"}, {4, 0, L"No key"}};
    const std::vector<SharedKey> shared = SharedAccessKeys(texts);
    ASSERT_EQ(shared.size(), 2u);
    EXPECT_EQ(shared[0].key, L'h');
    EXPECT_EQ(shared[0].first.controlId, 1);
    EXPECT_EQ(shared[0].second.stringId, 57349);
    EXPECT_EQ(shared[1].key, L'n');
    EXPECT_EQ(shared[1].first.controlId, 2);
    EXPECT_EQ(shared[1].second.controlId, 3);
}

TEST(AccessRules, KeysComeFromTextsTheDialogManagerReads)
{
    // SS_LEFT, BS_PUSHBUTTON and ES_LEFT are all zero, so the class has to decide before the style
    // does. SS_NOPREFIX turns the ampersand into plain text, and an edit's content never names a
    // key.
    const struct {
        WindowClass windowClass;
        DWORD style;
        bool keyed;
    } cases[] = {
        {WindowClass::Static, SS_LEFT, true},        {WindowClass::Static, SS_LEFT | SS_NOPREFIX, false},
        {WindowClass::Static, SS_ICON, false},       {WindowClass::Button, BS_PUSHBUTTON, true},
        {WindowClass::Button, BS_AUTOCHECKBOX, true}, {WindowClass::Button, BS_GROUPBOX, true},
        {WindowClass::Button, BS_OWNERDRAW, false},  {WindowClass::Edit, ES_LEFT, false},
    };
    for (const auto& c : cases) EXPECT_EQ(HasAccessKeyText(c.windowClass, c.style), c.keyed) << c.style;
}

} // namespace

namespace {

// A library saved as UTF-8 and compiled under code page 1252 shows each
// accented letter as two or three others; a text in its right code page,
// or in plain ASCII, does not.
TEST(TextEncoding, UTF8ReadAs1252IsToldFromRightTexts)
{
    // The letter U+00E9 is the bytes C3 A9 in UTF-8, which code page 1252 shows as U+00C3 U+00A9.
    // In the three-byte case the byte 80 shows as U+20AC, so characters must be mapped back
    // through the code page. U+00C3 before a space is no valid sequence and must pass.
    const struct {
        const wchar_t* text;
        bool mojibake;
    } cases[] = {
        {L"Pr\u00c3\u00a9c\u00c3\u00a9dent", true},        // "PrÃ©cÃ©dent"
        {L"M\u00c3\u00b6chten Sie", true},                   // "MÃ¶chten Sie"
        {L"\u00e2\u20ac\u0153Weiter", true},                // a quote of three bytes
        {L"Pr\u00e9c\u00e9dent", false},
        {L"M\u00f6chten Sie die Installation abbrechen?", false},
        {L"Next >", false},
        {L"\u00c3 alone", false},
        {L"\u65e5\u672c\u8a9e", false},                     // beyond the code page
    };
    for (const auto& c : cases) EXPECT_EQ(LooksLikeUtf8ReadAs1252(c.text), c.mojibake) << Utf8(c.text);
}

TEST(LoadFailure, SaysWhyInWords)
{
    EXPECT_EQ(LoadFailureText(ERROR_BAD_EXE_FORMAT, "C:\\notes.txt"), "cannot load: not a DLL");
    EXPECT_EQ(LoadFailureText(ERROR_FILE_NOT_FOUND, "C:\\gone\\qidrsfr.dll"), "file not found");
    // Only the beginning is compared, as the folders named after it differ between machines.
    EXPECT_EQ(LoadFailureText(ERROR_MOD_NOT_FOUND, "qidrsfr.dll").rfind("file not found; a bare name is looked up in ", 0),
              0u);
    // A code without words of its own is shown by number, so the cause is not lost.
    EXPECT_EQ(LoadFailureText(1234, "x.dll"), "cannot load (error 1234)");
}

} // namespace
