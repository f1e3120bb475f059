// Runs a modal dialog without showing it and ends it as Enter would: the
// focused push button, else the default button, else OK. While it runs no
// further dialog or message box can be created, so nothing waits for a
// person; a dialog that its default button does not end is ended with
// `notEndedCode`. A dialog that cannot be watched so (the system refuses
// the hooks) is not run at all: shown, it would wait for a person.
#pragma once
#include "classlayer/Dialog.h"

namespace answers {

struct Pressed {
    int code;          // what DoModal gave, or `notEndedCode`
    bool notEnded;     // the default button did not end it, or it was not run
    DWORD hookError;   // nonzero: the hooks could not be set (GetLastError)
};

Pressed PressDefault(CDialog& dialog, int notEndedCode);

} // namespace answers
