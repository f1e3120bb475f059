// What a template looks like before any dialog code touches it, read into
// fields the selection tests compare against, with texts measured the way
// the dialogs' layout does (a window's DC, no font selected).
#pragma once
#include "qidlg.h"
#include "support/EnglishResources.h"
#include "support/PristineTemplate.h"
#include <windows.h>
#include <map>
#include <string>

namespace pristine {

struct Template : testkit::PristineTemplate {
    HWND window = nullptr;
    std::string caption;
    SIZE size = {0, 0};                 // window size
    std::map<int, RECT> rects;          // children, client coordinates
    std::map<int, bool> visible;        // WS_VISIBLE of each child

    explicit Template(int id)
        : PristineTemplate(id), window(Get()), caption(Caption()), size(Size()), rects(Controls()), visible(Visible())
    {
    }

    RECT Rect(int id) const
    {
        auto it = rects.find(id);
        return it == rects.end() ? RECT{0, 0, 0, 0} : it->second;
    }
    int Width(int id) const { return Rect(id).right - Rect(id).left; }
    int Height(int id) const { return Rect(id).bottom - Rect(id).top; }

    // One-line width of `text` in control `id`'s DC (0: the dialog's), with
    // no font selected.
    int TextWidth(const std::string& text, int id = 0) const { return Measure(text, id).cx; }
    // |lfHeight| of control `id`'s font.
    int LineHeight(int id) const { return FontHeight(id); }

    // A text of repeated `unit` that measures more than `width` plus `extra`
    // in the dialog's DC.
    std::string WiderThan(int width, int extra, const char* unit = "W") const
    {
        std::string text;
        while (TextWidth(text) <= width + extra) text += unit;
        return text;
    }
};

} // namespace pristine
