// The arithmetic of text fit and the reading of the resource records the
// checker looks into: pure functions of numbers, texts and bytes.
#pragma once
#include <windows.h>
#include <cstddef>
#include <string>
#include <vector>

// Pixels of a push button's width that its text may use: the border and
// the focus rectangle take the rest.
int PushButtonTextRoom(int width);
// Pixels left for the text of a check box or radio button right of its
// box and the gap (`textLeft`, DpiScale::CheckBoxTextLeft).
int CheckTextRoom(int width, int textLeft);
// Pixels left for the text of a group box's frame line.
int GroupBoxTextRoom(int width, int lineHeight);
// Pixels a list box line may use; a list that may scroll loses the bar.
int ListItemTextRoom(int clientWidth, bool mayScroll, int scrollBarWidth);
// Pixels of the caption bar left for the title: the frame, the caption
// buttons, the icon and a little space on both sides of the title take
// the rest.
int CaptionTextRoom(int windowWidth, int frameWidth, int buttonsWidth, int iconWidth);
// Pixels of height a push button leaves for its line of text.
int PushButtonTextHeight(int height);

// Whether a static control breaks its text into lines: only the plain
// left, centred and right styles do, and only with room for a second line.
bool StaticWraps(DWORD style, int height, int lineHeight);
// Whether a static control shortens its text with "..." by itself.
bool StaticEllipsis(DWORD style);
// Whether the static shows text at all (not an icon, bitmap, frame, ...).
bool StaticShowsText(DWORD style);
// Whether the static shows a picture (an icon, bitmap or enhanced metafile).
bool StaticShowsPicture(DWORD style);

// The "%" sequences of a format: how many plain "%s", and the first other
// one (empty when there is none), which the library would show as it is.
struct FormatScan {
    int placeholders = 0;
    std::wstring stray;
};
FormatScan ScanFormat(const std::wstring& text);

// String `index` (0 to 15) of a string-table block; false when the block
// ends before it or the entry is empty (the two cannot be told apart).
bool ReadTableString(const void* block, size_t size, int index, std::wstring& text);
// The image identifiers of an icon group (RT_GROUP_ICON); empty when the
// bytes are not one.
std::vector<WORD> IconGroupImages(const void* bytes, size_t size);
// Width and height of a bitmap resource (header of either kind); false
// when the bytes hold no header.
bool BitmapSize(const void* bytes, size_t size, int& width, int& height);
// A copy of a dialog template without WS_VISIBLE, so that creating it for
// measurement never shows it.
std::vector<BYTE> HiddenTemplate(const void* bytes, size_t size);
