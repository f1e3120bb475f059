/*
 * Works out list or buttons, widths, prompt heights and button offsets from plain numbers, without
 * touching a window. The growth functions return a signed change of the prompt's bottom edge,
 * which the sizing code applies to the prompt and to what lies below it.
 */
#include "selection/SelectionLayout.h"
#include "classlayer/CodePage.h"
#include <algorithm>

namespace {
// Every character of the multiple-selection prompt counts as this wide at
// 96 DPI, whatever the font.
constexpr int kEstimatedCharWidth = 5;
}

bool UsesList(int count, int useList) { return count > kSelectionButtons || useList != 0; }

int ValidChoice(int index, int count) { return index >= 0 && index < count ? index : -1; }

int WidthIncrease(int widestItem, int buttonWidth) { return widestItem > buttonWidth ? widestItem - buttonWidth : 0; }

int SinglePromptLines(int lineFeeds) { return lineFeeds == 0 ? 3 : 1 + lineFeeds; }

int SinglePromptGrowth(const RECT& prompt, int textWidth, int lineFeeds, int lineHeight)
{
    const int width = prompt.right - prompt.left;
    // A 700 pixel text in a 300 pixel control gives 2; without line feeds 3 more are added, so at
    // 16 pixels a line the prompt becomes 80 high.
    const int wrapped = width > 0 ? textWidth / width : 0;
    const int bottom = prompt.top + lineHeight * (wrapped + SinglePromptLines(lineFeeds));
    return bottom - prompt.bottom;
}

int MultiplePromptLines(const char* text, int length, int charsPerLine)
{
    // A control narrower than one estimated character still holds one.
    const int perLine = charsPerLine > 0 ? charsPerLine : 1;
    int lines = 1;
    const char* end = text + (length > 0 ? length : 0);
    for (const char* piece = text; piece < end;) {
        const char* feed = std::find(piece, end, '\n');
        // With 10 characters per line, pieces of 12 and 2 characters add 2 and 1 to the initial 1,
        // giving 4.
        lines += CountedLength(piece, static_cast<int>(feed - piece)) / perLine + 1;
        if (feed == end) return lines;
        piece = feed + 1;
    }
    // Nothing after the last line feed (or no text at all) is a piece too.
    return lines + 1;
}

int MultiplePromptGrowth(const RECT& prompt, const char* text, int length, int lineHeight, DpiScale scale)
{
    if (lineHeight <= 0) return 0;
    const int charsPerLine = (prompt.right - prompt.left) / scale.Scale(kEstimatedCharWidth);
    const int held = (prompt.bottom - prompt.top) / lineHeight;
    int needed = MultiplePromptLines(text, length, charsPerLine);
    if (needed < held) needed = held;
    // Can be slightly negative: a 50 pixel prompt holds 3 whole lines of 16, so a short text gives
    // 48 - 50 = -2.
    return prompt.top + needed * lineHeight - prompt.bottom;
}

int ButtonOffset(int count, int useList, int promptGrowth, int firstFreeButtonTop, int okTop)
{
    // Five items leave no free button, so that case uses the prompt's growth.
    if (count < kSelectionButtons && useList == 0) return firstFreeButtonTop - okTop;
    return promptGrowth;
}
