// The home dialog, the directory chooser with its picker, the file viewer
// and the list confirmation driven by the keyboard alone to each of their
// endings.
#include "KeyboardFixture.h"
#include "locations/Directory.h"
#include "locations/LocationsTestSupport.h"
#include <cstring>
#include <vector>

namespace {

using keyboard::Ending;
using keyboard::TextOutcome;

class LocationsKeyboard : public keyboard::KeyboardTest {};

// Expects exactly four strings, none of them null, since each is appended to a std::string. They
// are released as they are read and the array last, so result is spent after this call.
std::string HomeOutcome(char** result)
{
    if (!result) return "untouched";
    std::string outcome;
    for (int i = 0; i < 4; ++i) {
        outcome += std::string(i ? "|" : "") + result[i];
        qidlgfm(result[i]);
    }
    qidlgfm(result);
    return outcome;
}

TEST_F(LocationsKeyboard, Home)
{
    TempFolder root;
    const std::string apps = root.Folder("Apps");
    // The opener copies the name pointer because the parameter is gone when it runs. The callers
    // pass literals, so the text itself lasts.
    const auto open = [&](const char* name) {
        return [&, name](std::string& outcome) {
            std::vector<qidlhm> homes(2);
            std::memset(homes.data(), 0, homes.size() * sizeof homes[0]);
            // lstrcpynA cuts a text to the size given and still ends it with a zero, so a very
            // long temporary path would arrive shortened and the expected outcome would no longer
            // match.
            lstrcpynA(homes[0].szName, "Main", sizeof homes[0].szName);
            lstrcpynA(homes[0].szPath, apps.c_str(), sizeof homes[0].szPath);
            lstrcpynA(homes[1].szName, "Test", sizeof homes[1].szName);
            lstrcpynA(homes[1].szPath, "C:\\Test", sizeof homes[1].szPath);
            homes[1].nLanguage = 1;
            std::vector<qidllg> languages(2);
            lstrcpynA(languages[0].szLanguage, "English", sizeof languages[0].szLanguage);
            lstrcpynA(languages[1].szLanguage, "Deutsch", sizeof languages[1].szLanguage);
            // The initial values in the order in which the result comes back: the third is the
            // folder and the fourth the language's name, not its index.
            const char* values[] = {"Acme", name, apps.c_str(), "English"};
            char** result = nullptr;
            const int status = qidlghm(m_context, "Setup", "Homes.", homes.data(), languages.data(),
                                       reinterpret_cast<unsigned char**>(const_cast<char**>(values)), 2, 2, 0, 1,
                                       &result);
            outcome = HomeOutcome(result);
            return status;
        };
    };
    // The focus starts in the first field, so keys typed without moving replace Acme: type:Initech
    // gives Initech|Main| and the rest unchanged.
    DriveEndings(open("Main"), {{"Enter on an existing home", "enter", DLG_OK, "Acme|Main|" + apps + "|English"},
                                {"company typed over", "type:Initech enter", DLG_OK, "Initech|Main|" + apps + "|English"},
                                {"Escape", "esc", DLG_CANCEL, "untouched"},
                                {"access key of Back", "alt+b", DLG_BACK, "untouched"},
                                {"Help and back, then Enter", "alt+h nested:esc enter", DLG_OK,
                                 "Acme|Main|" + apps + "|English"}});
    // The language starts at English, so one Down gives Deutsch. In the second row the first
    // Escape closes what Browse opened and the second ends the home dialog, which then hands
    // nothing back.
    DriveEndings(open(""), {{"a new name and language by their access keys", "alt+n type:New alt+g down enter",
                             DLG_OK, "Acme|New|" + apps + "|Deutsch"},
                            {"Browse opened by its access key and closed", "alt+n type:New alt+r nested:esc esc",
                             DLG_CANCEL, "untouched"}});
}

TEST_F(LocationsKeyboard, ChooseDirectory)
{
    TempFolder root;
    const std::string start = root.Folder("Start");
    const auto open = [&](int hideCancel) {
        return [&, hideCancel](std::string& outcome) {
            // Starts as null so that TextOutcome can tell a dialog that handed nothing back from
            // one that returned a text.
            char* directory = nullptr;
            const int status =
                qidlgcd(m_context, "Where?", "Folder", "Folders.", start.c_str(), hideCancel, 1, &directory);
            outcome = TextOutcome(directory);
            return status;
        };
    };
    // Spelled as TextOutcome spells it, quotes included.
    const std::string started = "text \"" + start + "\"";
    // The test does not create C:\Tools, and the typed path is expected back as it stands. Ending
    // the picker with Enter or with Escape gives the same outcome, because it opens on the initial
    // folder and nothing else is chosen there.
    DriveEndings(open(0), {{"Enter on the initial folder", "enter", DLG_OK, started},
                           {"a folder typed by the field's access key", "alt+f type:C:\\Tools enter", DLG_OK,
                            "text \"C:\\Tools\""},
                           {"the picker by Browse's access key, Escape there, then Enter", "alt+r nested:esc enter",
                            DLG_OK, started},
                           {"the picker ended with Enter", "alt+r nested:enter enter", DLG_OK, started},
                           {"Escape", "esc", DLG_CANCEL, "text untouched"},
                           {"access key of Back", "alt+b", DLG_BACK, "text untouched"},
                           {"Help and back, then Enter", "alt+h nested:esc enter", DLG_OK, started}});
    DriveEndings(open(1), {{"Escape without Cancel", "esc", DLG_CANCEL, "text untouched"}});
}

// The picker is run directly, so the rows expect the dialog's own end codes, IDOK, IDCANCEL and
// IDC_BACK_BUTTON, and not the DLG_ values that the entry points return.
TEST_F(LocationsKeyboard, DirectoryPicker)
{
    TempFolder root;
    const std::string start = root.Folder("Start");
    // The order here is hideCancel, then showBack, so open(0, 1) shows both Cancel and Back.
    const auto open = [&](int hideCancel, int showBack) {
        return [&, hideCancel, showBack](std::string& outcome) {
            // As the chooser's Browse opens it.
            CDirectory picker(1, nullptr, nullptr, 2, nullptr, nullptr, "", "Folder", "Folders.", start.c_str(),
                              hideCancel, showBack);
            const int end = static_cast<int>(picker.DoModal());
            outcome = end == IDOK ? "picked" : "";
            return end;
        };
    };
    DriveEndings(open(0, 1), {{"Enter on OK", "enter", IDOK, "picked"},
                              {"Escape", "esc", IDCANCEL, ""},
                              {"access key of Back", "alt+b", IDC_BACK_BUTTON, ""},
                              {"Help and back, then Escape", "alt+h nested:esc esc", IDCANCEL, ""}});
    DriveEndings(open(1, 0), {{"Escape without Cancel", "esc", IDCANCEL, ""}});
}

TEST_F(LocationsKeyboard, FileViewer)
{
    TempFolder root;
    // Two lines, so that Down has a line to move to.
    const std::string file = root.File("readme.txt", "First line\r\nSecond line\r\n");
    // The focus starts on OK and Shift+Tab goes back into the text. Enter must end the dialog from
    // there too instead of being taken by the text. The opener leaves the outcome alone, so it
    // stays empty.
    DriveEndings([&](std::string&) { return qidlgdf(m_context, file.c_str(), 0, 1); },
                 {{"Enter on OK", "enter", DLG_OK, ""},
                  {"Tab into the text and Enter", "shift+tab down enter", DLG_OK, ""},
                  {"Escape", "esc", DLG_CANCEL, ""},
                  {"access key of Back", "alt+b", DLG_BACK, ""}});
}

TEST_F(LocationsKeyboard, ListConfirmation)
{
    const char* items[] = {"C:\\Program Files\\Sample\\one.dll", "C:\\Program Files\\Sample\\two.dll"};
    // Cancel is the default here, so a hasty Enter confirms nothing. Unlike the yes/no question,
    // this dialog also writes its answer when cancelled: the rows expect 0, not the initial -99.
    DriveEndings(
        [&](std::string& outcome) {
            int result = -99;
            const int status = qidlgfs(m_context, items, 2, &result);
            outcome = keyboard::AnswerText(result);
            return status;
        },
        {{"Enter on the default Cancel", "enter", DLG_CANCEL, "answer 0"},
         {"Shift+Tab to OK and Space", "shift+tab space", DLG_OK, "answer 1"},
         {"Escape", "esc", DLG_CANCEL, "answer 0"}});
}

} // namespace
