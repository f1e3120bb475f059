// Locations and files: qidlgcd with its picker, and qidlgdf on the licence
// text shipped with the demo.
#include "classlayer/Module.h"
#include "classlayer/Thread.h"
#include "demo/Gallery.h"
#include "locations/Directory.h"
#include "qidlg.h"
#include <string>

namespace {

std::string Licence()
{
    // The licence lives in the source tree, three levels above build/release/bin.
    return ModuleDirectory(GetModuleHandleA(nullptr)) + "..\\..\\..\\demo\\licence.txt";
}

std::string ChooseDirectory(void* context, const char* help, int hideCancel, int showBack)
{
    char* directory = nullptr;
    const int status = qidlgcd(context, "Setup will install Sample Application into the folder below. To install it "
                                        "elsewhere, type a folder or choose Browse.",
                               "Sample Setup", help, "C:\\Program Files\\Sample Application", hideCancel, showBack,
                               &directory);
    std::string outcome = StatusText(status) + ", directory ";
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
    if (end == IDOK) outcome += ", full name \"" + picker.GetPathName().str() + "\"";
    return outcome;
}

std::string ViewFile(void* context, const std::string& path, int hideCancel, int showBack)
{
    return StatusText(qidlgdf(context, path.c_str(), hideCancel, showBack));
}

const GallerySection locations(5, {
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
     [](void* context) { return ViewFile(context, Licence(), 0, 1); }},
    {"File viewer, missing file",
     "qidlgdf on a file that is not there: the message with the path, and the call ends as cancelled.",
     [](void* context) { return ViewFile(context, "C:\\Sample Application\\missing licence.txt", 1, 0); }},
});

} // namespace
