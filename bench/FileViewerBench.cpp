// qidlgdf on 1 MB and 10 MB text files, open to close, against a raw
// DialogBoxParam of the same template that reads the same file whole, sets
// it with WM_SETTEXT, titles itself, hides Back and paints the field on the
// button face; both answered by a posted click on OK. Files with CR LF
// line ends cost the library a scan; files with bare line feeds also cost
// it the copy with carriage returns added. Then a soak that must leave
// nothing behind.
#include "BenchSupport.h"
#include "classlayer/Gdi.h"
#include "qidlg.h"
#include "resources/ids.h"
#include "resources/locations_files_ids.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

HBRUSH g_faceBrush = nullptr;

INT_PTR CALLBACK RawProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        const char* path = reinterpret_cast<const char*>(lParam);
        const char* name = std::strrchr(path, '\\');
        SetWindowTextA(dialog, name ? name + 1 : path);
        HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            EndDialog(dialog, -1);
            return FALSE;
        }
        const DWORD size = GetFileSize(file, nullptr);
        std::vector<char> text(size + 1);
        DWORD got = 0;
        ReadFile(file, text.data(), size, &got, nullptr);
        CloseHandle(file);
        text[got] = '\0';
        SetDlgItemTextA(dialog, IDC_FILE_TEXT, text.data());
        ShowWindow(GetDlgItem(dialog, IDC_BACK_BUTTON), SW_HIDE);
        return TRUE;
    }
    case WM_CTLCOLOREDIT:
        SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<INT_PTR>(g_faceBrush);
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        break;
    }
    return FALSE;
}

// A text file of about `bytes` bytes: licence-like lines of 60 to 80
// characters ending in `lineEnd`.
std::string WriteTextFile(const std::string& folder, const char* name, size_t bytes, const char* lineEnd)
{
    static const char words[] = "the licensee may install and use the software on any number of machines owned "
                                "by the licensee provided that every copy keeps this notice intact and unchanged ";
    std::string text;
    text.reserve(bytes + 100);
    size_t at = 0;
    for (int line = 0; text.size() < bytes; ++line) {
        const size_t length = 60 + line % 21;
        for (size_t i = 0; i < length; ++i) text += words[(at + i) % (sizeof words - 1)];
        at += length;
        text += lineEnd;
    }
    const std::string path = folder + name;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return std::string();
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    return path;
}

} // namespace

int main(int argc, char** argv)
{
    const int pairs1 = bench::Arg(argc, argv, "--pairs", 31);
    const int pairs10 = bench::Arg(argc, argv, "--pairs10", 9);
    const int cycles = bench::Arg(argc, argv, "--cycles", 200);
    HMODULE resources = bench::LoadEnglishLibrary();
    if (!resources) return 1;
    void* context = qidlggc(nullptr);
    g_faceBrush = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string folder = temp;
    struct Sample {
        const char* label;
        std::string path;
        int pairs;
    };
    const Sample samples[] = {
        {"1 MB, CR LF", WriteTextFile(folder, "qi-viewer-1mb-crlf.txt", 1 << 20, "\r\n"), pairs1},
        {"1 MB, LF", WriteTextFile(folder, "qi-viewer-1mb-lf.txt", 1 << 20, "\n"), pairs1},
        {"10 MB, CR LF", WriteTextFile(folder, "qi-viewer-10mb-crlf.txt", 10 << 20, "\r\n"), pairs10},
        {"10 MB, LF", WriteTextFile(folder, "qi-viewer-10mb-lf.txt", 10 << 20, "\n"), pairs10},
    };
    int failures = 0;
    bench::AutoAnswer answer(IDOK);
    for (const Sample& sample : samples) {
        if (sample.path.empty()) {
            std::printf("cannot write the %s sample\n", sample.label);
            return 1;
        }
        auto library = [&] {
            if (qidlgdf(context, sample.path.c_str(), 0, 0) != DLG_OK) ++failures;
        };
        auto raw = [&] {
            if (DialogBoxParamA(resources, MAKEINTRESOURCEA(IDD_DISPLAY_FILE), nullptr, RawProc,
                                reinterpret_cast<LPARAM>(sample.path.c_str())) != IDOK)
                ++failures;
        };
        library();  // warm both paths and the file cache
        raw();
        const bench::PairResult trip = bench::InterleavedRatio(sample.pairs, library, raw);
        std::printf("qidlgdf %-12s: library %8.1f ms, raw DialogBoxParam %8.1f ms, median ratio %.3f over %d pairs "
                    "(goal <= 1.10)\n",
                    sample.label, trip.medianA, trip.medianB, trip.medianRatio, sample.pairs);
        std::fflush(stdout);
    }

    // Soak on a small file with every pair of flags, and the missing file.
    const std::string small = WriteTextFile(folder, "qi-viewer-small.txt", 4096, "\n");
    const std::string missing = folder + "qi-viewer-missing.txt";
    DeleteFileA(missing.c_str());
    // The first message box of the process makes objects that stay for good.
    if (qidlgdf(context, missing.c_str(), 0, 0) != DLG_CANCEL) ++failures;
    // Every cycle makes a viewer; every tenth a message box besides, which
    // the system keeps as many bytes for as for any dialog.
    const long long systemKeeps = bench::ThemedDialogKeeps(IDD_DISPLAY_FILE, cycles + cycles / 10);
    const bench::SoakProbe soak;
    for (int i = 0; i < cycles; ++i) {
        if (i % 10 == 9) {
            if (qidlgdf(context, missing.c_str(), 0, 0) != DLG_CANCEL) ++failures;
        } else if (qidlgdf(context, small.c_str(), i % 2, i % 3 == 0) != DLG_OK) {
            ++failures;
        }
    }
    std::printf("soak of %d cycles (qidlgdf on a 4 KB file, every tenth on a missing one):\n", cycles);
    const bool leaked = soak.Report(systemKeeps);
    std::printf("failures: %d\n", failures);

    for (const Sample& sample : samples) DeleteFileA(sample.path.c_str());
    DeleteFileA(small.c_str());
    DeleteObject(g_faceBrush);
    qidlgdc(context);
    FreeDerozarRes();
    return failures || leaked ? 1 : 0;
}
