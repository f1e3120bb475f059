// CDib: the library's picture object. It holds a bitmap file image or a
// Windows metafile read from a file, with a palette for the bitmap, and
// paints it unscaled, stretched, as a wash over a grey area, or renders a
// metafile off screen. A second constructor captures the bitmap selected
// into a device context as a bitmap file image.
#pragma once
#include "classlayer/File.h"
#include "classlayer/Gdi.h"
#include "classlayer/Object.h"
#include "classlayer/String.h"
#include "frame/Export.h"
#include "pictures/PictureFormat.h"
#include <windows.h>
#include <memory>

// Frees the block of a bitmap file image, telling the user when the system
// cannot: the release of CDib's image owner.
void FreeImageBlock(HGLOBAL block);

// What loading a picture file came to.
enum class PictureLoad {
    Loaded,    // the picture is held
    Unusable,  // missing, unreadable or no picture this object paints: nothing is held
    Refused,   // the system refused memory, a file or a GDI object for it: nothing is held
};

class QIDLG_CLASS CDib : public CObject {
public:
    // An empty picture.
    CDib();
    // Captures the bitmap selected into `dc` with `bits` per pixel (1, 4, 8
    // or 24; any other value takes the bitmap's own), run-length encoded at
    // 4 and 8 bits when `compress` is non-zero.
    CDib(HDC dc, int bits, int compress);
    ~CDib() override;
    CDib(const CDib&) = delete;
    CDib& operator=(const CDib&) = delete;

    // Releases what is held, then loads `fileName` by its extension: "BMP"
    // or "WMF" in any case. For a bitmap `rect` becomes (0, 0, width,
    // height). Raises CFileException when a bitmap file cannot be opened.
    void ProcessGenericFile(const char* fileName, RECT& rect, HDC dc);
    // The same without raising, telling a picture the system refused from
    // one that cannot be used; `openError` (when given) receives the
    // system's code when a bitmap file could not be opened, else 0.
    PictureLoad Load(const char* fileName, RECT& rect, HDC dc, LONG* openError = nullptr);
    // Reads a whole bitmap file from the current position of `file`; FALSE,
    // holding nothing, when it is not a bitmap file that can be painted.
    BOOL Read(CFile* file);
    // Reads the metafile named by m_pszFileName, plain or placeable.
    BOOL ReadMetaFile(HDC dc);
    // Builds m_hMetaFile from the plain metafile open as `file`.
    BOOL RenderMeta(HANDLE file);
    // Builds m_hMetaFile and its enhanced conversion m_hEnhMetaFile from the
    // placeable metafile named by m_pszFileName.
    BOOL RenderPlaceableMeta(HDC dc);

    // Paints the bitmap unscaled at `origin`; for a metafile, renders it off
    // screen instead (ProcessMetaFile).
    BOOL Display(HDC dc, POINT origin);
    // Plays the enhanced metafile into `rect` (m_rect when its left equals
    // its right), or stretches the bitmap to `size` at `origin`.
    BOOL Stretch(HDC dc, POINT origin, SIZE size, RECT rect);
    // Plays the enhanced metafile as Stretch does, or paints the bitmap at
    // (0, 0) and fills the rest of the area `extent` (width, height) grey.
    BOOL DisplayWashScreen(HDC dc, POINT extent, RECT rect);
    // Renders the metafile into a new bitmap compatible with `dc`, as large
    // as m_rect, kept in m_hBitmap; then releases the metafile.
    BOOL ProcessMetaFile(HDC dc);
    // Kept for callers; does nothing.
    void SetScreenParams(HDC dc);

private:
    // 0 allocates a fixed block of m_nSize bytes; non-zero grows the block to
    // m_nSize, zero-filling the new part.
    BOOL AllocateMemory(int grow);
    BOOL CreateDIBPalette();
    WORD DIBNumColors(const BITMAPINFOHEADER* info) const;
    WORD PaletteSize(const BITMAPINFOHEADER* info) const;

    // The loading steps, each telling what it came to; the BOOL operations
    // above answer whether the picture was loaded.
    PictureLoad ReadBitmap(CFile& file);
    PictureLoad LoadMetaFile(HDC dc);
    PictureLoad MetaFrom(HANDLE file);
    PictureLoad PlaceableMetaFrom(HDC dc);

    // Frees the bitmap file image (FreeImageBlock).
    void FreeImage();
    // Everything ProcessGenericFile releases before it loads.
    void ReleaseAll();

public:
    BYTE* m_pDIB;
    int m_nSize;
    int m_nBits;
    CString m_pszFileName;
    std::unique_ptr<Palette> m_pPalette;
    BITMAPFILEHEADER* m_pFileHeader;
    BITMAPINFOHEADER* m_pInfoHeader;
    BITMAPINFO* m_pBitmapInfo;
    BYTE* m_pBits;
    MetaFile m_hMetaFile;
    // The last off-screen rendering of the metafile; the object keeps it
    // for its user until the next rendering or its own end.
    Bitmap m_hBitmap;
    BOOL m_bMetaFile;
    BOOL m_bPlaceable;
    picture::MetaHeader m_metaHeader;
    picture::PlaceableHeader m_placeableHeader;
    HDC m_hDC;
    RECT m_rect;
    EnhMetaFile m_hEnhMetaFile;

private:
    // The block m_pDIB points into (one handle, as the exported shape has it).
    GdiOwner<HGLOBAL, &FreeImageBlock> m_image;
};
