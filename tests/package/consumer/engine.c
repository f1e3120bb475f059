/* qiengine.exe: the smallest engine, built from the installed package. It
   checks that the DEROZAR.dll it loaded is the version its header
   describes, puts one question to the user and reports the answer. With
   --answer yes a second thread answers the question as a user would, so
   that the engine can run unattended. Exit code 0: Yes was answered. */
#include <qidlg.h>
#include <stdio.h>
#include <string.h>

#define QUESTION_TITLE "Package check"

/* The version in DEROZAR.dll's version resource, as QIDLG_VERSION counts. */
static long LoadedVersion(void)
{
    char path[MAX_PATH];
    DWORD ignored = 0, size;
    VS_FIXEDFILEINFO* fixed = NULL;
    UINT length = 0;
    long version = -1;
    void* block;

    if (!GetModuleFileNameA(GetModuleHandleA("DEROZAR.dll"), path, sizeof path)) return -1;
    size = GetFileVersionInfoSizeA(path, &ignored);
    block = size ? HeapAlloc(GetProcessHeap(), 0, size) : NULL;
    if (!block) return -1;
    if (GetFileVersionInfoA(path, 0, size, block) && VerQueryValueA(block, "\\", (void**)&fixed, &length) &&
        length >= sizeof *fixed)
        version = (long)(HIWORD(fixed->dwFileVersionMS) << 16 | LOWORD(fixed->dwFileVersionMS) << 8 |
                         HIWORD(fixed->dwFileVersionLS));
    HeapFree(GetProcessHeap(), 0, block);
    return version;
}

/* The answering thread: waits (at most 20 s) for the question to be shown
   with its Yes button, then clicks it. Should the question never come, it
   ends the process rather than leave it waiting for a user. */
static DWORD WINAPI AnswerYes(void* unused)
{
    int waited;
    (void)unused;
    for (waited = 0; waited < 20000; ++waited) {
        HWND dialog = FindWindowA("#32770", QUESTION_TITLE);
        HWND yes = dialog ? GetDlgItem(dialog, IDYES) : NULL;
        if (yes && IsWindowVisible(dialog) && IsWindowVisible(yes) && IsWindowEnabled(yes)) {
            SendMessageA(yes, BM_CLICK, 0, 0);
            return 0;
        }
        Sleep(1);
    }
    fputs("qiengine: the question did not appear\n", stderr);
    ExitProcess(3);
    return 1;
}

int main(int argc, char** argv)
{
    const int answerYes = argc > 2 && strcmp(argv[1], "--answer") == 0 && strcmp(argv[2], "yes") == 0;
    int answer = -1, status;
    void* context;
    long version = LoadedVersion();

    printf("qidlg.h %s, DEROZAR.dll %ld.%ld.%ld\n", QIDLG_VERSION_STRING, version >> 16, (version >> 8) & 255,
           version & 255);
    if (version != QIDLG_VERSION) {
        fputs("qiengine: DEROZAR.dll is not the version of qidlg.h\n", stderr);
        return 2;
    }
    if (LoadDerozarRes((unsigned char*)"us") != 0) {
        fputs("qiengine: qidrsus.dll could not be loaded\n", stderr);
        return 2;
    }
    if (answerYes) CloseHandle(CreateThread(NULL, 0, AnswerYes, NULL, 0, NULL));

    context = qidlggc(NULL);
    status = qidlgyn(context, "Install the sample application now?", QUESTION_TITLE, "", 1, 0, 0, &answer);
    qidlgdc(context);
    FreeDerozarRes();

    printf("qidlgyn: status %d, answer %d\n", status, answer);
    return status == DLG_OK && answer == 1 ? 0 : 1;
}
