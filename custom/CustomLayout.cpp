/*
 * Turns a page's 96-DPI descriptions into client pixels by plain arithmetic, touching no window
 * and keeping no state. A caller places each control with DescribedRect, grows the page through
 * Enclose, and calls LayButtonRow last, since the row hangs below the final height. Lengths
 * already measured in pixels are added after scaling, not scaled again.
 */
#include "custom/CustomLayout.h"
#include "qidlg.h"

namespace custom {

namespace {
// The height the page grows by under its lowest control: the gap, the row,
// and what the caption and frame take of the whole window's height.
constexpr int kButtonRowRoom = 73;
}

int LeftOrigin(int pictureWidth, DpiScale scale) { return pictureWidth + scale.Scale(kButtonSpace); }

RECT DescribedRect(int x, int y, int width, int height, int left, DpiScale scale)
{
    // Edges, not sizes, are scaled: controls that touch at 96 DPI touch at
    // every scale.
    RECT rect;
    rect.left = scale.Scale(x) + left;
    rect.top = scale.Scale(y);
    rect.right = scale.Scale(x + width) + left;
    rect.bottom = scale.Scale(y + height);
    return rect;
}

// Only ever grows the extent, so the order of the controls does not matter; the caller sets the
// starting width and height.
void Enclose(int& width, int& height, const RECT& rect)
{
    if (rect.right > width) width = rect.right;
    if (rect.bottom > height) height = rect.bottom;
}

int LabelledButtonWidth(int textWidth, int kind, DpiScale scale, int drawnWidth, int textLeft)
{
    const int width = textWidth + scale.Scale(kind == CU_RADIOBUTTON ? 17 : 10);
    if (scale.IsBase() || drawnWidth <= 0) return width;
    return width > drawnWidth + textLeft ? width : drawnWidth + textLeft;
}

int ComboBottom(int top, int characterHeight) { return top + 6 * characterHeight; }

RECT BrowseRect(const RECT& owner, SIZE bitmap, DpiScale scale)
{
    RECT rect;
    rect.left = owner.right + scale.Scale(kOffset);
    rect.top = owner.top;
    rect.right = rect.left + bitmap.cx;
    rect.bottom = rect.top + bitmap.cy;
    return rect;
}

// Because `size` is unsigned, the one comparison also turns away a negative number converted to
// it.
int FontHeight(unsigned size, DpiScale scale) { return size < kFontSizeCount ? scale.Scale(kFontSizes[size]) : 0; }

ButtonRow LayButtonRow(int width, int height, bool hideCancel, bool showBack, bool hasHelp, DpiScale scale)
{
    const int space = scale.Scale(kButtonSpace);
    const int slot = scale.Scale(kButtonSlot);
    ButtonRow row;
    row.count = 1 + (hideCancel ? 0 : 1) + (showBack ? 1 : 0) + (hasHelp ? 1 : 0);
    row.width = row.count * slot + space;
    if (width + 2 * space > row.width) row.width = width + 2 * space;
    row.top = height + scale.Scale(kOffset);
    row.height = height + scale.Scale(kButtonRowRoom);
    // k counts the slots from the right edge to OK. With width 300 at 96 DPI, Back and Cancel
    // shown and no help, three slots take 309 but the controls take 342, so Back stands at 54, OK
    // at 150 and Cancel at 246, which ends 21 short of the edge.
    const int k = hideCancel ? 1 : 2;
    row.helpLeft = hasHelp ? space : -1;
    row.backLeft = showBack ? row.width - (k + 1) * slot : -1;
    row.okLeft = row.width - k * slot;
    row.cancelLeft = hideCancel ? -1 : row.width - slot;
    row.buttonWidth = scale.Scale(kButtonWidth);
    row.buttonHeight = scale.Scale(kButtonHeight);
    return row;
}

} // namespace custom
