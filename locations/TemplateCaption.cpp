/*
 * Walks the raw bytes of a dialog template as far as its title and converts that to the ANSI code
 * page. The first two words tell the plain layout from the extended one; the rest of the fixed
 * header, the menu and the window class are then skipped in the order they are stored. Reads go
 * through one bounded cursor, so a template that is cut short gives an empty string.
 */
#include "locations/TemplateCaption.h"
#include <windows.h>

namespace {

// Bytes of the fixed part that stands before the menu field.
const size_t kHeader = 18;    // DLGTEMPLATE
const size_t kHeaderEx = 26;  // DLGTEMPLATEEX

// A cursor over the template's 16-bit units that never reads past the end.
class Units {
public:
    // A null pointer counts as zero bytes, so the first read fails instead of touching it.
    Units(const void* bytes, size_t size) : m_at(static_cast<const BYTE*>(bytes)), m_left(bytes ? size : 0) {}

    bool Skip(size_t bytes)
    {
        if (bytes > m_left) return Fail();
        m_at += bytes;
        m_left -= bytes;
        return true;
    }
    bool Next(WORD& unit)
    {
        if (m_left < 2) return Fail();
        // Put together from single bytes, low byte first, so the template need not be aligned.
        unit = static_cast<WORD>(m_at[0] | (m_at[1] << 8));
        return Skip(2);
    }
    // A name or ordinal (sz_Or_Ord): none, 0xFFFF and a number, or a string.
    bool SkipNameOrOrdinal()
    {
        WORD first = 0;
        if (!Next(first)) return false;
        if (first == 0) return true;
        if (first == 0xffff) return Next(first);
        // The first unit is already part of the string; reading goes on until the terminating zero
        // has been consumed.
        for (WORD unit = first; unit != 0;)
            if (!Next(unit)) return false;
        return true;
    }
    bool ReadString(std::wstring& text)
    {
        // On failure `text` keeps the units read so far, so the caller has to discard it.
        for (WORD unit = 0;;) {
            if (!Next(unit)) return false;
            if (unit == 0) return true;
            text += static_cast<wchar_t>(unit);
        }
    }
    bool Fail()
    {
        // With nothing left, later reads fail too; one failure ends the walk.
        m_left = 0;
        return false;
    }

private:
    const BYTE* m_at;
    size_t m_left;
};

} // namespace

std::string DialogTemplateCaption(const void* bytes, size_t size)
{
    Units units(bytes, size);
    WORD version = 0, signature = 0;
    if (!units.Next(version) || !units.Next(signature)) return std::string();
    // In a plain template these two words are the halves of the style.
    const bool extended = version == 1 && signature == 0xffff;
    // The two words already read are 4 of the header's bytes, which leaves 14 or 22 to skip.
    if (!units.Skip((extended ? kHeaderEx : kHeader) - 4)) return std::string();
    std::wstring caption;
    if (!units.SkipNameOrOrdinal() || !units.SkipNameOrOrdinal() || !units.ReadString(caption) || caption.empty())
        return std::string();
    const int length = static_cast<int>(caption.size());
    // The length is passed explicitly, so `needed` counts no terminator and the string gets
    // exactly the converted bytes.
    const int needed = WideCharToMultiByte(CP_ACP, 0, caption.data(), length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) return std::string();
    std::string text(static_cast<size_t>(needed), '\0');
    WideCharToMultiByte(CP_ACP, 0, caption.data(), length, &text[0], needed, nullptr, nullptr);
    return text;
}
