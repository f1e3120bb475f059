#include "pictures/Dib.h"
#include "classlayer/Failure.h"
#include "frame/EntryPoint.h"
#include "frame/Report.h"
#include "pictures/MetaRecords.h"
#include "pictures/PicturePalette.h"
#include <cstdlib>
#include <new>

using picture::FormatError;

// Modules built on the exported class lay it out from its header: its size
// is part of the library's boundary (i686, this toolchain).
static_assert(sizeof(CDib) == 144, "the exported class's shape changed");

namespace {

const char kDeallocationError[] = "Error in memory deallocation";

const BYTE* Bytes(const void* p) { return static_cast<const BYTE*>(p); }

// The 40-byte header's width and height, as painting reads them.
LONG HeaderWidth(const BITMAPINFOHEADER* info) { return picture::ReadI32(Bytes(info) + 4); }
LONG HeaderHeight(const BITMAPINFOHEADER* info) { return picture::ReadI32(Bytes(info) + 8); }
// Keeps the low 16 bits, so the result lies between 0 and 65535.
int Low16(LONG value) { return static_cast<int>(value & 0xFFFF); }

// The class layer's file over a handle that its caller keeps open: reads
// and seeks go through CFile, and the handle is never closed here.
class LentFile {
public:
    explicit LentFile(HANDLE handle) { m_file.m_hFile = handle; }
    // Runs before m_file is destroyed, so that the member's own destructor finds no open handle to
    // close.
    ~LentFile() { m_file.m_hFile = INVALID_HANDLE_VALUE; }
    LentFile(const LentFile&) = delete;
    LentFile& operator=(const LentFile&) = delete;
    CFile& File() { return m_file; }

private:
    CFile m_file;
};

// A metafile's bytes as read from its file, kept for a conversion.
struct MetaBits {
    // Owned here, so the bytes outlast ReadMeta and RenderPlaceableMeta can use the same buffer
    // again.
    GlobalBlock block;  // zero-filled, fixed
    int bytes = 0;
};

// A file call that failed, right after it: the system refused (memory,
// handles), or the file cannot be used.
PictureLoad FileFailure() { return IsRefusal(::GetLastError()) ? PictureLoad::Refused : PictureLoad::Unusable; }

// A file that could not be opened, by the system's code.
PictureLoad OpenFailure(LONG error)
{
    return IsRefusal(static_cast<DWORD>(error)) ? PictureLoad::Refused : PictureLoad::Unusable;
}

// Reads exactly `count` bytes: Loaded, Unusable for a file that ends
// before them, or what the failed read came to.
PictureLoad ReadExactly(CFile& file, void* buffer, int count)
{
    const int got = file.Read(buffer, count);
    if (got < 0) return FileFailure();
    return got == count ? PictureLoad::Loaded : PictureLoad::Unusable;
}

// Reads the metafile whose 18-byte header starts at `start` in `file`
// (decoded into `header`), checks the header against the file's length and
// every record, and makes it the metafile `made`.
PictureLoad ReadMeta(CFile& file, LONGLONG start, picture::MetaHeader& header, MetaBits& bits, MetaFile& made)
{
    BYTE raw[picture::kMetaHeaderSize];
    if (!file.Seek(start, CFile::begin)) return FileFailure();
    const PictureLoad read = ReadExactly(file, raw, sizeof(raw));
    if (read != PictureLoad::Loaded) return read;
    header = picture::DecodeMetaHeader(raw);
    ULONGLONG length = 0;
    if (!file.GetLength(length)) return FileFailure();
    if (picture::CheckMetaHeader(header, length - static_cast<ULONGLONG>(start)) != FormatError::None)
        return PictureLoad::Unusable;

    bits.bytes = static_cast<int>(header.sizeWords * 2);
    bits.block.Reset(QI_LOG_IF_NULL(::GlobalAlloc(GPTR, static_cast<SIZE_T>(bits.bytes))));
    if (!bits.block) return PictureLoad::Refused;
    if (!file.Seek(start, CFile::begin)) return FileFailure();
    BYTE* data = static_cast<BYTE*>(bits.block.Get());
    if (file.Read(data, bits.bytes) < 0) return FileFailure();
    if (picture::CheckMetaRecords(data, static_cast<size_t>(bits.bytes)) != FormatError::None)
        return PictureLoad::Unusable;
    // Every record was checked: a metafile the system will not make of
    // them is its refusal.
    made = MetaFile(QI_LOG_IF_NULL(::SetMetaFileBitsEx(static_cast<UINT>(bits.bytes), data)));
    return made ? PictureLoad::Loaded : PictureLoad::Refused;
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

// Captures the bitmap selected in `dc` as a complete .bmp image in memory. It allocates twice:
// first the headers and colour table, so that GetDIBits can report the image size, then the same
// block enlarged by the pixels. When a step before the final fetch fails, the object is left
// without an image.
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

    // Any other depth is replaced by the captured bitmap's own: 1 plane of 32 bits gives 32, which
    // has no colour table.
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24) bits = description.bmPlanes * description.bmBitsPixel;
    m_nBits = bits;
    const int colours = bits == 1 ? 2 : bits == 4 ? 16 : bits == 8 ? 256 : 0;
    // Rows are padded to 4 bytes: 10 pixels at 24 bits are 240 bits, (240 + 31) / 32 = 8, times 4
    // = 32 bytes. The 64-bit type keeps wide rows from overflowing.
    const LONGLONG rowSize = (static_cast<LONGLONG>(bits) * description.bmWidth + 31) / 32 * 4;

