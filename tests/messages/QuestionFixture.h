// What the question tests share: the English resource library loaded, and
// the template's pristine layout read from a copy of the dialog that no
// code has touched, so that expectations follow whatever geometry and
// fonts the resource library has.
#pragma once
#include "qidlg.h"
#include "resources/ids.h"
#include "support/EnglishResources.h"
#include "support/Rects.h"
#include "support/Robot.h"
#include <gtest/gtest.h>
#include <map>
#include <string>

struct PristineDialog {
    SIZE window = {0, 0};          // outer size
    std::map<int, RECT> controls;  // client coordinates
    SIZE text = {0, 0};            // the prompt measured in the dialog's DC as it comes
    int promptWidth = 0;           // window width of the prompt control
    std::string caption;
};

// Creates template `id` of the English library untouched (hidden), reads
// it, destroys it.
PristineDialog ReadPristine(UINT id, const std::string& prompt);

class QuestionTest : public testkit::EnglishResources {};

using testkit::Height;
using testkit::SameRect;
using testkit::Width;
// The question dialogs move controls only downwards.
inline RECT Offset(RECT r, int dy) { return testkit::Offset(r, 0, dy); }

// Text extent in template `id`'s own DC as it comes (no font selected).
SIZE MeasureInTemplateDC(UINT id, const std::string& text);
// A text about `times` as wide as template `id`'s prompt control.
std::string TextOfPromptWidths(UINT id, double times);
