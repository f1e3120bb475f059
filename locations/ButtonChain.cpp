#include "locations/ButtonChain.h"

namespace {

ButtonPlacement Untouched(const RECT (&templateRects)[kChainButtons])
{
    ButtonPlacement placement;
    for (int i = 0; i < kChainButtons; ++i) {
        placement.rect[i] = templateRects[i];
        placement.visible[i] = true;
    }
    return placement;
}

} // namespace

ButtonPlacement PlaceChooserButtons(const RECT (&templateRects)[kChainButtons], bool hideCancel, bool showBack)
{
    ButtonPlacement p = Untouched(templateRects);
    if (!showBack) {
        p.visible[kChainBack] = false;
        p.rect[kChainBrowse] = templateRects[kChainBack];
    }
    if (hideCancel) {
        p.visible[kChainCancel] = false;
        p.rect[kChainOK] = templateRects[kChainCancel];
        if (!showBack) {
            p.rect[kChainBrowse] = templateRects[kChainOK];
        } else {
            p.rect[kChainBack] = templateRects[kChainOK];
            p.rect[kChainBrowse] = templateRects[kChainBack];
        }
    }
    return p;
}

ButtonPlacement PlaceHomeButtons(const RECT (&templateRects)[kChainButtons], bool hideCancel, bool showBack)
{
    ButtonPlacement p = Untouched(templateRects);
    if (hideCancel) {
        p.rect[kChainBack] = templateRects[kChainOK];
        p.rect[kChainOK] = templateRects[kChainCancel];
        p.visible[kChainCancel] = false;
    }
    if (!showBack) p.visible[kChainBack] = false;
    return p;
}
