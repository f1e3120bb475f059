// The one writer of a custom page's outputs into the engine's records: the
// page's OK and an answer file both gather each control's values and hand
// them here, so that both write the same fields in the same way (texts cut
// at a whole character, list selections in a new array exactly as long as
// its count).
#pragma once
#include "qidlg.h"
#include <cstddef>
#include <string>
#include <vector>

namespace custom {

// A record's text field takes 1024 bytes and a zero (1028 bytes in all).
constexpr size_t kTextRoom = 1024;

// Copies at most 1024 bytes and a zero into a 1028-byte field, never half
// a character of the code page.
void WriteField(char* field, const char* text, size_t length);

// One control's values; only what is set is written, and only into the
// fields of the control's kind.
struct Outputs {
    const char* text = nullptr;  // edit field, combo box: the caller's buffer, which it wipes
    size_t textLength = 0;
    bool hasNumber = false;  // check box, radio button: checked; totals, alternates: value
    int number = 0;
    bool hasLines = false;           // list box: the selected lines' texts, in line order
    std::vector<std::string> lines;  // selCount becomes their number
};

// Writes `outputs` into `control`. A list box's lines go into a new array
// from the library's allocator (allocated 1); with no lines its count is 0
// and `selected` and `allocated` keep their values.
void WriteBack(qicu& control, const Outputs& outputs);

} // namespace custom
