// The home dialog given UTF-8 homes: a name typed in another case, in any
// script, means the home of that name, and the four texts come back as the
// UTF-8 they were.
#include "qidlg.h"
#include "resources/ids.h"
#include "resources/locations_files_ids.h"
#include "support/EnglishResources.h"
#include "support/Robot.h"
#include <gtest/gtest.h>
#include <malloc.h>
#include <cstring>
#include <string>
#include <vector>

namespace {

class Utf8Home : public testkit::EnglishResources {};

// lstrcpynA counts bytes and leaves room for the terminator, so a text too long for its array is
// cut short, perhaps inside a multi-byte character. Homes given here have to fit. The memset keeps
// every field not set below at zero.
qidlhm Home(const char* name, const char* path, unsigned short language)
{
    qidlhm home;
    std::memset(&home, 0, sizeof home);
    lstrcpynA(home.szName, name, sizeof home.szName);
    lstrcpynA(home.szPath, path, sizeof home.szPath);
    home.nLanguage = language;
    return home;
}

// Filled by the robot's callback while the dialog is open and read once RunWithRobot has returned.
// The flag starts true, so a run that never read the location cannot pass for an existing home.
struct Seen {
    std::string location;
    bool locationEnabled = true;
};

TEST_F(Utf8Home, TypingANameInAnotherCaseMeansThatHomeInEveryScript)
{
    std::vector<qidlhm> homes = {Home("Κύρια", "C:\\Εφαρμογές\\Κύρια", 1), Home("Основной", "D:\\Программы", 2),
                                 Home("メイン", "E:\\メイン", 0)};
    std::vector<qidllg> languages(3);
    const char* names[] = {"English", "Ελληνικά", "Русский"};
    for (int i = 0; i < 3; ++i) lstrcpynA(languages[i].szLanguage, names[i], sizeof languages[i].szLanguage);
    // The capitals in ΚΎΡΙΑ keep the accent, so only case differs from Κύρια. メイン has no case at
    // all and is typed just as it is stored.
    const struct {
        const char* typed;
        const char* location;  // empty: no home matches, the location is free
    } cases[] = {
        {"ΚΎΡΙΑ", "C:\\Εφαρμογές\\Κύρια"},
        {"основной", "D:\\Программы"},
        {"メイン", "E:\\メイン"},
        {"Κυρια", ""},  // without its accent it is another name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const char* values[] = {"Εταιρεία Qx", "", "C:\\Αρχή", "English"};
        char** result = nullptr;
        Seen seen;
        const int status = testkit::RunWithRobot(
            [&] {
                // The 3 is the length of languages and has to change with it, while the count of
                // homes follows its vector.
                return qidlghm(nullptr, "Εγκατάσταση", "", homes.data(), languages.data(),
                               reinterpret_cast<unsigned char**>(const_cast<char**>(values)),
                               static_cast<unsigned short>(homes.size()), 3, 0, 0, &result);
            },
            [&](testkit::Robot& r) {
                HWND dialog = r.WaitDialog();
                if (!dialog) return r.Fail("the home dialog did not open");
                r.ReplaceText(GetWindow(r.Item(dialog, IDC_HOME_NAME), GW_CHILD), c.typed);
                // Read before the click on OK, while the dialog and its controls still exist.
                const testkit::Control location = r.Read(dialog, IDC_HOME_PATH);
                seen.location = location.text;
                seen.locationEnabled = location.enabled;
                r.Click(dialog, IDOK);
            });
        EXPECT_EQ(status, DLG_OK);
        if (*c.location) {
            EXPECT_EQ(seen.location, c.location);
            EXPECT_FALSE(seen.locationEnabled) << "an existing home keeps its location";
        } else {
            EXPECT_TRUE(seen.locationEnabled) << "a new name frees the location";
        }
        // Everything below reads through result, so a null one has to end the test here.
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(std::string(result[0]), "Εταιρεία Qx");
        EXPECT_EQ(std::string(result[1]), c.typed);
        for (int i = 0; i < 4; ++i) {
            if (result[i]) { EXPECT_EQ(std::strlen(result[i]) + 1, _msize(result[i])) << "string " << i; }
            qidlgfm(result[i]);
        }
        // The array goes last, because the four string pointers are read out of it.
        qidlgfm(result);
    }
}

} // namespace
