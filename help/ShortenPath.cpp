#include "help/ShortenPath.h"
#include "classlayer/CodePage.h"
#include <vector>

namespace {

// The backslash characters, in one walk; the trail byte of a double-byte
// character is never one, whatever its value.
void BackslashPositions(const CString& text, UINT codePage, std::vector<PathBackslash>& positions, int& counted)
{
    positions.clear();
    const char* begin = text.c_str();
    const char* countedTo = begin;
    counted = 0;
    for (const char *p = begin, *end = begin + text.GetLength(); p < end; p = NextCharIn(codePage, p, end)) {
        if (*p != '\\') continue;
        counted += CountedLengthIn(codePage, countedTo, static_cast<int>(p - countedTo));
        countedTo = p;
        positions.push_back({static_cast<int>(p - begin), counted});
    }
    counted += CountedLengthIn(codePage, countedTo, static_cast<int>(begin + text.GetLength() - countedTo));
}

} // namespace

CString ShortenPath(const CString& text, int width, int averageCharWidth)
{
    return ShortenPathInCodePage(text, width, averageCharWidth, CP_ACP);
}

CString ShortenPathInCodePage(const CString& text, int width, int averageCharWidth, UINT codePage)
{
    CString shortened;
    std::vector<PathBackslash> backslashes;
    ShortenPathInto(text, width, averageCharWidth, codePage, shortened, backslashes);
    return shortened;
}

void ShortenPathInto(const CString& text, int width, int averageCharWidth, UINT codePage, CString& shortened,
                     std::vector<PathBackslash>& slashes)
{
    // A font without width gives no budget at all: shorten as far as possible.
    const int budget = averageCharWidth != 0 ? width / averageCharWidth : 0;
    int length = 0;
    // Every backslash is kept, however many there are.
    BackslashPositions(text, codePage, slashes, length);
    const int n = static_cast<int>(slashes.size());
    if (length <= budget || n < 2) {
        shortened = text;
        return;
    }

    // The candidates are only measured on the way: the one kept is the
    // only one built, so a path of many parts costs one pass.
    auto candidateLength = [&](int a, int b) {
        return slashes[a].countedBefore + 1 + 3 + (length - slashes[b].countedBefore);
    };
    int a = (n + 1) / 2 - 1;
    int b = (n + 1) / 2;
    for (bool moveRight = true;; moveRight = !moveRight) {
        if (candidateLength(a, b) <= budget) break;
        if (moveRight ? b + 1 >= n : a - 1 < 0) break;
        if (moveRight)
            ++b;
        else
            --a;
    }
    shortened.Empty();
    shortened.Append(text.c_str(), slashes[a].at + 1);
    shortened += "...";
    shortened.Append(text.c_str() + slashes[b].at, text.GetLength() - slashes[b].at);
}
