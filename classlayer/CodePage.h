// Texts in the process's code page as the system sees them. The 8-bit
// texts the library takes and hands back are in the code page the process
// runs with (CP_ACP): a single-byte one, a double-byte one, or UTF-8 when
// the program's manifest asks for it. Every measurement and every case-blind
// comparison goes through UTF-16 converted here, and every walk over a text
// steps by whole characters of that code page.
#pragma once
#include "classlayer/ClassLayer.h"
#include "classlayer/String.h"
#include <windows.h>
#include <string>

// The code page of the process's 8-bit texts (GetACP).
QICLASS_API UINT ProcessCodePage();

// The character that starts at `p` in code page `codePage` (CP_ACP: the
// process's) ends where the
// returned pointer is (p < end): a well-formed UTF-8 sequence under CP_UTF8,
// a lead byte with its trail byte in a double-byte code page, else one
// byte. A broken sequence or a lead byte without its trail counts as a
// character of one byte, as the conversion turns it into one replacement
// character; nothing past `end` is read.
QICLASS_API const char* NextCharIn(UINT codePage, const char* p, const char* end);
// The same in the process's code page.
QICLASS_API const char* NextChar(const char* p, const char* end);

// Length of `text[0, length)` as the 8-bit interfaces count characters: a
// byte each, so that a double-byte character counts twice, except that
// under UTF-8 a whole sequence counts once (a Greek or Japanese letter is
// one character, not two or three). The fixed-width estimates, budgets and
// caps of the dialogs count in this.
QICLASS_API int CountedLength(const char* text, int length);
QICLASS_API int CountedLengthIn(UINT codePage, const char* text, int length);

// Bytes of the longest head of `text[0, length)` whose counted length is at
// most `maxCounted` and that has at most `maxBytes` bytes, without splitting
// a character.
QICLASS_API int WholeCharHead(const char* text, int length, int maxCounted, int maxBytes);
QICLASS_API int WholeCharHeadIn(UINT codePage, const char* text, int length, int maxCounted, int maxBytes);

// Whether every byte of `text[0, length)` is a character of the process's
// code page on its own: always in a single-byte code page, no lead byte in
// a double-byte one, nothing but ASCII under UTF-8.
QICLASS_API bool IsSingleByteText(const char* text, int length);

// UTF-16 of `text[0, length)` in the process's code page; bytes that are no
// character of it become the system's replacement characters. False, and
// `wide` empty, when memory runs out (Widen throws std::bad_alloc in the
// caller's module instead).
QICLASS_API bool WidenInto(const char* text, int length, std::wstring& wide) noexcept;
inline std::wstring Widen(const char* text, int length)
{
    std::wstring wide;
    boundary::ThrowIfFailed(WidenInto(text, length, wide));
    return wide;
}
inline std::wstring Widen(const CString& text) { return Widen(text.c_str(), text.GetLength()); }
// `text[0, length)` in the process's code page; characters it lacks become
// the system's default character. False, and `narrow` empty, when memory
// runs out.
QICLASS_API bool NarrowInto(const wchar_t* text, int length, CString& narrow) noexcept;
inline CString Narrow(const wchar_t* text, int length)
{
    CString narrow;
    boundary::ThrowIfFailed(NarrowInto(text, length, narrow));
    return narrow;
}

// Case-blind order of two texts (CompareStringW with NORM_IGNORECASE in the
// user's locale): negative, zero or positive. Null counts as empty. When
// memory runs out it compares the 8-bit texts (CompareStringA) instead.
QICLASS_API int CompareIgnoringCase(const char* a, const char* b) noexcept;
// The text upper- or lower-cased by the user's locale (LCMapStringW, `how`
// LCMAP_UPPERCASE or LCMAP_LOWERCASE); false, and `mapped` empty, when
// memory runs out.
QICLASS_API bool MapCaseInto(const CString& text, DWORD how, CString& mapped) noexcept;
inline CString UpperCased(const CString& text)
{
    CString mapped;
    boundary::ThrowIfFailed(MapCaseInto(text, LCMAP_UPPERCASE, mapped));
    return mapped;
}
inline CString LowerCased(const CString& text)
{
    CString mapped;
    boundary::ThrowIfFailed(MapCaseInto(text, LCMAP_LOWERCASE, mapped));
    return mapped;
}
