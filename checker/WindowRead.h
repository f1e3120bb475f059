// What the checks read of a control on the screen (or of one created
// hidden for measurement), one system call each.
#pragma once
#include <windows.h>
#include <string>

// The window's text (GetWindowTextW) and class name (GetClassNameW).
std::wstring WindowText(HWND window);
std::wstring WindowClassName(HWND window);
// WM_GETFONT; null: the system font.
HFONT FontOf(HWND window);
// GetClientRect; empty when the window is gone.
RECT ClientRect(HWND window);
