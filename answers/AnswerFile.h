// The answer file: an INI file read and written through the system's
// profile functions, one section per dialog and a [defaults] section that
// says what happens to a dialog the file does not name.
#pragma once
#include "answers/Identity.h"
#include "answers/Values.h"
#include <map>
#include <string>

namespace answers {

// What happens to a dialog that the file does not answer.
enum class Unknown {
    kDefault,  // the ending of its default button, as Enter would give
    kFail,     // DLG_FAILED
    kShow      // shown as usual
};

// The file is read whole when it is opened, section by section through
// the profile functions, so that answering a dialog costs a lookup and the
// run goes by the file as it was when it started.
class AnswerFile {
public:
    // Takes `file` for answering. False when it cannot be read; `problem`
    // says what is wrong with a file that can be read but not used (no
    // section the profile functions can find, a [defaults] value unknown).
    bool OpenForAnswers(const char* file, std::string& problem);
    // Starts `file` empty for recording; false when it cannot be created.
    bool CreateForRecord(const char* file);
    void Close()
    {
        m_path.clear();
        m_sections.clear();
    }

    // The section `name` as the file held it when it was opened; false when
    // it has none of that name, or an empty one.
    const Section* Find(const std::string& name) const;
    // Replaces the section `name` with `section` and flushes the file, so
    // that it is complete after every dialog. Secrets are left out with a
    // comment in their place.
    void Write(const std::string& name, const Section& section) const;

    bool Damaged() const { return m_damaged; }
    Unknown UnknownRule() const { return m_unknown; }
    bool ModelessHidden() const { return m_modelessHidden; }
    const std::string& Path() const { return m_path; }

private:
    bool ReadDefaults(std::string& problem);
    void ReadSections(const char* names);

    std::map<std::string, Section, NoCaseLess> m_sections;

    std::string m_path;  // full path: the profile functions look in the Windows folder for bare names
    bool m_damaged = false;
    Unknown m_unknown = Unknown::kDefault;
    bool m_modelessHidden = false;
};

// The full path of `file`, empty when it has none.
std::string FullPath(const char* file);

} // namespace answers
