// Pixel arithmetic of the multi-field entry page. Every place derives from
// the column width C, the dialog font's height, the row height and the
// right edge P of the template's side picture; the page measures, calls
// these, and creates the windows where they say.
#pragma once
#include "classlayer/Dpi.h"
#include <windows.h>
#include <vector>

namespace multitext {

// C while the rows are laid out; the button row widens it to the page.
constexpr int kColumn = 200;
// Fields have window identifiers 1010 + i and browse buttons 1003 + i, so
// only the first 201 fields can be shown.
constexpr int kMaxFields = 201;
constexpr int kFirstFieldId = 1010;
constexpr int kLastFieldId = kFirstFieldId + kMaxFields - 1;
constexpr int kFirstBrowseId = 1003;
constexpr int kLastBrowseId = kFirstBrowseId + kMaxFields - 1;
// Statics without an identifier of their own.
constexpr int kStaticId = 65535;

constexpr int kMargin = 15;
// The fields stop this far short of 2C; the browse button sits in the gap.
constexpr int kBrowseGap = 60;
constexpr int kBrowseOffset = 10;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 21;
constexpr int kButtonRowHeight = 30;
constexpr int kDescriptionToButtons = 45;
// A drop-down window is this many character heights tall (its list's room).
constexpr int kDropDownLines = 5;

// Lines the prompt starts with: 1 when it holds a line feed, else 3, then
// one more for each line feed.
int PromptLines(int lineFeeds);

// Prompt height: lineHeight x (lines + one-line width / (2C - P)). When the
// side picture leaves no room (2C - P <= 0) the text counts as unwrapped.
int PromptHeight(int lineHeight, int lineFeeds, int textWidth, int column, int picture);

// Row height before the font is known: the vertical dialog base unit x 100 / 8.
int BaseUnitRowHeight(int verticalBaseUnit);
// Row height from the dialog font: twice |lfHeight|.
int FontRowHeight(int lfHeight);

struct Row {
    int top;
    int bottom;
};
// The row below `y`: one row height of space, then one row height tall.
Row FieldRow(int y, int rowHeight);
// A drop-down list's row ends one character height below its top.
int DropDownBottom(int top, int charHeight);

// Label bottom: a label measured wider than its column (P + 15 to C) gets
// one more text height for each whole column width it fills; otherwise, and
// when the column has no width, it ends with the row.
// The constants are for 96 DPI and laid out at `scale` (as everywhere below).
int LabelBottom(int rowBottom, int textWidth, int textHeight, int column, int picture, DpiScale scale = DpiScale());

// The description line's extra height for one description: its text height
// for each whole width of 2C - 60 - P it fills; 0 when it fits or when there
// is no such width.
int DescriptionExtra(int textWidth, int textHeight, int column, int picture, DpiScale scale = DpiScale());

// The page's width: 2C, at least the minimum width.
int PageWidth(int column, int minWidth);
// Left edge of button slot `slot` on a page `width` wide.
int SlotLeft(int width, int slot);

// Slots of the button row, -1 for a button that is left out. Help always
// takes slot 0; Back slot 1; OK slot 1 when there is neither Back nor Cancel,
// else 2; Cancel slot 3.
struct ButtonSlots {
    int help;
    int back;
    int ok;
    int cancel;
};
ButtonSlots SlotsFor(bool showBack, bool hideCancel);

// What the page measured of one field.
struct FieldInput {
    bool hasLabel = false;
    SIZE label = {0, 0};        // one-line extent of the label
    bool dropDown = false;
    bool browse = false;
    SIZE description = {0, 0};  // one-line extent of the description
};

// Every measure comes in at the page's scale; the constants above are for
// 96 DPI and are laid out at `scale`.
struct PageInput {
    DpiScale scale;
    int picture = 0;            // P: right edge of the side picture
    int lineHeight = 0;         // |lfHeight|, or the text-metric height without it
    int rowHeight = 0;
    int charHeight = 0;         // tmHeight of the dialog's DC
    int promptWidth = 0;        // one-line extent of the prompt
    int promptLineFeeds = 0;
    SIZE browseBitmap = {0, 0};
    int minWidth = 0;
    bool showBack = false;
    bool hideCancel = false;
    std::vector<FieldInput> fields;
};

struct FieldLayout {
    RECT label;    // empty when the field has none
    RECT field;    // a drop-down's window is kDropDownLines characters tall
    RECT browse;   // empty when the field has none
};

struct PageLayout {
    RECT prompt;
    std::vector<FieldLayout> fields;
    RECT description;
    int width;       // W, and the column width afterwards
    int height;      // the window's height: the page bottom after the buttons
    RECT help, back, ok, cancel;  // empty for a button that is left out
};

// The whole page, in the dialog's client coordinates except for the height,
// which is the window's.
PageLayout LayOutPage(const PageInput& input);

} // namespace multitext