    // For 4 bits this is 14 + 40 + 4 * 16 = 118 bytes.
    m_nSize = static_cast<int>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)) + 4 * colours;
    if (!AllocateMemory(0)) return;
    // A first allocation is not zero-filled, and the header fields not set below must be 0 for
    // GetDIBits.
    ZeroMemory(m_pDIB, static_cast<size_t>(m_nSize));
    BITMAPINFOHEADER& info = *m_pInfoHeader;
    info.biSize = sizeof(BITMAPINFOHEADER);
    info.biWidth = description.bmWidth;
    info.biHeight = description.bmHeight;
    info.biPlanes = 1;
    info.biBitCount = static_cast<WORD>(m_nBits);
    info.biCompression = compress && bits == 4 ? BI_RLE4 : compress && bits == 8 ? BI_RLE8 : BI_RGB;
    // Without a pixel buffer the call below only completes the header, including the biSizeImage
    // read next.
    const UINT lines = static_cast<UINT>(Low16(description.bmHeight));
    ::GetDIBits(dc, captured, 0, lines, nullptr, m_pBitmapInfo, DIB_RGB_COLORS);

    LONGLONG image = m_pInfoHeader->biSizeImage;
    // No size was reported, so the uncompressed size is used, and the compression field has to be
    // set to match it.
    if (image == 0) {
        image = rowSize * description.bmHeight;
        m_pInfoHeader->biCompression = BI_RGB;
    }
    // Checked in 64 bits before the value is narrowed, so that headers and pixels together stay
    // within the largest size accepted.
    if (image < 0 || image > static_cast<LONGLONG>(picture::kLargestFile) - m_nSize) {
        FreeImage();
        return;
    }
    m_nSize += static_cast<int>(image);
    // The block may move here, which leaves `info` dangling; from now on the headers are reached
    // through the members only.
    if (!AllocateMemory(1)) return;

    m_pBits = reinterpret_cast<BYTE*>(m_pInfoHeader) + sizeof(BITMAPINFOHEADER) + 4 * colours;
    m_pFileHeader->bfType = picture::kBitmapSignature;
    m_pFileHeader->bfSize = static_cast<DWORD>(m_nSize);
    m_pFileHeader->bfReserved1 = 0;
    m_pFileHeader->bfReserved2 = 0;
    // The distance from the block's start to the pixels: 14 + 40 + 4 * 256 = 1078 for 8 bits.
    m_pFileHeader->bfOffBits = static_cast<DWORD>(m_pBits - m_pDIB);
    if (!::GetDIBits(dc, captured, 0, lines, m_pBits, m_pBitmapInfo, DIB_RGB_COLORS)) m_nSize = 0;
}

