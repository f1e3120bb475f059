#include "answers/Session.h"
#include "answers/DiskFile.h"
#include "frame/SystemText.h"
#include <windows.h>

namespace answers {

namespace {

std::string Environment(const char* name)
{
    return SystemText([name](char* buffer, DWORD size) { return ::GetEnvironmentVariableA(name, buffer, size); });
}

// Problems kept while no transcript is on; past this many the first are kept.
const size_t kMaxWaiting = 1000;

} // namespace

// Made when the library loads, before anyone can call in: a first-use
// set-up would take the runtime's lazy locks on the way of a call.
Session Session::s_session;

Session& Session::Get() { return s_session; }

void Session::Settle()
{
    if (m_settled) return;
    // Settled once read: a read that ran out of memory is tried again by
    // the next call.
    ReadEnvironment();
    m_settled = true;
}

void Session::ReadEnvironment()
{
    const std::string answers = Environment("QIDLG_ANSWERS");
    const std::string record = Environment("QIDLG_RECORD");
    const std::string transcript = Environment("QIDLG_TRANSCRIPT");
    // A transcript named from outside is appended to: several programs of
    // one installation may share it.
    if (!transcript.empty()) OpenTranscript(FullPath(transcript.c_str()), false, "QIDLG_TRANSCRIPT");
    // Answering wins when both are named: a run that must not stop for a
    // person is the one that matters.
    if (!answers.empty()) OpenFile(FullPath(answers.c_str()), 1, "QIDLG_ANSWERS");
    else if (!record.empty()) OpenFile(FullPath(record.c_str()), 2, "QIDLG_RECORD");
}

int Session::Answers(const char* file, int mode)
{
    m_settled = true;
    if (mode < 0 || mode > 2) return -1;
    return OpenFile(FullPath(file), mode, "qidlgan");
}

int Session::OpenFile(const std::string& path, int mode, const char* namedBy)
{
    std::vector<Problem> problems;
    m_file.Close(problems);
    for (const Problem& problem : problems) Report("", namedBy, problem);
    problems.clear();
    m_occurrences.Reset();
    m_mode = Mode::kOff;
    if (mode == 0) return 0;
    if (mode == 1) {
        // A file that cannot be used still answers: every dialog fails, so
        // that no run meant to be unattended waits for a person.
        m_mode = Mode::kAnswer;
        const bool usable = m_file.OpenForAnswers(path, problems);
        for (const Problem& problem : problems) Report("", namedBy, problem);
        return usable ? 0 : -1;
    }
    std::string problem;
    if (!path.empty() && m_file.CreateForRecord(path, problem)) {
        m_mode = Mode::kRecord;
        return 0;
    }
    Report("", namedBy, {path, "", "", path.empty() ? "no file to record into is named" : problem});
    return -1;
}

int Session::StartTranscript(const char* file)
{
    m_settled = true;
    const std::string path = FullPath(file);
    if (file && *file && path.empty()) return -1;
    return OpenTranscript(path, true, "qidlgtr");
}

int Session::OpenTranscript(const std::string& path, bool fresh, const char* namedBy)
{
    std::string problem;
    if (!m_transcript.Start(path, fresh, problem)) {
        Report("", namedBy, {path, "", "", "the transcript cannot be written: " + problem});
        return -1;
    }
    for (const std::string& line : m_waiting) m_transcript.Write(line);
    if (m_transcript.IsOn()) m_waiting.clear();
    return 0;
}

int Session::NameNext(const char* name)
{
    m_name = name ? name : "";
    // A name of blanks gives no section; the dialog it names is told so.
    return m_name.empty() || !SectionName(m_name, 1).empty() ? 0 : -1;
}

std::string Session::TakeName(const std::string& otherwise)
{
    std::string name = m_name.empty() ? otherwise : m_name;
    m_name.clear();
    return name;
}

void Session::Report(const std::string& identity, const std::string& entry, const Problem& problem)
{
    const std::string line = ProblemLine(identity, entry, problem);
    ::OutputDebugStringA(("DEROZAR: " + line + "\n").c_str());
    if (m_transcript.IsOn()) m_transcript.Write(line);
    else if (m_waiting.size() < kMaxWaiting) m_waiting.push_back(line);
}

} // namespace answers
