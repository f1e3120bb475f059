// The custom page's pictures: bitmap files the engine names, each painted
// into its described rectangle at the page's scale.
#include "custom/CustomPictures.h"
#include "custom/CustomDialog.h"
#include "custom/PictureFile.h"
#include <new>

namespace {

class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : m_handle(handle) {}
    ~FileHandle()
    {
        if (m_handle != INVALID_HANDLE_VALUE) CloseHandle(m_handle);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE Get() const { return m_handle; }
    bool Valid() const { return m_handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_handle;
};

} // namespace

void CCustomDialog::CreateBitmapControl(qicu* control, int index, const RECT& rect)
{
    const size_t i = static_cast<size_t>(index);
    m_pPictureRects[i] = rect;
    Bitmap bitmap;
    Palette palette;
    if (GetBitmapPaletteFromFile(control->picture.path, bitmap, palette)) {
        m_pBitmaps[i] = std::move(bitmap);
        m_pPalettes[i] = std::move(palette);
    }
}

// Pictures

int CCustomDialog::GetBitmapPaletteFromFile(const char* path, Bitmap& bitmap, Palette& palette)
{
    if (!path || !*path) return 0;
    FileHandle file(::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                  nullptr));
    if (!file.Valid()) return 0;
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(file.Get(), &size) || size.QuadPart <= 0 ||
        static_cast<unsigned long long>(size.QuadPart) > custom::kMaxPictureFile)
        return 0;
    std::vector<unsigned char> data;
    try {
        data.resize(static_cast<size_t>(size.QuadPart));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    DWORD read = 0;
    if (!::ReadFile(file.Get(), data.data(), static_cast<DWORD>(data.size()), &read, nullptr) || read < data.size())
        return 0;
    custom::DibLayout layout;
    if (!custom::CheckBitmapFile(data.data(), data.size(), layout)) return 0;

    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(data.data() + layout.header);
    palette = MakeDIBPalette(header);
    bitmap = DIBToBitmap(header, data.data() + layout.bits, palette.Get());
    if (!bitmap) palette.Reset();
    return bitmap ? 1 : 0;
}

Palette CCustomDialog::MakeDIBPalette(BITMAPINFOHEADER* header)
{
    const int colours = custom::PaletteColourCount(header->biBitCount, header->biClrUsed);
    if (header->biBitCount != 24) header->biClrUsed = static_cast<DWORD>(colours);
    // No colours: the default palette, which is the system's and not owned.
    if (colours == 0) return Palette();
    std::vector<unsigned char> block(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * static_cast<size_t>(colours));
    auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
    logical->palVersion = 0x300;
    logical->palNumEntries = static_cast<WORD>(colours);
    const auto* table = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(header) + header->biSize);
    for (int i = 0; i < colours; ++i) {
        logical->palPalEntry[i].peRed = table[i].rgbRed;
        logical->palPalEntry[i].peGreen = table[i].rgbGreen;
        logical->palPalEntry[i].peBlue = table[i].rgbBlue;
        logical->palPalEntry[i].peFlags = 0;
    }
    return Palette(::CreatePalette(logical));
}

Bitmap CCustomDialog::DIBToBitmap(BITMAPINFOHEADER* header, const void* bits, HPALETTE palette)
{
    WindowDC dc(m_hWnd);
    HPALETTE use = palette ? palette : static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE));
    PaletteGuard selected(dc, use, FALSE);
    ::RealizePalette(dc);
    return Bitmap(::CreateDIBitmap(dc, header, CBM_INIT, bits, reinterpret_cast<const BITMAPINFO*>(header),
                                   DIB_RGB_COLORS));
}

void CCustomDialog::PutBitmap(HDC paint, HBITMAP bitmap, HPALETTE palette, const RECT& rect)
{
    // The picture's part that its 96-DPI rectangle shows, at the page's scale.
    const SIZE source = {m_scale.Unscale(rect.right - rect.left), m_scale.Unscale(rect.bottom - rect.top)};
    DrawBitmapScaled(paint, bitmap, palette, source, rect);
}

LRESULT CCustomDialog::OnPaint(WPARAM, LPARAM)
{
    PaintDC paint(m_hWnd);
    for (size_t i = 0; i < m_pBitmaps.size(); ++i) {
        if (!m_pBitmaps[i]) continue;
        HPALETTE palette = m_pPalettes[i] ? m_pPalettes[i].Get() : static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE));
        PutBitmap(paint, m_pBitmaps[i].Get(), palette, m_pPictureRects[i]);
    }
    return 0;
}

