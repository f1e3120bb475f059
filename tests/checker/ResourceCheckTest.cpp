// The checker on libraries spoilt in one way each (built from
// CheckedLibrary.rc): every fault is found once, under the right
// identifiers, and the unspoilt library gives no finding at all.
#include "checker/ResourceCheck.h"
#include "classlayer/Gdi.h"
#include "classlayer/Module.h"
#include "resources/ids.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>

namespace {

// The tests open small resource libraries from the test program's folder, run the checker on them
// and compare the findings field by field. A table pairs each spoilt library with the complete
// list of findings it must give, while the clean one must give none. MeasuredLabel goes further
// and builds its own library: it measures the first label of the home dialog, composes texts of an
// exact pixel width, writes them into a copy and checks that copy. File names are appended
// directly to the folder, so it has to end in a separator.
std::string ProgramFolder() { return ModuleDirectory(GetModuleHandleA(nullptr)); }

// Opens a library for its resources only: its entry point does not run and its imports are not
// resolved.
ModuleHandle LoadAsData(const std::string& path)
{
    return ModuleHandle(LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
}

// One finding to a line for failure messages, or " none", so an empty result is still visible in
// the output.
std::string Listed(const std::vector<Finding>& findings)
{
    std::string text;
    for (const Finding& finding : findings) text += "\n  " + FormatFinding(finding);
    return text.empty() ? " none" : text;
}

// Loads, checks and lets go of one library. The handle is local, so findings must hold their own
// texts and not pointers into the library.
std::vector<Finding> CheckFile(const std::string& file, const CheckOptions& options = {})
{
    ModuleHandle library = LoadAsData(ProgramFolder() + file);
    // The expectation records the failure even though an empty list is returned, so a missing file
    // cannot pass for a clean library. The fatal form is not possible in a function that returns a
    // value.
    EXPECT_TRUE(library) << file;
    if (!library) return {};
    return CheckResourceLibrary(library.Get(), options);
}

// What one finding must say about itself.
struct Expected {
    Problem problem;
    // Zero for a fault that belongs to no template, such as a missing string.
    int templateId;
    // Kept apart from the identifier because no identifier value can mean "no control": the label
    // tested further down has -1.
    bool hasControl;
    int controlId;
    // Zero when the text comes from the template itself and not from the string table.
    int stringId;
    const char* bitmap;
};

// Compares everything that identifies a finding. Severity and message are left out and are checked
// by the tests themselves.
bool Matches(const Finding& finding, const Expected& expected)
{
    return finding.problem == expected.problem && finding.templateId == expected.templateId &&
           finding.hasControl == expected.hasControl && finding.controlId == expected.controlId &&
           finding.stringId == expected.stringId && finding.bitmap == expected.bitmap;
}

struct FaultCase {
    const char* file;
    const char* fault;
    std::vector<Expected> findings;  // each exactly once, and nothing else
};

// One string used on two pages gives two findings, one under each template; those buttons are
// created at run time, so only the string is named and no control. For a shared access key the
// later of the two texts is reported, here Back and not Help. A list placed before its prompt
// counts as unlabelled and is reported under the list's identifier.
const FaultCase kFaults[] = {
    {"qidrsck1.dll", "custom template missing", {{Problem::TemplateMissing, IDD_CUSTOM, false, 0, 0, ""}}},
    {"qidrsck2.dll", "list confirmation without its list",
     {{Problem::ControlMissing, IDD_LIST_CONFIRM, true, 1003, 0, ""}}},
    {"qidrsck3.dll", "multiple selection on a single-selection list",
     {{Problem::ControlWrongKind, IDD_MULTIPLE_SELECTION, true, 1003, 0, ""}}},
    {"qidrsck4.dll", "passwords notice missing", {{Problem::StringMissing, 0, false, 0, IDS_PASSWORDS_DIFFER, ""}}},
    {"qidrsck5.dll", "missing-file message with a second %s",
     {{Problem::FormatPlaceholders, 0, false, 0, IDS_FILE_MISSING, ""}}},
    {"qidrsck6.dll", "about details format with %n", {{Problem::FormatPlaceholders, IDD_ABOUT, true, 1031, 0, ""}}},
    {"qidrsck7.dll", "confirmation caption too long", {{Problem::CaptionTooLong, IDD_CONFIRMATION, false, 0, 0, ""}}},
    {"qidrsck8.dll", "run-time Cancel caption too wide for the 75-pixel buttons of both pages",
     {{Problem::TextTooWide, IDD_CUSTOM, false, 0, IDS_BUTTON_CANCEL, ""},
      {Problem::TextTooWide, IDD_MULTI_TEXT, false, 0, IDS_BUTTON_CANCEL, ""}}},
    {"qidrsck9.dll", "list confirmation prompt needs more lines than its control",
     {{Problem::TextTooTall, IDD_LIST_CONFIRM, true, IDC_PROMPT, IDS_LIST_CONFIRM_PROMPT, ""}}},
    {"qidrscka.dll", "a radio button of the single selection shown in the template",
     {{Problem::ControlStyle, IDD_SINGLE_SELECTION, true, 1020, 0, ""}}},
    {"qidrsckb.dll", "disabled browse picture of another size",
     {{Problem::BitmapSizeDiffers, 0, false, 0, 0, "FOPENX"}}},
    {"qidrsckc.dll", "Help and Back share the access key H",
     {{Problem::AccessKeyShared, IDD_YESNO, true, IDC_BACK_BUTTON, 0, ""}}},
    {"qidrsckd.dll", "the run-time Help and Back buttons of both pages share the access key H",
     {{Problem::AccessKeyShared, IDD_CUSTOM, false, 0, IDS_BUTTON_BACK, ""},
      {Problem::AccessKeyShared, IDD_MULTI_TEXT, false, 0, IDS_BUTTON_BACK, ""}}},
    {"qidrscke.dll", "list confirmation with its list before the prompt",
     {{Problem::LabelMissing, IDD_LIST_CONFIRM, true, 1003, 0, ""}}},
    {"qidrsckf.dll", "information icon that takes the focus",
     {{Problem::PictureTakesFocus, IDD_INFORMATION, true, IDC_ICON, 0, ""}}},
    {"qidrsckg.dll", "error dialog with its message after OK",
     {{Problem::MessageAfterButton, IDD_ERROR, true, 1005, 0, ""}}},
    {"qidrsckh.dll", "a UTF-8 text compiled under code page 1252",
     {{Problem::TextEncoding, 0, false, 0, IDS_BUTTON_BACK, ""}}},
};

TEST(ResourceCheck, CleanLibraryHasNoFinding)
{
    const std::vector<Finding> findings = CheckFile("qidrsck0.dll");
    EXPECT_TRUE(findings.empty()) << "findings:" << Listed(findings);
}

TEST(ResourceCheck, EachFaultIsReportedOnceUnderItsIdentifiers)
{
    for (const FaultCase& c : kFaults) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.fault);
        const std::vector<Finding> findings = CheckFile(c.file);
        // Equal counts together with one match for each expected row leave no room for an extra or
        // doubled finding.
        EXPECT_EQ(findings.size(), c.findings.size()) << "findings:" << Listed(findings);
        for (const Expected& expected : c.findings) {
            int seen = 0;
            for (const Finding& finding : findings) seen += Matches(finding, expected) ? 1 : 0;
            EXPECT_EQ(seen, 1) << "findings:" << Listed(findings);
        }
        // With default options, problems of fit are errors as well.
        for (const Finding& finding : findings) EXPECT_EQ(finding.severity, Severity::Error) << FormatFinding(finding);
    }
}

