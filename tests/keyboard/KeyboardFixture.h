// What the keyboard-only tests of every dialog share: the English resource
// library, and a table of endings per dialog, each reached by keys alone.
#pragma once
#include "qidlg.h"
#include "support/EnglishResources.h"
#include "support/Keyboard.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace keyboard {

// One way of ending a dialog: the keys pressed once it is up (see
// testkit::PressKeys), the status its entry point returns and what it hands
// back, as the dialog's opener reports it.
struct Ending {
    const char* name;
    const char* keys;
    int status;
    std::string outcome;
};

// Opens the dialog and returns its entry point's status; `outcome` tells
// what it handed back.
using Open = std::function<int(std::string& outcome)>;

class KeyboardTest : public testkit::EnglishContext {
protected:
    // Runs each ending on a fresh dialog. On the first, before its keys,
    // the dialog is checked for keyboard and screen reader use (Tab round,
    // access keys, the live access audit).
    void DriveEndings(const Open& open, const std::vector<Ending>& endings);
};

// "answer 1", "answer untouched": what an int answer holds.
std::string AnswerText(int answer, int untouched = -99);
// "text \"abc\"" or "text untouched"; releases the text.
std::string TextOutcome(char* text);

} // namespace keyboard
