#include "help/ShortenPath.h"
#include <vector>

CString ShortenPath(const CString& text, int width, int averageCharWidth)
{
    // A font without width gives no budget at all: shorten as far as possible.
    const int budget = averageCharWidth != 0 ? width / averageCharWidth : 0;
    if (text.GetLength() <= budget) return text;

    std::vector<int> slashes;
    for (int at = text.Find('\\'); at >= 0; at = text.Find('\\', at + 1)) slashes.push_back(at);
    const int n = static_cast<int>(slashes.size());
    if (n < 2) return text;

    int a = (n + 1) / 2 - 1;
    int b = (n + 1) / 2;
    CString candidate;
    for (bool moveRight = true;; moveRight = !moveRight) {
        candidate = text.Left(slashes[a] + 1) + "..." + text.Mid(slashes[b]);
        if (candidate.GetLength() <= budget) return candidate;
        if (moveRight ? b + 1 >= n : a - 1 < 0) return candidate;
        if (moveRight)
            ++b;
        else
            --a;
    }
}
