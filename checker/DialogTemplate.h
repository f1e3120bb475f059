// The resource checker's view of a dialog template (classlayer/DialogTemplate.h):
// each control's window class and text.
#pragma once
#include "checker/ResourceRequirements.h"
#include "classlayer/DialogTemplate.h"
#include <string>

// The control's window class, whether the template names it by ordinal or
// by name.
WindowClass ClassOf(const DialogItem& item);
// The window class of a control by its class name ("Button", "Static", ...).
WindowClass ClassOfName(const std::wstring& className);
// The control's text when the template gives one as a string, else empty.
std::wstring ItemText(const DialogItem& item);
