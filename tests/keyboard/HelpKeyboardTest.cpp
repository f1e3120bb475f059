// The help viewer and the about box driven by the keyboard alone to each
// of their endings.
#include "KeyboardFixture.h"
#include "help/InstallAbout.h"
#include <cstring>

namespace {

using keyboard::Ending;

class HelpKeyboard : public keyboard::KeyboardTest {};

// The casts only meet the parameter types. Callers pass string literals, so this relies on the
// viewer not writing to either text.
int Help(const char* title, const char* text)
{
    return DoHelpModal(nullptr, reinterpret_cast<unsigned char*>(const_cast<char*>(title)),
                       reinterpret_cast<unsigned char*>(const_cast<char*>(text)), nullptr);
}

TEST_F(HelpKeyboard, HelpViewer)
{
    // Only the pointers are captured, so the texts must outlive the opener, as literals do.
    const auto open = [](const char* title, const char* text) {
        return [title, text](std::string&) { return Help(title, text); };
    };
    // Keys after a nested: step go to the viewer again: in the last row Enter closes the about box
    // and Escape then ends the viewer.
    DriveEndings(open("Choosing a setup type", "Typical installs what most people need."),
                 {{"Enter on Close", "enter", IDOK, ""},
                  {"Escape", "esc", IDCANCEL, ""},
                  {"topics walked with the arrows, then Enter", "down down up enter", IDOK, ""},
                  {"the about box by its access key and back, then Escape", "alt+a nested:enter esc", IDCANCEL, ""}});
    DriveEndings(open("", ""), {{"built-in topics, End, Enter", "end enter", IDOK, ""}});
}

TEST_F(HelpKeyboard, AboutBox)
{
    // Built once and shared by the three endings. The empty braces zero the fields not set here,
    // and strcpy checks no length, so a longer sample text must still fit its field.
    static qiuiabdlg record = [] {
        qiuiabdlg r = {};
        std::strcpy(r.caption, "Sample 4");
        std::strcpy(r.location, "C:\\Sample\\Setup.ini");
        std::strcpy(r.detail1, "4.0");
        std::strcpy(r.detail2, "Copyright Sample");
        return r;
    }();
    DriveEndings(
        [](std::string&) {
            // Each ending gets a new dialog object on the same record.
            CInstallAbout about(&record, nullptr);
            return static_cast<int>(about.DoModal());
        },
        {{"Enter on OK", "enter", IDOK, ""}, {"Escape", "esc", IDCANCEL, ""}, {"Space on OK", "space", IDOK, ""}});
}

} // namespace
