// Arithmetic of the selection dialogs, in pixels: which control shows the
// items, how far the dialog widens for its longest item, how tall the prompt
// becomes and how far the buttons move. No windows here.
#pragma once
#include "classlayer/Dpi.h"
#include <windows.h>

// The five buttons hold at most this many items; more go into the list box.
constexpr int kSelectionButtons = 5;

// True when the items are shown in the list box rather than on buttons.
bool UsesList(int count, int useList);

// The chosen index a dialog opens with: `index` when it names an item,
// otherwise -1 (nothing chosen).
int ValidChoice(int index, int count);

// How much the dialog widens: the excess of the widest item over the first
// button's width, or 0 when every item fits.
int WidthIncrease(int widestItem, int buttonWidth);

// Lines the single-selection prompt is given before wrapping: three when it
// has no line feed, otherwise one per line it writes.
int SinglePromptLines(int lineFeeds);
// The change of the single-selection prompt's bottom edge: the one-line text
// width wrapped over the control's width (integer division) plus the written
// lines, at `lineHeight` each. A control without width wraps nothing.
int SinglePromptGrowth(const RECT& prompt, int textWidth, int lineFeeds, int lineHeight);

// Lines the multiple-selection prompt needs when every character counts as
// five pixels: one, plus for each piece between line feeds its length over
// the characters per line, plus one. Lengths are counted as CountedLength
// does: under UTF-8 a sequence is one character.
int MultiplePromptLines(const char* text, int length, int charsPerLine);
// The change of the multiple-selection prompt's bottom edge. The prompt
// keeps at least the whole lines that its current height holds.
// The estimated character width is taken at `scale`.
int MultiplePromptGrowth(const RECT& prompt, const char* text, int length, int lineHeight,
                         DpiScale scale = DpiScale());

// How far OK, Cancel, Help and Back move down: up to the first button that
// carries no item when fewer than five items stand on buttons, otherwise
// by the prompt's growth.
int ButtonOffset(int count, int useList, int promptGrowth, int firstFreeButtonTop, int okTop);
