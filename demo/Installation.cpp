/*
 * Plays through a set-up wizard as a table of steps that share one set of choices. Each step opens
 * a dialog, stores what was answered when it ends with OK, and returns a status that moves the
 * wizard on, back or out. Copying follows once the table is done and is only simulated: it feeds
 * file names and positions to the progress window and touches no file.
 */
#include "demo/Installation.h"
#include "classlayer/Wnd.h"
#include "demo/Gallery.h"
#include "qidlg.h"
#include "tests/support/RecordTree.h"
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Lives for the whole wizard, so a step reached again through Back opens with the answers given
// before.
struct Choices {
    std::string home = "C:\\Sample Application";
    std::string group = "Sample Application";
    int docs = 1;
    int samples = 0;
};

// Takes a string handed back, releasing it.
std::string Took(char* text)
{
    // The text has to be copied before the release on the next line.
    std::string taken = text ? text : "";
    qidlgfm(text);
    return taken;
}

int Home(void* context, Choices& choices, std::string& said)
{
    qidllg languages[2] = {};
    std::strcpy(languages[0].szLanguage, "English");
    std::strcpy(languages[1].szLanguage, "Deutsch");
    // The result comes back in this same order, which is why the home directory is read from index
    // 2 below.
    const char* values[] = {"Sample Company", "Sample Application", choices.home.c_str(), "English"};
    char** result = nullptr;
    qidlgid(context, "home");
    const int status = qidlghm(context, "Sample Setup", "", nullptr, languages,
                               reinterpret_cast<unsigned char**>(const_cast<char**>(values)), 0, 2, 0, 1, &result);
    if (status == DLG_OK && result) {
        choices.home = result[2] ? result[2] : "";
        said = "home " + choices.home;
        // The four strings are released before the array that holds their pointers; the home
        // directory has been copied by then.
        for (int i = 0; i < 4; ++i) qidlgfm(result[i]);
        qidlgfm(result);
    }
    return status;
}

int Components(void* context, Choices& choices, std::string& said)
{
    // Owns the records that the dialog reads and writes, so it must outlive both the call and the
    // reading of the check boxes.
    testkit::RecordTree tree;
    qicu& heading = tree.Static(0, "Choose the parts of Sample Application to install:", 0, 0, 300, 16);
    qicu& docs = tree.CheckBox(1, "Documentation", choices.docs, 0, 30);
    qicu& samples = tree.CheckBox(2, "Sample files", choices.samples, 0, 55);
    qicule* elements = tree.Chain({&heading, &docs, &samples});
    qidlgid(context, "components");
    const int status = qidlgct(context, elements, "Components", "", 1, 0, 1);
    // The choices change only on OK; after Back or Cancel the earlier ones stand.
    if (status == DLG_OK) {
        choices.docs = docs.checkBox.checked;
        choices.samples = samples.checkBox.checked;
        said = std::string("documentation ") + (choices.docs ? "yes" : "no") + ", samples " + (choices.samples ? "yes" : "no");
    }
    return status;
}

int Group(void* context, Choices& choices, std::string& said)
{
    char* group = nullptr;
    qidlgid(context, "group");
    const int status = qidlgtx(context, "Name of the program group:", "Sample Setup", "", choices.group.c_str(), 0, 1, &group);
    if (status == DLG_OK) said = "program group " + (choices.group = Took(group));
    return status;
}

// The engine's abort callback: the copy loop looks at the flag after every
// file. Without one, the user's "Yes" to the abort question would change
// nothing.
int __cdecl StopCopying(unsigned long data)
{
    *reinterpret_cast<bool*>(static_cast<std::uintptr_t>(data)) = true;
    return 0;
}

// Mode 8: the source and target lines, the bar and Cancel; mode 0 would
// show the heading and the description only.
const int kCopyMode = 8;
// Each file takes this long while the window is on the screen, so that the
// person (or the test robot) answering the installation sees the copying;
// an answer file whose progress window stays hidden runs at full speed.
const DWORD kShownFileMs = 25;

