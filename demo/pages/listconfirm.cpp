// The list confirmation: qidlgfs.
#include "demo/Gallery.h"
#include "qidlg.h"
#include <string>
#include <vector>

namespace {

// Passes arrays of path strings to qidlgfs and reports its status together with the number it
// wrote. Both entries go through Confirm, where the number starts at -1, so a call that leaves it
// alone shows as "result -1". The count is narrowed to unsigned short, so a list may hold at most
// 65535 paths; 65536 would arrive as 0.
std::string Confirm(void* context, const char** items, int count)
{
    int result = -1;
    const int status = qidlgfs(context, items, static_cast<unsigned short>(count), &result);
    return StatusText(status) + ", result " + std::to_string(result);
}

std::string ConfirmMany(void* context)
{
    static std::vector<std::string> texts;
    static std::vector<const char*> items;
    if (items.empty()) {
        for (int i = 1; i <= 200; ++i)
            texts.push_back("C:\\Program Files\\Acme Corporation\\Editor\\Plugins\\plugin" + std::to_string(i) + ".dll");
        // Pointers are taken only after all 200 texts are in, because a growing vector moves its
        // strings. Both vectors are static, so the pointers stay valid and the list is built once.
        for (const std::string& text : texts) items.push_back(text.c_str());
    }
    return Confirm(context, items.data(), static_cast<int>(items.size()));
}

const GallerySection listConfirm(5, {
    {"List confirmation",
     "qidlgfs with three paths under the fixed prompt: the list only shows them, on the button face; Cancel is "
     "the default.",
     [](void* context) {
         static const char* items[] = {"C:\\Program Files\\Acme Corporation\\Editor\\editor.exe",
                                       "C:\\Program Files\\Acme Corporation\\Editor\\readme.txt",
                                       "C:\\Windows\\System32\\acmespell.dll"};
         return Confirm(context, items, 3);
     }},
    {"List confirmation, 200 paths",
     "qidlgfs with two hundred paths: the list scrolls.",
     [](void* context) { return ConfirmMany(context); }},
});

} // namespace