TEST(ResourceCheck, FitFindingsCanBeWarnings)
{
    CheckOptions options;
    options.fitAsWarnings = true;
    // The three libraries cover the three fit problems: a caption too long, a text too wide and a
    // text too tall.
    for (const char* file : {"qidrsck7.dll", "qidrsck8.dll", "qidrsck9.dll"}) {
        const std::vector<Finding> findings = CheckFile(file, options);
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(findings.empty()) << file;
        for (const Finding& finding : findings) EXPECT_EQ(finding.severity, Severity::Warning) << FormatFinding(finding);
    }
    // A fault of content stays an error.
    for (const Finding& finding : CheckFile("qidrsck2.dll", options)) EXPECT_EQ(finding.severity, Severity::Error);
}

TEST(ResourceCheck, FindingLinesNameTheirSubject)
{
    const std::vector<Finding> missing = CheckFile("qidrsck2.dll");
    ASSERT_EQ(missing.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the wording after the colon free.
    EXPECT_EQ(FormatFinding(missing[0]).rfind("error template 150 control 1003: ", 0), 0u) << FormatFinding(missing[0]);
    const std::vector<Finding> prompt = CheckFile("qidrsck9.dll");
    ASSERT_EQ(prompt.size(), 1u);
    // The string identifier follows the control when the text shown there comes from the string
    // table.
    EXPECT_EQ(FormatFinding(prompt[0]).rfind("error template 150 control 1009 string 57614: ", 0), 0u)
        << FormatFinding(prompt[0]);
    const std::vector<Finding> format = CheckFile("qidrsck5.dll");
    ASSERT_EQ(format.size(), 1u);
    // A finding without a template starts directly with its string.
    EXPECT_EQ(FormatFinding(format[0]).rfind("error string 57354: ", 0), 0u) << FormatFinding(format[0]);
}

// The home template's first label holds a placeholder; the test writes a
// text of the same length over it, measured to the pixel against the
// label's own rectangle, into a copy of the clean library.
class MeasuredLabel : public testing::Test {
protected:
    // 17 letters, or 34 bytes in the template. A replacement of equal length leaves all later
    // offsets in the record unchanged.
    static constexpr const wchar_t* kPlaceholder = L"MEASUREDLABELTEXT";

    void SetUp() override
    {
        m_clean = ProgramFolder() + "qidrsck0.dll";
        m_copy = ProgramFolder() + "qidrsckp.dll";
        ModuleHandle library = LoadAsData(m_clean);
        ASSERT_TRUE(library);
        HRSRC info = FindResourceW(library.Get(), MAKEINTRESOURCEW(IDD_HOME), MAKEINTRESOURCEW(5));
        ASSERT_TRUE(info);
        const BYTE* bytes = static_cast<const BYTE*>(LockResource(LoadResource(library.Get(), info)));
        // Copied because the library is closed when this method ends, while CheckWithLabel patches
        // these bytes later.
        m_template.assign(bytes, bytes + SizeofResource(library.Get(), info));

        // Kept until the end: the label's font lives as long as the dialog.
        m_dialog = CreateDialogIndirectParamW(library.Get(), reinterpret_cast<const DLGTEMPLATE*>(m_template.data()),
                                              nullptr, Inert, 0);
        ASSERT_TRUE(m_dialog);
        // The first child in window order is the first item of the template.
        HWND label = GetWindow(m_dialog, GW_CHILD);
        RECT client;
        GetClientRect(label, &client);
        // A client rectangle starts at 0, so its right edge is the width.
        m_width = client.right;
        FindWidths(reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    }
    // This also runs after a failed SetUp, when there may be no dialog and no copied file yet.
    void TearDown() override
    {
        if (m_dialog) DestroyWindow(m_dialog);
        DeleteFileA(m_copy.c_str());
    }

    // Claims only WM_INITDIALOG and leaves every other message to the dialog manager.
    static INT_PTR CALLBACK Inert(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

    // Letters and their widths in the label's font, and a way to measure a
    // whole text the way a static draws it.
    void FindWidths(HFONT font)
    {
        WindowDC dc(nullptr);
        SelectGuard select(dc, font);
        // The range also takes in the six signs between Z and a, which the next line skips; 52
        // letters remain. None is an ampersand or a space, so the composed text has no access key
        // and no place to wrap.
        for (wchar_t c = L'A'; c <= L'z'; ++c) {
            if (!iswalpha(c)) continue;
            m_letters.push_back(c);
            m_letterWidths.push_back(Measure(dc, std::wstring(1, c)));
        }
        m_font = font;
    }
    static int Measure(HDC dc, const std::wstring& text)
    {
        // DT_CALCRECT only computes the rectangle and draws nothing. It starts at 0, so its right
        // edge is the text's width.
        RECT r = {0, 0, 0, 0};
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_EXPANDTABS);
        return r.right;
    }

    // A text of the placeholder's length that measures exactly `width`:
    // letters chosen by a table of reachable widths.
    std::wstring TextOfWidth(int width)
    {
        const size_t length = std::wcslen(kPlaceholder);
        // from[n][w]: the letter that last brought n letters to width w.
        std::vector<std::vector<int>> from(length + 1, std::vector<int>(width + 1, -1));
        // Marks width 0 as reached with no letters. The value is never read as a letter, because
        // the walk back stops at n = 0.
        from[0][0] = 0;
        for (size_t n = 0; n < length; ++n)
            for (int w = 0; w <= width; ++w) {
                // A cell of -1 is a width that n letters cannot reach, so nothing can be built on
                // it.
                if (from[n][w] < 0) continue;
                for (size_t l = 0; l < m_letters.size(); ++l)
                    if (w + m_letterWidths[l] <= width && from[n + 1][w + m_letterWidths[l]] < 0)
                        from[n + 1][w + m_letterWidths[l]] = static_cast<int>(l);
            }
        // No combination of 17 letters gives this width; callers must treat the empty text as a
        // failure.
        if (from[length][width] < 0) return L"";
        std::wstring text;
        // Walks back from the full width, taking off one letter at a time. If A were 7 pixels wide
        // and B 6, two letters of width 13 would end with A, leaving 6, which was reached by B:
        // the text is "BA".
        for (size_t n = length, w = width; n > 0; --n) {
            const int l = from[n][w];
            text.insert(text.begin(), m_letters[l]);
            w -= m_letterWidths[l];
        }
        WindowDC dc(nullptr);
        SelectGuard select(dc, m_font);
        // The widths of single letters need not add up to the width of the whole string, so the
        // result is measured again before it is used.
        return Measure(dc, text) == width ? text : L"";
    }

    // Checks a copy of the clean library whose label says `text`.
    std::vector<Finding> CheckWithLabel(const std::wstring& text)
    {
        // A fresh copy for each call, so the placeholder is still there the next time.
        std::vector<BYTE> patched = m_template;
        const size_t units = std::wcslen(kPlaceholder);
        bool replaced = false;
        // Template text is UTF-16, so the search moves in steps of two bytes. The bound keeps the
        // whole placeholder inside the record.
        for (size_t at = 0; at + units * 2 <= patched.size() && !replaced; at += 2) {
            bool same = true;
            // The placeholder is ASCII: each unit is its letter in the low byte followed by a zero
            // high byte.
            for (size_t i = 0; i < units && same; ++i)
                same = patched[at + 2 * i] == static_cast<BYTE>(kPlaceholder[i]) && patched[at + 2 * i + 1] == 0;
            if (!same) continue;
            // The text must have at least as many characters as the placeholder, which holds for
            // what TextOfWidth returns when it succeeds.
            for (size_t i = 0; i < units; ++i) {
                patched[at + 2 * i] = static_cast<BYTE>(text[i] & 0xff);
                patched[at + 2 * i + 1] = static_cast<BYTE>(text[i] >> 8);
            }
            replaced = true;
        }
        EXPECT_TRUE(replaced);
        // Overwrites the copy of an earlier call, so each check starts from the clean library.
        EXPECT_TRUE(CopyFileA(m_clean.c_str(), m_copy.c_str(), FALSE));
        // FALSE keeps the library's other resources, which the checker needs as well.
        HANDLE update = BeginUpdateResourceA(m_copy.c_str(), FALSE);
        EXPECT_TRUE(update);
        if (!update) return {};
        // The language is part of a resource's identity: under another one this would add a second
        // dialog beside the old one.
        EXPECT_TRUE(UpdateResourceW(update, MAKEINTRESOURCEW(5), MAKEINTRESOURCEW(IDD_HOME),
                                    MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), patched.data(),
                                    static_cast<DWORD>(patched.size())));
        // Changes reach the file only here, so this has to come before the check. FALSE means
        // write and not discard.
        EXPECT_TRUE(EndUpdateResourceA(update, FALSE));
        return CheckFile("qidrsckp.dll");
    }

    std::string m_clean, m_copy;
    std::vector<BYTE> m_template;
    // Also used by the test to convert pixels to dialog units.
    HWND m_dialog = nullptr;
    int m_width = 0;
    // Belongs to the dialog and must not be deleted here.
    HFONT m_font = nullptr;
    std::vector<wchar_t> m_letters;
    // Runs parallel to m_letters: the same index means the same letter.
    std::vector<int> m_letterWidths;
};

TEST_F(MeasuredLabel, OnePixelTooWideIsFoundAndAnExactFitIsNot)
{
    ASSERT_GT(m_width, 0);
    const std::wstring exact = TextOfWidth(m_width);
    // One pixel more than the label has, the smallest overflow possible.
    const std::wstring wider = TextOfWidth(m_width + 1);
    ASSERT_FALSE(exact.empty()) << "no text of " << m_width << " pixels";
    ASSERT_FALSE(wider.empty()) << "no text of " << m_width + 1 << " pixels";

    const std::vector<Finding> fits = CheckWithLabel(exact);
    EXPECT_TRUE(fits.empty()) << "findings:" << Listed(fits);

    const std::vector<Finding> overflows = CheckWithLabel(wider);
    ASSERT_EQ(overflows.size(), 1u) << "findings:" << Listed(overflows);
    // The label carries the identifier -1, so hasControl is what shows that a control is meant.
    EXPECT_TRUE(Matches(overflows[0], {Problem::TextTooWide, IDD_HOME, true, -1, 0, ""})) << Listed(overflows);
    // In pixels and in the template's own dialog units.
    RECT base = {0, 0, 4, 8};
    // Maps 4 horizontal dialog units to pixels, so base.right is the number of pixels in 4 units.
    ASSERT_TRUE(MapDialogRect(m_dialog, &base));
    // The closing bracket is part of the result. With 6 pixels to 4 units, 100 pixels would give
    // 400 / 6, rounded to 67 units.
    auto units = [&](int pixels) { return std::to_string(MulDiv(pixels, 4, base.right)) + " units)"; };
    EXPECT_NE(overflows[0].message.find("needs " + std::to_string(m_width + 1) + " pixels (" + units(m_width + 1) +
                                        ", has " + std::to_string(m_width) + " (" + units(m_width)),
              std::string::npos)
        << overflows[0].message;
}

} // namespace
