#include "help/ShortenPath.h"
#include "classlayer/CodePage.h"
#include <vector>

namespace {

// Positions of the backslash characters; the trail byte of a double-byte
// character is never one, whatever its value.
std::vector<int> BackslashPositions(const CString& text, UINT codePage)
{
    std::vector<int> positions;
    const char* begin = text.c_str();
    for (const char *p = begin, *end = begin + text.GetLength(); p < end; p = NextCharIn(codePage, p, end))
        if (*p == '\\') positions.push_back(static_cast<int>(p - begin));
    return positions;
}

} // namespace

CString ShortenPath(const CString& text, int width, int averageCharWidth)
{
    return ShortenPathInCodePage(text, width, averageCharWidth, CP_ACP);
}

CString ShortenPathInCodePage(const CString& text, int width, int averageCharWidth, UINT codePage)
{
    // A font without width gives no budget at all: shorten as far as possible.
    const int budget = averageCharWidth != 0 ? width / averageCharWidth : 0;
    auto fits = [&](const CString& line) { return CountedLengthIn(codePage, line.c_str(), line.GetLength()) <= budget; };
    if (fits(text)) return text;

    // Every backslash is kept, however many there are.
    const std::vector<int> slashes = BackslashPositions(text, codePage);
    const int n = static_cast<int>(slashes.size());
    if (n < 2) return text;

    int a = (n + 1) / 2 - 1;
    int b = (n + 1) / 2;
    CString candidate;
    for (bool moveRight = true;; moveRight = !moveRight) {
        candidate = text.Left(slashes[a] + 1) + "..." + text.Mid(slashes[b]);
        if (fits(candidate)) return candidate;
        if (moveRight ? b + 1 >= n : a - 1 < 0) return candidate;
        if (moveRight)
            ++b;
        else
            --a;
    }
}