// False both when there is no progress window and when it exists but is hidden.
bool ProgressShown(void* context)
{
    const auto* window = static_cast<const CWnd*>(static_cast<qidlgctx*>(context)->windows->progressWnd);
    return window && ::IsWindowVisible(window->m_hWnd);
}

int Copy(void* context, const Choices& choices)
{
    // StopCopying writes to this local through its address, so it must stay alive until the
    // progress window has been ended.
    bool stopped = false;
    if (qidlgps(context, "Installing Sample Application", "Setup is copying the program files.", StopCopying,
                static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(&stopped)), kCopyMode) != DLG_OK)
        return DLG_FAILED;
    const int files = 40;
    qidlgpsr(context, files);
    // The flag is tested between files: a stop during file 7 still finishes that pass, and file 8
    // is never announced.
    for (int i = 1; i <= files && !stopped; ++i) {
        const std::string name = "file" + std::to_string(i) + ".dat";
        qidlgac(context, ("Copying " + name).c_str());
        qidlgprf(context, 1, ("D:\\Setup\\" + name).c_str());
        // For file 3 and the default home this gives C:\Sample Application\file3.dat, with
        // D:\Setup\file3.dat as the source above.
        qidlgprf(context, 0, (choices.home + "\\" + name).c_str());
        qidlgpss(context, i);
        qidlgbk(context);
        if (ProgressShown(context)) ::Sleep(kShownFileMs);
    }
    // Reached after a stop as well, so the progress display is ended on both paths.
    qidlgpse(context);
    return stopped ? DLG_CANCEL : DLG_OK;
}

} // namespace

int RunInstallation(void* context, const std::function<void(const std::string&)>& say)
{
    Choices choices;
    const std::string licence = SampleFile("licence.txt");
    using Step = std::function<int(std::string&)>;
    // The steps capture the locals by reference and must not outlive this call. Their order is the
    // wizard's order, since Back and OK just move the index by one.
    const std::vector<std::pair<const char*, Step>> steps = {
        {"welcome", [&](std::string&) -> int {
             qidlgid(context, "welcome");
             return qidlgin(context, "Welcome to the set-up of Sample Application 4.2.", "Sample Setup", "", 0, 0);
         }},
        {"licence", [&](std::string&) { qidlgid(context, "licence"); return qidlgdf(context, licence.c_str(), 0, 1); }},
        {"home", [&](std::string& said) { return Home(context, choices, said); }},
        {"components", [&](std::string& said) { return Components(context, choices, said); }},
        {"program group", [&](std::string& said) { return Group(context, choices, said); }},
        {"confirmation", [&](std::string& said) -> int {
             int answer = 0;
             qidlgid(context, "confirm");
             const int status = qidlgyn(context, "Install Sample Application now?", "Sample Setup", "", 1, 0, 1, &answer);
             // Answering No still ends the dialog with DLG_OK, so it is turned into DLG_CANCEL to
             // make the loop below give up.
             if (status == DLG_OK && !answer) return DLG_CANCEL;
             if (status == DLG_OK) said = "confirmed";
             return status;
         }},
    };
    size_t at = 0;
    while (at < steps.size()) {
        std::string said;
        const int status = steps[at].second(said);
        // An accepted default home gives "home: DLG_OK (0), home C:\Sample Application".
        say(std::string(steps[at].first) + ": " + StatusText(status) + (said.empty() ? "" : ", " + said));
        if (status == DLG_BACK) {
            // Back on the components step (index 3) reopens home (index 2); on the first step the
            // index stays at 0 and the welcome is shown again.
            if (at > 0) --at;
        } else if (status == DLG_OK) {
            ++at;
        } else {
            say("installation given up");
            return 1;
        }
    }
    // Copying stands outside the table, so Back cannot return to the questions once it has begun.
    const int copied = Copy(context, choices);
    say("copying: " + StatusText(copied));
    if (copied != DLG_OK) {
        say("installation given up");
        return 1;
    }
    qidlgid(context, "done");
    const int done = qidlgin(context, "Sample Application is installed.", "Sample Setup", "", 1, 0);
    say("done: " + StatusText(done));
    return done == DLG_OK ? 0 : 1;
}
