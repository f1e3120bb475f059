// Pixel arithmetic of a custom page: where each described control goes,
// how wide a labelled button becomes, and where the button row stands.
#pragma once
#include "classlayer/Dpi.h"
#include <windows.h>

namespace custom {

constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 21;
constexpr int kButtonSpace = 21;
constexpr int kOffset = 10;
constexpr int kMaxComboHeight = 5;
constexpr int kButtonSlot = kButtonWidth + kButtonSpace;
constexpr int kFontSizeCount = 6;
constexpr int kFontSizes[kFontSizeCount] = {6, 8, 12, 16, 24, 36};

// Every length below is given for 96 DPI and laid out at `scale`; the
// engine's record coordinates are 96-DPI pixels too. Measured lengths
// (texts, pictures, the template's side picture) come in at the scale.

// Where described controls start: right of the template's side picture.
int LeftOrigin(int pictureWidth, DpiScale scale = DpiScale());

// A description's rectangle in client pixels.
RECT DescribedRect(int x, int y, int width, int height, int left, DpiScale scale = DpiScale());

// Raises the page's width and height to a rectangle's right and bottom.
void Enclose(int& width, int& height, const RECT& rect);

// Width of a check box (kind 4) or radio button (kind 5) that fits a label
// measured `textWidth` pixels wide; the radio button's circle takes more.
// At any scale but 96 it is also no less than the label as the button's
// own font draws it (`drawnWidth`) right of the box and its gap
// (`textLeft`, DpiScale::CheckBoxTextLeft): the few pixels given for 96
// count on the system font's wider glyphs, which other scales lack.
int LabelledButtonWidth(int textWidth, int kind, DpiScale scale = DpiScale(), int drawnWidth = 0, int textLeft = 0);

// A combo box's rectangle reaches down six character heights, which is the
// room its drop-down list gets.
int ComboBottom(int top, int characterHeight);

// The browse button sits right of its field, top-aligned with it.
RECT BrowseRect(const RECT& owner, SIZE bitmap, DpiScale scale = DpiScale());

// Font height of a static's own font; 0 for a size outside the table.
int FontHeight(unsigned size, DpiScale scale = DpiScale());

// The button row below the controls: how many buttons, the page's final
// size and each button's left edge (-1 for a button that is left out).
struct ButtonRow {
    int count;
    int width;
    int height;
    int top;
    int helpLeft;
    int backLeft;
    int okLeft;
    int cancelLeft;
    int buttonWidth = kButtonWidth;  // each button's size
    int buttonHeight = kButtonHeight;
};
ButtonRow LayButtonRow(int width, int height, bool hideCancel, bool showBack, bool hasHelp,
                       DpiScale scale = DpiScale());

} // namespace custom
