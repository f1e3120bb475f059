// Windows that repaint on the thread's pump (the progress window) hear from
// qidlgbk each time it has run the waiting messages.
#pragma once

using PumpListener = void (*)();

// One listener for the process; setting it again replaces it.
void SetPumpListener(PumpListener listener);
