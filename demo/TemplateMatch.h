// Which template of the resource library a captured window was made from,
// judged by its controls: the gallery puts the checker's findings on that
// template beside the window's screenshot.
#pragma once
#include "checker/ResourceRequirements.h"
#include <windows.h>
#include <string>
#include <vector>

struct ShapeControl {
    int id;
    WindowClass windowClass;
};

struct TemplateShape {
    int id = 0;
    std::vector<ShapeControl> controls;  // those with an identifier other than -1
    std::wstring caption;
};

// The shapes of the templates the dialog library uses, as `module` holds them.
std::vector<TemplateShape> TemplateShapes(HMODULE module);

// The templates whose every control the window has, with the same class.
// A control that few templates hold says more about the window than one
// that many hold (OK is everywhere), so each counts the more the rarer it
// is; the best score wins, and among equals one whose caption the window
// still shows. Several when the window cannot tell them apart (two
// templates of the same controls under a caption the engine gave), none
// when no template fits.
std::vector<int> MatchTemplates(const std::vector<ShapeControl>& windowControls, const std::wstring& windowCaption,
                                const std::vector<TemplateShape>& shapes);
