#include "help/ShortenPath.h"
#include <vector>

namespace {

// Positions of the backslash characters; the trail byte of a double-byte
// character is never one, whatever its value.
std::vector<int> BackslashPositions(const CString& text, UINT codePage)
{
    std::vector<int> positions;
    const int length = text.GetLength();
    for (int at = 0; at < length; ++at) {
        const BYTE byte = static_cast<BYTE>(text[at]);
        if (byte == '\\')
            positions.push_back(at);
        else if (::IsDBCSLeadByteEx(codePage, byte))
            ++at;
    }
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
    if (text.GetLength() <= budget) return text;

    // Every backslash is kept, however many there are.
    const std::vector<int> slashes = BackslashPositions(text, codePage);
    const int n = static_cast<int>(slashes.size());
    if (n < 2) return text;

    // The candidates are only measured on the way: the one returned is the
    // only one built, so a path of many parts costs one pass.
    const int length = text.GetLength();
    auto candidateLength = [&](int a, int b) { return slashes[a] + 1 + 3 + (length - slashes[b]); };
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
    return text.Left(slashes[a] + 1) + "..." + text.Mid(slashes[b]);
}
