// Locations and files: qidlghm in both its states, qidlgcd with its
// picker, and qidlgdf on the licence text shipped with the demo.
#include "classlayer/Thread.h"
#include "demo/Gallery.h"
#include "locations/Directory.h"
#include "qidlg.h"
#include "resources/locations_files_ids.h"
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<qidlhm> SampleHomes()
{
    const struct {
        const char* name;
        const char* path;
        // Zero-based place in SampleLanguages: 2 goes with the French name, the pair that the
        // first home entry also passes.
        unsigned short language;
    } homes[] = {
        {"Sample Home", "C:\\Program Files\\Sample Application", 0},
        {"Sample Home (Test)", "D:\\Test\\Sample Application", 2},
        {"Sample Home 2024", "C:\\Sample 2024", 1},
    };
    // Must equal the number of rows in homes, because the loop uses the same index for both.
    std::vector<qidlhm> records(3);
    for (size_t i = 0; i < records.size(); ++i) {
        std::memset(&records[i], 0, sizeof records[i]);
        lstrcpynA(records[i].szName, homes[i].name, sizeof records[i].szName);
        lstrcpynA(records[i].szPath, homes[i].path, sizeof records[i].szPath);
        records[i].nLanguage = homes[i].language;
    }
    return records;
}

std::vector<qidllg> SampleLanguages()
{
    std::vector<qidllg> records(4);
    // The French literal is split because a hex escape takes every hex digit that follows, so the
    // "a" of "ais" would be read as part of it. The bytes e7 and f1 are the Windows-1252 codes of
    // the two accented letters.
    const char* names[] = {"English", "Deutsch", "Fran\xe7" "ais", "Espa\xf1" "ol"};
    for (size_t i = 0; i < records.size(); ++i) lstrcpynA(records[i].szLanguage, names[i], sizeof records[i].szLanguage);
    return records;
}

// Types `t_typed` into the name box of the first dialog the thread
// activates, as a user would, so that the page shows the typed state.
const char* t_typed = nullptr;
HHOOK t_typingHook = nullptr;

// Windows calls this hook when a window of the thread is about to be activated, with that window
// in wParam. A window without the name box leaves t_typed set, so the next activation is tried
// again.
LRESULT CALLBACK TypeIntoNameBox(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE && t_typed) {
        HWND dialog = reinterpret_cast<HWND>(wParam);
        HWND box = GetDlgItem(dialog, IDC_HOME_NAME);
        HWND edit = box ? GetWindow(box, GW_CHILD) : nullptr;
        if (edit) {
            // Posted messages wait in the queue until the dialog's message loop fetches them,
            // after the activation. Selecting everything first makes the first typed character
            // replace the text already there.
            PostMessageA(edit, EM_SETSEL, 0, -1);
            // The BYTE cast stops sign extension: without it a character such as e7, negative as a
            // signed char, would arrive as a huge value.
            for (const char* c = t_typed; *c; ++c) PostMessageA(edit, WM_CHAR, static_cast<BYTE>(*c), 1);
            // Without this, every later activation of the dialog would post the text again.
            t_typed = nullptr;
        }
    }
    return CallNextHookEx(t_typingHook, code, wParam, lParam);
}

std::string Home(void* context, const char* name, const char* path, const char* language, const char* typed,
                 int hideCancel, int showBack)
{
    std::vector<qidlhm> homes = SampleHomes();
    std::vector<qidllg> languages = SampleLanguages();
    // The order is the one that the labels below give to the returned strings.
    const char* values[] = {"Sample Company", name, path, language};
    char** result = nullptr;
    t_typed = typed;
    if (typed) t_typingHook = SetWindowsHookExA(WH_CBT, TypeIntoNameBox, nullptr, GetCurrentThreadId());
    const int status = qidlghm(context, "Sample Setup", "Choose an existing home to update it, or type a new name.",
                               homes.data(), languages.data(),
                               reinterpret_cast<unsigned char**>(const_cast<char**>(values)), 3, 4, hideCancel,
                               showBack, &result);
    // Removing the hook at once keeps it from running for windows opened later by the same thread.
    if (t_typingHook) UnhookWindowsHookEx(t_typingHook);
    t_typingHook = nullptr;
    t_typed = nullptr;
    std::string outcome = StatusText(status);
    if (result) {
        const char* labels[] = {"comp", "name", "location", "language"};
        // Each string is released before the array, because its pointer is read from the array.
        for (int i = 0; i < 4; ++i) {
            outcome += std::string(", ") + labels[i] + " \"" + result[i] + "\"";
            qidlgfm(result[i]);
        }
        qidlgfm(result);
    }
    return outcome;
}

