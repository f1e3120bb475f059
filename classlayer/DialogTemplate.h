// A dialog template read from its resource bytes: the dialog's own fields
// and one record per control, in template order. Reading never goes past
// the end of the bytes; a template cut short reads as far as it is whole.
// The resource checker reads every template so, and the directory picker
// its caption.
#pragma once
#include "classlayer/ClassLayer.h"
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
    // False when the bytes ended before the caption's end.
    bool captionComplete = false;
    // False when the bytes ended before the last item the header announced.
    bool complete = false;
};

// Reads a DLGTEMPLATE or DLGTEMPLATEEX (short, never over, when memory
// runs out).
QICLASS_API DialogTemplate ReadDialogTemplate(const void* bytes, size_t size);
