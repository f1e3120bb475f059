/*
 * Measures, cuts, converts, compares and case-maps 8-bit text in the code page the process runs
 * with. Counting and cutting both step through NextCharIn, so they agree on where a character
 * ends. Conversions to and from UTF-16 and case mapping call the system twice, first for the size
 * and then to fill the buffer. Their allocations run inside boundary::Catching, so running out of
 * memory comes back as false, and CompareIgnoringCase then falls back to the 8-bit texts.
 */
#include "classlayer/CodePage.h"

namespace {

bool InRange(const char* p, unsigned char low, unsigned char high)
{
    // Plain char may be signed: without the cast, 0xC3 would be negative and fail every range
    // above 0x7F.
    const unsigned char byte = static_cast<unsigned char>(*p);
    return byte >= low && byte <= high;
}

// Bytes of the well-formed UTF-8 sequence at `p`, or 1 when there is none
// (a stray continuation byte, a lead byte that cannot start one, a sequence
// cut short by `end` or by a byte that does not continue it).
int Utf8SequenceLength(const char* p, const char* end)
{
    const unsigned char lead = static_cast<unsigned char>(*p);
    if (lead < 0x80) return 1;
    int length = 0;
    // Four lead bytes narrow the range of the second byte. After 0xE0 it starts at 0xA0, so the
    // overlong E0 80 80 counts as a broken sequence and its lead as one byte.
    unsigned char secondLow = 0x80, secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) secondLow = 0xA0;
        if (lead == 0xED) secondHigh = 0x9F;  // no surrogate halves
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) secondLow = 0x90;
        if (lead == 0xF4) secondHigh = 0x8F;  // nothing past U+10FFFF
    } else {
        return 1;
    }
    // The length test must come first, since it keeps the reads inside `end`: E2 82 cut off there
    // has 2 bytes of 3 and yields 1.
    if (end - p < length || !InRange(p + 1, secondLow, secondHigh)) return 1;
    for (int i = 2; i < length; ++i)
        if (!InRange(p + i, 0x80, 0xBF)) return 1;
    return length;
}

// CP_ACP is a placeholder that never equals CP_UTF8, so it must be resolved before any comparison
// with it.
UINT Resolved(UINT codePage) { return codePage == CP_ACP ? ProcessCodePage() : codePage; }

} // namespace

UINT ProcessCodePage() { return ::GetACP(); }

const char* NextCharIn(UINT codePage, const char* p, const char* end)
{
    if (p >= end) return end;
    codePage = Resolved(codePage);
    if (codePage == CP_UTF8) return p + Utf8SequenceLength(p, end);
    // IsDBCSLeadByteEx knows nothing of UTF-8, so it is asked only here.
    if (end - p >= 2 && p[1] != '\0' && ::IsDBCSLeadByteEx(codePage, static_cast<BYTE>(*p))) return p + 2;
    return p + 1;
}

const char* NextChar(const char* p, const char* end) { return NextCharIn(ProcessCodePage(), p, end); }

namespace {

// What one character from `p` to `next` adds to the counted length.
int Counted(UINT codePage, const char* p, const char* next)
{
    return codePage == CP_UTF8 ? 1 : static_cast<int>(next - p);
}

} // namespace

int CountedLengthIn(UINT codePage, const char* text, int length)
{
    if (!text || length <= 0) return 0;
    codePage = Resolved(codePage);
    // Outside UTF-8 each character counts as its own bytes, so the sum is `length` without a walk.
    if (codePage != CP_UTF8) return length;
    int count = 0;
    for (const char *p = text, *end = text + length; p < end; p = NextCharIn(codePage, p, end)) ++count;
    return count;
}

int CountedLength(const char* text, int length) { return CountedLengthIn(CP_ACP, text, length); }

int WholeCharHeadIn(UINT codePage, const char* text, int length, int maxCounted, int maxBytes)
{
    if (!text || length <= 0) return 0;
    codePage = Resolved(codePage);
    const char* end = text + length;
    const char* cut = text;
    // `cut` moves only past characters that fit both limits. With two double-byte characters and
    // maxCounted 3, the first brings the count to 2, the second to 4, and the result is 2 bytes.
    for (int counted = 0; cut < end;) {
        const char* next = NextCharIn(codePage, cut, end);
        counted += Counted(codePage, cut, next);
        if (counted > maxCounted || next - text > maxBytes) break;
        cut = next;
    }
    return static_cast<int>(cut - text);
}

