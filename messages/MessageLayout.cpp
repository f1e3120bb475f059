#include "messages/MessageLayout.h"
#include "classlayer/CodePage.h"
#include <algorithm>
#include <cstdlib>

int InformationLineCount(const CString& message, int charsPerLine)
{
    // A UTF-8 sequence is one character of the estimate (CountedLength).
    const char* text = message.c_str();
    // With 10 characters a line, "first\nsecond" gives 1 to start with, 6 / 10 + 1 for "first" and
    // its line feed, and 6 / 10 + 1 for the rest: 3 lines.
    int lines = 1;
    int pieceStart = 0;
    for (int at = message.Find('\n'); at >= 0; at = message.Find('\n', pieceStart)) {
        lines += CountedLength(text + pieceStart, at + 1 - pieceStart) / charsPerLine + 1;
        pieceStart = at + 1;
    }
    return lines + CountedLength(text + pieceStart, message.GetLength() - pieceStart) / charsPerLine + 1;
}

int InformationGrowth(const CString& message, int controlWidth, int controlHeight, int fontHeight, DpiScale scale)
{
    const int charsPerLine = controlWidth / scale.Scale(kInformationCharWidth);
    if (charsPerLine <= 0 || fontHeight == 0) return 0;
    const int lineHeight = std::abs(fontHeight);
    // A negative font height makes the quotient negative, hence the absolute value: 60 / -13 is
    // -4, so 4 lines fit.
    const int linesFit = std::abs(controlHeight / fontHeight);
    const int lines = std::max(InformationLineCount(message, charsPerLine), linesFit);
    // At 96 DPI a control 350 wide takes 50 characters a line, so 120 characters without a line
    // feed count as 4 lines; at font height -13 and control height 60 that is 52 - 60 = -8.
    return lines * lineHeight - controlHeight;
}

int NoticeLineFeedLines(int lineFeeds) { return lineFeeds > 0 ? lineFeeds + 1 : 2; }

int WrappedTextGrowth(int textWidth, int lineFeeds, int controlWidth, int controlHeight, int fontHeight)
{
    if (controlWidth <= 0 || fontHeight == 0) return 0;
    return std::abs(fontHeight) * (textWidth / controlWidth + NoticeLineFeedLines(lineFeeds)) - controlHeight;
}

int RetryGrowth(int textWidth, int textHeight, int controlWidth, int controlHeight)
{
    if (controlWidth <= 0) return 0;
    // Text 150 wide in a control 200 wide counts 0 lines, and the negative difference is raised to
    // 0, so the dialog never shrinks.
    return std::max((textWidth / controlWidth) * textHeight - controlHeight, 0);
}

