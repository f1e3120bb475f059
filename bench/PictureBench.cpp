// CDib against raw Win32 on the 1920x1080 24-bit sample, in one run:
// painting (Display vs SetDIBitsToDevice of the same pixels into the same
// memory DC), and loading (ProcessGenericFile vs reading the file and
// validating its headers with the library's own checks).
#include "BenchSupport.h"
#include "classlayer/Gdi.h"
#include "classlayer/Module.h"
#include "pictures/Dib.h"
#include "pictures/PictureFormat.h"
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Returns the file's bytes, or an empty vector when the file cannot be opened, so callers test the
// size rather than an error code.
std::vector<unsigned char> ReadWhole(const char* path)
{
    std::vector<unsigned char> bytes;
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return bytes;
    const DWORD size = GetFileSize(file, nullptr);
    bytes.resize(size);
    DWORD got = 0;
    ReadFile(file, bytes.data(), size, &got, nullptr);
    CloseHandle(file);
    // Trims to what ReadFile delivered, so a short read leaves no zero-filled tail that would pass
    // for file content.
    bytes.resize(got);
    return bytes;
}


} // namespace

int main(int argc, char** argv)
{
    // The default of 200 gives 200 / 4 + 5 = 55 pairs; the added 5 keeps a small --pairs from
    // rounding down to none.
    const int pairs = bench::Arg(argc, argv, "--pairs", 200) / 4 + 5;  // each pair moves 6 MB twice
    bench::Runner run;
    if (!run.Ready()) return 1;
    std::string path = ModuleDirectory(GetModuleHandleA(nullptr)) + "..\\..\\..\\resources\\samples\\sample-1920x1080-24.bmp";
    const std::vector<unsigned char> file = ReadWhole(path.c_str());
    // An unopened file arrives here as an empty vector and ends the run too.
    if (file.size() < sizeof(BITMAPFILEHEADER)) {
        std::printf("cannot read %s\n", path.c_str());
        return 1;
    }
    // These pointers look into the buffer of `file`, which must stay alive and unresized while the
    // raw paint uses them.
    auto* fileHeader = reinterpret_cast<const BITMAPFILEHEADER*>(file.data());
    auto* info = reinterpret_cast<const BITMAPINFO*>(file.data() + sizeof(BITMAPFILEHEADER));
    const unsigned char* bits = file.data() + fileHeader->bfOffBits;
    const int width = info->bmiHeader.biWidth, height = info->bmiHeader.biHeight;

    WindowDC screen(nullptr);
    MemoryDC memory(CreateCompatibleDC(screen));
    // Made compatible with the screen, because a new memory DC holds a 1x1 monochrome bitmap and
    // would yield a monochrome target.
    Bitmap target(CreateCompatibleBitmap(screen, width, height));
    SelectGuard selected(memory.Get(), target.Get());

    CDib dib;
    RECT rect;
    // Loaded once, outside the timed lambdas, so the first comparison covers painting alone.
    dib.ProcessGenericFile(path.c_str(), rect, memory.Get());
    const POINT origin = {0, 0};
    run.Compare(
        "paint 1920x1080x24, CDib::Display against a raw SetDIBitsToDevice", pairs,
        [&] { dib.Display(memory.Get(), origin); },
        [&] {
            SetDIBitsToDevice(memory.Get(), 0, 0, width, height, 0, 0, 0, height, bits, info, DIB_RGB_COLORS);
        },
        "goal <= 1.10", 0);

    run.Compare(
        "load 1920x1080x24, CDib against a read and the header checks", pairs,
        [&] {
            // A new object each pass puts construction and destruction inside the measured time.
            CDib fresh;
            RECT r;
            fresh.ProcessGenericFile(path.c_str(), r, memory.Get());
        },
        [&] {
            const std::vector<unsigned char> again = ReadWhole(path.c_str());
            picture::BitmapLayout layout;
            picture::ParseBitmapFile(again.data(), again.size(), layout);
        },
        "goal <= 1.20", 0);
    return run.Finish();
}
