// What is switched on for the process: the answer file and its mode, the
// transcript, the name for the next dialog and the count of dialogs seen
// under each identity. The environment (QIDLG_ANSWERS, QIDLG_RECORD,
// QIDLG_TRANSCRIPT) is read once, when the first entry point asks; the
// calls override it. One engine thread uses it, as it uses the dialogs.
#pragma once
#include "answers/AnswerFile.h"
#include "answers/Identity.h"
#include "answers/Transcript.h"
#include <windows.h>
#include <string>

namespace answers {

enum class Mode { kOff = 0, kAnswer = 1, kRecord = 2 };

class Session {
public:
    static Session& Get();

    // True when anything at all is switched on.
    bool Active() const { return m_mode != Mode::kOff || m_transcript.IsOn() || !m_name.empty(); }

    // qidlgan, qidlgtr and qidlgid.
    int Answers(const char* file, int mode);
    int StartTranscript(const char* file);
    void NameNext(const char* name) { m_name = name ? name : ""; }

    // The name for the next modal dialog (forgotten once taken) and its
    // number among the dialogs of that name.
    std::string TakeName(const std::string& otherwise);
    int Occurrence(const std::string& name) { return m_occurrences.Next(name); }

    Mode GetMode() const { return m_mode; }
    const AnswerFile& File() const { return m_file; }
    Transcript& GetTranscript() { return m_transcript; }
    // A problem with the answer file itself, reported with the next dialog.
    std::string TakeFileProblem();
    bool ModelessHidden() const { return m_mode == Mode::kAnswer && m_file.ModelessHidden(); }

private:
    Session() = default;
    void ReadEnvironment();
    static BOOL CALLBACK ReadEnvironmentOnce(PINIT_ONCE, PVOID, PVOID*);

    static Session s_session;

    Mode m_mode = Mode::kOff;
    AnswerFile m_file;
    Transcript m_transcript;
    Occurrences m_occurrences;
    std::string m_name;
    std::string m_fileProblem;
};

} // namespace answers
