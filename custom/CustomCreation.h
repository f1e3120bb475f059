// What the custom page's creation pass shares with the rest of the page:
// the window styles of the controls it makes and the expansion of a
// record's line feeds.
#pragma once
#include <windows.h>
#include <cstddef>
#include <vector>

namespace custom {

// Controls that take the focus.
constexpr unsigned long kBaseStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
// Texts take no tab stop: the dialog manager would give them the focus,
// where a keyboard user sees nothing and a screen reader reads no field.
constexpr unsigned long kTextStyle = WS_CHILD | WS_VISIBLE;

// A record's text with each line feed made a carriage return and line feed,
// in one buffer of its final size, zero-terminated: a password field's
// initial text is expanded in it and nowhere else, and wiped afterwards.
std::vector<char> ExpandedText(const char* text, size_t room);

} // namespace custom