CDib::~CDib()
{
    if (m_pDIB) FreeImage();
}

void FreeImageBlock(HGLOBAL block)
{
    // GlobalFree returns null on success and the handle itself on failure.
    if (::GlobalFree(block)) ReportToUser(nullptr, kDeallocationError, ReportLook::Plain);
}

void CDib::FreeImage()
{
    // The block is released first, then every pointer into it is cleared, so none is left
    // dangling.
    m_image.Reset();
    ForgetImage(*this);
}

// Everything the painting methods test is dropped together. A leftover m_hEnhMetaFile, for
// example, would be painted by Stretch in place of a newly loaded bitmap.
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
    LONG openError = 0;
    Load(fileName, rect, dc, &openError);
    if (openError) throw CFileException(CFileException::OsErrorToCause(openError), openError, fileName);
}

PictureLoad CDib::Load(const char* fileName, RECT& rect, HDC dc, LONG* openError)
{
    if (openError) *openError = 0;
    ReleaseAll();
    if (!fileName) return PictureLoad::Unusable;
    try {
        m_pszFileName = CopyOfText(fileName);
    } catch (const std::bad_alloc&) {
        return PictureLoad::Refused;
    }
    m_rect = rect;

    switch (picture::KindOfName(fileName)) {
    case picture::PictureKind::MetaFile: return LoadMetaFile(dc);
    case picture::PictureKind::Bitmap: {
        CFile file;
        LONG error = 0;
        if (!file.Open(fileName, CFile::modeRead, &error)) {
            if (openError) *openError = error;
            return OpenFailure(error);
        }
        const PictureLoad read = ReadBitmap(file);
        if (read != PictureLoad::Loaded) return read;
        m_pPalette.reset(new (std::nothrow) Palette());
        if (!m_pPalette) {
            FreeImage();
            return PictureLoad::Refused;
        }
        rect = {0, 0, HeaderWidth(m_pInfoHeader), HeaderHeight(m_pInfoHeader)};
        // Without its palette the picture paints in the system's colours.
        CreateDIBPalette();
        return PictureLoad::Loaded;
    }
    case picture::PictureKind::None: return PictureLoad::Unusable;
    }
    return PictureLoad::Unusable;
}

BOOL CDib::Read(CFile* file) { return file && ReadBitmap(*file) == PictureLoad::Loaded; }

PictureLoad CDib::ReadBitmap(CFile& file)
{
    ULONGLONG length = 0;
    if (!file.GetLength(length)) return FileFailure();
    // A size that the 32-bit count cannot hold is refused before allocating.
    if (length > picture::kLargestFile) return PictureLoad::Unusable;
    m_nSize = static_cast<int>(length);
    if (m_nSize == 0) {
        FreeImage();
        return PictureLoad::Unusable;
    }
    if (!AllocateMemory(0)) return PictureLoad::Refused;

    // A read into pages that were never touched costs about 40 % more under
    // Wine than touching each page first.
    for (int page = 0; page < m_nSize; page += 4096) m_pDIB[page] = 0;
    PictureLoad read = ReadExactly(file, m_pDIB, m_nSize);
    picture::BitmapLayout layout;
    if (read == PictureLoad::Loaded &&
        picture::ParseBitmapFile(m_pDIB, static_cast<size_t>(m_nSize), layout) != FormatError::None)
        read = PictureLoad::Unusable;
    if (read != PictureLoad::Loaded) {
        FreeImage();
        return read;
    }
    m_pBits = m_pDIB + layout.pixelOffset;
    m_nBits = picture::ReadU16(Bytes(m_pInfoHeader) + 14);
    return PictureLoad::Loaded;
}

BOOL CDib::ReadMetaFile(HDC dc) { return LoadMetaFile(dc) == PictureLoad::Loaded; }

