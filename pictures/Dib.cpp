#include "pictures/Dib.h"
#include "classlayer/Thread.h"
#include "pictures/MetaRecords.h"
#include <cstddef>
#include <cstdlib>
#include <vector>

using picture::FormatError;

namespace {

const char kDeallocationError[] = "Error in memory deallocation";
const char kCaption[] = "Qendix Installer";
const int kChunk = 0x8000;

const BYTE* Bytes(const void* p) { return static_cast<const BYTE*>(p); }

// The 40-byte header's width and height, as painting reads them.
LONG HeaderWidth(const BITMAPINFOHEADER* info) { return picture::ReadI32(Bytes(info) + 4); }
LONG HeaderHeight(const BITMAPINFOHEADER* info) { return picture::ReadI32(Bytes(info) + 8); }
int Low16(LONG value) { return static_cast<int>(value & 0xFFFF); }

int ReadHandle(HANDLE file, void* buffer, int count)
{
    auto* at = static_cast<BYTE*>(buffer);
    int total = 0;
    while (total < count) {
        DWORD got = 0;
        if (!::ReadFile(file, at + total, static_cast<DWORD>(count - total), &got, nullptr)) return -1;
        if (got == 0) break;
        total += static_cast<int>(got);
    }
    return total;
}

bool SeekHandle(HANDLE file, LONGLONG offset)
{
    LARGE_INTEGER distance;
    distance.QuadPart = offset;
    return ::SetFilePointerEx(file, distance, nullptr, FILE_BEGIN) != FALSE;
}

bool LengthOf(HANDLE file, ULONGLONG& length)
{
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(file, &size) || size.QuadPart < 0) return false;
    length = static_cast<ULONGLONG>(size.QuadPart);
    return true;
}

// A zero-filled fixed block for a metafile image.
GlobalBlock NewMetaBlock(DWORD bytes) { return GlobalBlock(::GlobalAlloc(GPTR, bytes)); }

// Plays the enhanced metafile into `rect`, or into `stored` when the
// rectangle's left equals its right.
BOOL PlayEnhanced(HDC dc, HENHMETAFILE picture, const RECT& rect, const RECT& stored)
{
    const RECT& target = rect.left == rect.right ? stored : rect;
    return ::PlayEnhMetaFile(dc, picture, &target);
}

} // namespace

CDib::CDib()
    : m_pDIB(nullptr),
      m_nSize(0),
      m_nBits(0),
      m_pFileHeader(nullptr),
      m_pInfoHeader(nullptr),
      m_pBitmapInfo(nullptr),
      m_pBits(nullptr),
      m_bMetaFile(FALSE),
      m_bPlaceable(FALSE),
      m_metaHeader(),
      m_placeableHeader(),
      m_hDC(nullptr),
      m_rect{0, 0, 0, 0}
{
}

