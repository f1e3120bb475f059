/*
 * Computes the rectangles of a multi-field entry page from sizes measured beforehand, without
 * touching a window. LayOutPage moves a vertical position from the prompt down through the field
 * rows, keeps the largest extra height a description needs, then places the description line and
 * the button row below. The small functions before it hold one rule apiece and keep no state, so
 * the result depends on the input alone.
 */
#include "custom/MultiTextLayout.h"
#include <algorithm>
#include <cstdlib>

namespace multitext {

namespace {

// Whole widths of `room` that `textWidth` fills; none without room.
int WholeWidths(int textWidth, int room) { return room > 0 ? textWidth / room : 0; }

RECT Rect(int left, int top, int right, int bottom) { return RECT{left, top, right, bottom}; }

const RECT kNone = {0, 0, 0, 0};

} // namespace

int PromptLines(int lineFeeds) { return (lineFeeds > 0 ? 1 : 3) + lineFeeds; }

int PromptHeight(int lineHeight, int lineFeeds, int textWidth, int column, int picture)
{
    // With a line height of 13, no line feeds, a text 800 wide, column 200 and picture 100, the
    // room is 300: 3 + 800 / 300 = 5 lines, so 65 pixels.
    return std::abs(lineHeight) * (PromptLines(lineFeeds) + WholeWidths(textWidth, 2 * column - picture));
}

int BaseUnitRowHeight(int verticalBaseUnit) { return verticalBaseUnit * 100 / 8; }

int FontRowHeight(int lfHeight) { return 2 * std::abs(lfHeight); }

Row FieldRow(int y, int rowHeight)
{
    const int top = y + rowHeight;
    return Row{top, top + rowHeight};
}

int DropDownBottom(int top, int charHeight) { return top + charHeight; }

int LabelBottom(int rowBottom, int textWidth, int textHeight, int column, int picture, DpiScale scale)
{
    // For column 200 and picture 90 at 96 DPI the label has 200 - 105 = 95 pixels; a text 200 wide
    // fills that twice and adds two text heights.
    const int columnWidth = column - (picture + scale.Scale(kMargin));
    if (columnWidth <= 0 || textWidth <= columnWidth) return rowBottom;
    return rowBottom + textHeight * (textWidth / columnWidth);
}

int DescriptionExtra(int textWidth, int textHeight, int column, int picture, DpiScale scale)
{
    return WholeWidths(textWidth, 2 * column - scale.Scale(kBrowseGap) - picture) * textHeight;
}

int PageWidth(int column, int minWidth) { return std::max(2 * column, minWidth); }

// Integer division drops fractions: a page 400 wide puts slots 0 to 3 at 12, 112, 212 and 312.
int SlotLeft(int width, int slot) { return width / 32 + slot * (width / 4); }

ButtonSlots SlotsFor(bool showBack, bool hideCancel)
{
    ButtonSlots slots;
    slots.help = 0;
    slots.back = showBack ? 1 : -1;
    slots.ok = !showBack && hideCancel ? 1 : 2;
    slots.cancel = hideCancel ? -1 : 3;
    return slots;
}

PageLayout LayOutPage(const PageInput& in)
{
    const DpiScale& dpi = in.scale;
    const int c = dpi.Scale(kColumn);
    const int margin = dpi.Scale(kMargin);
    const int fieldRight = 2 * c - dpi.Scale(kBrowseGap);
    PageLayout page;

    const int promptHeight = PromptHeight(in.lineHeight, in.promptLineFeeds, in.promptWidth, c, in.picture);
    page.prompt = Rect(in.picture + margin, margin, 2 * c - dpi.Scale(30), margin + promptHeight);

    int y = page.prompt.bottom;
    // One description line serves the whole page, so it is sized for the field whose description
    // needs the most extra height.
    int extra = 0;
    page.fields.reserve(in.fields.size());
    for (const FieldInput& field : in.fields) {
        const Row row = FieldRow(y, in.rowHeight);
        FieldLayout out = {kNone, kNone, kNone};
        if (field.hasLabel)
            out.label = Rect(in.picture + margin, row.top, c,
                             LabelBottom(row.bottom, field.label.cx, field.label.cy, c, in.picture, dpi));
        int bottom = row.bottom;
        if (field.dropDown) {
            // The window's height includes the room for the opened list, so the next row is placed
            // from DropDownBottom and not from this rectangle's bottom.
            out.field = Rect(c, row.top, fieldRight, row.top + kDropDownLines * in.charHeight);
            bottom = DropDownBottom(row.top, in.charHeight);
        } else {
            out.field = Rect(c, row.top, fieldRight, row.bottom);
        }
        if (field.browse) {
            const int left = fieldRight + dpi.Scale(kBrowseOffset);
            out.browse = Rect(left, row.top, left + in.browseBitmap.cx, row.top + in.browseBitmap.cy);
        }
        extra = std::max(extra, DescriptionExtra(field.description.cx, field.description.cy, c, in.picture, dpi));
        page.fields.push_back(out);
        y = bottom;
    }

    page.description = Rect(in.picture + margin, y + margin, fieldRight, y + margin + extra + margin);

    const int pageBottom = page.description.bottom + dpi.Scale(kDescriptionToButtons);
    page.width = PageWidth(c, in.minWidth);
    const int rowHeight = dpi.Scale(kButtonRowHeight);
    // At 96 DPI the buttons start 45 - 30 = 15 pixels below the description.
    const int top = pageBottom - rowHeight;
    auto button = [&](int slot) {
        // A slot of -1 yields the empty rectangle that marks a button as left out.
        if (slot < 0) return kNone;
        const int left = SlotLeft(page.width, slot);
        return Rect(left, top, left + dpi.Scale(kButtonWidth), top + dpi.Scale(kButtonHeight));
    };
    const ButtonSlots slots = SlotsFor(in.showBack, in.hideCancel);
    page.help = button(slots.help);
    page.back = button(slots.back);
    page.ok = button(slots.ok);
    page.cancel = button(slots.cancel);
    page.height = pageBottom + rowHeight;
    return page;
}

} // namespace multitext
