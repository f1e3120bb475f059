// CFile: a file opened with CreateFileA and read with ReadFile, owning its
// handle; and CFileException, which its opening constructor raises.
#pragma once
#include "classlayer/ClassLayer.h"
#include "classlayer/String.h"
#include <windows.h>
#include <utility>

// Raised by value. In this toolchain every module carries its own unwinder,
// so an exception cannot leave the module that raised it: the class is
// header-only and the raising constructor is inline, which puts the throw
// in the module of the code that opens the file and must catch it.
class CFileException {
public:
    enum {
        none = 0,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
    };

    CFileException(int cause, LONG osError, const char* fileName)
        : m_cause(cause), m_lOsError(osError), m_strFileName(fileName)
    {
    }

    // The cause for a system error code (GetLastError).
    static int OsErrorToCause(LONG osError)
    {
        switch (osError) {
        case ERROR_SUCCESS: return none;
        case ERROR_FILE_NOT_FOUND: return fileNotFound;
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
        case ERROR_FILENAME_EXCED_RANGE: return badPath;
        case ERROR_TOO_MANY_OPEN_FILES: return tooManyOpenFiles;
        case ERROR_ACCESS_DENIED: return accessDenied;
        case ERROR_INVALID_HANDLE: return invalidFile;
        case ERROR_SHARING_VIOLATION: return sharingViolation;
        case ERROR_LOCK_VIOLATION: return lockViolation;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return diskFull;
        case ERROR_HANDLE_EOF: return endOfFile;
        default: return genericException;
        }
    }

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

class QICLASS_API CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeCreate = 0x1000,
    };
    enum SeekPosition : UINT { begin = FILE_BEGIN, current = FILE_CURRENT, end = FILE_END };

    CFile() = default;
    // Opens `name`; raises CFileException when it cannot be opened.
    CFile(const char* name, UINT flags)
    {
        LONG error = 0;
        if (!Open(name, flags, &error)) throw CFileException(CFileException::OsErrorToCause(error), error, name);
    }
    CFile(CFile&& other) noexcept : m_hFile(std::exchange(other.m_hFile, INVALID_HANDLE_VALUE)) {}
    CFile& operator=(CFile&& other) noexcept;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    ~CFile();

    // CreateFileA with the access and sharing that `flags` name; a file
    // already open is closed first. False with the system's error code in
    // `osError` when it cannot be opened.
    bool Open(const char* name, UINT flags, LONG* osError = nullptr);
    // ReadFile until `count` bytes have arrived or the file ends: the number
    // of bytes read, or -1 when the system reports an error.
    int Read(void* buffer, int count);
    // WriteFile until all `count` bytes are written: false when the system
    // reports an error.
    bool Write(const void* buffer, int count);
    // SetFilePointerEx; false when the position cannot be set.
    bool Seek(LONGLONG offset, UINT from);
    bool SeekToBegin() { return Seek(0, begin); }
    // GetFileSizeEx; false when the system cannot tell.
    bool GetLength(ULONGLONG& length) const;
    // CloseHandle; nothing when no file is open.
    void Close();

    bool IsOpen() const { return m_hFile != INVALID_HANDLE_VALUE; }

    // A plain public handle rather than an owner: the class's known shape,
    // which CDib reads; the move and Close above are its release.
    HANDLE m_hFile = INVALID_HANDLE_VALUE;
};