CDib::CDib(HDC dc, int bits, int compress) : CDib()
{
    // Selecting an empty bitmap frees the captured one for GetDIBits, which
    // must not read a bitmap selected into a context.
    Bitmap empty(::CreateCompatibleBitmap(dc, 0, 0));
    if (!empty) return;
    SelectGuard selection(dc, empty.Get());
    HBITMAP captured = static_cast<HBITMAP>(selection.Old());
    BITMAP description;
    if (!captured || !::GetObjectA(captured, sizeof(description), &description)) return;

    if (bits != 1 && bits != 4 && bits != 8 && bits != 24) bits = description.bmPlanes * description.bmBitsPixel;
    m_nBits = bits;
    const int colours = bits == 1 ? 2 : bits == 4 ? 16 : bits == 8 ? 256 : 0;
    const LONGLONG rowSize = (static_cast<LONGLONG>(bits) * description.bmWidth + 31) / 32 * 4;

    m_nSize = static_cast<int>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)) + 4 * colours;
    if (!AllocateMemory(0)) return;
    ZeroMemory(m_pDIB, static_cast<size_t>(m_nSize));
    BITMAPINFOHEADER& info = *m_pInfoHeader;
    info.biSize = sizeof(BITMAPINFOHEADER);
    info.biWidth = description.bmWidth;
    info.biHeight = description.bmHeight;
    info.biPlanes = 1;
    info.biBitCount = static_cast<WORD>(m_nBits);
    info.biCompression = compress && bits == 4 ? BI_RLE4 : compress && bits == 8 ? BI_RLE8 : BI_RGB;
    const UINT lines = static_cast<UINT>(Low16(description.bmHeight));
    ::GetDIBits(dc, captured, 0, lines, nullptr, m_pBitmapInfo, DIB_RGB_COLORS);

    LONGLONG image = m_pInfoHeader->biSizeImage;
    if (image == 0) {
        image = rowSize * description.bmHeight;
        m_pInfoHeader->biCompression = BI_RGB;
    }
    if (image < 0 || image > static_cast<LONGLONG>(picture::kLargestFile) - m_nSize) {
        FreeImage();
        return;
    }
    m_nSize += static_cast<int>(image);
    if (!AllocateMemory(1)) return;

    m_pBits = reinterpret_cast<BYTE*>(m_pInfoHeader) + sizeof(BITMAPINFOHEADER) + 4 * colours;
    m_pFileHeader->bfType = picture::kBitmapSignature;
    m_pFileHeader->bfSize = static_cast<DWORD>(m_nSize);
    m_pFileHeader->bfReserved1 = 0;
    m_pFileHeader->bfReserved2 = 0;
    m_pFileHeader->bfOffBits = static_cast<DWORD>(m_pBits - m_pDIB);
    if (!::GetDIBits(dc, captured, 0, lines, m_pBits, m_pBitmapInfo, DIB_RGB_COLORS)) m_nSize = 0;
}

CDib::~CDib()
{
    if (m_pDIB) FreeImage();
}

void CDib::FreeImage()
{
    HGLOBAL block = m_image.Release();
    if (block && ::GlobalFree(block)) AppMessageBox(nullptr, kDeallocationError, kCaption, MB_OK);
    m_pDIB = nullptr;
    m_pFileHeader = nullptr;
    m_pInfoHeader = nullptr;
    m_pBitmapInfo = nullptr;
    m_pBits = nullptr;
    m_nSize = 0;
    m_nBits = 0;
}

void CDib::ReleaseAll()
{
    if (m_pDIB) FreeImage();
    m_pPalette.reset();
    m_pszFileName.Empty();
    m_hMetaFile.Reset();
    m_hEnhMetaFile.Reset();
    m_bMetaFile = FALSE;
    m_bPlaceable = FALSE;
}

void CDib::ProcessGenericFile(const char* fileName, RECT& rect, HDC dc)
{
    ReleaseAll();
    if (!fileName) return;
    m_pszFileName = fileName;
    m_rect = rect;

    switch (picture::KindOfName(fileName)) {
    case picture::PictureKind::MetaFile:
        ReadMetaFile(dc);
        return;
    case picture::PictureKind::Bitmap: {
        CFile file(fileName, CFile::modeRead);
        if (!Read(&file)) return;
        rect = {0, 0, HeaderWidth(m_pInfoHeader), HeaderHeight(m_pInfoHeader)};
        m_pPalette.reset(new Palette());
        CreateDIBPalette();
        return;
    }
    case picture::PictureKind::None: return;
    }
}

BOOL CDib::Read(CFile* file)
{
    ULONGLONG length = 0;
    // A size that the 32-bit count cannot hold is refused before allocating.
    if (!file || !file->GetLength(length) || length > picture::kLargestFile) return FALSE;
    m_nSize = static_cast<int>(length);
    if (!AllocateMemory(0)) return FALSE;

    // A read into pages that were never touched costs about 40 % more under
    // Wine than touching each page first.
    for (int page = 0; page < m_nSize; page += 4096) m_pDIB[page] = 0;
    picture::BitmapLayout layout;
    if (file->Read(m_pDIB, m_nSize) != m_nSize ||
        picture::ParseBitmapFile(m_pDIB, static_cast<size_t>(m_nSize), layout) != FormatError::None) {
        FreeImage();
        return FALSE;
    }
    m_pBits = m_pDIB + layout.pixelOffset;
    m_nBits = picture::ReadU16(Bytes(m_pInfoHeader) + 14);
    return TRUE;
}

