// The process runs with UTF-8 as its code page, and the class layer's text
// rules follow it: characters are whole sequences, broken bytes show as
// replacement characters, case folds in every script. Then the pure rules
// of the dialogs that count or cut characters.
#include "classlayer/CodePage.h"
#include "help/ShortenPath.h"
#include "locations/FileText.h"
#include "locations/HomeRules.h"
#include "messages/MessageLayout.h"
#include "selection/SelectionLayout.h"
#include <gtest/gtest.h>
#include <cstring>
#include <climits>
#include <string>

namespace {

const std::string kGreek = "Εγκατάσταση";    // 11 letters, 22 bytes
const std::string kJapanese = "インストール";  // 6 characters, 18 bytes
const std::string kCyrillic = "Установка";     // 9 letters, 18 bytes

// Here n counts copies, not bytes: two copies of a three-byte character make six bytes.
std::string Times(const std::string& text, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
}

TEST(Utf8Process, TheManifestMakesUtf8TheCodePage)
{
    // The system's answer and the class layer's must agree, since the tests below pass UTF-8 bytes
    // without naming a code page.
    EXPECT_EQ(GetACP(), static_cast<UINT>(CP_UTF8));
    EXPECT_EQ(ProcessCodePage(), static_cast<UINT>(CP_UTF8));
}

TEST(Utf8Process, CharactersAreWholeSequences)
{
    const struct {
        const char* what;
        std::string text;
        // A valid sequence counts as one whatever its length, and a byte outside one counts by
        // itself: "a", two stray bytes and "b" make 4, and "x" with two bytes of an unfinished
        // sequence makes 3.
        int counted;
    } cases[] = {
        {"ASCII", "Setup", 5},
        {"Greek", kGreek, 11},
        {"Japanese", kJapanese, 6},
        {"Cyrillic", kCyrillic, 9},
        {"mixed", "Qx " + kJapanese + " " + kGreek, 3 + 6 + 1 + 11},
        {"four-byte sequence", "\xF0\x9F\x98\x80!", 2},
        {"stray continuation bytes", "a\x80\xBF" "b", 4},
        {"sequence cut by the end", "x\xE3\x82", 3},
        {"lead byte that starts nothing", "\xC0\xAF\xFF", 3},
        {"surrogate half", "\xED\xA0\x80", 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountedLength(c.text.data(), static_cast<int>(c.text.size())), c.counted) << c.what;
}

TEST(Utf8Process, CutsNeverSplitASequence)
{
    const std::string mixed = "ab" + kJapanese;  // 2 + 18 bytes
    const struct {
        const char* what;
        std::string text;
        // Both limits hold at once and the tighter one decides; INT_MAX switches one off.
        int maxCounted, maxBytes;
        // Bytes kept, not characters. Eight bytes of Japanese hold two characters, 6 bytes, as the
        // third would end at 9. Ten letters but 7 bytes of Greek give three letters, 6 bytes.
        int head;
    } cases[] = {
        {"by characters", kJapanese, 2, INT_MAX, 6},
        {"by bytes, inside the third character", kJapanese, INT_MAX, 8, 6},
        {"by bytes, at a boundary", kJapanese, INT_MAX, 9, 9},
        {"both, the bytes tighter", kGreek, 10, 7, 6},
        {"mixed", mixed, 3, INT_MAX, 5},
        {"room for nothing", kJapanese, INT_MAX, 2, 0},
        {"all of it", kGreek, 100, 100, 22},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WholeCharHead(c.text.data(), static_cast<int>(c.text.size()), c.maxCounted, c.maxBytes), c.head)
            << c.what;
}

TEST(Utf8Process, BrokenBytesBecomeReplacementCharactersWithoutReadingOn)
{
    // The literals are split because "b" is a hex digit and would otherwise become part of the
    // escape before it.
    EXPECT_EQ(Widen("a\xFF" "b", 3), std::wstring(L"a\xFFFD" L"b"));
    // Three bytes of a longer buffer: the fourth is never looked at.
    const char buffer[] = {'\xE3', '\x82', '\xA4', '\xE3', '\x83'};
    EXPECT_EQ(Widen(buffer, 3), std::wstring(L"\x30A4"));
    // The first three bytes make one character and the two left over share a single replacement
    // character, although CountedLength counts the bytes of such a cut sequence one by one.
    const std::wstring cut = Widen(buffer, 5);
    // Stops the test here on a wrong size, so that the indexing below stays within the string.
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[0], L'\x30A4');
    EXPECT_EQ(cut[1], L'\xFFFD');
    EXPECT_EQ(Narrow(L"\x0391\x30A4", 2), CString("Α" "イ"));
}

// The transcript's and the findings' encoding: from UTF-16, and from the
// process's texts, which under this manifest are UTF-8 already.
TEST(Utf8Process, Utf8FromWideAndFromTheProcessTexts)
{
    const struct {
        const wchar_t* wide;
        const char* utf8;
    } cases[] = {
        {L"", ""},
        {L"abc", "abc"},
        {L"\x00e9", "\xC3\xA9"},
        {L"\x0391\x30A4", "Α" "イ"},
        {L"\xD83D\xDE00", "\xF0\x9F\x98\x80"},  // a surrogate pair is one sequence
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8(c.wide), c.utf8);
        EXPECT_EQ(Utf8OfProcessText(c.utf8, static_cast<int>(std::strlen(c.utf8))), c.utf8);
        EXPECT_EQ(Narrow(std::wstring(c.wide)), CString(c.utf8));
    }
}

