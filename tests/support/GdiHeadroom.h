// A leak probe that works where GetGuiResources does not (Wine): how many
// more GDI objects the process can make before creation fails. It sees
// what a control loads by itself, which the owners' counter cannot.
#pragma once
#include <windows.h>
#include <vector>

namespace testkit {

inline long GdiHeadroom()
{
    std::vector<HRGN> regions;
    regions.reserve(70000);
    while (HRGN region = CreateRectRgn(0, 0, 1, 1)) {
        regions.push_back(region);
        if (regions.size() > 200000) break;
    }
    for (HRGN region : regions) DeleteObject(region);
    return static_cast<long>(regions.size());
}

} // namespace testkit