std::string ChooseDirectory(void* context, const char* help, int hideCancel, int showBack)
{
    char* directory = nullptr;
    const int status = qidlgcd(context, "Setup will install Sample Application into the folder below. To install it "
                                        "elsewhere, type a folder or choose Browse.",
                               "Sample Setup", help, "C:\\Program Files\\Sample Application", hideCancel, showBack,
                               &directory);
    std::string outcome = StatusText(status) + ", directory ";
    // Null and an empty string stay apart: the first gives the bare word null, the second a pair
    // of quotation marks.
    outcome += directory ? "\"" + std::string(directory) + "\"" : std::string("null");
    qidlgfm(directory);
    return outcome;
}

std::string Picker()
{
    // As the chooser's Browse opens it.
    CWinThread* thread = CWinThread::Current();
    CDirectory picker(1, nullptr, nullptr, 2, nullptr, thread ? thread->GetMainWnd() : nullptr, "", "Sample Setup",
                      "", "C:\\windows", 0, 1);
    const INT_PTR end = picker.DoModal();
    std::string outcome = "end code " + EndCodeText(end);
    // The path is read only after OK; any other end reports its code alone.
    if (end == IDOK) outcome += ", full name \"" + picker.GetPathName().str() + "\"";
    return outcome;
}

std::string ViewFile(void* context, const std::string& path, int hideCancel, int showBack)
{
    return StatusText(qidlgdf(context, path.c_str(), hideCancel, showBack));
}

const GallerySection locations(5, {
    {"Home dialog, existing home chosen",
     "qidlghm with three existing homes and four languages, the engine naming the second: its location is locked; "
     "picking another home brings its location and language.",
     [](void* context) {
         return Home(context, "Sample Home (Test)", "D:\\Test\\Sample Application", "Fran\xe7" "ais", nullptr, 0, 1);
     }},
    {"Home dialog, new name typed",
     "qidlghm with the same homes, a new name typed into the name box: the location and Browse are free; "
     "Cancel hidden, so OK stands where Cancel stood and Back where OK stood.",
     [](void* context) {
         return Home(context, "Sample Home", "C:\\Program Files\\Sample Application", "English", "My New Home", 1, 1);
     }},
    {"Directory chooser",
     "qidlgcd with a prompt, a help reference and Back: the folder field holds the initial folder; Browse opens "
     "the directory picker.",
     [](void* context) { return ChooseDirectory(context, "Setup copies the program files into this folder.", 0, 1); }},
    {"Directory chooser without Cancel and Back",
     "qidlgcd with hideCancel and no Back: OK stands where Cancel stood and Browse where OK stood; no Help.",
     [](void* context) { return ChooseDirectory(context, "", 1, 0); }},
    {"Directory picker",
     "CDirectory as the chooser's Browse opens it: only the folder list and the drives show; pick a folder and "
     "press Enter to move into it, OK or a double-click accepts the folder shown above the list.",
     [](void*) { return Picker(); }},
    {"File viewer",
     "qidlgdf on the licence text shipped with the demo (written with bare line feeds): titled with the file's "
     "name, the text on the button face, Back shown.",
     [](void* context) { return ViewFile(context, SampleFile("licence.txt"), 0, 1); }},
    {"File viewer, missing file",
     "qidlgdf on a file that is not there: the message with the path, and the call ends as cancelled.",
     [](void* context) { return ViewFile(context, "C:\\Sample Application\\missing licence.txt", 1, 0); }},
});

} // namespace
