// Where the background picture window goes: near the top of the screen,
// centred on the picture's width. Pure arithmetic on the system metrics.
#pragma once
#include <windows.h>

struct GraphicMetrics {
    int screenWidth;    // SM_CXSCREEN
    int captionHeight;  // SM_CYCAPTION
    int borderHeight;   // SM_CYBORDER
    int frameWidth;     // SM_CXDLGFRAME
    int frameHeight;    // SM_CYDLGFRAME
};

// The metrics of the running system.
GraphicMetrics CurrentGraphicMetrics();

// The area offered to the picture, from the window's rectangle as the
// template made it (screen coordinates): the same width centred on the
// screen, the top moved to twice the caption and border height, and the
// bottom moved down by that much.
RECT OfferedPictureArea(const RECT& window, const GraphicMetrics& metrics);

// The window's final rectangle around the picture area `picture`: the top
// at twice the caption and border height, the picture plus the dialog frame
// in size, the left edge centring the picture's width alone.
RECT GraphicWindowRect(const RECT& picture, const GraphicMetrics& metrics);