BOOL CDib::ReadMetaFile(HDC dc)
{
    BOOL rendered = FALSE;
    bool placeable = false;
    {
        CFile file;
        if (!file.Open(m_pszFileName, CFile::modeRead)) return FALSE;
        BYTE key[4];
        if (file.Read(key, sizeof(key)) < static_cast<int>(sizeof(key))) return FALSE;
        placeable = picture::ReadU32(key) == picture::kPlaceableKey;
        if (placeable) {
            rendered = RenderPlaceableMeta(dc);
        } else {
            BYTE header[picture::kMetaHeaderSize] = {};
            if (!file.SeekToBegin() || file.Read(header, sizeof(header)) < 4) return FALSE;
            m_metaHeader = picture::DecodeMetaHeader(header);
            rendered = RenderMeta(file.m_hFile);
        }
    }
    // A metafile that could not be built is not held: painting then fails
    // instead of rendering nothing.
    if (!rendered || (m_metaHeader.type != 1 && m_metaHeader.type != 2)) {
        m_hMetaFile.Reset();
        m_hEnhMetaFile.Reset();
        m_bMetaFile = FALSE;
        return FALSE;
    }
    m_bMetaFile = TRUE;
    m_bPlaceable = placeable;
    return TRUE;
}

BOOL CDib::RenderMeta(HANDLE file)
{
    BYTE header[picture::kMetaHeaderSize];
    if (!SeekHandle(file, 0) || ReadHandle(file, header, sizeof(header)) != static_cast<int>(sizeof(header)))
        return FALSE;
    m_metaHeader = picture::DecodeMetaHeader(header);
    ULONGLONG length = 0;
    if (!LengthOf(file, length) || picture::CheckMetaHeader(m_metaHeader, length) != FormatError::None)
        return FALSE;

    const int bytes = static_cast<int>(m_metaHeader.sizeWords * 2);
    GlobalBlock block = NewMetaBlock(static_cast<DWORD>(bytes));
    if (!block || !SeekHandle(file, 0)) return FALSE;
    BYTE* data = static_cast<BYTE*>(block.Get());
    for (int at = 0; at < bytes; at += kChunk) {
        const int count = bytes - at < kChunk ? bytes - at : kChunk;
        if (ReadHandle(file, data + at, count) < 0) return FALSE;
    }
    if (picture::CheckMetaRecords(data, static_cast<size_t>(bytes)) != FormatError::None) return FALSE;
    m_hMetaFile.Reset(::SetMetaFileBitsEx(static_cast<UINT>(bytes), data));
    return m_hMetaFile ? TRUE : FALSE;
}

BOOL CDib::RenderPlaceableMeta(HDC dc)
{
    CFile file;
    if (!file.Open(m_pszFileName, CFile::modeRead | CFile::shareDenyWrite)) return FALSE;
    BYTE placeable[picture::kPlaceableHeaderSize];
    if (file.Read(placeable, sizeof(placeable)) != static_cast<int>(sizeof(placeable))) return FALSE;
    m_placeableHeader = picture::DecodePlaceableHeader(placeable);
    BYTE header[picture::kMetaHeaderSize];
    if (!file.Seek(picture::kPlaceableHeaderSize, CFile::begin) ||
        file.Read(header, sizeof(header)) != static_cast<int>(sizeof(header)))
        return FALSE;
    m_metaHeader = picture::DecodeMetaHeader(header);
    ULONGLONG length = 0;
    if (!file.GetLength(length) ||
        picture::CheckMetaHeader(m_metaHeader, length - picture::kPlaceableHeaderSize) != FormatError::None)
        return FALSE;

    const int bytes = static_cast<int>(m_metaHeader.sizeWords * 2);
    GlobalBlock block = NewMetaBlock(static_cast<DWORD>(bytes));
    if (!block || !file.Seek(picture::kPlaceableHeaderSize, CFile::begin)) return FALSE;
    BYTE* data = static_cast<BYTE*>(block.Get());
    if (file.Read(data, bytes) < 0) return FALSE;
    if (picture::CheckMetaRecords(data, static_cast<size_t>(bytes)) != FormatError::None) return FALSE;
    m_hMetaFile.Reset(::SetMetaFileBitsEx(static_cast<UINT>(bytes), data));
    if (!m_hMetaFile) return FALSE;
    file.Close();

    // The enhanced form plays scaled into any rectangle.
    const UINT fetched = ::GetMetaFileBitsEx(m_hMetaFile.Get(), static_cast<UINT>(bytes), data);
    METAFILEPICT picture = {MM_ANISOTROPIC, 0, 0, nullptr};
    if (fetched) m_hEnhMetaFile.Reset(::SetWinMetaFileBits(fetched, data, dc, &picture));
    return TRUE;
}

