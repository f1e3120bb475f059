// The help viewer and the about box: DoHelpModal and CInstallAbout.
#include "classlayer/Thread.h"
#include "demo/Gallery.h"
#include "help/InstallAbout.h"
#include "qidlg.h"
#include <cstring>

namespace {

// Feeds the help viewer and the about box with fixed texts, one gallery entry per situation, and
// returns each dialog's end code as text. The help entries go through Help, which calls
// DoHelpModal; the about entries build a CInstallAbout on the stack and run it with DoModal,
// sharing the one record made by AboutRecord. MainWindow supplies the parent for every entry but
// the one that passes null itself, and gives null when the thread has no current CWinThread.
CWnd* MainWindow()
{
    CWinThread* thread = CWinThread::Current();
    return thread ? thread->GetMainWnd() : nullptr;
}

std::string Help(const char* title, const char* text, void* parent)
{
    // The casts only fit the texts to the parameter types. Literals and kLongTopic are read-only,
    // so nothing may be written through these pointers.
    const int end = DoHelpModal(nullptr, reinterpret_cast<unsigned char*>(const_cast<char*>(title)),
                                reinterpret_cast<unsigned char*>(const_cast<char*>(text)), parent);
    return "end code " + EndCodeText(end);
}

// The pieces are joined with nothing between them, so each piece but the last must end in a space
// or a line feed, or two words run together.
const char kLongTopic[] =
    "Setup can install Acme Editor for everyone who uses this computer or only for you.\n"
    "\n"
    "When you install it for everyone, the program's files go into the shared program folder, its shortcuts "
    "appear in the Start menu of every user, and each user keeps settings of their own the first time they start "
    "the editor. You need to be an administrator of this computer to install for everyone.\n"
    "\n"
    "When you install it only for you, the files go into a folder of your own profile, the shortcuts appear only "
    "in your Start menu, and other users of this computer do not see the program at all. You do not need any "
    "special rights for this kind of installation.\n"
    "\n"
    "You can change your mind later: remove the program from the Control Panel and run Setup again.";

// The about box keeps the last record it was given, so it lives as long as
// the program.
qiuiabdlg& AboutRecord()
{
    // The lambda runs once, at the first call; later calls return the same object, so its address
    // can be stored. Clearing r first leaves the fields not filled below at zero. strcpy checks no
    // length, so a changed text must still fit its array together with the terminator.
    static qiuiabdlg record = [] {
        qiuiabdlg r = {};
        std::strcpy(r.caption, "Acme Editor 4");
        std::strcpy(r.location,
                    "C:\\Documents and Settings\\All Users\\Application Data\\Acme Corporation\\Editor\\Setup.ini");
        std::strcpy(r.detail1, "4.0.1");
        std::strcpy(r.detail2, "Copyright 2026 Acme Corporation");
        return r;
    }();
    return record;
}

const GallerySection help(6, {
    {"Help viewer, built-in topics",
     "DoHelpModal with an empty title: the fourteen built-in topics, the first one chosen.",
     [](void*) { return Help("", "", MainWindow()); }},
    {"Help viewer with the page's own topic",
     "DoHelpModal with a title and a short text: the caller's topic is listed first and shown; the built-in "
     "topics follow.",
     [](void*) {
         return Help("Choosing a setup type",
                     "Typical installs the parts most people need. Compact leaves out the samples and the "
                     "documentation. Custom lets you choose each part.",
                     MainWindow());
     }},
    {"Help viewer, long topic",
     "DoHelpModal with a text of several paragraphs, longer than the text box: line feeds break the lines and "
     "the text scrolls.",
     [](void*) { return Help("Installing for all users", kLongTopic, MainWindow()); }},
    {"Help viewer, topic found by its beginning",
     "DoHelpModal(nullptr, \"dISK\", \"\", nullptr): a title without a text picks the built-in topic whose title "
     "begins with it, whatever the case.",
     [](void*) { return Help("dISK", "", nullptr); }},
    {"About box from a record",
     "CInstallAbout with the engine's record: the caption after its prefix, the location lower-cased and "
     "shortened to the caption line; this constructor leaves the details empty.",
     [](void*) {
         CInstallAbout about(&AboutRecord(), MainWindow());
         return "end code " + EndCodeText(about.DoModal());
     }},
    {"About box from the remembered record",
     "CInstallAbout with the parent only, as the viewer's About button opens it: the record given before, "
     "details included (\"4.0.1\" and the copyright line).",
     [](void*) {
         // Sets the static pointer itself, so this entry also works when it is chosen before the
         // one above. The pointer stays set after the box closes.
         CInstallAbout::m_aboutInfo = &AboutRecord();
         CInstallAbout about(MainWindow());
         return "end code " + EndCodeText(about.DoModal());
     }},
});

} // namespace