int WholeCharHead(const char* text, int length, int maxCounted, int maxBytes)
{
    return WholeCharHeadIn(CP_ACP, text, length, maxCounted, maxBytes);
}

bool IsSingleByteText(const char* text, int length)
{
    if (!text || length <= 0) return true;
    const UINT codePage = ProcessCodePage();
    CPINFO info;
    // A code page that GetCPInfo cannot describe is treated as single-byte.
    if (codePage != CP_UTF8 && (!::GetCPInfo(codePage, &info) || info.MaxCharSize <= 1)) return true;
    for (int i = 0; i < length; ++i) {
        const BYTE byte = static_cast<BYTE>(text[i]);
        if (codePage == CP_UTF8 ? byte >= 0x80 : ::IsDBCSLeadByteEx(codePage, byte) != FALSE) return false;
    }
    return true;
}

bool WidenInto(const char* text, int length, std::wstring& wide) noexcept
{
    wide.clear();
    if (!text || length <= 0) return true;
    const int units = ::MultiByteToWideChar(CP_ACP, 0, text, length, nullptr, 0);
    // Only a lack of memory counts as failure; a conversion that yields nothing leaves `wide`
    // empty and returns true.
    if (units <= 0) return true;
    return boundary::Catching([&] {
        wide.resize(static_cast<size_t>(units));
        ::MultiByteToWideChar(CP_ACP, 0, text, length, &wide[0], units);
    });
}

bool NarrowInto(const wchar_t* text, int length, CString& narrow) noexcept
{
    narrow.Empty();
    if (!text || length <= 0) return true;
    const int bytes = ::WideCharToMultiByte(CP_ACP, 0, text, length, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return true;
    const bool done = boundary::Catching([&] {
        std::string converted(static_cast<size_t>(bytes), '\0');
        ::WideCharToMultiByte(CP_ACP, 0, text, length, &converted[0], bytes, nullptr, nullptr);
        narrow = CString(std::move(converted));
    });
    if (!done) narrow.Empty();
    return done;
}

int CompareIgnoringCase(const char* a, const char* b) noexcept
{
    std::wstring left, right;
    if (!WidenInto(a, a ? lstrlenA(a) : 0, left) || !WidenInto(b, b ? lstrlenA(b) : 0, right)) {
        const int order = ::CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a ? a : "", -1, b ? b : "", -1);
        // CompareStringA answers 1, 2 or 3, and subtracting CSTR_EQUAL (2) gives -1, 0 or 1. Its
        // failure value 0 is kept apart, as it would otherwise become -2 and read as "less".
        return order == 0 ? 0 : order - CSTR_EQUAL;
    }
    const int order = ::CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, left.c_str(),
                                       static_cast<int>(left.size()), right.c_str(), static_cast<int>(right.size()));
    // If the locale comparison fails, the order is by UTF-16 unit, which does distinguish case.
    return order == 0 ? left.compare(right) : order - CSTR_EQUAL;
}

bool MapCaseInto(const CString& text, DWORD how, CString& mapped) noexcept
{
    const bool done = boundary::Catching([&] {
        // The early returns below leave this unmapped copy as the result and still report success.
        mapped = text;
        std::wstring wide = Widen(text);
        if (wide.empty()) return;
        const int units =
            ::LCMapStringW(LOCALE_USER_DEFAULT, how, wide.c_str(), static_cast<int>(wide.size()), nullptr, 0);
        if (units <= 0) return;
        std::wstring result(static_cast<size_t>(units), L'\0');
        ::LCMapStringW(LOCALE_USER_DEFAULT, how, wide.c_str(), static_cast<int>(wide.size()), &result[0], units);
        mapped = Narrow(result.c_str(), units);
    });
    // A throw after the copy would otherwise leave the unmapped text in `mapped`.
    if (!done) mapped.Empty();
    return done;
}
