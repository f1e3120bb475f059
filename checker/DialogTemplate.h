// A dialog template read from its resource bytes: the dialog's own fields
// and one record per control, in template order. Reading never goes past
// the end of the bytes; a template cut short reads as far as it is whole.
#pragma once
#include "checker/ResourceRequirements.h"
#include <windows.h>
#include <cstddef>
#include <string>
#include <vector>

// A name or an ordinal, as templates store class names, texts and menus.
struct NameOrOrdinal {
    bool isOrdinal = false;
    WORD ordinal = 0;
    std::wstring name;
};

struct DialogItem {
    int id = 0;  // as the control sees it: 65535 in a plain template reads -1
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    NameOrOrdinal windowClass;
    NameOrOrdinal text;
};

struct DialogTemplate {
    bool extended = false;
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    std::wstring caption;
    bool hasFont = false;
    WORD pointSize = 0;
    WORD weight = 0;
    bool italic = false;
    std::wstring typeface;
    std::vector<DialogItem> items;
    // False when the bytes ended before the last item the header announced.
    bool complete = false;
};

// Reads a DLGTEMPLATE or DLGTEMPLATEEX.
DialogTemplate ReadDialogTemplate(const void* bytes, size_t size);

// The control's window class, whether the template names it by ordinal or
// by name.
WindowClass ClassOf(const DialogItem& item);
// The window class of a control by its class name ("Button", "Static", ...).
WindowClass ClassOfName(const std::wstring& className);
// The control's text when the template gives one as a string, else empty.
std::wstring ItemText(const DialogItem& item);
