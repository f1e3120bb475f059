// The selection dialogs' arithmetic, case by case, without windows.
#include "selection/SelectionLayout.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>

namespace {

TEST(SelectionLayout, ChoosesTheListBeyondFiveItemsOrOnRequest)
{
    const struct {
        int count, useList;
        bool list;
    } cases[] = {
        {0, 0, false}, {3, 0, false}, {5, 0, false}, {6, 0, true}, {65535, 0, true}, {2, 1, true}, {0, 1, true},
    };
    for (const auto& c : cases) EXPECT_EQ(c.list, UsesList(c.count, c.useList)) << c.count << " items, useList " << c.useList;
}

TEST(SelectionLayout, AChoiceOutsideTheItemsChoosesNothing)
{
    const struct {
        int index, count, expected;
    } cases[] = {
        {-1, 3, -1}, {0, 3, 0}, {2, 3, 2}, {3, 3, -1}, {4, 3, -1}, {-7, 3, -1}, {0, 0, -1}, {9, 10, 9},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, ValidChoice(c.index, c.count)) << c.index << " of " << c.count;
}

TEST(SelectionLayout, WidensOnlyByTheExcessOfTheWidestItem)
{
    const struct {
        int widest, button, expected;
    } cases[] = {
        {0, 300, 0}, {299, 300, 0}, {300, 300, 0}, {301, 300, 1}, {450, 300, 150},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, WidthIncrease(c.widest, c.button)) << c.widest << " over " << c.button;
}

TEST(SelectionLayout, SinglePromptWrapsItsOneLineWidthAndCountsWrittenLines)
{
    const struct {
        int width, height, textWidth, lineFeeds, lineHeight, newHeight;
    } cases[] = {
        {300, 39, 700, 0, 13, 65},  // two wrapped lines and the three-line minimum
        {300, 39, 100, 1, 13, 26},  // one line feed: two written lines
        {300, 39, 100, 0, 13, 39},  // a short line still gets three lines
        {300, 39, 299, 0, 13, 39},  // truncating division
        {300, 39, 300, 0, 13, 52},
        {300, 39, 100, 3, 11, 44},  // three line feeds: four lines
        {300, 80, 50, 1, 13, 26},   // shrinks below the template's height
        {0, 39, 700, 0, 13, 39},    // a control without width wraps nothing
    };
    for (const auto& c : cases) {
        const RECT prompt = {20, 10, 20 + c.width, 10 + c.height};
        EXPECT_EQ(c.newHeight - c.height, SinglePromptGrowth(prompt, c.textWidth, c.lineFeeds, c.lineHeight))
            << "width " << c.width << ", text " << c.textWidth << ", " << c.lineFeeds << " line feeds";
    }
}

TEST(SelectionLayout, MultiplePromptCountsFiveWideCharactersPerPiece)
{
    const struct {
        const char* text;
        int charsPerLine, lines;
    } cases[] = {
        {"", 30, 2},
        {"ten chars.", 30, 2},
        {"thirty-one characters long, yes", 30, 3},
        {"abc\ndef", 30, 3},
        {"abc\n", 30, 3},   // the empty piece after the last line feed counts
        {"\n\n", 30, 4},
        {"abc", 0, 5},      // narrower than one character: one per line
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.lines, MultiplePromptLines(c.text, static_cast<int>(std::strlen(c.text)), c.charsPerLine))
            << '"' << c.text << "\" at " << c.charsPerLine;

    const std::string exact(59, 'x');
    EXPECT_EQ(3, MultiplePromptLines(exact.c_str(), 59, 30));
    EXPECT_EQ(4, MultiplePromptLines(std::string(60, 'x').c_str(), 60, 30));
}

TEST(SelectionLayout, MultiplePromptNeverLosesAWholeLine)
{
    const std::string ten(10, 'x'), long32(32, 'x');
    const struct {
        int width, height;
        const std::string* text;
        int lineHeight, newHeight;
    } cases[] = {
        {150, 26, &long32, 13, 39},  // needs three lines, holds two
        {150, 26, &ten, 13, 26},     // needs two, keeps two
        {150, 30, &ten, 13, 26},     // two whole lines and a part: the part goes
        {150, 52, &ten, 13, 52},     // keeps all four whole lines
        {150, 45, &ten, 13, 39},
        {150, 10, &ten, 13, 26},     // less than a line: grows to what it needs
    };
    for (const auto& c : cases) {
        const RECT prompt = {36, 7, 36 + c.width, 7 + c.height};
        EXPECT_EQ(c.newHeight - c.height,
                  MultiplePromptGrowth(prompt, c.text->c_str(), static_cast<int>(c.text->size()), c.lineHeight))
            << c.width << "x" << c.height << ", " << c.text->size() << " characters";
    }
}

TEST(SelectionLayout, ButtonsRiseToTheFirstFreeButtonBelowFiveItems)
{
    const int okTop = 200, freeTop = 120, dy = 13;
    const struct {
        int count, useList, offset;
    } cases[] = {
        {0, 0, freeTop - okTop}, {3, 0, freeTop - okTop}, {4, 0, freeTop - okTop},
        {5, 0, dy},  // every button carries an item
        {6, 0, dy}, {2, 1, dy}, {0, 1, dy},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.offset, ButtonOffset(c.count, c.useList, dy, freeTop, okTop)) << c.count << " items, useList " << c.useList;
}

} // namespace
