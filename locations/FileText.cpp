/*
 * Splits a path by hand into bounded parts and prepares a file's bytes for an edit field. The
 * title joins the split's name and extension, so it inherits their limits. The text is cut at its
 * first zero byte, scanned once to count bare line feeds and, if there are any, scanned again to
 * copy it with carriage returns added.
 */
#include "locations/FileText.h"
#include "classlayer/CodePage.h"
#include <climits>
#include <cstring>

namespace {

const size_t kDriveRoom = 3;
const size_t kPartRoom = 256;

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// The longest head of text[begin, end) that fits `room` bytes with its
// terminator, whole characters of the code page only.
std::string Bounded(const char* begin, const char* end, size_t room)
{
    const int length = static_cast<int>(end - begin);
    // The room counts the terminator, so 256 leaves 255 bytes and the drive's 3 just hold "C:".
    return std::string(begin, static_cast<size_t>(WholeCharHead(begin, length, INT_MAX, static_cast<int>(room) - 1)));
}

} // namespace

PathParts SplitPathBounded(const char* path)
{
    PathParts parts;
    if (!path) return parts;
    const char* p = path;
    const char* end = path + std::strlen(path);
    if (end - p >= 2 && p[1] == ':') {
        parts.drive = Bounded(p, p + 2, kDriveRoom);
        p += 2;
    }
    // The last separator and the last dot after it, stepping by whole
    // characters: the trail byte of a double-byte character may look like
    // a backslash.
    const char* lastSeparator = nullptr;
    const char* lastDot = nullptr;
    for (const char* c = p; c < end; c = NextChar(c, end)) {
        if (IsSeparator(*c)) {
            lastSeparator = c;
            // A dot in a folder name must not start the extension: "C:\a.b\read" has none, while
            // "C:\a.b\read.txt" gives ".txt".
            lastDot = nullptr;
        } else if (*c == '.') {
            lastDot = c;
        }
    }
    const char* nameStart = lastSeparator ? lastSeparator + 1 : p;
    parts.directory = Bounded(p, nameStart, kPartRoom);
    // Without a dot the name runs to the end and the extension comes out empty.
    const char* nameEnd = lastDot ? lastDot : end;
    parts.name = Bounded(nameStart, nameEnd, kPartRoom);
    parts.extension = Bounded(nameEnd, end, kPartRoom);
    return parts;
}

std::string FileViewerTitle(const char* path)
{
    const PathParts parts = SplitPathBounded(path);
    return parts.name + parts.extension;
}

std::string DisplayedText(std::string contents)
{
    const size_t zero = contents.find('\0');
    if (zero != std::string::npos) contents.resize(zero);

    const char* text = contents.data();
    const size_t length = contents.size();
    size_t lone = 0;
    for (const char* lf = text; (lf = static_cast<const char*>(std::memchr(lf, '\n', length - (lf - text)))); ++lf)
        if (lf == text || lf[-1] != '\r') ++lone;
    if (!lone) return contents;

    std::string shown;
    shown.reserve(length + lone);
    size_t from = 0;
    for (const char* lf = text; (lf = static_cast<const char*>(std::memchr(lf, '\n', length - (lf - text)))); ++lf) {
        const size_t at = static_cast<size_t>(lf - text);
        if (at == 0 || text[at - 1] != '\r') {
            shown.append(text + from, at - from);
            shown += '\r';
            // Copying resumes at the line feed itself, so it lands behind the new carriage return.
            // A feed that already has one is carried along with the next piece.
            from = at;
        }
    }
    shown.append(text + from, length - from);
    return shown;
}