PictureLoad CDib::LoadMetaFile(HDC dc)
{
    PictureLoad rendered = PictureLoad::Unusable;
    bool placeable = false;
    {
        CFile file;
        LONG error = 0;
        if (!file.Open(m_pszFileName, CFile::modeRead, &error)) return OpenFailure(error);
        BYTE key[4];
        const PictureLoad keyRead = ReadExactly(file, key, sizeof(key));
        if (keyRead != PictureLoad::Loaded) return keyRead;
        placeable = picture::ReadU32(key) == picture::kPlaceableKey;
        if (placeable) {
            rendered = PlaceableMetaFrom(dc);
        } else {
            BYTE header[picture::kMetaHeaderSize] = {};
            if (!file.SeekToBegin()) return FileFailure();
            const int got = file.Read(header, sizeof(header));
            if (got < 4) return got < 0 ? FileFailure() : PictureLoad::Unusable;
            m_metaHeader = picture::DecodeMetaHeader(header);
            rendered = MetaFrom(file.m_hFile);
        }
    }
    // A metafile that could not be built is not held: painting then fails
    // instead of rendering nothing.
    if (rendered != PictureLoad::Loaded || (m_metaHeader.type != 1 && m_metaHeader.type != 2)) {
        m_hMetaFile.Reset();
        m_hEnhMetaFile.Reset();
        m_bMetaFile = FALSE;
        return rendered == PictureLoad::Loaded ? PictureLoad::Unusable : rendered;
    }
    m_bMetaFile = TRUE;
    m_bPlaceable = placeable;
    return PictureLoad::Loaded;
}

BOOL CDib::RenderMeta(HANDLE file) { return MetaFrom(file) == PictureLoad::Loaded; }

PictureLoad CDib::MetaFrom(HANDLE file)
{
    LentFile lent(file);
    MetaBits bits;
    MetaFile made;
    const PictureLoad read = ReadMeta(lent.File(), 0, m_metaHeader, bits, made);
    if (read == PictureLoad::Loaded) m_hMetaFile = std::move(made);
    return read;
}

BOOL CDib::RenderPlaceableMeta(HDC dc) { return PlaceableMetaFrom(dc) == PictureLoad::Loaded; }

PictureLoad CDib::PlaceableMetaFrom(HDC dc)
{
    CFile file;
    LONG error = 0;
    if (!file.Open(m_pszFileName, CFile::modeRead | CFile::shareDenyWrite, &error)) return OpenFailure(error);
    BYTE placeable[picture::kPlaceableHeaderSize];
    const PictureLoad headerRead = ReadExactly(file, placeable, sizeof(placeable));
    if (headerRead != PictureLoad::Loaded) return headerRead;
    m_placeableHeader = picture::DecodePlaceableHeader(placeable);
    MetaBits bits;
    MetaFile made;
    const PictureLoad read = ReadMeta(file, picture::kPlaceableHeaderSize, m_metaHeader, bits, made);
    if (read != PictureLoad::Loaded) return read;
    m_hMetaFile = std::move(made);
    file.Close();

    // The enhanced form plays scaled into any rectangle; without it the
    // metafile is still held.
    BYTE* data = static_cast<BYTE*>(bits.block.Get());
    const UINT fetched = ::GetMetaFileBitsEx(m_hMetaFile.Get(), static_cast<UINT>(bits.bytes), data);
    METAFILEPICT picture = {MM_ANISOTROPIC, 0, 0, nullptr};
    if (fetched) m_hEnhMetaFile.Reset(QI_LOG_IF_NULL(::SetWinMetaFileBits(fetched, data, dc, &picture)));
    return PictureLoad::Loaded;
}

// `origin` applies to bitmaps only. A metafile goes to ProcessMetaFile, which renders it into
// m_hBitmap and not into `dc`.
BOOL CDib::Display(HDC dc, POINT origin)
{
    if (m_bMetaFile) return ProcessMetaFile(dc);
    if (!m_pDIB) return FALSE;
    // Selected before painting and kept until the function returns, so the colours are mapped
    // through the picture's palette.
    const RealizedPalette selected(dc, PictureOf(m_pPalette), true);
    const int width = Low16(HeaderWidth(m_pInfoHeader));
    const int height = Low16(HeaderHeight(m_pInfoHeader));
    return ::SetDIBitsToDevice(dc, origin.x, origin.y, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                               static_cast<UINT>(height), m_pBits, m_pBitmapInfo, DIB_RGB_COLORS) != 0;
}

