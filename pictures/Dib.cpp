#include "pictures/Dib.h"
#include "classlayer/Failure.h"
#include "frame/Report.h"
#include "pictures/MetaRecords.h"
#include "pictures/PicturePalette.h"
#include <cstdlib>

using picture::FormatError;

namespace {

const char kDeallocationError[] = "Error in memory deallocation";

const BYTE* Bytes(const void* p) { return static_cast<const BYTE*>(p); }

// The 40-byte header's width and height, as painting reads them.
LONG HeaderWidth(const BITMAPINFOHEADER* info) { return picture::ReadI32(Bytes(info) + 4); }
LONG HeaderHeight(const BITMAPINFOHEADER* info) { return picture::ReadI32(Bytes(info) + 8); }
int Low16(LONG value) { return static_cast<int>(value & 0xFFFF); }

// The class layer's file over a handle that its caller keeps open: reads
// and seeks go through CFile, and the handle is never closed here.
class LentFile {
public:
    explicit LentFile(HANDLE handle) { m_file.m_hFile = handle; }
    ~LentFile() { m_file.m_hFile = INVALID_HANDLE_VALUE; }
    LentFile(const LentFile&) = delete;
    LentFile& operator=(const LentFile&) = delete;
    CFile& File() { return m_file; }

private:
    CFile m_file;
};

// A metafile's bytes as read from its file, kept for a conversion.
struct MetaBits {
    GlobalBlock block;  // zero-filled, fixed
    int bytes = 0;
};

// Reads the metafile whose 18-byte header starts at `start` in `file`
// (decoded into `header`), checks the header against the file's length and
// every record, and makes it a metafile; null when any of it fails.
MetaFile ReadMeta(CFile& file, LONGLONG start, picture::MetaHeader& header, MetaBits& bits)
{
    BYTE raw[picture::kMetaHeaderSize];
    if (!file.Seek(start, CFile::begin) || file.Read(raw, sizeof(raw)) != static_cast<int>(sizeof(raw)))
        return MetaFile();
    header = picture::DecodeMetaHeader(raw);
    ULONGLONG length = 0;
    if (!file.GetLength(length) ||
        picture::CheckMetaHeader(header, length - static_cast<ULONGLONG>(start)) != FormatError::None)
        return MetaFile();

    bits.bytes = static_cast<int>(header.sizeWords * 2);
    bits.block.Reset(::GlobalAlloc(GPTR, static_cast<SIZE_T>(bits.bytes)));
    if (!bits.block || !file.Seek(start, CFile::begin)) return MetaFile();
    BYTE* data = static_cast<BYTE*>(bits.block.Get());
    if (file.Read(data, bits.bytes) < 0) return MetaFile();
    if (picture::CheckMetaRecords(data, static_cast<size_t>(bits.bytes)) != FormatError::None) return MetaFile();
    return MetaFile(::SetMetaFileBitsEx(static_cast<UINT>(bits.bytes), data));
}

// Points nowhere into an image block, which is gone or was never there.
void ForgetImage(CDib& dib)
{
    dib.m_pDIB = nullptr;
    dib.m_pFileHeader = nullptr;
    dib.m_pInfoHeader = nullptr;
    dib.m_pBitmapInfo = nullptr;
    dib.m_pBits = nullptr;
    dib.m_nSize = 0;
    dib.m_nBits = 0;
}

// The palette a picture holds, if any.
HPALETTE PictureOf(const std::unique_ptr<Palette>& palette) { return palette ? palette->Get() : nullptr; }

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
    Bitmap empty(QI_LOG_IF_NULL(::CreateCompatibleBitmap(dc, 0, 0)));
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

void FreeImageBlock(HGLOBAL block)
{
    if (::GlobalFree(block)) ReportToUser(nullptr, kDeallocationError, ReportLook::Plain);
}

void CDib::FreeImage()
{
    m_image.Reset();
    ForgetImage(*this);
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
    LentFile lent(file);
    MetaBits bits;
    MetaFile made = ReadMeta(lent.File(), 0, m_metaHeader, bits);
    if (!made) return FALSE;
    m_hMetaFile = std::move(made);
    return TRUE;
}

BOOL CDib::RenderPlaceableMeta(HDC dc)
{
    CFile file;
    if (!file.Open(m_pszFileName, CFile::modeRead | CFile::shareDenyWrite)) return FALSE;
    BYTE placeable[picture::kPlaceableHeaderSize];
    if (file.Read(placeable, sizeof(placeable)) != static_cast<int>(sizeof(placeable))) return FALSE;
    m_placeableHeader = picture::DecodePlaceableHeader(placeable);
    MetaBits bits;
    MetaFile made = ReadMeta(file, picture::kPlaceableHeaderSize, m_metaHeader, bits);
    if (!made) return FALSE;
    m_hMetaFile = std::move(made);
    file.Close();

    // The enhanced form plays scaled into any rectangle.
    BYTE* data = static_cast<BYTE*>(bits.block.Get());
    const UINT fetched = ::GetMetaFileBitsEx(m_hMetaFile.Get(), static_cast<UINT>(bits.bytes), data);
    METAFILEPICT picture = {MM_ANISOTROPIC, 0, 0, nullptr};
    if (fetched) m_hEnhMetaFile.Reset(::SetWinMetaFileBits(fetched, data, dc, &picture));
    return TRUE;
}

BOOL CDib::Display(HDC dc, POINT origin)
{
    if (m_bMetaFile) return ProcessMetaFile(dc);
    if (!m_pDIB) return FALSE;
    const RealizedPalette selected(dc, PictureOf(m_pPalette), true);
    const int width = Low16(HeaderWidth(m_pInfoHeader));
    const int height = Low16(HeaderHeight(m_pInfoHeader));
    return ::SetDIBitsToDevice(dc, origin.x, origin.y, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                               static_cast<UINT>(height), m_pBits, m_pBitmapInfo, DIB_RGB_COLORS) != 0;
}

BOOL CDib::Stretch(HDC dc, POINT origin, SIZE size, RECT rect)
{
    if (m_hEnhMetaFile) return PlayEnhanced(dc, m_hEnhMetaFile.Get(), rect, m_rect);
    if (!m_pDIB) return FALSE;
    const RealizedPalette selected(dc, PictureOf(m_pPalette), true);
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
        const RealizedPalette selected(dc, PictureOf(m_pPalette), true);
        if (!::SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                                 static_cast<UINT>(height), m_pBits, m_pBitmapInfo, DIB_RGB_COLORS))
            return FALSE;
    }
    if (headerWidth < extent.x || headerHeight < extent.y) {
        const RECT strips[] = {
            {width, 0, extent.x, extent.y},   // right of the picture, full height
            {0, height, width, extent.y},     // below it, as wide as the picture
        };
        Brush grey(QI_LOG_IF_NULL(::CreateSolidBrush(RGB(192, 192, 192))));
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
        FreeImage();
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
    *m_pPalette = PaletteFromColourTable(table, colours, static_cast<int>(entrySize));
    return *m_pPalette ? TRUE : FALSE;
}

WORD CDib::DIBNumColors(const BITMAPINFOHEADER* info) const { return picture::DibColourCount(Bytes(info)); }

WORD CDib::PaletteSize(const BITMAPINFOHEADER* info) const
{
    return static_cast<WORD>(DIBNumColors(info) * picture::DibColourEntrySize(Bytes(info)));
}
