// What is switched on for the process: the answer file and its mode, the
// transcript, the name for the next dialog and the count of dialogs seen
// under each identity. The environment (QIDLG_ANSWERS, QIDLG_RECORD,
// QIDLG_TRANSCRIPT) is read when the first dialog runs, unless the engine
// called qidlgan or qidlgtr before: then the engine has chosen and the
// environment is never read. One engine thread uses it, as it uses the
// dialogs.
#pragma once
#include "answers/AnswerFile.h"
#include "answers/Identity.h"
#include "answers/Transcript.h"
#include <string>
#include <vector>

namespace answers {

enum class Mode { kOff = 0, kAnswer = 1, kRecord = 2 };

class Session {
public:
    static Session& Get();

    // Reads the environment once, unless the engine has chosen already:
    // called before every dialog, modal or modeless.
    void Settle();
    // True when anything at all is switched on.
    bool Active() const { return m_mode != Mode::kOff || m_transcript.IsOn() || !m_name.empty(); }

    // qidlgan, qidlgtr and qidlgid, as the engine calls them.
    int Answers(const char* file, int mode);
    int StartTranscript(const char* file);
    int NameNext(const char* name);

    // The name for the next modal dialog (forgotten once taken) and its
    // number among the dialogs of that name.
    std::string TakeName(const std::string& otherwise);
    int Occurrence(const std::string& name) { return m_occurrences.Next(name); }

    Mode GetMode() const { return m_mode; }
    AnswerFile& File() { return m_file; }
    Transcript& GetTranscript() { return m_transcript; }
    bool ModelessHidden() const { return m_mode == Mode::kAnswer && m_file.ModelessHidden(); }

    // Reports a problem in the debugger output at once and in the
    // transcript, where it waits until one is started. `entry` is the
    // dialog's entry point, or what named the file.
    void Report(const std::string& identity, const std::string& entry, const Problem& problem);

private:
    Session() = default;
    void ReadEnvironment();
    int OpenFile(const std::string& path, int mode, const char* namedBy);
    int OpenTranscript(const std::string& path, bool fresh, const char* namedBy);

    static Session s_session;

    bool m_settled = false;
    Mode m_mode = Mode::kOff;
    AnswerFile m_file;
    Transcript m_transcript;
    Occurrences m_occurrences;
    std::string m_name;
    std::vector<std::string> m_waiting;  // problem lines met before the transcript started
};

} // namespace answers
