// The answer file: an INI file read through the system's profile functions,
// one section per dialog and a [defaults] section that says what happens
// to a dialog the file does not name. In record mode the file is kept in
// memory and written whole after every dialog.
#pragma once
#include "answers/Identity.h"
#include "answers/Transcript.h"
#include "answers/Values.h"
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace answers {

// What happens to a dialog that the file does not answer.
enum class Unknown {
    kDefault,  // the ending of its default button, as Enter would give
    kFail,     // DLG_FAILED: the rule when the file says nothing
    kShow      // shown as usual
};

// The most an answer file may hold; a bigger one is refused whole rather
// than read in part.
constexpr size_t kMaxAnswerBytes = size_t(16) << 20;

// The file is read whole when it is opened, section by section through
// the profile functions, so that answering a dialog costs a lookup and the
// run goes by the file as it was when it started.
class AnswerFile {
public:
    // Takes `path` (a full path) for answering. False when it cannot be
    // read or used at all (missing, not a regular file, not text, bigger
    // than kMaxAnswerBytes, no section): then Unusable() and every dialog
    // fails. `problems` gets each problem met, also with a usable file.
    bool OpenForAnswers(const std::string& path, std::vector<Problem>& problems);
    // Starts `path` (a full path) anew for recording; false with `problem`
    // when it cannot be written.
    bool CreateForRecord(const std::string& path, std::string& problem);
    // Forgets the file; `problems` gets a line for every section of an
    // answered file that no dialog asked for.
    void Close(std::vector<Problem>& problems);

    // The section `name` (matched as the profile functions match names) as
    // the file held it when it was opened, or null. Marks it used.
    const Section* Find(const std::string& name) const;
    // Record mode: puts `section` under `name` and writes the whole file
    // anew; secrets are left out with a comment in their place. False with
    // `problem` when the file could not be replaced.
    bool Write(const std::string& name, const Section& section, std::string& problem);

    bool Unusable() const { return m_unusable; }
    Unknown UnknownRule() const { return m_unknown; }
    bool ModelessHidden() const { return m_modelessHidden; }
    const std::string& Path() const { return m_path; }

private:
    void ReadDefaults(std::vector<Problem>& problems);
    bool ReadSections(const char* names, std::vector<Problem>& problems);
    std::string RecordText() const;

    std::map<std::string, Section, NoCaseLess> m_sections;
    mutable std::set<std::string, NoCaseLess> m_used;
    std::vector<std::pair<std::string, Section>> m_recorded;  // in the order recorded

    std::string m_path;
    bool m_unusable = false;
    Unknown m_unknown = Unknown::kFail;
    bool m_modelessHidden = false;
};

} // namespace answers
