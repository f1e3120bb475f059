#include "custom/CustomLayout.h"
#include "qidlg.h"

namespace custom {

namespace {
// The height the page grows by under its lowest control: the gap, the row,
// and what the caption and frame take of the whole window's height.
constexpr int kButtonRowRoom = 73;
}

int LeftOrigin(int pictureWidth) { return pictureWidth + kButtonSpace; }

RECT DescribedRect(int x, int y, int width, int height, int left)
{
    RECT rect;
    rect.left = x + left;
    rect.top = y;
    rect.right = rect.left + width;
    rect.bottom = rect.top + height;
    return rect;
}

void Enclose(int& width, int& height, const RECT& rect)
{
    if (rect.right > width) width = rect.right;
    if (rect.bottom > height) height = rect.bottom;
}

int LabelledButtonWidth(int textWidth, int kind) { return textWidth + (kind == CU_RADIOBUTTON ? 17 : 10); }

int ComboBottom(int top, int characterHeight) { return top + 6 * characterHeight; }

RECT BrowseRect(const RECT& owner, SIZE bitmap)
{
    RECT rect;
    rect.left = owner.right + kOffset;
    rect.top = owner.top;
    rect.right = rect.left + bitmap.cx;
    rect.bottom = rect.top + bitmap.cy;
    return rect;
}

int FontHeight(unsigned size) { return size < kFontSizeCount ? kFontSizes[size] : 0; }

ButtonRow LayButtonRow(int width, int height, bool hideCancel, bool showBack, bool hasHelp)
{
    ButtonRow row;
    row.count = 1 + (hideCancel ? 0 : 1) + (showBack ? 1 : 0) + (hasHelp ? 1 : 0);
    row.width = row.count * kButtonSlot + kButtonSpace;
    if (width + 2 * kButtonSpace > row.width) row.width = width + 2 * kButtonSpace;
    row.top = height + kOffset;
    row.height = height + kButtonRowRoom;
    const int k = hideCancel ? 1 : 2;
    row.helpLeft = hasHelp ? kButtonSpace : -1;
    row.backLeft = showBack ? row.width - (k + 1) * kButtonSlot : -1;
    row.okLeft = row.width - k * kButtonSlot;
    row.cancelLeft = hideCancel ? -1 : row.width - kButtonSlot;
    return row;
}

} // namespace custom
