/*
 * Assembles bitmap and metafile images in memory, puts bytes into temporary files and reads
 * painted pixels back for comparison. PutU16 and PutU32 write the fields of the bitmap and
 * metafile builders; MetaFileOf strings together records made by Rec, and Placeable puts its
 * header in front of finished metafile bytes. A Surface shares one pixel buffer between GDI
 * drawing and direct memory access, so a GdiFlush has to come between the two. Surface and
 * BitmapPixels both ask for top-down 32-bit rows, which makes y * width + x the index of a pixel
 * counted from the top left.
 */
#include "PictureFiles.h"
#include "pictures/PictureFormat.h"
#include "support/Files.h"
#include <algorithm>
#include <cstdio>

namespace pictures_test {

// Stores the low byte first, in place. The vector is not grown, so at + 2 must lie within its
// size.
void PutU16(Bytes& b, size_t at, uint16_t v)
{
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}

void PutU32(Bytes& b, size_t at, uint32_t v)
{
    // Low byte first: 0x4B000 becomes 00 B0 04 00.
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

Bytes BuildBitmap(const BitmapFileLayout& s)
{
    const size_t headerSize = s.core ? 12 : s.headerSize;
    const size_t entry = s.core ? 3 : 4;
    // Rows are padded to whole 32-bit units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // units, so 16 bytes.
    const size_t stride = (static_cast<size_t>(s.width) * s.bits + 31) / 32 * 4;
    const size_t tableOffset = 14 + headerSize;
    // Counts the entries really written, not coloursUsed, so a header may claim another number of
    // colours while the pixel offset stays true.
    const size_t pixelOffset = tableOffset + s.table.size() * entry;
    Bytes b(pixelOffset + stride * s.height, 0);
    b[0] = 'B';
    b[1] = 'M';
    PutU32(b, 2, static_cast<uint32_t>(b.size()));
    PutU32(b, 10, static_cast<uint32_t>(pixelOffset));
    PutU32(b, 14, static_cast<uint32_t>(headerSize));
    if (s.core) {
        PutU16(b, 18, static_cast<uint16_t>(s.width));
        PutU16(b, 20, static_cast<uint16_t>(s.height));
        PutU16(b, 22, 1);
        PutU16(b, 24, static_cast<uint16_t>(s.bits));
    } else {
        PutU32(b, 18, static_cast<uint32_t>(s.width));
        PutU32(b, 22, static_cast<uint32_t>(s.height));
        PutU16(b, 26, 1);
        PutU16(b, 28, static_cast<uint16_t>(s.bits));
        PutU32(b, 34, static_cast<uint32_t>(stride * s.height));
        PutU32(b, 46, s.coloursUsed);
        // This field exists only in the longer headers; after a 40-byte header, offset 70 would
        // fall into the colour table or the pixels.
        if (headerSize >= 108) PutU32(b, 14 + 56, 0x73524742);  // colour space: sRGB
    }
    for (size_t i = 0; i < s.table.size(); ++i) {
        b[tableOffset + i * entry] = GetBValue(s.table[i]);
        b[tableOffset + i * entry + 1] = GetGValue(s.table[i]);
        b[tableOffset + i * entry + 2] = GetRValue(s.table[i]);
    }
    for (int y = 0; y < s.height; ++y) {
        // Rows lie bottom-up in the file while y counts from the top: with height 4, y = 0 goes to
        // the fourth row.
        uint8_t* row = &b[pixelOffset + stride * (s.height - 1 - y)];
        for (int x = 0; x < s.width; ++x) {
            if (s.bits == 24) {
                const COLORREF c = s.rgb(x, y);
                row[3 * x] = GetBValue(c);
                row[3 * x + 1] = GetGValue(c);
                row[3 * x + 2] = GetRValue(c);
                continue;
            }
            const int value = s.index(x, y);
            const int perByte = 8 / s.bits;
            // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by
            // 0. The OR needs the zeroed buffer, and a value wider than `bits` would spill into
            // its neighbour.
            const int shift = 8 - s.bits * (x % perByte + 1);
            row[x / perByte] |= static_cast<uint8_t>(value << shift);
        }
    }
    return b;
}

Bytes Placeable(const Bytes& meta, int16_t right, int16_t bottom)
{
    Bytes b(22, 0);
    PutU32(b, 0, picture::kPlaceableKey);
    PutU16(b, 10, static_cast<uint16_t>(right));
    PutU16(b, 12, static_cast<uint16_t>(bottom));
    PutU16(b, 14, 96);
    picture::PlaceableHeader header = picture::DecodePlaceableHeader(b.data());
    // The checksum covers the fields before it, so it is written last.
    PutU16(b, 20, picture::PlaceableChecksum(header));
    b.insert(b.end(), meta.begin(), meta.end());
    return b;
}

// A record: its size in words, its function and its parameters.
std::vector<uint16_t> Rec(uint16_t function, std::vector<uint16_t> parameters)
{
    // The 3 is the size (two words) and the function (one), so two parameters make 5.
    const uint32_t words = static_cast<uint32_t>(3 + parameters.size());
    std::vector<uint16_t> record = {static_cast<uint16_t>(words), static_cast<uint16_t>(words >> 16), function};
    record.insert(record.end(), parameters.begin(), parameters.end());
    return record;
}

// A plain metafile of `objects` slots: window extent 100 by 100, the given
// records, and the end record.
Bytes MetaFileOf(const std::vector<std::vector<uint16_t>>& records, uint16_t objects)
{
    // Both sizes are still zero here and are patched in below. `objects` is taken as given and
    // never checked against the records, so a table can be made too small on purpose.
    std::vector<uint16_t> words = {1, 9, 0x300, 0, 0, objects, 0, 0, 0};
    const std::vector<uint16_t> extent = Rec(0x020C, {100, 100});
    words.insert(words.end(), extent.begin(), extent.end());
    // Starts at the size of the extent record, which is not part of `records`.
    uint32_t largest = 5;
    for (const auto& record : records) {
        words.insert(words.end(), record.begin(), record.end());
        largest = std::max<uint32_t>(largest, static_cast<uint32_t>(record.size()));
    }
    const std::vector<uint16_t> end = Rec(0x0000, {});
    words.insert(words.end(), end.begin(), end.end());
    Bytes b(words.size() * 2);
    for (size_t i = 0; i < words.size(); ++i) PutU16(b, 2 * i, words[i]);
    PutU32(b, 6, static_cast<uint32_t>(words.size()));
    PutU32(b, 12, largest);
    return b;
}

// The process id keeps test programs running side by side apart. Within one process, two live
// objects of the same name would share one file.
TempFile::TempFile(const std::string& name, const Bytes& contents)
    : m_path(testkit::TempPath("qidlg-pictures-" + std::to_string(GetCurrentProcessId()) + "-" + name))
{
    testkit::WriteWhole(m_path, contents);
}

TempFile::~TempFile() { DeleteFileA(m_path.c_str()); }

Bytes ReadWholeFile(const std::string& path) { return testkit::ReadWhole<Bytes>(path); }

std::string SamplePath(const char* name) { return std::string("samples\\") + name; }

Surface::Surface(int width, int height, COLORREF fill) : m_width(width), m_height(height)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    m_dc.Reset(CreateCompatibleDC(nullptr));
    m_bitmap.Reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    m_bits = static_cast<uint32_t*>(bits);
    m_old = SelectObject(m_dc.Get(), m_bitmap.Get());
    Fill(fill);
}

Surface::~Surface()
{
    // A bitmap still selected into a DC cannot be deleted, so the old one goes back before the
    // members are destroyed.
    if (m_old) SelectObject(m_dc.Get(), m_old);
}

COLORREF Surface::Pixel(int x, int y) const
{
    GdiFlush();
    const uint32_t v = m_bits[static_cast<size_t>(y) * m_width + x];
    // The DIB holds red in bits 16 to 23, a COLORREF in bits 0 to 7, so red and blue change
    // places.
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

void Surface::Fill(COLORREF c)
{
    GdiFlush();
    const uint32_t v = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    for (size_t i = 0; i < static_cast<size_t>(m_width) * m_height; ++i) m_bits[i] = v;
}

void Surface::CopyFrom(HWND window)
{
    WindowDC dc(window);
    BitBlt(m_dc.Get(), 0, 0, m_width, m_height, dc, 0, 0, SRCCOPY);
}

std::vector<COLORREF> BitmapPixels(HBITMAP bitmap, int& width, int& height)
{
    BITMAP description = {};
    GetObjectA(bitmap, sizeof(description), &description);
    width = description.bmWidth;
    height = description.bmHeight;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    std::vector<uint32_t> raw(static_cast<size_t>(width) * height);
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, bitmap, 0, static_cast<UINT>(height), raw.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    std::vector<COLORREF> pixels(raw.size());
    for (size_t i = 0; i < raw.size(); ++i)
        pixels[i] = RGB((raw[i] >> 16) & 0xFF, (raw[i] >> 8) & 0xFF, raw[i] & 0xFF);
    return pixels;
}

void PumpMessages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

} // namespace pictures_test
