/*
 * Computes, from a handful of system metrics, first the area offered to the picture and then the
 * window rectangle around the picture, both centred by width and starting at the same top margin.
 */
#include "pictures/GraphicPlacement.h"

GraphicMetrics CurrentGraphicMetrics()
{
    return {::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYCAPTION), ::GetSystemMetrics(SM_CYBORDER),
            ::GetSystemMetrics(SM_CXDLGFRAME), ::GetSystemMetrics(SM_CYDLGFRAME)};
}

namespace {
int TopMargin(const GraphicMetrics& m) { return 2 * (m.captionHeight + m.borderHeight); }
}

RECT OfferedPictureArea(const RECT& window, const GraphicMetrics& metrics)
{
    const LONG width = window.right - window.left;
    RECT area = window;
    // A width of 200 on an 800-pixel screen gives 300 to 500; a width above the screen's gives a
    // negative left edge.
    area.left = (metrics.screenWidth - width) / 2;
    area.right = area.left + width;
    area.top = TopMargin(metrics);
    area.bottom += TopMargin(metrics);
    return area;
}

RECT GraphicWindowRect(const RECT& picture, const GraphicMetrics& metrics)
{
    const LONG width = picture.right - picture.left;
    const LONG height = picture.bottom - picture.top;
    RECT window;
    window.left = (metrics.screenWidth - width) / 2;
    window.top = TopMargin(metrics);
    // The frame is added after centring: with a frame of 3, that same width runs from 300 to 506.
    window.right = window.left + width + 2 * metrics.frameWidth;
    window.bottom = window.top + height + 2 * metrics.frameHeight;
    return window;
}
