// Cases that a dpi<N> run registers for a display of N DPI (QI_EXPECT_DPI)
// have nothing to learn on a display of another.
#pragma once
#include "classlayer/Dpi.h"
#include <cstdlib>
#include <string>

namespace testkit {

// Why the display is not the one the run expects; empty when it is, or
// when the run expects none.
inline std::string DisplayNotAtExpectedDpi()
{
    const char* wanted = std::getenv("QI_EXPECT_DPI");
    const int dpi = DpiScale::OfScreen().Dpi();
    if (!wanted || std::atoi(wanted) == dpi) return "";
    return "the display is at " + std::to_string(dpi) + " DPI, not " + wanted;
}

} // namespace testkit
