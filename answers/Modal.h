// The one hook every modal entry point runs its dialog through: with
// nothing switched on it is the dialog's own modal loop; otherwise the
// dialog is answered from the answer file (no window at all), or run
// by its default button, or shown, and then recorded and transcribed.
#pragma once
#include "answers/Fields.h"
#include "classlayer/Dialog.h"
#include <initializer_list>

namespace answers {

// A way the user can end the dialog, as the answer file names it, with
// the value the dialog's run then gives, and whether the entry point then
// hands back outputs.
struct Ending {
    const char* name;
    int code;
    bool outputs;
};
using Endings = std::initializer_list<Ending>;

// The run's value for "could not be shown": every entry point reports it
// as DLG_FAILED (rows that pass codes through pass it as 8).
constexpr int kFailedRun = 8;

// What the entry point was asked to show, as the caller passed it.
struct Call {
    const char* entry;
    const char* caption;
    const char* prompt;
    // The lines offered, for the transcript.
    const void* items = nullptr;
    int itemCount = 0;
    const char* (*itemText)(const void* items, int i) = nullptr;
};

// Item readers for Call.
const char* ItemOfTexts(const void* items, int i);    // const char* const*
const char* ItemOfChoices(const void* items, int i);  // qidlts*

// Runs `dialog` modally, or answers it; returns what DoModal would.
int Modal(const Call& call, Endings endings, CDialog& dialog, std::initializer_list<Field*> fields = {});

} // namespace answers
