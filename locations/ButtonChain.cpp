/*
 * Works out where four chained buttons go when some are dropped, then applies that to the live
 * windows. The two placement functions share one signature, so MoveChainButtons can take either:
 * it measures the row, asks the given function for a placement, then hides or moves. New
 * rectangles are read from the template's set and not from the result being built, so the order of
 * assignments cannot shift a button twice.
 */
#include "locations/ButtonChain.h"
#include "classlayer/Wnd.h"
#include "frame/ControlParts.h"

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
    // With Back dropped as well, Browse moves two places, into OK's, which replaces the single
    // step set above.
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

void MoveChainButtons(const CWnd& dialog, CWnd* const (&buttons)[kChainButtons], ButtonPlacer place, bool hideCancel,
                      bool showBack)
{
    // A null entry keeps an empty rectangle; in the home row this reaches no other button, because
    // PlaceHomeButtons passes Browse's rectangle to none.
    RECT rects[kChainButtons] = {};
    for (int i = 0; i < kChainButtons; ++i)
        if (buttons[i]) rects[i] = dialog.ChildRect(*buttons[i]);
    const ButtonPlacement placement = place(rects, hideCancel, showBack);
    for (int i = 0; i < kChainButtons; ++i) {
        if (!buttons[i] || !*buttons[i]) continue;
        if (!placement.visible[i])
            ShowControl(*buttons[i], false);
        else if (!EqualRect(&placement.rect[i], &rects[i]))
            buttons[i]->MoveWindow(placement.rect[i]);
    }
}
