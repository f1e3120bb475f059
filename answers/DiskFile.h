// The files of an unattended run on disk: only regular files are read or
// written (never a directory or a device such as CON or \\.\...), the
// answer file is read whole into memory, a record is replaced whole and
// atomically, and a transcript is appended to line by line.
#pragma once
#include "classlayer/Owner.h"
#include <string>
#include <windows.h>

namespace answers {

namespace disk {
struct FileKind {
    template <class H>
    static H None() { return INVALID_HANDLE_VALUE; }
    static void Count(long) {}
};
} // namespace disk
using FileHandle = Owned<HANDLE, &::CloseHandle, disk::FileKind>;

// The full path of `file`, resolved now against the current directory;
// empty for no name, the name as given when the system cannot resolve it.
std::string FullPath(const char* file);

// Why `path` (a full path) cannot be one of the run's files, or empty: a
// device name, or an existing directory.
std::string NotRegular(const std::string& path);

// Opens `path` for GENERIC_READ (`append` false) or to append to
// (`append` true, created when missing; `fresh` empties it first).
// Refuses what is not a regular file on disk; `problem` says why.
FileHandle OpenRegular(const std::string& path, bool append, bool fresh, std::string& problem);

// Everything `path` holds, up to `limit` bytes; false with `problem` when
// it cannot be read or holds more.
bool ReadAll(const std::string& path, size_t limit, std::string& bytes, std::string& problem);

// Writes `content` to a new file in the folder of `path`, flushes it and
// moves it over `path` in one step, so that `path` holds either what it
// held or all of `content`, whenever the process ends.
bool ReplaceWhole(const std::string& path, const std::string& content, std::string& problem);

} // namespace answers
