// Growth arithmetic of the question dialogs, in pixels.
#pragma once

// The height the confirmation prompt needs: as many lines as the one-line
// text width fills the control's width (integer division), plus one line
// for each line feed. A control without width needs nothing.
int ConfirmationPromptHeight(int textWidth, int lineHeight, int controlWidth, int lineFeeds);

// How far the yes/no dialog moves its buttons: the wrapped line count times
// the line height; line feeds are not counted.
int YesNoButtonShift(int textWidth, int lineHeight, int controlWidth);
