// Path shortening as a table: each case is a text, a width and an average
// character width, and the line that must come out.
#include "help/ShortenPath.h"
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// Width divided by average, in whole numbers, is the byte budget that decides which line comes
// out. An average of 0 is a valid input: the table expects the shortest line for it, the same as
// for a budget of 0.
struct Case {
    const char* name;
    std::string text;
    int width;
    int average;
    std::string expected;
};

// The backslashes are at 2, 7, 13, 17 and 21. The first candidate, with \Sub kept, is itself 30
// bytes and so cannot help once the text is too long. The next two have 26 and 20 bytes, which is
// why the widths below sit at 29, 26, 25 and 19.
const std::string kExample = "C:\\Apps\\Tools\\Bin\\Sub\\file.dll";  // 30 bytes, five backslashes

// 25 backslashes: the cuts move through positions far beyond the first 20.
std::string DeepPath()
{
    std::string path = "C:";
    // The padding makes each folder four bytes with its backslash, 107 bytes in all, so cutting
    // from backslash a to backslash b leaves 111 - 4 * (b - a). A budget of 40 needs the cuts 18
    // apart: backslashes 4 and 22, counted from 0, give 39 bytes.
    for (int i = 0; i < 24; ++i) path += "\\d" + std::string(i < 10 ? "0" : "") + std::to_string(i);
    return path + "\\file.txt";
}

const Case kCases[] = {
    {"fits exactly", kExample, 30, 1, kExample},
    {"fits with room", kExample, 300, 7, kExample},
    {"one byte over tries the middle first", kExample, 29, 1, "C:\\Apps\\Tools\\...\\file.dll"},
    {"second candidate fits exactly", kExample, 26, 1, "C:\\Apps\\Tools\\...\\file.dll"},
    {"third candidate", kExample, 25, 1, "C:\\Apps\\...\\file.dll"},
    {"nothing fits: last candidate", kExample, 19, 1, "C:\\Apps\\...\\file.dll"},
    {"budget 0", kExample, 6, 7, "C:\\Apps\\...\\file.dll"},
    {"budget by integer division", kExample, 139, 7, "C:\\Apps\\...\\file.dll"},      // 19 bytes
    {"budget by integer division fits", kExample, 146, 7, "C:\\Apps\\...\\file.dll"},  // 20 bytes
    {"zero average width", kExample, 500, 0, "C:\\Apps\\...\\file.dll"},
    {"empty text", "", 0, 7, ""},
    {"no backslash", "averyveryverylongfilename.txt", 35, 7, "averyveryverylongfilename.txt"},
    {"one backslash", "C:\\averyveryverylongfilename.txt", 35, 7, "C:\\averyveryverylongfilename.txt"},
    {"two backslashes", "C:\\middle\\end.txt", 35, 7, "C:\\...\\end.txt"},
    {"more than 20 backslashes, budget 0", DeepPath(), 0, 7, "C:\\d00\\...\\file.txt"},
    {"more than 20 backslashes, cut beyond the 20th", DeepPath(), 40, 1,
     "C:\\d00\\d01\\d02\\d03\\...\\d22\\d23\\file.txt"},
    {"more than 20 backslashes, near the middle", DeepPath(), 100, 1,
     "C:\\d00\\d01\\d02\\d03\\d04\\d05\\d06\\d07\\d08\\d09\\d10\\...\\d14\\d15\\d16\\d17\\d18\\d19\\d20\\d21\\d22\\d23\\file.txt"},
};

class ShortenPathCases : public testing::TestWithParam<Case> {};

TEST_P(ShortenPathCases, GivesTheExpectedLine)
{
    const Case& c = GetParam();
    EXPECT_EQ(ShortenPath(c.text, c.width, c.average).str(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ShortenPathCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             // Google Test accepts only letters, digits and underscores here and
                             // needs unique names, so two case names must not become equal once
                             // their punctuation is replaced.
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p) name += isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// Shift-JIS: the second byte of U+8868 is 0x5C, a backslash by value only.
const char kDoubleByte[] = "C:\\\x95\x5C\\sub\\file.txt";  // 18 bytes, 17 characters, three backslashes

struct CodePageCase {
    const char* name;
    int budget;
    std::string expected;
};

// Taking the trail byte for a backslash would show at budget 17: a cut right after it gives a line
// of exactly 17 bytes, which fits but has no real backslash before the dots.
const CodePageCase kCodePageCases[] = {
    {"exact budget in bytes", 18, kDoubleByte},
    // Counted in characters the text would fit; in bytes it is one over.
    {"one byte over", 17, "C:\\\x95\x5C\\...\\file.txt"},
    {"budget 0 never cuts inside the character", 0, "C:\\\x95\x5C\\...\\file.txt"},
};

TEST(ShortenPathDoubleByte, CountsBytesAndSkipsTrailBytes)
{
    ASSERT_TRUE(IsDBCSLeadByteEx(932, 0x95)) << "code page 932 is not available";
    for (const CodePageCase& c : kCodePageCases)
        EXPECT_EQ(ShortenPathInCodePage(kDoubleByte, c.budget, 1, 932).str(), c.expected) << c.name;
}

// The search as first written, building every candidate: the reference
// that the single-pass search must agree with.
std::string ReferenceShorten(const std::string& text, int budget)
{
    if (static_cast<int>(text.size()) <= budget) return text;
    std::vector<size_t> slashes;
    for (size_t at = 0; at < text.size(); ++at)
        if (text[at] == '\\') slashes.push_back(at);
    const int n = static_cast<int>(slashes.size());
    if (n < 2) return text;
    // The cuts start side by side at the middle: 5 backslashes give a = 2 and b = 3. From there b
    // moves right and a moves left in turn, each move dropping one more part of the path.
    int a = (n + 1) / 2 - 1;
    int b = (n + 1) / 2;
    for (bool moveRight = true;; moveRight = !moveRight) {
        const std::string candidate = text.substr(0, slashes[a] + 1) + "..." + text.substr(slashes[b]);
        if (static_cast<int>(candidate.size()) <= budget) return candidate;
        // The search ends when the cut whose turn it is cannot move, even if the other still
        // could: 5 backslashes end at a = 1, b = 4. That last candidate is returned although it is
        // over the budget.
        if (moveRight ? b + 1 >= n : a - 1 < 0) return candidate;
        if (moveRight) ++b;
        else --a;
    }
}

TEST(ShortenPathSearch, AgreesWithTheReferenceOnRandomPaths)
{
    // The fixed seed yields the same texts and budgets on each run, so a failure can be repeated.
    std::mt19937 random(1234);
    const char pieces[] = "ab\\\\.C:x";
    for (int i = 0; i < 3000; ++i) {
        std::string text(random() % 60, ' ');
        for (char& c : text) c = pieces[random() % (sizeof pieces - 1)];
        const int budget = static_cast<int>(random() % 64);
        // Code page 1252 has no double-byte characters, so the reference may take each 0x5C for a
        // backslash.
        ASSERT_EQ(ShortenPathInCodePage(text, budget, 1, 1252).str(), ReferenceShorten(text, budget))
            << "text " << text << ", budget " << budget;
    }
}

} // namespace
