/*
 * Computes how many pixels a text may use in each sort of control, and reads strings, icon groups,
 * bitmap headers and dialog templates from raw bytes. The functions share no state, and room is
 * not clamped, so a tiny control gives a negative number. The byte readers check the size before
 * they read and report unusable data by false or an empty result.
 */
#include "checker/TextFit.h"
#include <cstring>

namespace {

// A push button's 3D border is two pixels wide, and the focus rectangle and
// a pixel of air sit inside it on each side.
const int kPushButtonInset = 4;
// Before and after the title on the caption bar.
const int kCaptionPadding = 4;

// Joins single bytes, low one first, so `at` needs no alignment. The caller makes sure that the
// bytes exist.
WORD ReadWord(const BYTE* at) { return static_cast<WORD>(at[0] | (at[1] << 8)); }
DWORD ReadDword(const BYTE* at) { return ReadWord(at) | (static_cast<DWORD>(ReadWord(at + 2)) << 16); }

} // namespace

// A 75-pixel button leaves 67.
int PushButtonTextRoom(int width) { return width - 2 * kPushButtonInset; }

int CheckTextRoom(int width, int textLeft) { return width - textLeft; }

int GroupBoxTextRoom(int width, int lineHeight) { return width - lineHeight; }

// A client width of 100 with a 17-pixel bar leaves 81, or 98 without scrolling.
int ListItemTextRoom(int clientWidth, bool mayScroll, int scrollBarWidth)
{
    // One pixel of indent at the left of each line, one of air at its right.
    return clientWidth - (mayScroll ? scrollBarWidth : 0) - 2;
}

// Frame and padding count on both sides; `buttonsWidth` is the total of all caption buttons.
int CaptionTextRoom(int windowWidth, int frameWidth, int buttonsWidth, int iconWidth)
{
    return windowWidth - 2 * frameWidth - buttonsWidth - iconWidth - 2 * kCaptionPadding;
}

int PushButtonTextHeight(int height) { return height - 4; }

// With lines of 13 pixels, a height of 26 wraps and 25 does not.
bool StaticWraps(DWORD style, int height, int lineHeight)
{
    const DWORD type = style & SS_TYPEMASK;
    if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT) return false;
    return height >= 2 * lineHeight;
}

bool StaticEllipsis(DWORD style) { return (style & SS_ELLIPSISMASK) != 0; }

bool StaticShowsText(DWORD style)
{
    switch (style & SS_TYPEMASK) {
    case SS_LEFT:
    case SS_CENTER:
    case SS_RIGHT:
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP: return true;
    default: return false;
    }
}

bool StaticShowsPicture(DWORD style)
{
    const DWORD type = style & SS_TYPEMASK;
    return type == SS_BITMAP || type == SS_ICON || type == SS_ENHMETAFILE;
}

FormatScan ScanFormat(const std::wstring& text)
{
    FormatScan scan;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'%') continue;
        // "%s of %d" gives one placeholder and the stray "%d"; a "%" at the very end is a stray of
        // one character.
        if (i + 1 < text.size() && text[i + 1] == L's') {
            ++scan.placeholders;
            ++i;
        } else if (scan.stray.empty()) {
            scan.stray = text.substr(i, i + 1 < text.size() ? 2 : 1);
        }
    }
    return scan;
}

// Entries have no index: each is a length word and its characters, so the earlier ones must be
// walked over. An empty entry is just its length word.
bool ReadTableString(const void* block, size_t size, int index, std::wstring& text)
{
    const BYTE* at = static_cast<const BYTE*>(block);
    size_t left = block ? size : 0;
    for (int i = 0; i <= index; ++i) {
        if (left < 2) return false;
        const size_t length = ReadWord(at);
        at += 2;
        left -= 2;
        // Checked before moving on, so `left` cannot wrap below zero.
        if (length * 2 > left) return false;
        if (i == index) {
            text.assign(length, L'\0');
            for (size_t c = 0; c < length; ++c) text[c] = static_cast<wchar_t>(ReadWord(at + 2 * c));
            return length != 0;
        }
        at += length * 2;
        left -= length * 2;
    }
    return false;
}

std::vector<WORD> IconGroupImages(const void* bytes, size_t size)
{
    // GRPICONDIR: reserved, type 1, count; then 14-byte entries whose last
    // word is the image's identifier.
    std::vector<WORD> images;
    const BYTE* at = static_cast<const BYTE*>(bytes);
    if (!bytes || size < 6 || ReadWord(at) != 0 || ReadWord(at + 2) != 1) return images;
    const size_t count = ReadWord(at + 4);
    // Two images need 6 + 2 * 14 = 34 bytes; a shorter group yields none rather than some.
    if (size < 6 + count * 14) return images;
    for (size_t i = 0; i < count; ++i) images.push_back(ReadWord(at + 6 + i * 14 + 12));
    return images;
}

bool BitmapSize(const void* bytes, size_t size, int& width, int& height)
{
    const BYTE* at = static_cast<const BYTE*>(bytes);
    if (!bytes || size < 12) return false;
    const DWORD headerSize = ReadDword(at);
    // The old core header has 16-bit sizes.
    if (headerSize == sizeof(BITMAPCOREHEADER)) {
        width = ReadWord(at + 4);
        height = ReadWord(at + 6);
        return true;
    }
    // Longer headers pass too, since they begin with the same fields.
    if (headerSize < sizeof(BITMAPINFOHEADER) || size < sizeof(BITMAPINFOHEADER)) return false;
    width = static_cast<int>(ReadDword(at + 4));
    const int rows = static_cast<int>(ReadDword(at + 8));
    height = rows < 0 ? -rows : rows;  // negative: top-down
    return true;
}

// Clears only the dialog's own style; its controls keep theirs. Null gives an empty copy.
std::vector<BYTE> HiddenTemplate(const void* bytes, size_t size)
{
    std::vector<BYTE> copy(static_cast<const BYTE*>(bytes), static_cast<const BYTE*>(bytes) + (bytes ? size : 0));
    if (copy.size() < 16) return copy;
    // An extended template starts with version 1 and 0xffff, and its style follows the help
    // identifier and extended style, at byte 12. A plain one starts with the style.
    const bool extended = ReadWord(copy.data()) == 1 && ReadWord(copy.data() + 2) == 0xffff;
    const size_t styleAt = extended ? 12 : 0;
    DWORD style = ReadDword(copy.data() + styleAt);
    style &= ~static_cast<DWORD>(WS_VISIBLE);
    for (int i = 0; i < 4; ++i) copy[styleAt + i] = static_cast<BYTE>(style >> (8 * i));
    return copy;
}
