// qidlghm and CHomeDialog: the rules over the caller's homes and languages,
// the button row, and the dialog's two states as the user picks, types and
// browses.
#include "locations/ButtonChain.h"
#include "locations/HomeRules.h"
#include <gtest/gtest.h>
#include <cstring>
#include <vector>

namespace {

std::vector<qidlhm> Homes(std::initializer_list<std::pair<const char*, const char*>> names,
                          std::initializer_list<unsigned short> languages = {})
{
    std::vector<qidlhm> homes(names.size());
    size_t i = 0;
    auto language = languages.begin();
    for (const auto& name : names) {
        std::memset(&homes[i], 0, sizeof homes[i]);
        lstrcpynA(homes[i].szName, name.first, sizeof homes[i].szName);
        lstrcpynA(homes[i].szPath, name.second, sizeof homes[i].szPath);
        homes[i].nLanguage = language != languages.end() ? *language++ : 0;
        ++i;
    }
    return homes;
}

TEST(SameNameIgnoringCase, FoldsTheCaseOfSingleByteCharactersOnly)
{
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"Sample Home", "sample home", true},
        {"Sample Home", "SAMPLE HOME", true},
        {"Sample Home", "Sample Hom", false},
        {"Sample Home", "Sample Home ", false},
        {"", "", true},
        {"", "a", false},
        {"co-op", "coop", false},  // not a word-sort comparison
        {"\xc4rger", "\xe4rger", true},  // the code page's own letters fold too
        {"Home 1", "Home 2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.a << "\" / \"" << c.b << '"');
        EXPECT_EQ(c.same, SameNameIgnoringCase(c.a, c.b));
        EXPECT_EQ(c.same, SameNameIgnoringCase(c.b, c.a));
    }
}

TEST(FindHome, PickingComparesExactlyAndTypingIgnoresCase)
{
    const std::vector<qidlhm> homes = Homes({{"Main", "C:\\Main"}, {"Test", "C:\\Test"}, {"main", "C:\\lower"}});
    struct Case {
        const char* name;
        NameMatch match;
        int found;
    };
    const Case cases[] = {
        {"Main", NameMatch::Exact, 0},
        {"main", NameMatch::Exact, 2},
        {"MAIN", NameMatch::Exact, -1},
        {"MAIN", NameMatch::IgnoringCase, 0},  // the first in array order
        {"main", NameMatch::IgnoringCase, 0},
        {"test", NameMatch::IgnoringCase, 1},
        {"Tes", NameMatch::IgnoringCase, -1},  // whole names only
        {"", NameMatch::Exact, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.found, FindHome(homes.data(), static_cast<unsigned>(homes.size()), c.name, c.match));
    }
    EXPECT_EQ(-1, FindHome(nullptr, 3, "Main", NameMatch::Exact));
    EXPECT_EQ(-1, FindHome(homes.data(), 0, "Main", NameMatch::Exact));
}

TEST(HomeRecords, TextsAreReadNoFurtherThanTheirFields)
{
    std::vector<qidlhm> homes = Homes({{"", ""}});
    std::memset(homes[0].szName, 'n', sizeof homes[0].szName);  // no terminator in the field
    std::memset(homes[0].szPath, 'p', sizeof homes[0].szPath);
    EXPECT_EQ(1024, HomeName(homes[0]).GetLength());
    EXPECT_EQ(1024, HomePath(homes[0]).GetLength());
    EXPECT_EQ(CString(std::string(1024, 'p')), HomePath(homes[0]));
}

TEST(LanguageName, AnIndexPastTheLanguagesGivesAnEmptyName)
{
    qidllg languages[2];
    lstrcpynA(languages[0].szLanguage, "English", sizeof languages[0].szLanguage);
    lstrcpynA(languages[1].szLanguage, "Deutsch", sizeof languages[1].szLanguage);
    EXPECT_STREQ("English", LanguageName(languages, 2, 0).c_str());
    EXPECT_STREQ("Deutsch", LanguageName(languages, 2, 1).c_str());
    EXPECT_STREQ("", LanguageName(languages, 2, 2).c_str());
    EXPECT_STREQ("", LanguageName(languages, 2, 65535).c_str());
    EXPECT_STREQ("", LanguageName(nullptr, 2, 0).c_str());
}

const RECT kRow[kChainButtons] = {{0, 0, 0, 0}, {181, 50, 256, 73}, {262, 50, 337, 73}, {343, 50, 418, 73}};

TEST(PlaceHomeButtons, WithoutCancelOKStandsWhereCancelStoodAndBackWhereOKStood)
{
    struct Case {
        bool hideCancel;
        bool showBack;
        int backOn, okOn, cancelOn;
    };
    const Case cases[] = {
        {false, true, kChainBack, kChainOK, kChainCancel},
        {false, false, -1, kChainOK, kChainCancel},
        {true, true, kChainOK, kChainCancel, -1},
        {true, false, -1, kChainCancel, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hideCancel " << c.hideCancel << ", showBack " << c.showBack);
        const ButtonPlacement p = PlaceHomeButtons(kRow, c.hideCancel, c.showBack);
        const int on[] = {c.backOn, c.okOn, c.cancelOn};
        for (int i = 0; i < 3; ++i) {
            const int button = kChainBack + i;
            EXPECT_EQ(on[i] >= 0, p.visible[button]) << "button " << button;
            if (on[i] >= 0) {
                EXPECT_TRUE(EqualRect(&p.rect[button], &kRow[on[i]])) << "button " << button;
            }
        }
    }
}

} // namespace
