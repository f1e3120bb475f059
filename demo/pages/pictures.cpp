// The background picture window: qidlggr with the shipped sample pictures.
#include "classlayer/Module.h"
#include "classlayer/Wnd.h"
#include "demo/Gallery.h"
#include "qidlg.h"
#include <string>

namespace {

// Shows a sample picture with one qidlggr call, closes it with a second call that passes null, and
// reports both results. The window is not modal, so ShowPicture keeps it up with HoldModeless
// between the two; otherwise the closing call would follow at once.
std::string Sample(const char* name)
{
    // The samples live in the source tree, three levels above build/release/bin.
    return ModuleDirectory(GetModuleHandleA(nullptr)) + "..\\..\\..\\resources\\samples\\" + name;
}

std::string ShowPicture(void* context, const char* name)
{
    const std::string path = Sample(name);
    const int shown = qidlggr(context, path.c_str());
    auto* windows = static_cast<qidlgctx*>(context)->windows;
    // The window pointer is looked up only after the first call. When nothing was shown the hold
    // is skipped, but the closing call is still made.
    if (shown && windows->graphicWnd) HoldModeless(static_cast<CWnd*>(windows->graphicWnd)->m_hWnd);
    const int closed = qidlggr(context, nullptr);
    return "shown " + std::to_string(shown) + ", closed " + StatusText(closed);
}

const GallerySection pictures(7, {
    {"Background picture, 640x480 bitmap",
     "qidlggr with a 24-bit bitmap: the window sits near the top of the screen, sized to the picture.",
     [](void* context) { return ShowPicture(context, "sample-640x480-24.bmp"); }, {}, true},
    {"Background picture, 8-bit bitmap",
     "qidlggr with a 256-colour bitmap and its palette.",
     [](void* context) { return ShowPicture(context, "sample-640x480-8.bmp"); }, {}, true},
});

} // namespace