BOOL CDib::Display(HDC dc, POINT origin)
{
    if (m_bMetaFile) return ProcessMetaFile(dc);
    if (!m_pDIB) return FALSE;
    HPALETTE palette = m_pPalette ? m_pPalette->Get() : nullptr;
    PaletteGuard selected(dc, palette, TRUE);
    if (palette) ::RealizePalette(dc);
    const int width = Low16(HeaderWidth(m_pInfoHeader));
    const int height = Low16(HeaderHeight(m_pInfoHeader));
    return ::SetDIBitsToDevice(dc, origin.x, origin.y, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                               static_cast<UINT>(height), m_pBits, m_pBitmapInfo, DIB_RGB_COLORS) != 0;
}

BOOL CDib::Stretch(HDC dc, POINT origin, SIZE size, RECT rect)
{
    if (m_hEnhMetaFile) return PlayEnhanced(dc, m_hEnhMetaFile.Get(), rect, m_rect);
    if (!m_pDIB) return FALSE;
    HPALETTE palette = m_pPalette ? m_pPalette->Get() : nullptr;
    PaletteGuard selected(dc, palette, TRUE);
    if (palette) ::RealizePalette(dc);
    const int width = Low16(HeaderWidth(m_pInfoHeader));
    const int height = Low16(HeaderHeight(m_pInfoHeader));
    const int lines = ::StretchDIBits(dc, origin.x, origin.y, size.cx, size.cy, 0, 0, width, height, m_pBits,
                                      m_pBitmapInfo, DIB_RGB_COLORS, SRCCOPY);
    return lines != 0 && lines != static_cast<int>(GDI_ERROR);
}

BOOL CDib::DisplayWashScreen(HDC dc, POINT extent, RECT rect)
{
    if (m_hEnhMetaFile) return PlayEnhanced(dc, m_hEnhMetaFile.Get(), rect, m_rect);
    if (!m_pDIB) return FALSE;
    const LONG headerWidth = HeaderWidth(m_pInfoHeader);
    const LONG headerHeight = HeaderHeight(m_pInfoHeader);
    const int width = Low16(headerWidth);
    const int height = Low16(headerHeight);
    {
        HPALETTE palette = m_pPalette ? m_pPalette->Get() : nullptr;
        PaletteGuard selected(dc, palette, TRUE);
        if (palette) ::RealizePalette(dc);
        if (!::SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                                 static_cast<UINT>(height), m_pBits, m_pBitmapInfo, DIB_RGB_COLORS))
            return FALSE;
    }
    if (headerWidth < extent.x || headerHeight < extent.y) {
        const RECT strips[] = {
            {width, 0, extent.x, extent.y},   // right of the picture, full height
            {0, height, width, extent.y},     // below it, as wide as the picture
        };
        Brush grey(::CreateSolidBrush(RGB(192, 192, 192)));
        for (const RECT& strip : strips)
            if (strip.right > strip.left && strip.bottom > strip.top) ::FillRect(dc, &strip, grey.Get());
    }
    return TRUE;
}