// An enhanced metafile is fitted into `rect`, or into m_rect when `rect` has no width; `origin`
// and `size` serve bitmaps only.
BOOL CDib::Stretch(HDC dc, POINT origin, SIZE size, RECT rect)
{
    if (m_hEnhMetaFile) return PlayEnhanced(dc, m_hEnhMetaFile.Get(), rect, m_rect);
    if (!m_pDIB) return FALSE;
    const RealizedPalette selected(dc, PictureOf(m_pPalette), true);
    const int width = Low16(HeaderWidth(m_pInfoHeader));
    const int height = Low16(HeaderHeight(m_pInfoHeader));
    const int lines = ::StretchDIBits(dc, origin.x, origin.y, size.cx, size.cy, 0, 0, width, height, m_pBits,
                                      m_pBitmapInfo, DIB_RGB_COLORS, SRCCOPY);
    // StretchDIBits can report failure as 0 or as GDI_ERROR, so both are ruled out.
    return lines != 0 && lines != static_cast<int>(GDI_ERROR);
}

// Paints a bitmap unscaled at the top left and fills the rest of `extent` with grey. A 640 x 480
// picture in 800 x 600 leaves a right strip from 640 to 800 over the full height and a lower one
// from 480 to 600, 640 wide. The strips do not overlap.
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
        // A picture that fills the extent in one direction makes that strip empty or reversed, and
        // it is skipped.
        for (const RECT& strip : strips)
            if (strip.right > strip.left && strip.bottom > strip.top) ::FillRect(dc, &strip, grey.Get());
    }
    return TRUE;
}

// Renders the metafile into a new bitmap the size of m_rect and keeps it in m_hBitmap, replacing
// the one from an earlier call. m_rect must therefore be set beforehand, as ProcessGenericFile
// does.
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
        // The mapping mode is set first because GDI ignores window and viewport extents in its
        // fixed modes.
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

// Allocates m_nSize bytes, which the caller sets beforehand. With `grow` 0 it makes a new block
// with undefined contents; otherwise it resizes the present one, keeping its bytes and zeroing the
// added part. On failure, or for a size of 0, the image is freed and m_nSize becomes 0. m_pBits is
// not set here: callers work it out after each allocation.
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
        // A failed GlobalReAlloc leaves the old block valid and still owned by m_image, so it is
        // freed here.
        FreeImage();
        return FALSE;
    }
    if (grow) m_image.Release();  // the old handle lives on in the new one
    m_image.Reset(block);
    // Memory allocated with GMEM_FIXED has its address as its handle, so the handle can be used as
    // a pointer without locking.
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
    // No colour table, as with 24-bit pixels, means there is no palette to build.
    if (colours == 0) return FALSE;
    const DWORD entrySize = picture::DibColourEntrySize(Bytes(m_pInfoHeader));
    // Four-byte entries follow the 40-byte info header, the shorter entries the 12-byte core
    // header.
    const BYTE* table = Bytes(m_pInfoHeader) + (entrySize == 4 ? sizeof(BITMAPINFOHEADER) : sizeof(BITMAPCOREHEADER));
    *m_pPalette = PaletteFromColourTable(table, colours, static_cast<int>(entrySize));
    return *m_pPalette ? TRUE : FALSE;
}

WORD CDib::DIBNumColors(const BITMAPINFOHEADER* info) const { return picture::DibColourCount(Bytes(info)); }

WORD CDib::PaletteSize(const BITMAPINFOHEADER* info) const
{
    // The table's size in bytes: 256 colours of 4 bytes are 1024.
    return static_cast<WORD>(DIBNumColors(info) * picture::DibColourEntrySize(Bytes(info)));
}
