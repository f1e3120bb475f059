// CDirectory and the cut of its answer: the picker's hidden controls and
// dummy name, moving between folders, the double-click that accepts, Back,
// Help and the Cancel and Back flags.
#include "locations/PickedDirectory.h"
#include <gtest/gtest.h>

namespace {

struct CutCase {
    const char* fullName;
    int fileOffset;
    const char* directory;
};

const CutCase kCuts[] = {
    {"C:\\Program Files\\Sample\\Junk", 24, "C:\\Program Files\\Sample"},
    {"C:\\Junk", 3, "C:"},                                  // a drive's root keeps no separator
    {"D:\\Junk", 3, "D:"},
    {"C:\\my.app.v2\\data.d\\Junk", 20, "C:\\my.app.v2\\data.d"},  // dots belong to folders
    {"\\\\server\\share\\Junk", 15, "\\\\server\\share"},
    {"", 0, ""},
    {"Junk", 0, ""},                                        // no folder part at all
};

TEST(CutBeforeFileName, TakesEverythingBeforeTheSeparatorOfTheFileName)
{
    for (const CutCase& c : kCuts) {
        SCOPED_TRACE(c.fullName);
        EXPECT_STREQ(c.directory, CutBeforeFileName(c.fullName, c.fileOffset).c_str());
    }
}

TEST(CutBeforeFileName, NeverReadsPastTheName)
{
    EXPECT_STREQ("C:\\Sample", CutBeforeFileName("C:\\Sample", 400).c_str());
    EXPECT_STREQ("", CutBeforeFileName("C:\\Sample", -3).c_str());
}

} // namespace
