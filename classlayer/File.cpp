/*
 * Wraps one Win32 file handle, with INVALID_HANDLE_VALUE as the sole mark of a closed file. Open
 * translates the flags into CreateFileA arguments, and the transfers loop until the count is met,
 * since one system call may move fewer bytes. Reading, writing and seeking share the handle's file
 * position, so their order matters.
 */
#include "classlayer/File.h"

CFile& CFile::operator=(CFile&& other) noexcept
{
    if (this != &other) {
        Close();
        // The source is left closed, so its destructor cannot close the handle that moved here.
        m_hFile = std::exchange(other.m_hFile, INVALID_HANDLE_VALUE);
    }
    return *this;
}

CFile::~CFile() { Close(); }

bool CFile::Open(const char* name, UINT flags, LONG* osError)
{
    Close();
    // modeRead is zero and cannot be tested as a bit, so reading is the default. Flags 0x1022 give
    // read and write access, sharing for readers only, and CREATE_ALWAYS, which empties an
    // existing file.
    DWORD access = GENERIC_READ;
    if ((flags & 3) == modeWrite) access = GENERIC_WRITE;
    if ((flags & 3) == modeReadWrite) access = GENERIC_READ | GENERIC_WRITE;
    DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE;
    switch (flags & 0x70) {
    case shareExclusive: share = 0; break;
    case shareDenyWrite: share = FILE_SHARE_READ; break;
    case shareDenyRead: share = FILE_SHARE_WRITE; break;
    // shareDenyNone and flags with no sharing value both keep full sharing.
    default: break;
    }
    const DWORD disposition = (flags & modeCreate) ? CREATE_ALWAYS : OPEN_EXISTING;
    m_hFile = ::CreateFileA(name ? name : "", access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (m_hFile == INVALID_HANDLE_VALUE) {
        if (osError) *osError = static_cast<LONG>(::GetLastError());
        return false;
    }
    if (osError) *osError = 0;
    return true;
}

int CFile::Read(void* buffer, int count)
{
    if (!IsOpen() || count < 0) return -1;
    auto* at = static_cast<BYTE*>(buffer);
    int total = 0;
    while (total < count) {
        DWORD got = 0;
        // An error gives -1 even after earlier passes have put bytes in the buffer. A request for
        // 100 bytes with 60 left returns 60.
        if (!::ReadFile(m_hFile, at + total, static_cast<DWORD>(count - total), &got, nullptr)) return -1;
        if (got == 0) break;
        total += static_cast<int>(got);
    }
    return total;
}

bool CFile::Write(const void* buffer, int count)
{
    if (!IsOpen() || count < 0) return false;
    const auto* at = static_cast<const BYTE*>(buffer);
    int total = 0;
    while (total < count) {
        DWORD put = 0;
        // Zero bytes written counts as failure; otherwise the loop would never advance.
        if (!::WriteFile(m_hFile, at + total, static_cast<DWORD>(count - total), &put, nullptr) || put == 0)
            return false;
        total += static_cast<int>(put);
    }
    return true;
}

bool CFile::Seek(LONGLONG offset, UINT from)
{
    LARGE_INTEGER distance;
    distance.QuadPart = offset;
    return IsOpen() && ::SetFilePointerEx(m_hFile, distance, nullptr, from) != FALSE;
}

bool CFile::GetLength(ULONGLONG& length) const
{
    LARGE_INTEGER size;
    if (!IsOpen() || !::GetFileSizeEx(m_hFile, &size) || size.QuadPart < 0) return false;
    length = static_cast<ULONGLONG>(size.QuadPart);
    return true;
}

void CFile::Close()
{
    // The member is reset as the handle is taken, so a repeated Close, or the destructor after it,
    // does nothing.
    if (IsOpen()) ::CloseHandle(std::exchange(m_hFile, INVALID_HANDLE_VALUE));
}
