// The sample engine's main window: the gallery as a list box; Enter or a
// double-click runs the chosen page on the user's display and the status
// line shows what it returned.
#pragma once
#include <windows.h>

// Registers the class and creates the window (hidden); null on failure.
// `context` points at the engine's context, read whenever a page runs: the
// context is made after the window so that it records the main window.
HWND CreateMainWindow(HINSTANCE instance, void* const* context);
