// The help viewer's pure text handling: the string-table walk that reads
// strings of any length, and line feeds turned into line breaks.
#include "help/HelpText.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A string-table block as the resource compiler lays it out.
std::vector<WCHAR> Block(const std::vector<std::wstring>& entries)
{
    // A block has 16 entries, each a length word followed by its characters without a terminator.
    // An empty entry is just a zero word, so Block({L"one"}) holds 1 + 3 + 15 = 19 words.
    std::vector<WCHAR> block;
    for (int i = 0; i < 16; ++i) {
        const std::wstring text = i < static_cast<int>(entries.size()) ? entries[static_cast<size_t>(i)] : L"";
        block.push_back(static_cast<WCHAR>(text.size()));
        block.insert(block.end(), text.begin(), text.end());
    }
    return block;
}

// The text runs straight into the next entry's length word, so it must be taken by length and not
// as a terminated string.
std::wstring EntryText(const StringTableEntry& entry) { return std::wstring(entry.text, entry.length); }

TEST(StringTableWalk, FindsEntriesOfAnyLength)
{
    const std::wstring longText(300, L'x');
    const std::vector<WCHAR> block = Block({L"", L"one", L"", longText});
    const size_t bytes = block.size() * sizeof(WCHAR);

    // Entry 15 lies behind the 300 characters of entry 3, so it is found only if the walk skips
    // that text by its full length.
    const struct {
        unsigned index;
        std::wstring text;
    } cases[] = {{0, L""}, {1, L"one"}, {2, L""}, {3, longText}, {15, L""}};
    for (const auto& c : cases) {
        StringTableEntry entry;
        ASSERT_TRUE(FindStringTableEntry(block.data(), bytes, c.index, entry)) << c.index;
        EXPECT_EQ(EntryText(entry), c.text) << c.index;
    }
}

TEST(StringTableWalk, NeverReadsPastTheBlock)
{
    const std::vector<WCHAR> block = Block({L"one", L"two"});
    StringTableEntry entry;
    // Cut inside entry 1's text: entry 0 is whole, entry 1 is not.
    const size_t cut = (1 + 3 + 1 + 1) * sizeof(WCHAR);
    EXPECT_TRUE(FindStringTableEntry(block.data(), cut, 0, entry));
    EXPECT_FALSE(FindStringTableEntry(block.data(), cut, 1, entry));
    EXPECT_FALSE(FindStringTableEntry(block.data(), cut, 2, entry));
    // The first call had filled `entry`, so a null text here means that a failed search resets it.
    EXPECT_EQ(entry.text, nullptr);
    // A length word that claims more than is left.
    std::vector<WCHAR> damaged = {2, L'a', L'b', 500, L'c'};
    // Entry 1 claims 500 characters where a single one is left.
    EXPECT_FALSE(FindStringTableEntry(damaged.data(), damaged.size() * sizeof(WCHAR), 1, entry));
    EXPECT_FALSE(FindStringTableEntry(block.data(), block.size() * sizeof(WCHAR), 16, entry));
    EXPECT_FALSE(FindStringTableEntry(nullptr, 64, 0, entry));
}

TEST(StringTableWalk, ConvertsToTheAnsiCodePage)
{
    const std::vector<WCHAR> block = Block({L"Caf\u00e9 \u00fcber", L""});
    StringTableEntry entry;
    ASSERT_TRUE(FindStringTableEntry(block.data(), block.size() * sizeof(WCHAR), 0, entry));
    CPINFOEXA info;
    ASSERT_TRUE(GetCPInfoExA(CP_ACP, 0, &info));
    // The expected bytes hold only under code page 1252. The literal is split because 'b' and 'e'
    // are hex digits and would join the \xfc escape.
    if (info.CodePage == 1252) { EXPECT_EQ(ToAnsi(entry).str(), "Caf\xe9 \xfc" "ber"); }
    // This check works under other code pages too; 9 is the number of wide characters in the
    // entry.
    EXPECT_EQ(ToAnsi(entry).GetLength(), WideCharToMultiByte(CP_ACP, 0, entry.text, 9, nullptr, 0, nullptr, nullptr));
    ASSERT_TRUE(FindStringTableEntry(block.data(), block.size() * sizeof(WCHAR), 1, entry));
    EXPECT_TRUE(ToAnsi(entry).IsEmpty());
}

TEST(LineFeeds, BecomeCarriageReturnLineFeed)
{
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"", ""},
        {"no break", "no break"},
        {"one\ntwo\nthree", "one\r\ntwo\r\nthree"},
        {"\n\nblank lines\n", "\r\n\r\nblank lines\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(ExpandLineFeeds(c.text).str(), c.shown) << c.text;
}

} // namespace