TEST(Utf8Process, CaseFoldsInEveryScript)
{
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"Εγκατάσταση", "ΕΓΚΑΤΆΣΤΑΣΗ", true},
        {"Установка", "уСТАНОВКА", true},
        {"Qx インストール", "QX インストール", true},
        {"インストール", "インストーラ", false},
        {"Αλφα", "Αλφά", false},  // an accent is no case
        {"", "", true},
    };
    for (const auto& c : cases) {
        // Both comparisons run on the same pairs, so the ordering one and the equality one cannot
        // drift apart.
        EXPECT_EQ(CompareIgnoringCase(c.a, c.b) == 0, c.same) << c.a << " / " << c.b;
        EXPECT_EQ(SameNameIgnoringCase(c.a, c.b), c.same) << c.a << " / " << c.b;
    }
    EXPECT_EQ(UpperCased("εγκατάσταση"), CString("ΕΓΚΑΤΆΣΤΑΣΗ"));
    EXPECT_EQ(LowerCased("C:\\ΠΡΟΓΡΆΜΜΑΤΑ\\Qx"), CString("c:\\προγράμματα\\qx"));
}

TEST(Utf8Estimates, ASequenceIsOneCharacterOfTheFixedWidths)
{
    // 280 pixels at 7 a character: 40 characters a line. 100 Greek letters
    // are 200 bytes, which would count as five lines.
    const std::string hundred = Times("α", 100);
    // One line for the text as a whole, then length / 40 + 1 for its only paragraph: 1 + 2 + 1 =
    // 4.
    EXPECT_EQ(InformationLineCount(hundred.c_str(), 40), 1 + 100 / 40 + 1);
    // The 7 is six characters and the line feed that ends them. The sum is 1 + 2 + 3 = 6 lines.
    EXPECT_EQ(InformationLineCount((kJapanese + "\n" + kGreek).c_str(), 5), 1 + (7 / 5 + 1) + (11 / 5 + 1));
    // 150 pixels at 5 a character: 30 characters a line.
    const std::string prompt = Times(kGreek, 3);  // 33 letters, 66 bytes
    // 33 letters give 1 + 1 + 1 = 3 lines; counting the 66 bytes would give 4.
    EXPECT_EQ(MultiplePromptLines(prompt.c_str(), static_cast<int>(prompt.size()), 30), 1 + 33 / 30 + 1);
    const RECT rect = {0, 0, 150, 26};
    // Three lines of 13 pixels need 39, and the rectangle is 26 high, so it grows by 13.
    EXPECT_EQ(MultiplePromptGrowth(rect, prompt.c_str(), static_cast<int>(prompt.size()), 13), 3 * 13 - 26);
}

TEST(Utf8Estimates, PathBudgetsCountCharacters)
{
    const std::string path = "C:\\" + kGreek + "\\" + kJapanese + "\\" + kCyrillic + "\\file.txt";
    const int counted = CountedLength(path.c_str(), static_cast<int>(path.size()));
    // The sum is 40 characters, against 72 bytes. The budgets below derive from it, so a wrong
    // count ends the test here.
    ASSERT_EQ(counted, 3 + 11 + 1 + 6 + 1 + 9 + 9);
    EXPECT_EQ(ShortenPath(path.c_str(), counted, 1).str(), path) << "exactly the budget";
    // One character short of 40, the Japanese folder gives way to three dots, which brings the
    // path to 37 characters; the folders on either side stay whole.
    EXPECT_EQ(ShortenPath(path.c_str(), counted - 1, 1).str(), "C:\\" + kGreek + "\\...\\" + kCyrillic + "\\file.txt");
}

TEST(Utf8Estimates, TitlePartsAreCutAtWholeCharacters)
{
    // 200 Greek letters (400 bytes) and 100 Japanese characters (300 bytes):
    // each part has 255 bytes of room.
    const struct {
        const char* what;
        std::string name;
        // What fits in 255 bytes: 127 two-byte letters take 254, 85 three-byte characters take
        // exactly 255, and "a" with 84 of them takes 253, where one more would need 256.
        std::string kept;
    } cases[] = {
        {"Greek", Times("λ", 200), Times("λ", 127)},
        {"Japanese", Times("ル", 100), Times("ル", 85)},
        {"mixed", "a" + Times("ル", 100), "a" + Times("ル", 84)},
    };
    for (const auto& c : cases) {
        const std::string path = "C:\\" + kCyrillic + "\\" + c.name + ".txt";
        const PathParts parts = SplitPathBounded(path.c_str());
        // The directory part leaves out the drive and keeps the backslash at both ends.
        EXPECT_EQ(parts.directory, "\\" + kCyrillic + "\\") << c.what;
        EXPECT_EQ(parts.name, c.kept) << c.what;
        // The title is built from the cut name, yet the extension after it survives whole.
        EXPECT_EQ(FileViewerTitle(path.c_str()), c.kept + ".txt") << c.what;
    }
}

} // namespace
