// Mapping a dialog's end code to an entry point's status.
#pragma once
#include "qidlg.h"
#include <initializer_list>
#include <utility>

// Fallback meaning "hand the end code back unchanged".
constexpr int kPassEndCode = -0x7fff;

// One row of the status table: known end codes and what every other code
// becomes.
struct StatusRow {
    std::initializer_list<std::pair<int, int>> codes;  // end code -> status
    int otherwise;                                     // a status, or kPassEndCode
};

constexpr int StatusFor(const StatusRow& row, int endCode)
{
    for (const auto& code : row.codes)
        if (code.first == endCode) return code.second;
    return row.otherwise == kPassEndCode ? endCode : row.otherwise;
}
