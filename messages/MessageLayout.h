// Growth arithmetic of the message and entry dialogs, in pixels. Each
// dialog has its own rule; a degenerate template (a control without width,
// a font without height) keeps its size instead of dividing by zero.
#pragma once
#include "classlayer/Dpi.h"
#include "classlayer/String.h"

// The information dialog assumes every character 7 pixels wide at 96 DPI.
constexpr int kInformationCharWidth = 7;

// Lines the information dialog counts for `message` at `charsPerLine`
// (which must be positive): one to start with, then for every piece up to
// and including a line feed its length divided by charsPerLine plus one,
// and the same for the rest after the last line feed. Lengths are counted
// in characters of the process's code page.
int InformationLineCount(const CString& message, int charsPerLine);

// How far the bottom of the information dialog's message control moves:
// the counted lines, but no fewer than the control's height holds, times
// the font height (stored negative or positive). Negative when the control
// is taller than a whole number of lines. The character width is taken at
// `scale`.
int InformationGrowth(const CString& message, int controlWidth, int controlHeight, int fontHeight,
                      DpiScale scale = DpiScale());

// Lines the error and notice dialogs give their message for its line feeds:
// two when there is none, else one more than there are.
int NoticeLineFeedLines(int lineFeeds);

// How far the bottom of the error or notice dialog's message control, or
// the text dialog's prompt, moves: as many lines as the one-line text width
// fills the control's width, plus the line-feed lines (NoticeLineFeedLines),
// times the font height.
int WrappedTextGrowth(int textWidth, int lineFeeds, int controlWidth, int controlHeight, int fontHeight);

// How far the retry dialog grows: the wrapped lines times the measured text
// height, less the control's height; line feeds are not counted, and a
// message that fits gives zero.
int RetryGrowth(int textWidth, int textHeight, int controlWidth, int controlHeight);

