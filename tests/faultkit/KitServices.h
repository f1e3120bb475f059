// The kit's rows for the entry points that show no dialog of their own: the
// release of handed-back blocks, the engine's main window, the message
// pump, the wait cursor and the display queries. Each hands back what it changed or answered.
#pragma once
#include "KitEntries.h"

namespace faultkit {

Outcome Release(void* context);
Outcome MainWindow(void* context);
Outcome Pump(void* context);
Outcome WaitCursorAgain(void* context);
Outcome WaitCursorEnd(void* context);
Outcome ScreenWidth(void* context);
Outcome ScreenHeight(void* context);
Outcome Colours(void* context);
Outcome SizeCheck(void* context);

} // namespace faultkit