BOOL CDib::ProcessMetaFile(HDC dc)
{
    m_hDC = dc;
    MemoryDC memory(::CreateCompatibleDC(dc));
    if (!memory) return FALSE;
    const int width = m_rect.right - m_rect.left;
    const int height = m_rect.bottom - m_rect.top;
    Bitmap rendering(::CreateCompatibleBitmap(m_hDC, width, height));
    if (!rendering) return FALSE;
    m_hBitmap = std::move(rendering);
    {
        SelectGuard selected(memory.Get(), m_hBitmap.Get());
        ::SetMapMode(memory.Get(), MM_ANISOTROPIC);
        if (m_bMetaFile) {
            const picture::PlaceableHeader& box = m_placeableHeader;
            ::SetWindowOrgEx(memory.Get(), box.left, box.top, nullptr);
            ::SetWindowExtEx(memory.Get(), std::abs(box.right) + std::abs(box.left),
                             std::abs(box.bottom) + std::abs(box.top), nullptr);
        }
        ::SetViewportOrgEx(memory.Get(), width / 2, height / 2, nullptr);
        ::SetViewportExtEx(memory.Get(), width, height, nullptr);
        // Played once: the metafile is released below, so a later call
        // renders an empty bitmap.
        if (m_hMetaFile) ::PlayMetaFile(memory.Get(), m_hMetaFile.Get());
    }
    m_hMetaFile.Reset();
    return TRUE;
}

void CDib::SetScreenParams(HDC) {}

BOOL CDib::AllocateMemory(int grow)
{
    HGLOBAL block = nullptr;
    if (m_nSize > 0) {
        if (!grow)
            block = ::GlobalAlloc(GMEM_FIXED, static_cast<SIZE_T>(m_nSize));
        else if (m_image)
            block = ::GlobalReAlloc(m_image.Get(), static_cast<SIZE_T>(m_nSize), GMEM_MOVEABLE | GMEM_ZEROINIT);
    }
    if (!block) {
        m_image.Reset();
        m_pDIB = nullptr;
        m_pFileHeader = nullptr;
        m_pInfoHeader = nullptr;
        m_pBitmapInfo = nullptr;
        m_pBits = nullptr;
        m_nSize = 0;
        m_nBits = 0;
        return FALSE;
    }
    if (grow) m_image.Release();  // the old handle lives on in the new one
    m_image.Reset(block);
    m_pDIB = static_cast<BYTE*>(block);
    m_pFileHeader = reinterpret_cast<BITMAPFILEHEADER*>(m_pDIB);
    m_pInfoHeader = reinterpret_cast<BITMAPINFOHEADER*>(m_pDIB + sizeof(BITMAPFILEHEADER));
    m_pBitmapInfo = reinterpret_cast<BITMAPINFO*>(m_pInfoHeader);
    return TRUE;
}

BOOL CDib::CreateDIBPalette()
{
    if (!m_pDIB || !m_pPalette) return FALSE;
    const WORD colours = DIBNumColors(m_pInfoHeader);
    if (colours == 0) return FALSE;
    const DWORD entrySize = picture::DibColourEntrySize(Bytes(m_pInfoHeader));
    const BYTE* table = Bytes(m_pInfoHeader) + (entrySize == 4 ? sizeof(BITMAPINFOHEADER) : sizeof(BITMAPCOREHEADER));

    std::vector<BYTE> buffer(sizeof(LOGPALETTE) + colours * sizeof(PALETTEENTRY));
    auto* logical = reinterpret_cast<LOGPALETTE*>(buffer.data());
    logical->palVersion = 0x300;
    logical->palNumEntries = colours;
    auto* entries = reinterpret_cast<PALETTEENTRY*>(buffer.data() + offsetof(LOGPALETTE, palPalEntry));
    for (WORD i = 0; i < colours; ++i) {
        const BYTE* entry = table + i * entrySize;
        entries[i] = {entry[2], entry[1], entry[0], 0};
    }
    m_pPalette->Reset(::CreatePalette(logical));
    return *m_pPalette ? TRUE : FALSE;
}

WORD CDib::DIBNumColors(const BITMAPINFOHEADER* info) const { return picture::DibColourCount(Bytes(info)); }

WORD CDib::PaletteSize(const BITMAPINFOHEADER* info) const
{
    return static_cast<WORD>(DIBNumColors(info) * picture::DibColourEntrySize(Bytes(info)));
}
