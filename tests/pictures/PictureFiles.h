// Test helpers for pictures: bitmap files built in memory, files written to
// the temporary folder, and a 32-bit surface to paint into and read back.
#pragma once
#include "classlayer/Gdi.h"
#include "support/HeapBytes.h"
#include <windows.h>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pictures_test {

using Bytes = std::vector<uint8_t>;

void PutU16(Bytes& b, size_t at, uint16_t v);
void PutU32(Bytes& b, size_t at, uint32_t v);

// A bitmap file with a 40, 108 or 124-byte header (or a 12-byte core header), bottom-up
// rows, and a colour table of `colours` entries (`tableEntries` written).
// `index(x, y)` gives each pixel's colour index (y from the top) for up to 8
// bits; for 24 bits `rgb(x, y)`.
struct BitmapFileLayout {
    int width = 8;
    int height = 4;
    int bits = 8;
    uint32_t coloursUsed = 0;
    bool core = false;
    uint32_t headerSize = 40;  // 40, 108 or 124 unless `core`
    std::vector<COLORREF> table;  // written as the colour table
    std::function<int(int, int)> index = [](int x, int) { return x % 2; };
    std::function<COLORREF(int, int)> rgb = [](int, int) { return RGB(255, 0, 0); };
};
Bytes BuildBitmap(const BitmapFileLayout& layout);

// Offsets in a bitmap file with a 40-byte header.
enum : size_t {
    kPixelOffset = 10,
    kHeaderSize = 14,
    kWidth = 18,
    kHeight = 22,
    kBitCount = 28,
    kCompression = 30,
    kImageSize = 34,
    kColoursUsed = 46,
};

// The placeable header (bounding box 0, 0 to `right`, `bottom`, 96 units an
// inch, its checksum right) in front of a plain metafile.
Bytes Placeable(const Bytes& meta, int16_t right = 100, int16_t bottom = 100);

// A metafile record: its size in words, its function and its parameters.
std::vector<uint16_t> Rec(uint16_t function, std::vector<uint16_t> parameters);
// A plain metafile of `objects` slots: window extent 100 by 100, the given
// records, and the end record.
Bytes MetaFileOf(const std::vector<std::vector<uint16_t>>& records, uint16_t objects = 2);

// A file in the temporary folder, removed when the object ends.
class TempFile {
public:
    TempFile(const std::string& name, const Bytes& contents);
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

Bytes ReadWholeFile(const std::string& path);

// A sample picture shipped with the sources, copied beside the tests.
std::string SamplePath(const char* name);

// A top-down 32-bit DIB section selected into a memory DC.
class Surface {
public:
    Surface(int width, int height, COLORREF fill);
    HDC Dc() const { return m_dc.Get(); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    COLORREF Pixel(int x, int y) const;
    void Fill(COLORREF colour);
    // Copies the client area of `window` (BitBlt from its DC) into the surface.
    void CopyFrom(HWND window);

private:
    int m_width;
    int m_height;
    MemoryDC m_dc;
    Bitmap m_bitmap;
    uint32_t* m_bits = nullptr;
    HGDIOBJ m_old = nullptr;

public:
    ~Surface();
};

// Reads a bitmap's pixels as a top-down 32-bit image.
std::vector<COLORREF> BitmapPixels(HBITMAP bitmap, int& width, int& height);

using testkit::HeapBusyBytes;

// Dispatches every message waiting in the thread's queue.
void PumpMessages();

} // namespace pictures_test
