// The progress window: a simulated installation that copies a few hundred
// made-up files with qidlgps, the update entry points and qidlgbk, and stops
// when the user confirms the abort question.
#include "classlayer/Wnd.h"
#include "demo/Gallery.h"
#include "qidlg.h"
#include <cstdint>
#include <cstring>
#include <string>

namespace {

const int kFileCount = 320;
// The engine lets the window repaint and see the user's clicks this often.
const int kPumpEvery = 4;
// Where the gallery holds the window for its picture.
const int kGalleryPercent = 45;
// Slow enough interactively to watch the bar and press Cancel.
const DWORD kWatchedStepMs = 20;
// The mode with the target line, the bar and Cancel.
const int kCopyMode = 8;

const char kSourceRoot[] = "D:\\Setup\\Disk 1\\Sample Application 4.2\\Program Files\\";
const char kTargetRoot[] = "C:\\Program Files\\Sample Company\\Sample Application 4.2\\";

const char* const kFolders[] = {
    "Program\\Bin",
    "Program\\Plugins\\Import Filters",
    "Program\\Plugins\\Export Filters",
    "Shared\\Components\\Runtime Libraries",
    "Help\\English\\Reference Manual",
    "Samples\\Databases\\Sample Trading Company",
    "Templates\\Reports\\Quarterly Summaries",
};
const char* const kStems[] = {"core", "import", "export", "runtime", "manual", "sample", "report", "layout"};
const char* const kExtensions[] = {".dll", ".flt", ".flt", ".dll", ".hlp", ".dat", ".tpl", ".ini"};

struct Installation {
    bool aborted = false;
};

// The engine's abort callback: the copy loop looks at the flag after every
// file.
int __cdecl StopInstallation(unsigned long data)
{
    reinterpret_cast<Installation*>(static_cast<std::uintptr_t>(data))->aborted = true;
    return 0;
}

struct FakeFile {
    std::string name;
    std::string source;
    std::string target;
};

FakeFile FileAt(int index)
{
    const int count = sizeof kFolders / sizeof kFolders[0];
    const int kind = index % count;
    std::string number = std::to_string(100 + index / count);
    FakeFile file;
    file.name = std::string(kStems[kind]) + number + kExtensions[kind];
    file.source = std::string(kSourceRoot) + kFolders[kind] + "\\" + file.name;
    file.target = std::string(kTargetRoot) + kFolders[kind] + "\\" + file.name;
    return file;
}

// The demo is a gallery run when started with --gallery.
HWND ProgressWindow(void* context)
{
    auto* window = static_cast<CWnd*>(static_cast<qidlgctx*>(context)->windows->progressWnd);
    return window ? window->m_hWnd : nullptr;
}

std::string Install(void* context)
{
    const bool gallery = IsCaptureRun();
    Installation installation;
    const int opened = qidlgps(context, "Installing Sample Application 4.2",
                               "Setup is copying the program files to your computer. This takes a few minutes.",
                               StopInstallation,
                               static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(&installation)),
                               kCopyMode);
    if (opened != DLG_OK) return "qidlgps " + StatusText(opened);
    qidlgpsr(context, kFileCount);

    const int last = gallery ? kFileCount * kGalleryPercent / 100 : kFileCount;
    int copied = 0;
    while (copied < last && !installation.aborted) {
        const FakeFile file = FileAt(copied);
        const std::string action = "Copying file " + std::to_string(copied + 1) + " of " +
                                   std::to_string(kFileCount) + ": " + file.name;
        qidlgac(context, action.c_str());
        qidlgprf(context, 1, file.source.c_str());
        qidlgprf(context, 0, file.target.c_str());
        ++copied;
        qidlgpss(context, copied);
        if (copied % kPumpEvery == 0) qidlgbk(context);
        if (!gallery) ::Sleep(kWatchedStepMs);
    }

    std::string outcome = "copied " + std::to_string(copied) + " of " + std::to_string(kFileCount) + " files";
    if (installation.aborted) outcome += ", stopped by the abort question";
    if (gallery) {
        qidlgbk(context);
        if (HWND window = ProgressWindow(context)) HoldModeless(window);
    }
    return outcome + ", closed " + StatusText(qidlgpse(context));
}

const GallerySection progress(8, {
    {"Progress window, installation under way",
     "qidlgps in mode 8 with a heading, a description and an abort callback; the engine copies 320 files, "
     "setting the action line, the shortened From and To paths and the bar for each and calling qidlgbk every "
     "fourth file. Cancel asks the abort question, and Yes stops the copying. Shown at 45 %.",
     [](void* context) { return Install(context); }, {}, true},
});

} // namespace
