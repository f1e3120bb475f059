// qidemo.exe: a sample engine. It loads a resource library (the English one
// unless --language names another code), makes a context and puts the
// gallery's dialogs to the user, or, with --gallery DIR, opens each in turn
// and saves a screenshot of it into DIR with DIR\index.html and
// DIR\pages.tsv.
#include "classlayer/Thread.h"
#include "demo/Capture.h"
#include "demo/Gallery.h"
#include "demo/GalleryIndex.h"
#include "demo/Installation.h"
#include "demo/MainWindow.h"
#include "demo/Png.h"
#include "demo/TemplateMatch.h"
#include "qidlg.h"
#include <objbase.h>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

void Say(const std::string& line)
{
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

struct HandleCloser {
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using KernelHandle = std::unique_ptr<void, HandleCloser>;

class ComScope {
public:
    ComScope() : m_ok(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComScope()
    {
        if (m_ok) ::CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    bool m_ok;
};

// Runs what the dialogs left in the queue (a key-up for a window that is
// gone, a deferred paint) before the next page starts.
void DrainMessages()
{
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
}

bool WriteTextFile(const std::string& path, const std::string& text)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

class CDemoApp : public CWinApp {
public:
    ~CDemoApp() override;

    // Loads the resource library of `language` and makes the main window
    // and the context; the reason when one of them fails, else empty.
    std::string InitInstance(HINSTANCE instance, const std::string& language);
    // Shows the main window and runs its message loop.
    int RunInteractive();
    // Opens every page in turn and saves its screenshot into `folder`.
    int RunGallery(const std::string& folder);
    // Runs the sample installation answered from `answers`, or recording
    // what the user answers into `record`; `transcript` names a transcript.
    int RunInstallationWith(const std::string& answers, const std::string& record, const std::string& transcript);

private:
    void ShowMainWindow();

    CWnd m_mainWnd;
    void* m_context = nullptr;
    bool m_resourcesLoaded = false;
    std::string m_libraryName;
};

CDemoApp::~CDemoApp()
{
    if (m_context) qidlgdc(m_context);
    if (m_mainWnd.m_hWnd && ::IsWindow(m_mainWnd.m_hWnd)) ::DestroyWindow(m_mainWnd.m_hWnd);
    m_pMainWnd = nullptr;
    if (m_resourcesLoaded) FreeDerozarRes();
}

std::string CDemoApp::InitInstance(HINSTANCE instance, const std::string& language)
{
    m_libraryName = "qidrs" + language + ".dll";
    if (LoadDerozarRes(reinterpret_cast<unsigned char*>(const_cast<char*>(language.c_str()))) != 0)
        return m_libraryName + " was found neither beside qidemo.exe nor beside DEROZAR.dll.";
    m_resourcesLoaded = true;
    m_mainWnd.m_hWnd = CreateMainWindow(instance, &m_context);
    if (!m_mainWnd.m_hWnd) return "The main window could not be created.";
    m_pMainWnd = &m_mainWnd;
    m_context = qidlggc(this);
    if (!m_context) return "qidlggc made no context.";
    return "";
}

void CDemoApp::ShowMainWindow()
{
    ::ShowWindow(m_mainWnd.m_hWnd, SW_SHOWDEFAULT);
    ::UpdateWindow(m_mainWnd.m_hWnd);
}

int CDemoApp::RunInteractive()
{
    ShowMainWindow();
    MSG message;
    while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
    return 0;
}

int CDemoApp::RunGallery(const std::string& folder)
{
    ComScope com;
    // Shown as in an interactive run: with the owner hidden, the first
    // dialog comes up with an inactive caption.
    ShowMainWindow();
    if (!::CreateDirectoryA(folder.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) {
        Say("qidemo: cannot create " + folder);
        return 2;
    }
    KernelHandle captureDone(::CreateEventA(nullptr, TRUE, FALSE, nullptr));
    SetCaptureDoneEvent(captureDone.get());

    // The pseudo-locales' texts are longer than any language's on purpose.
    AuditOptions audit;
    audit.fitAsWarnings = m_libraryName == "qidrsqps.dll" || m_libraryName == "qidrsqpm.dll";
    int auditFindings = 0;
    const std::vector<TemplateShape> shapes = TemplateShapes(::GetModuleHandleA(m_libraryName.c_str()));
    std::vector<IndexEntry> entries;
    int failures = 0;
    int number = 0;
    for (const GalleryPage* page : GalleryPages()) {
        ++number;  // a page's file keeps its name when an earlier page fails
        IndexEntry entry{page->name, page->description, "", "", "", {}, {}};
        CaptureOutcome seen;
        {
            WindowCapture capture(*page, captureDone.get(), audit);
            try {
                entry.outcome = page->run(m_context);
            } catch (...) {
                entry.outcome = "the page failed";
            }
            seen = capture.Finish();
        }
        DrainMessages();
        entry.problem = seen.problem;
        entry.audit = std::move(seen.audit);
        auditFindings += static_cast<int>(entry.audit.size());
        if (seen.appeared) entry.templates = MatchTemplates(seen.controls, seen.caption, shapes);
        if (!seen.shot.pixels.empty()) {
            const std::string file = ImageFileName(number, page->name);
            std::string error;
            if (SavePng(folder + "\\" + file, seen.shot, error))
                entry.image = file;
            else
                entry.problem += (entry.problem.empty() ? "" : "; ") + error;
        }
        if (!seen.appeared || !entry.problem.empty()) ++failures;
        Say((entry.problem.empty() ? "  ok    " : "  FAIL  ") + page->name + ": " + entry.outcome +
            (entry.problem.empty() ? "" : " (" + entry.problem + ")"));
        for (const std::string& finding : entry.audit) Say("          audit: " + finding);
        entries.push_back(std::move(entry));
    }
    SetCaptureDoneEvent(nullptr);

    const std::pair<const char*, std::string> files[] = {{"index.html", IndexPage(entries)},
                                                         {"pages.tsv", PageList(entries)},
                                                         {"audit.tsv", AuditList(entries)}};
    for (const auto& file : files) {
        const std::string path = folder + "\\" + file.first;
        if (!WriteTextFile(path, file.second)) {
            Say("qidemo: cannot write " + path);
            return 2;
        }
    }
    Say(std::to_string(entries.size()) + " pages, " + std::to_string(failures) + " failed, " +
        std::to_string(auditFindings) + " live audit findings");
    return failures == 0 ? 0 : 1;
}

// The problems a transcript reports, one line each.
std::vector<std::string> ProblemsIn(const std::string& transcript)
{
    std::vector<std::string> problems;
    FILE* file = std::fopen(transcript.c_str(), "rb");
    if (!file) return problems;
    std::string line;
    for (int c; (c = std::fgetc(file)) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        if (line.find("\"problem\":") != std::string::npos) problems.push_back(line);
        line.clear();
    }
    std::fclose(file);
    return problems;
}

int CDemoApp::RunInstallationWith(const std::string& answers, const std::string& record,
                                   const std::string& transcript)
{
    // Answering, the problems of the answer file are printed: they come
    // from a transcript, a temporary one when none is asked for.
    std::string log = transcript;
    if (log.empty() && !answers.empty()) {
        char folder[MAX_PATH] = "";
        ::GetTempPathA(MAX_PATH, folder);
        log = std::string(folder) + "qidemo-" + std::to_string(::GetCurrentProcessId()) + ".jsonl";
    }
    if (!log.empty() && qidlgtr(m_context, log.c_str()) != 0) {
        Say("qidemo: cannot create the transcript " + log);
        return 2;
    }
    const std::string& file = answers.empty() ? record : answers;
    const int opened = qidlgan(m_context, file.c_str(), answers.empty() ? 2 : 1);
    if (opened != 0 && !answers.empty()) {
        // Every dialog fails now; the run shows how far it gets.
        Say("qidemo: cannot use the answer file " + file);
    } else if (opened != 0) {
        Say("qidemo: cannot create " + file);
        return 2;
    }
    // Recording: a person answers, so the main window is up behind the wizard.
    if (answers.empty()) ShowMainWindow();
    int result = RunInstallation(m_context, Say);
    qidlgan(m_context, nullptr, 0);
    qidlgtr(m_context, nullptr);
    const std::vector<std::string> problems = ProblemsIn(log);
    for (const std::string& problem : problems) Say("qidemo: problem: " + problem);
    if (log != transcript) ::DeleteFileA(log.c_str());
    if (result == 0 && (opened != 0 || !problems.empty())) result = 1;
    return result;
}

int Usage()
{
    Say("usage: qidemo.exe [--language CODE] [--gallery DIR | --answers FILE | --record FILE] [--transcript FILE]");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string gallery;
    std::string language = "us";
    std::string answers, record, transcript;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gallery") == 0 && i + 1 < argc)
            gallery = argv[++i];
        else if (std::strcmp(argv[i], "--answers") == 0 && i + 1 < argc)
            answers = argv[++i];
        else if (std::strcmp(argv[i], "--record") == 0 && i + 1 < argc)
            record = argv[++i];
        else if (std::strcmp(argv[i], "--transcript") == 0 && i + 1 < argc)
            transcript = argv[++i];
        else if (std::strcmp(argv[i], "--language") == 0 && i + 1 < argc)
            language = argv[++i];
        else
            return Usage();
    }
    CDemoApp app;
    const std::string problem = app.InitInstance(::GetModuleHandleA(nullptr), language);
    if (!problem.empty()) {
        Say("qidemo: " + problem);
        if (gallery.empty()) AppMessageBox(nullptr, problem.c_str(), "Sample engine", MB_OK | MB_ICONEXCLAMATION);
        return 2;
    }
    if (!answers.empty() || !record.empty()) return app.RunInstallationWith(answers, record, transcript);
    return gallery.empty() ? app.RunInteractive() : app.RunGallery(gallery);
}
