// The custom page's pictures: bitmap files the engine names, each checked,
// made a device bitmap on its own palette and painted into its described
// rectangle at the page's scale.
#include "custom/CustomPictures.h"
#include "classlayer/Failure.h"
#include "classlayer/File.h"
#include "custom/CustomDialog.h"
#include "custom/PictureFile.h"
#include "pictures/PicturePalette.h"
#include <new>

namespace custom {

bool ReadPictureFile(const char* path, std::vector<unsigned char>& data)
{
    CFile file;
    if (!path || !*path || !file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return false;
    ULONGLONG size = 0;
    if (!file.GetLength(size) || size == 0 || size > kMaxPictureFile) return false;
    try {
        data.resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return file.Read(data.data(), static_cast<int>(data.size())) == static_cast<int>(data.size());
}

} // namespace custom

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

int CCustomDialog::GetBitmapPaletteFromFile(const char* path, Bitmap& bitmap, Palette& palette)
{
    std::vector<unsigned char> data;
    custom::DibLayout layout;
    if (!custom::ReadPictureFile(path, data) || !custom::CheckBitmapFile(data.data(), data.size(), layout)) return 0;
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(data.data() + layout.header);
    palette = MakeDIBPalette(header);
    bitmap = DIBToBitmap(header, data.data() + layout.bits, palette.Get());
    if (!bitmap) palette.Reset();
    return bitmap ? 1 : 0;
}

Palette CCustomDialog::MakeDIBPalette(BITMAPINFOHEADER* header)
{
    const int colours = custom::PaletteColourCount(header->biBitCount, header->biClrUsed);
    // The system then reads the same colour table as the palette.
    if (header->biBitCount != 24) header->biClrUsed = static_cast<DWORD>(colours);
    // No colours gives no palette: the picture is painted on the system's
    // default one, which is not owned.
    const BYTE* table = reinterpret_cast<const BYTE*>(header) + header->biSize;
    return PaletteFromColourTable(table, colours, sizeof(RGBQUAD));
}

Bitmap CCustomDialog::DIBToBitmap(BITMAPINFOHEADER* header, const void* bits, HPALETTE palette)
{
    WindowDC dc(m_hWnd);
    const RealizedPalette selected(dc, PaletteOrDefault(palette), false);
    const auto* info = reinterpret_cast<const BITMAPINFO*>(header);
    return Bitmap(QI_LOG_IF_NULL(::CreateDIBitmap(dc, header, CBM_INIT, bits, info, DIB_RGB_COLORS)));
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
    if (!paint.Get()) return 0;
    for (size_t i = 0; i < m_pBitmaps.size(); ++i) {
        if (!m_pBitmaps[i]) continue;
        PutBitmap(paint, m_pBitmaps[i].Get(), PaletteOrDefault(m_pPalettes[i].Get()), m_pPictureRects[i]);
    }
    return 0;
}
