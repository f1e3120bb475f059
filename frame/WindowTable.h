// The context's table of modeless windows, as the entry points reach it.
#pragma once
#include "qidlg.h"

// Null for a null context or a context without a table.
inline qidlgwnd* WindowTable(void* context)
{
    auto* record = static_cast<qidlgctx*>(context);
    return record ? record->windows : nullptr;
}
