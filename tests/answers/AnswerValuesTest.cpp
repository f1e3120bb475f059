// The answer file's values, the transcript's JSON strings and the dialogs'
// identities: how texts are written and read back, and what the profile
// functions' section lines become.
#include "answers/Identity.h"
#include "answers/Transcript.h"
#include "answers/Values.h"
#include <gtest/gtest.h>
#include <windows.h>

using namespace answers;

namespace {

TEST(AnswerValues, EncodeAndDecode)
{
    // Each row is checked in both directions, so encoding may lose nothing. A blank at either end,
    // a quote, a control character or a leading apostrophe forces quotes; a backslash alone does
    // not. Once quoted, backslashes are doubled as well, as the row with C:\dir followed by a line
    // break shows.
    const struct {
        const char* text;
        const char* encoded;
    } cases[] = {
        {"", ""},
        {"Jo Smith", "Jo Smith"},
        {"C:\\Program Files\\Acme", "C:\\Program Files\\Acme"},  // paths stay as they are
        {" lead", "\" lead\""},
        {"trail ", "\"trail \""},
        {"\"quoted\"", "\"\\\"quoted\\\"\""},
        {"two\nlines", "\"two\\nlines\""},
        {"C:\\dir\r\nnext\t", "\"C:\\\\dir\\r\\nnext\\t\""},
        {"bell\x07", "\"bell\\x07\""},
        {"'single", "\"'single\""},
        {"caf\xe9", "caf\xe9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeValue(c.text), c.encoded) << c.text;
        EXPECT_EQ(DecodeValue(c.encoded), c.text) << c.encoded;
    }
    // Hand-written values: quotes make escapes count, else nothing does.
    EXPECT_EQ(DecodeValue("C:\\new"), "C:\\new");
    // An unknown escape loses its backslash and keeps the letter: a\qb becomes aqb.
    EXPECT_EQ(DecodeValue("\"a\\qb\""), "aqb");
    // \x needs two hex digits; with only one, the backslash stays, unlike in the case above.
    EXPECT_EQ(DecodeValue("\"bad\\x4\""), "bad\\x4");
    // A lone quote is not an enclosing pair, so it stands for itself, while two quotes are an
    // empty text.
    EXPECT_EQ(DecodeValue("\""), "\"");
    EXPECT_EQ(DecodeValue("\"\""), "");
}

TEST(AnswerValues, Numbers)
{
    // The whole text must be the number: an optional sign, then decimal digits, with no blanks and
    // no hex. Nine digits pass and ten are refused, although 1234567890 would fit a 32-bit long,
    // so the number of digits sets the limit and not the value.
    const struct {
        const char* text;
        bool good;
        long number;
    } cases[] = {
        {"0", true, 0}, {"-1", true, -1}, {"+7", true, 7}, {"123456789", true, 123456789},
        {"", false, 0}, {"-", false, 0}, {"1x", false, 0}, {" 1", false, 0}, {"1234567890", false, 0},
        {"0x10", false, 0},
    };
    for (const auto& c : cases) {
        // No row expects -99, so a parse that reports success without storing a number fails the
        // check below. What a refused text leaves here is not checked.
        long number = -99;
        EXPECT_EQ(ParseNumber(c.text, number), c.good) << c.text;
        if (c.good) { EXPECT_EQ(number, c.number) << c.text; }
    }
}

TEST(AnswerValues, IndexLists)
{
    std::vector<long> indexes;
    // An empty text is a good, empty list, but an empty element inside a list, as in "0,,2" or
    // "1,", is refused.
    ASSERT_TRUE(ParseIndexList("", indexes));
    EXPECT_TRUE(indexes.empty());
    ASSERT_TRUE(ParseIndexList("0, 2,5", indexes));
    EXPECT_EQ(indexes, (std::vector<long>{0, 2, 5}));
    // Writing the list back drops the blank that was accepted after the first comma.
    EXPECT_EQ(IndexList(indexes), "0,2,5");
    EXPECT_FALSE(ParseIndexList("0,,2", indexes));
    EXPECT_FALSE(ParseIndexList("one", indexes));
    EXPECT_FALSE(ParseIndexList("1,", indexes));
}

TEST(AnswerValues, SectionFromProfileLines)
{
    // The lines are laid out as the profile functions return a section: each ends in a null and
    // one more null ends the list. The last \0 written here and the literal's own terminator make
    // that pair.
    const char lines[] = "ending=ok\0text=\"  padded \"\0noequals\0;comment=skipped\0Path=C:\\x=y\0";
    const Section section = Section::FromProfileLines(lines);
    // The line without "=" is kept, as no key, to be reported.
    ASSERT_EQ(section.Values().size(), 4u);
    // Values keep the order of the lines. Of the five, the comment is dropped, so the line without
    // "=" is third, at index 2, after ending and text.
    EXPECT_EQ(section.Values()[2].kind, Value::kLine);
    EXPECT_EQ(section.Values()[2].key, "noequals");
    EXPECT_EQ(section.Find("noequals"), nullptr);
    ASSERT_NE(section.Find("ENDING"), nullptr);  // keys ignore case, as the profile functions do
    EXPECT_EQ(*section.Find("ending"), "ok");
    // The quotes are gone and the blanks inside them are kept, so values are already decoded when
    // the section is built.
    EXPECT_EQ(*section.Find("text"), "  padded ");
    EXPECT_EQ(*section.Find("path"), "C:\\x=y");  // the first "=" ends the key
    EXPECT_EQ(section.Find("comment"), nullptr);
    // Looked up with and without the semicolon, so that a comment cannot slip in as a key under
    // either spelling.
    EXPECT_EQ(section.Find(";comment"), nullptr);
    EXPECT_TRUE(Section::FromProfileLines("").Empty());
}

TEST(AnswerValues, NotesAreNoKeys)
{
    Section section;
    // A note has a key and a text like any value, but Find passes over it, so a label can never be
    // taken for the answer of item 0.
    section.Add("0", "check box \"Docs\"", Value::kNote);
    section.Add("1.text", "x");
    EXPECT_EQ(section.Find("0"), nullptr);
    EXPECT_NE(section.Find("1.text"), nullptr);
}

TEST(AnswerTranscript, JsonStrings)
{
    const struct {
        const char* text;
        const char* json;
    } cases[] = {
        {"", "\"\""},
        {"plain", "\"plain\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\dir", "\"C:\\\\dir\""},
        {"a\nb\r\tc", "\"a\\nb\\r\\tc\""},
        {"\x01\x1f\x7f", "\"\\u0001\\u001f\\u007f\""},
        {"\b\f", "\"\\b\\f\""},
        {"\xc3\xa9", "\"\xc3\xa9\""},  // UTF-8 passes as it is
    };
    for (const auto& c : cases) EXPECT_EQ(JsonString(c.text), c.json) << c.text;
}

TEST(AnswerTranscript, CodePageTextBecomesUtf8)
{
    // "é" in the code page is two bytes in UTF-8; ASCII is unchanged.
    EXPECT_EQ(ToUtf8("abc"), "abc");
    // The byte 0xE9 is a different letter in other code pages, so the exact result is checked only
    // under 1252. Elsewhere it need only give some text.
    const std::string utf8 = ToUtf8("\xe9");
    if (GetACP() == 1252) { EXPECT_EQ(utf8, "\xc3\xa9"); }
    EXPECT_FALSE(utf8.empty());
}

TEST(AnswerTranscript, ReportLineHidesSecrets)
{
    Section values;
    values.Add("text", "Jo");
    // The kind decides what is reported: the secret keeps its key but shows "***", and the note
    // below is left out altogether.
    values.Add("password", "hunter2", Value::kSecret);
    values.Add("0", "label", Value::kNote);
    DialogReport report;
    report.identity = "qidlgpw|Setup|Password";
    report.entry = "qidlgpw";
    report.caption = "Setup";
    report.texts = {{"prompt", "Password:\nTwice"}};
    report.items = {"a", "b"};
    // The report holds only a pointer, so the section has to live until ReportLine has run.
    report.values = &values;
    report.ending = "ok";
    report.source = "user";
    // The occurrence of 1 is the report's default, as nothing above sets it. The line break in the
    // prompt must come out as \n, because each report is a single line of the transcript.
    EXPECT_EQ(ReportLine(report),
              "{\"identity\":\"qidlgpw|Setup|Password\",\"occurrence\":1,\"entry\":\"qidlgpw\",\"caption\":\"Setup\","
              "\"texts\":{\"prompt\":\"Password:\\nTwice\"},\"items\":[\"a\",\"b\"],"
              "\"values\":{\"text\":\"Jo\",\"password\":\"***\"},\"ending\":\"ok\",\"source\":\"user\"}");
    // The four strings are file, section, key and problem, in that order, and each is escaped like
    // any other JSON string.
    EXPECT_EQ(ProblemLine("x", "qidlgtx", {"C:\\a.ini", "x", "1.chekced", "bad \"key\""}),
              "{\"identity\":\"x\",\"entry\":\"qidlgtx\",\"file\":\"C:\\\\a.ini\",\"section\":\"x\","
              "\"key\":\"1.chekced\",\"problem\":\"bad \\\"key\\\"\"}");
}

TEST(AnswerIdentity, Names)
{
    EXPECT_EQ(FirstLine("first\nsecond"), "first");
    EXPECT_EQ(FirstLine("first\r\nsecond"), "first");
    EXPECT_EQ(FirstLine(nullptr), "");
    // Only the prompt's first line enters the name, so a change in its later lines leaves the
    // identity as it was.
    EXPECT_EQ(DialogName("qidlgtx", "Setup", "Your name:\nas in the licence"), "qidlgtx|Setup|Your name:");
    // Missing parts stay empty but both bars remain, so the parts keep their places.
    EXPECT_EQ(DialogName("qidlgcf", nullptr, nullptr), "qidlgcf||");
    // A string identifier stands for a text of the resource library.
    EXPECT_EQ(TextOf(reinterpret_cast<const char*>(57614)), "#57614");
    EXPECT_EQ(TextOf(nullptr), "");
    EXPECT_EQ(TextOf("as it is"), "as it is");
    EXPECT_EQ(DialogName("qidlgnf", "", reinterpret_cast<const char*>(1234)), "qidlgnf||#1234");

    // The first occurrence has no suffix; later ones get " #n". Square brackets would end an INI
    // section header early, so they become round ones. Tabs become blanks, and blanks at the ends
    // are trimmed, which can leave an empty name.
    const struct {
        const char* name;
        int occurrence;
        const char* section;
    } cases[] = {
        {"qidlgtx|Setup|Name", 1, "qidlgtx|Setup|Name"},
        {"qidlgtx|Setup|Name", 2, "qidlgtx|Setup|Name #2"},
        {"  padded  ", 1, "padded"},
        {"[brackets]", 3, "(brackets) #3"},
        {"tab\there", 1, "tab here"},
        {"   ", 1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(SectionName(c.name, c.occurrence), c.section) << c.name;
}

TEST(AnswerIdentity, OccurrencesCountByNameIgnoringCase)
{
    Occurrences occurrences;
    // The three spellings share one count, while "other" starts its own at 1. After Reset the
    // first name counts from 1 again.
    EXPECT_EQ(occurrences.Next("a|B|c"), 1);
    EXPECT_EQ(occurrences.Next("A|b|C"), 2);
    EXPECT_EQ(occurrences.Next("other"), 1);
    occurrences.Reset();
    EXPECT_EQ(occurrences.Next("a|b|c"), 1);
}

// The answer file's sections are found ignoring case beyond ASCII too
// ("Prüfung", "PRÜFUNG"): the count must fold the same, or the second
// dialog would look up the first one's section instead of "... #2".
TEST(AnswerIdentity, OccurrencesFoldTheCaseOfLettersBeyondAscii)
{
    // Converts to the machine's own code page at run time, since the bytes of the accented letters
    // depend on it. The length of -1 takes the terminator along, so the result is a whole C
    // string; it must fit 32 bytes.
    const auto narrow = [](const wchar_t* text) {
        char out[32] = "";
        WideCharToMultiByte(CP_ACP, 0, text, -1, out, sizeof out, nullptr, nullptr);
        return std::string(out);
    };
    const std::string lower = narrow(L"qidlgyn|Pr\u00fcfung|");
    const std::string upper = narrow(L"QIDLGYN|PR\u00dcFUNG|");
    ASSERT_NE(lower.substr(8), upper.substr(8)) << "code page " << GetACP();
    Occurrences occurrences;
    EXPECT_EQ(occurrences.Next(lower), 1);
    EXPECT_EQ(occurrences.Next(upper), 2);
}

// Names are compared character by character, never by the user's
// collation, which takes "ß" for "ss".
TEST(AnswerIdentity, NamesCompareOrdinallyIgnoringCase)
{
    const auto narrow = [](const wchar_t* text) {
        char out[32] = "";
        WideCharToMultiByte(CP_ACP, 0, text, -1, out, sizeof out, nullptr, nullptr);
        return std::string(out);
    };
    const struct {
        std::string a, b;
        bool same;
    } cases[] = {
        {"Strasse", "STRASSE", true},
        {narrow(L"Stra\u00dfe"), "Strasse", false},
        {narrow(L"Pr\u00fcfung"), narrow(L"PR\u00dcFUNG"), true},
        {"a|b", "a|b ", false},
        {"", "", true},
    };
    for (const auto& c : cases) EXPECT_EQ(SameName(c.a, c.b), c.same) << c.a << " / " << c.b;
    // Compared by plain character codes, "a" (97) would come after "A" (65) and give a positive
    // result; ignoring case, "c" against "d" decides.
    EXPECT_LT(CompareNoCase("abc", "ABD"), 0);
    EXPECT_GT(CompareNoCase("abd", "ABC"), 0);
    Section section;
    // The spelling with the sharp s is added first, so a lookup that took it for "ss" would return
    // "1" instead of "2".
    section.Add(narrow(L"Stra\u00dfe"), "1");
    section.Add("Strasse", "2");
    ASSERT_NE(section.Find("STRASSE"), nullptr);
    EXPECT_EQ(*section.Find("STRASSE"), "2");
}

} // namespace
