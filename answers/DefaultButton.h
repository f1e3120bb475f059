// Runs a modal dialog without showing it and ends it as Enter would: the
// focused push button, else the default button, else OK. While it runs no
// further dialog or message box can be created, so nothing waits for a
// person; a dialog that its default button does not end is ended with
// `refused`.
#pragma once
#include "classlayer/Dialog.h"

namespace answers {

int PressDefault(CDialog& dialog, int refused, bool& wasRefused);

} // namespace answers
