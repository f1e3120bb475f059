// PNG files through the Windows Imaging Component's encoder.
#pragma once
#include "demo/Capture.h"
#include <string>

// Writes `shot` to `path`; false with the reason in `error` on failure.
// COM must be initialised on the calling thread.
bool SavePng(const std::string& path, const Screenshot& shot, std::string& error);
