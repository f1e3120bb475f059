// The file viewer's pure parts: the title taken from the path, and the
// text as the edit field is given it.
#pragma once
#include <string>

// A path split as the platform's path splitting does it: drive ("C:"),
// directory (up to and with the last separator), file name and extension
// (from the last dot of the last part). Each part is cut to its room less
// its terminator, never in the middle of a character of the code page (a
// double-byte character or a UTF-8 sequence): the drive
// has 3 bytes, every other part 256.
struct PathParts {
    std::string drive;
    std::string directory;
    std::string name;
    std::string extension;
};
PathParts SplitPathBounded(const char* path);

// The viewer's title: file name followed by extension, without the folder.
std::string FileViewerTitle(const char* path);

// The text as shown: it ends at the first zero byte, and a carriage return
// is put before every line feed that has none, so that text files written
// on other systems show their lines. Returns `contents` itself when
// nothing needs adding.
std::string DisplayedText(std::string contents);
