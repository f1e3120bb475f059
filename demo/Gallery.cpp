/*
 * Keeps the gallery's pages in one list that static section objects fill, and hands them out
 * sorted by section. One shared event handle decides how a modeless page is held: while it is set,
 * the loop watches for its signal under a time limit; while it is null, the loop waits for the
 * user. The remaining functions turn dialog results into text and build a path relative to the
 * program.
 */
#include "demo/Gallery.h"
#include "classlayer/Module.h"
#include "qidlg.h"
#include "resources/ids.h"
#include <algorithm>

namespace {

struct Entry {
    int order;
    size_t sequence;
    GalleryPage page;
};

// Built on first use: sections register from static objects of other files.
std::vector<Entry>& Registry()
{
    static std::vector<Entry> entries;
    return entries;
}

HANDLE g_captureDone = nullptr;

// Longest a modeless page waits for the gallery's capture.
const DWORD kHoldLimitMs = 15000;

bool IsEscapeFor(const MSG& message, HWND window)
{
    return message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE &&
           (message.hwnd == window || ::IsChild(window, message.hwnd));
}

} // namespace

GallerySection::GallerySection(int order, std::vector<GalleryPage> pages)
{
    std::vector<Entry>& entries = Registry();
    // The size is read before the element is added, so sequence equals the entry's index: 0 for
    // the first page registered, 1 for the next.
    for (GalleryPage& page : pages) entries.push_back({order, entries.size(), std::move(page)});
}

// The pointers lead into the registry's vector, so a section registered later can invalidate them
// when the vector grows.
std::vector<const GalleryPage*> GalleryPages()
{
    std::vector<const Entry*> sorted;
    for (const Entry& entry : Registry()) sorted.push_back(&entry);
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry* a, const Entry* b) {
        return a->order != b->order ? a->order < b->order : a->sequence < b->sequence;
    });
    std::vector<const GalleryPage*> pages;
    for (const Entry* entry : sorted) pages.push_back(&entry->page);
    return pages;
}

// The handle is stored, not duplicated: the caller must keep it open until it has passed null
// here.
void SetCaptureDoneEvent(HANDLE event) { g_captureDone = event; }

bool IsCaptureRun() { return g_captureDone != nullptr; }

void HoldModeless(HWND window)
{
    const DWORD start = ::GetTickCount();
    for (;;) {
        MSG message;
        while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            // The quit message is posted again because this loop has removed it and the outer
            // message loop still has to see it.
            if (message.message == WM_QUIT) {
                ::PostQuitMessage(static_cast<int>(message.wParam));
                return;
            }
            if (!g_captureDone && IsEscapeFor(message, window)) return;
            // A message dispatched earlier in this loop may have destroyed the window, hence the
            // fresh check for each message.
            if (::IsWindow(window) && ::IsDialogMessageA(window, &message)) continue;
            ::TranslateMessage(&message);
            ::DispatchMessageA(&message);
        }
        if (!::IsWindow(window) || !::IsWindowVisible(window)) return;
        if (g_captureDone) {
            if (::WaitForSingleObject(g_captureDone, 0) == WAIT_OBJECT_0) return;
            // Unsigned subtraction keeps the elapsed time right even when the tick count wraps
            // past zero.
            if (::GetTickCount() - start > kHoldLimitMs) return;
            ::MsgWaitForMultipleObjects(1, &g_captureDone, FALSE, 100, QS_ALLINPUT);
        } else {
            ::WaitMessage();
        }
    }
}

std::string StatusText(int status)
{
    static const char* const names[] = {"DLG_OK",     "DLG_CANCEL", "DLG_BACK", "DLG_RETRY", "DLG_PROCESS",
                                        "DLG_IGNORE", "DLG_YES",    "DLG_NO",   "DLG_FAILED"};
    if (status >= 0 && status < static_cast<int>(sizeof names / sizeof names[0]))
        return std::string(names[status]) + " (" + std::to_string(status) + ")";
    return std::to_string(status);
}

std::string EndCodeText(INT_PTR code)
{
    const char* name = nullptr;
    switch (code) {
    case IDOK: name = "OK"; break;
    case IDCANCEL: name = "Cancel"; break;
    case IDYES: name = "Yes"; break;
    case IDNO: name = "No"; break;
    case IDC_BACK_BUTTON: name = "Back"; break;
    case -1: name = "not created"; break;
    }
    std::string text = std::to_string(static_cast<long long>(code));
    if (name) text += std::string(" (") + name + ")";
    return text;
}

std::string SampleFile(const char* name)
{
    return ModuleDirectory(GetModuleHandleA(nullptr)) + "..\\demo\\" + name;
}
