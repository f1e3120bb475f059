#include "answers/Session.h"
#include "frame/SystemText.h"
#include <windows.h>

namespace answers {

namespace {

std::string Environment(const char* name)
{
    return SystemText([name](char* buffer, DWORD size) { return ::GetEnvironmentVariableA(name, buffer, size); });
}

INIT_ONCE g_environmentRead = INIT_ONCE_STATIC_INIT;

} // namespace

// Made when the library loads, before anyone can call in: a first-use
// set-up would take the runtime's lazy locks on the way of a call.
Session Session::s_session;

BOOL CALLBACK Session::ReadEnvironmentOnce(PINIT_ONCE, PVOID, PVOID*)
{
    try {
        s_session.ReadEnvironment();
        return TRUE;
    } catch (...) {
        // Exhaustion: not read; the next call tries again.
        return FALSE;
    }
}

Session& Session::Get()
{
    ::InitOnceExecuteOnce(&g_environmentRead, &Session::ReadEnvironmentOnce, nullptr, nullptr);
    return s_session;
}

void Session::ReadEnvironment()
{
    const std::string answers = Environment("QIDLG_ANSWERS");
    const std::string record = Environment("QIDLG_RECORD");
    const std::string transcript = Environment("QIDLG_TRANSCRIPT");
    if (!transcript.empty()) StartTranscript(transcript.c_str());
    // Answering wins when both are named: a run that must not stop for a
    // person is the one that matters.
    if (!answers.empty()) {
        if (Answers(answers.c_str(), 1) != 0 && m_transcript.IsOn())
            m_transcript.Write(ProblemLine("", "QIDLG_ANSWERS", "the answer file " + answers + " cannot be read"));
    } else if (!record.empty()) {
        if (Answers(record.c_str(), 2) != 0 && m_transcript.IsOn())
            m_transcript.Write(ProblemLine("", "QIDLG_RECORD", "the file " + record + " cannot be created"));
    }
}

int Session::Answers(const char* file, int mode)
{
    m_occurrences.Reset();
    m_file.Close();
    m_mode = Mode::kOff;
    m_fileProblem.clear();
    if (mode == 1) {
        if (!m_file.OpenForAnswers(file, m_fileProblem)) return -1;
        m_mode = Mode::kAnswer;
    } else if (mode == 2) {
        if (!m_file.CreateForRecord(file)) return -1;
        m_mode = Mode::kRecord;
    } else if (mode != 0) {
        return -1;
    }
    return 0;
}

int Session::StartTranscript(const char* file)
{
    const std::string path = FullPath(file);
    if (file && *file && path.empty()) return -1;
    return m_transcript.Start(path.c_str()) ? 0 : -1;
}

std::string Session::TakeName(const std::string& otherwise)
{
    std::string name = m_name.empty() ? otherwise : m_name;
    m_name.clear();
    return name;
}

std::string Session::TakeFileProblem()
{
    std::string problem;
    problem.swap(m_fileProblem);
    return problem;
}

} // namespace answers
