// Reading the caption out of a dialog template resource, for the system
// dialogs that put their own caption over the template's.
#pragma once
#include <cstddef>
#include <string>

// The caption of a DIALOG or DIALOGEX template, converted to the system's
// multibyte code page; empty when the template has none or the bytes end
// before it does.
std::string DialogTemplateCaption(const void* bytes, size_t size);
