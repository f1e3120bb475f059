// qidlgdf and CDisplayFileDialog: the title taken from the path, the text
// shown as read with its line breaks, missing and unreadable files, the
// button-face field and the hidden buttons.
#include "locations/FileText.h"
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(FileViewerTitle, IsTheFileNameAndExtensionWithoutTheFolder)
{
    struct Case {
        const char* path;
        const char* title;
    };
    const Case cases[] = {
        {"C:\\Program Files\\Sample\\licence.txt", "licence.txt"},
        {"C:\\Sample\\README", "README"},
        {"licence.txt", "licence.txt"},
        {"D:licence.txt", "licence.txt"},
        {"C:/unix/style/notes.md", "notes.md"},
        {"C:\\my.app\\archive.tar.gz", "archive.tar.gz"},
        {"C:\\my.app\\noext", "noext"},
        {"C:\\Sample\\", ""},
        {"C:\\Sample\\.profile", ".profile"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(c.title, FileViewerTitle(c.path));
    }
    EXPECT_EQ("", FileViewerTitle(nullptr));
}

TEST(SplitPathBounded, SplitsLikeThePlatform)
{
    const PathParts parts = SplitPathBounded("C:\\Program Files\\Sample\\archive.tar.gz");
    EXPECT_EQ("C:", parts.drive);
    EXPECT_EQ("\\Program Files\\Sample\\", parts.directory);
    EXPECT_EQ("archive.tar", parts.name);
    EXPECT_EQ(".gz", parts.extension);
}

TEST(SplitPathBounded, CutsEveryPartToItsRoom)
{
    const std::string longName(600, 'n');
    const std::string longExtension(400, 'e');
    const std::string longFolder(900, 'd');
    const std::string path = "C:\\" + longFolder + "\\" + longName + "." + longExtension;
    const PathParts parts = SplitPathBounded(path.c_str());
    EXPECT_EQ("C:", parts.drive);
    EXPECT_EQ(255u, parts.directory.size());
    EXPECT_EQ(std::string(255, 'n'), parts.name);
    EXPECT_EQ("." + std::string(254, 'e'), parts.extension);
    EXPECT_EQ(std::string(255, 'n') + "." + std::string(254, 'e'), FileViewerTitle(path.c_str()));
}

TEST(DisplayedText, EveryLineFeedGetsItsCarriageReturn)
{
    struct Case {
        std::string file;
        std::string shown;
    };
    const Case cases[] = {
        {"", ""},
        {"one line", "one line"},
        {"dos\r\nlines\r\n", "dos\r\nlines\r\n"},
        {"unix\nlines\n", "unix\r\nlines\r\n"},
        {"\n", "\r\n"},
        {"\n\n", "\r\n\r\n"},
        {"mixed\r\nand\nmore\r\n", "mixed\r\nand\r\nmore\r\n"},
        {"old mac\rline", "old mac\rline"},
        {"cr then lf\r\r\n", "cr then lf\r\r\n"},
        {std::string("before\0after\n", 13), "before"},  // the text ends at a zero byte
        {std::string("\0\n", 2), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.file));
        EXPECT_EQ(c.shown, DisplayedText(c.file));
    }
}

TEST(DisplayedText, LargeTextsKeepEveryByte)
{
    std::string file;
    for (int i = 0; i < 100000; ++i) file += (i % 2 ? "line of text\n" : "line of text\r\n");
    const std::string shown = DisplayedText(file);
    EXPECT_EQ(file.size() + 50000, shown.size());
    EXPECT_EQ(std::string::npos, shown.find("t\n"));
}

} // namespace
