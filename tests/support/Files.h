// Files that tests, the sample engine and the benchmarks make for a run:
// paths in the temporary folder, whole-file writes and reads, and bitmap
// files built in memory.
#pragma once
#include <windows.h>
#include <cstring>
#include <string>
#include <vector>

namespace testkit {

// `name` in the temporary folder.
inline std::string TempPath(const std::string& name)
{
    char folder[MAX_PATH] = "";
    GetTempPathA(MAX_PATH, folder);
    return std::string(folder) + name;
}

// Writes `size` bytes to `path`, replacing what was there; false when the
// file cannot be written.
inline bool WriteWhole(const std::string& path, const void* data, size_t size)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const BOOL wrote = size ? WriteFile(file, data, static_cast<DWORD>(size), &written, nullptr) : TRUE;
    CloseHandle(file);
    return wrote != FALSE && written == size;
}
inline bool WriteWhole(const std::string& path, const std::string& text)
{
    return WriteWhole(path, text.data(), text.size());
}
inline bool WriteWhole(const std::string& path, const std::vector<unsigned char>& bytes)
{
    return WriteWhole(path, bytes.data(), bytes.size());
}

// What `path` holds (also while another handle writes to it); empty when it
// cannot be read.
template <class Bytes = std::string>
Bytes ReadWhole(const std::string& path)
{
    Bytes bytes;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return bytes;
    char chunk[4096];
    DWORD got = 0;
    while (ReadFile(file, chunk, sizeof chunk, &got, nullptr) && got) bytes.insert(bytes.end(), chunk, chunk + got);
    CloseHandle(file);
    return bytes;
}

// A bitmap file: the 14-byte file header ("BM", the rest as `fill`), a
// 40-byte info header, `tableEntries` colours and the rows of pixels, every
// byte after the headers `fill`.
inline std::vector<unsigned char> BitmapFile(int width, int height, int bitCount, DWORD clrUsed, int tableEntries,
                                             unsigned char fill = 0)
{
    const int stride = (width * bitCount + 31) / 32 * 4;
    const size_t rows = static_cast<size_t>(height < 0 ? -height : height);
    std::vector<unsigned char> file(14 + 40 + 4 * static_cast<size_t>(tableEntries) + stride * rows, fill);
    file[0] = 'B';
    file[1] = 'M';
    BITMAPINFOHEADER info = {};
    info.biSize = 40;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = static_cast<WORD>(bitCount);
    info.biCompression = BI_RGB;
    info.biClrUsed = clrUsed;
    std::memcpy(file.data() + 14, &info, sizeof info);
    return file;
}

} // namespace testkit
