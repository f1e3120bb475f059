#include "KitAnswer.h"
#include "KitModeless.h"
#include "qidlg.h"
#include "support/Files.h"
#include "support/TestBench.h"
#include <windows.h>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace faultkit {
namespace {

// Paint messages a window may take in a quarter of a second and still be
// one that validates what it paints.
const int kPaintsAtMost = 60;

HWND VisibleDialog()
{
    for (HWND dialog : testkit::ThreadDialogs())
        if (IsWindowVisible(dialog)) return dialog;
    return nullptr;
}

// The texts of the window's children, in order, and the bar's position.
std::string Shown(HWND window)
{
    std::string texts;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[32] = "", text[512] = "";
        GetClassNameA(child, name, sizeof name);
        if (lstrcmpiA(name, "msctls_progress32") == 0) {
            texts += "[bar " + std::to_string(SendMessageA(child, 0x0408 /* PBM_GETPOS */, 0, 0)) + "]";
            continue;
        }
        GetWindowTextA(child, text, sizeof text);
        if (IsWindowVisible(child) && text[0]) texts += std::string("[") + text + "]";
    }
    return texts;
}

std::string Status(const char* what, int status) { return std::string(what) + "=" + std::to_string(status) + " "; }

struct Step {
    const char* name;
    int status;
    bool reportsFailure;  // the pump's status says nothing of the window
};

// The statuses of the steps after the window was opened with `opened`,
// then what the window shows once its messages have run, and its closing.
Outcome Finished(void* context, int opened, const std::vector<Step>& steps)
{
    Outcome o;
    o.status = opened;
    std::string lines;
    for (const Step& step : steps) {
        lines += Status(step.name, step.status);
        // A step that says it failed is the sequence's failure, reported.
        if (o.status == DLG_OK && step.reportsFailure && step.status == DLG_FAILED) o.status = DLG_FAILED;
    }
    PumpFor(150);
    HWND window = VisibleDialog();
    o.shown = window != nullptr;
    o.outputs = lines + (window ? Shown(window) : std::string("no window"));
    o.outputs += " " + Status("close", qidlgpse(context));
    return o;
}

} // namespace

Outcome ProgressRun(void* context)
{
    const int opened = qidlgps(context, "Installing Sample", "Please wait.", nullptr, 0, 8);
    return Finished(context, opened,
                    {{"range", qidlgpsr(context, 100), true},
                     {"action", qidlgac(context, "Copying files"), true},
                     {"from", qidlgprf(context, 1, "C:\\Source\\readme.txt"), true},
                     {"to", qidlgprf(context, 0, "C:\\Target\\readme.txt"), true},
                     {"bar", qidlgpss(context, 40), true},
                     {"heading", qidlgph(context, "Copying"), true},
                     {"description", qidlgpd(context, "Almost done."), true},
                     {"pump", qidlgbk(context), false}});
}

// The window opened in mode 0 (the source line only), moved on by
// qidlgpsf to the mode with the target line, the bar and Cancel, then
// given both lines and a position: what it shows says which mode it is in.
Outcome ProgressAdvance(void* context)
{
    const int opened = qidlgps(context, "Installing Sample", "Please wait.", nullptr, 0, 0);
    qidlgpsf(context);
    return Finished(context, opened,
                    {{"from", qidlgprf(context, 1, "C:\\Source\\readme.txt"), true},
                     {"to", qidlgprf(context, 0, "C:\\Target\\readme.txt"), true},
                     {"bar", qidlgpss(context, 60), true}});
}

namespace {

// The colour at the centre of the window's client area, as painted.
std::string CentrePixel(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    HDC dc = GetDC(window);
    const COLORREF colour = GetPixel(dc, client.right / 2, client.bottom / 2);
    ReleaseDC(window, dc);
    char text[16];
    std::snprintf(text, sizeof text, "%06lx", static_cast<unsigned long>(colour));
    return text;
}

Outcome Picture(void* context, const std::string& path)
{
    Outcome o;
    o.status = qidlggr(context, path.c_str());
    const int paints = PumpFor(250);
    HWND window = VisibleDialog();
    o.shown = window != nullptr;
    o.outputs = window ? "pixel=" + CentrePixel(window) : std::string("no window");
    if (paints > kPaintsAtMost) o.notes = "repaints for ever: " + std::to_string(paints) + " paints in 250 ms";
    o.outputs += " close=" + std::to_string(qidlggr(context, nullptr));
    return o;
}

void Put16(std::vector<uint8_t>& bytes, uint16_t value)
{
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}

// A placeable metafile, 64 by 64 units: a brush of one colour and a
// rectangle over the whole picture.
std::vector<uint8_t> FilledMetafile()
{
    const std::vector<std::vector<uint16_t>> records = {
        {5, 0, 0x020C, 64, 64},                    // SetWindowExt
        {7, 0, 0x02FC, 0, 0x6030, 0x0090, 0},      // CreateBrushIndirect, solid
        {4, 0, 0x012D, 0},                         // SelectObject
        {7, 0, 0x041B, 64, 64, 0, 0},              // Rectangle
        {3, 0, 0},                                 // end
    };
    size_t words = 9;
    for (const auto& record : records) words += record.size();
    std::vector<uint8_t> bytes;
    const uint16_t key[] = {0xCDD7, 0x9AC6, 0, 0, 0, 64, 64, 96, 0, 0};
    uint16_t checksum = 0;
    for (uint16_t word : key) checksum ^= word;
    for (uint16_t word : key) Put16(bytes, word);
    Put16(bytes, checksum);
    for (uint16_t word : {uint16_t(1), uint16_t(9), uint16_t(0x300), uint16_t(words & 0xFFFF),
                          uint16_t(words >> 16), uint16_t(1), uint16_t(7), uint16_t(0), uint16_t(0)})
        Put16(bytes, word);
    for (const auto& record : records)
        for (uint16_t word : record) Put16(bytes, word);
    return bytes;
}

// A 48 by 48 bitmap of one colour.
std::vector<uint8_t> FilledBitmap()
{
    std::vector<uint8_t> file = testkit::BitmapFile(48, 48, 24, 0, 0);
    file[10] = 54;  // the pixels follow the headers
    for (size_t at = 54; at + 2 < file.size(); at += 3) {
        file[at] = 0x90;
        file[at + 1] = 0x60;
        file[at + 2] = 0x30;
    }
    return file;
}

} // namespace

Outcome PictureBitmap(void* context)
{
    const std::string path = testkit::TempPath("qifaultkit_" + std::to_string(GetCurrentProcessId()) + ".bmp");
    testkit::WriteWhole(path, FilledBitmap());
    Outcome o = Picture(context, path);
    DeleteFileA(path.c_str());
    return o;
}

Outcome PictureMetafile(void* context)
{
    const std::string path = testkit::TempPath("qifaultkit_" + std::to_string(GetCurrentProcessId()) + ".wmf");
    testkit::WriteWhole(path, FilledMetafile());
    Outcome o = Picture(context, path);
    DeleteFileA(path.c_str());
    return o;
}

} // namespace faultkit
