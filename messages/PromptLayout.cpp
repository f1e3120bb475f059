/*
 * Estimates prompt growth by whole-line division: 500 pixels of text in a 200-pixel control at
 * line height 16 give 32.
 */
#include "messages/PromptLayout.h"

int ConfirmationPromptHeight(int textWidth, int lineHeight, int controlWidth, int lineFeeds)
{
    if (controlWidth <= 0) return 0;
    return (textWidth / controlWidth) * lineHeight + lineFeeds * lineHeight;
}

int YesNoButtonShift(int textWidth, int lineHeight, int controlWidth)
{
    if (controlWidth <= 0) return 0;
    return (textWidth / controlWidth) * lineHeight;
}
