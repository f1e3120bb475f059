/*
 * Reads the required dialog templates from a module into lists of controls, then finds which of
 * them a window's controls fit. TemplateShapes supplies the shapes, and MatchTemplates weighs and
 * compares them.
 */
#include "demo/TemplateMatch.h"
#include "checker/DialogTemplate.h"
#include <algorithm>
#include <map>

namespace {

bool Holds(const std::vector<ShapeControl>& controls, const ShapeControl& wanted)
{
    return std::any_of(controls.begin(), controls.end(), [&](const ShapeControl& c) {
        return c.id == wanted.id && c.windowClass == wanted.windowClass;
    });
}

} // namespace

std::vector<TemplateShape> TemplateShapes(HMODULE module)
{
    std::vector<TemplateShape> shapes;
    if (!module) return shapes;
    for (const TemplateRequirement& required : RequiredTemplates()) {
        HRSRC info = ::FindResourceW(module, MAKEINTRESOURCEW(required.id), MAKEINTRESOURCEW(5) /* RT_DIALOG */);
        HGLOBAL loaded = info ? ::LoadResource(module, info) : nullptr;
        const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
        // A template that the module lacks is left out, so the result can be shorter than the list
        // of requirements.
        if (!bytes) continue;
        const DialogTemplate dialog = ReadDialogTemplate(bytes, ::SizeofResource(module, info));
        TemplateShape shape;
        shape.id = required.id;
        shape.caption = dialog.caption;
        // The identifier -1 may also appear as the 16-bit value 0xffff; neither form tells
        // controls apart.
        for (const DialogItem& item : dialog.items)
            if (item.id != -1 && item.id != 0xffff) shape.controls.push_back({item.id, ClassOf(item)});
        shapes.push_back(shape);
    }
    return shapes;
}

std::vector<int> MatchTemplates(const std::vector<ShapeControl>& windowControls, const std::wstring& windowCaption,
                                const std::vector<TemplateShape>& shapes)
{
    std::map<int, int> holders;  // control identifier: templates that hold it
    for (const TemplateShape& shape : shapes)
        for (const ShapeControl& control : shape.controls) ++holders[control.id];

    double best = 0;
    std::vector<const TemplateShape*> fitting;
    for (const TemplateShape& shape : shapes) {
        // With no controls to check, such a shape would fit any window.
        if (shape.controls.empty()) continue;
        double score = 0;
        bool all = true;
        for (const ShapeControl& control : shape.controls) {
            all = all && Holds(windowControls, control);
            // If identifier 1 occurs in four shapes and 50 in one, a shape holding both scores
            // 0.25 + 1 = 1.25.
            score += 1.0 / holders[control.id];
        }
        // The small tolerance treats sums as equal when they differ only by rounding, so real ties
        // stay together in the fitting list.
        if (!all || score < best - 1e-9) continue;
        if (score > best + 1e-9) fitting.clear();
        best = std::max(best, score);
        fitting.push_back(&shape);
    }
    for (const TemplateShape* shape : fitting)
        if (!shape->caption.empty() && shape->caption == windowCaption) return {shape->id};
    std::vector<int> ids;
    for (const TemplateShape* shape : fitting) ids.push_back(shape->id);
    return ids;
}
