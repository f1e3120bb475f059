/*
 * Decides how each modal dialog ends: from the answer file, by its default button, or by a person
 * at the screen. Modal calls DoModal directly while the session is inactive; otherwise it builds a
 * Run, which claims the dialog's name and number, and Go picks the path. FromFile comes first, and
 * when it gives no answer the file's rule for unknown dialogs chooses between failing, ByDefault
 * and Shown. Each path reports the ending to the transcript before the code goes back to the entry
 * point.
 */
#include "answers/Modal.h"
#include "answers/DefaultButton.h"
#include "answers/Modeless.h"
#include "answers/Session.h"

namespace answers {

// Each reader casts to one array type, so Call's items and itemText must be set as a matching
// pair. The index is not checked here; Report keeps it below itemCount.
const char* ItemOfTexts(const void* items, int i) { return static_cast<const char* const*>(items)[i]; }
const char* ItemOfChoices(const void* items, int i) { return static_cast<const qidlts*>(items)[i].pszText; }

bool ModelessHidden() { return Session::Get().ModelessHidden(); }

namespace {

// One modal call while something is switched on.
class Run {
public:
    Run(Session& session, const Call& call, Endings endings, CDialog& dialog, std::initializer_list<Field*> fields)
        : m_session(session), m_call(call), m_endings(endings), m_dialog(dialog), m_fields(fields)
    {
        // Both calls change the session: a name set for the next dialog is used up and the count
        // goes up. Build one Run per dialog, since a second would look for a different section.
        m_name = session.TakeName(DialogName(call.entry, call.caption, call.prompt));
        m_occurrence = session.Occurrence(m_name);
        m_section = SectionName(m_name, m_occurrence);
    }

    int Go();

private:
    bool FromFile(int& code, std::string& problem);
    int ByDefault();
    int Shown();
    const Ending* Named(const std::string& name) const;
    const Ending* ForCode(int code) const;
    Section Captured(const Ending* ending) const;
    void Report(const Section* values, const std::string& ending, const char* source);
    void Problem(const std::string& problem);
    std::string EndingNames() const;

    // The references and initializer lists own nothing, so a Run must not outlive the Modal call
    // that made it.
    Session& m_session;
    const Call& m_call;
    Endings m_endings;
    CDialog& m_dialog;
    std::initializer_list<Field*> m_fields;
    std::string m_name;
    int m_occurrence = 1;
    std::string m_section;
};

int Run::Go()
{
    // Taking the problem clears it, so it is written once, ahead of the first dialog that comes
    // through here.
    const std::string fileProblem = m_session.TakeFileProblem();
    if (!fileProblem.empty()) Problem(fileProblem);
    if (m_session.GetMode() == Mode::kAnswer) {
        int code = 0;
        std::string problem;
        if (FromFile(code, problem)) return code;
        // An empty problem means the file has no such section, which is no error. A section that
        // cannot be used gets a line of its own, and both cases then follow the same rule.
        if (!problem.empty()) Problem(problem);
        switch (m_session.File().UnknownRule()) {
        case Unknown::kFail: Report(nullptr, "failed", "default"); return kFailedRun;
        case Unknown::kDefault: return ByDefault();
        case Unknown::kShow: break;
        }
    }
    return Shown();
}

// Answers the dialog without running it. When it returns false no field has been committed, so the
// dialog can still be run by default or shown.
bool Run::FromFile(int& code, std::string& problem)
{
    const Section* found = m_session.File().Find(m_section);
    if (!found) return false;
    const Section& in = *found;
    const std::string where = "[" + m_section + "] ";
    const std::string* name = in.Find("ending");
    const Ending* ending = name ? Named(*name) : nullptr;
    if (!name) problem = where + "has no ending";
    else if (!ending) problem = where + "ending=" + *name + " is not one " + m_call.entry + " can give (" + EndingNames() + ")";
    if (!ending) return false;
    // An ending without outputs ignores the section's other keys, even malformed ones.
    if (ending->outputs) {
        // Every key is checked before anything is written.
        for (Field* field : m_fields)
            if (!field->Stage(in, problem)) {
                problem = where + problem;
                return false;
            }
        for (Field* field : m_fields) field->Commit();
    }
    // The fields are read back after Commit, so the transcript gets what they report and not the
    // file's text.
    const Section values = Captured(ending);
    Report(&values, ending->name, "answers");
    code = ending->code;
    return true;
}

int Run::ByDefault()
{
    const Pressed pressed = PressDefault(m_dialog, kFailedRun);
    if (pressed.hookError)
        Problem("[" + m_section + "] cannot be run unseen (SetWindowsHookEx failed, error " +
                std::to_string(pressed.hookError) + "): it fails");
    else if (pressed.refused)
        Problem("[" + m_section + "] its default button does not end it: it fails");
    // A refused press counts as "failed" with no values, whatever code came back. Otherwise the
    // code is looked up, and one that no ending has is "failed" too.
    const Ending* ending = pressed.refused ? nullptr : ForCode(pressed.code);
    const Section values = Captured(ending);
    Report(&values, ending ? ending->name : "failed", "default");
    return pressed.code;
}

int Run::Shown()
{
    const int code = static_cast<int>(m_dialog.DoModal());
    const Ending* ending = ForCode(code);
    const Section values = Captured(ending);
    // Only a listed ending can be recorded, because FromFile needs its name to replay it. An
    // unlisted code 5 is reported as "code 5" and leaves no section.
    if (m_session.GetMode() == Mode::kRecord && ending) {
        Section out;
        out.Add("ending", ending->name);
        for (const Value& value : values.Values()) out.Add(value.key, value.text, value.kind);
        m_session.File().Write(m_section, out);
    }
    Report(&values, ending ? ending->name : "code " + std::to_string(code), "user");
    return code;
}

const Ending* Run::Named(const std::string& name) const
{
    for (const Ending& ending : m_endings)
        if (lstrcmpiA(ending.name, name.c_str()) == 0) return &ending;
    return nullptr;
}

const Ending* Run::ForCode(int code) const
{
    // The first match wins, so where two endings share a code the earlier one gives the name.
    for (const Ending& ending : m_endings)
        if (ending.code == code) return &ending;
    return nullptr;
}

Section Run::Captured(const Ending* ending) const
{
    Section values;
    if (ending && ending->outputs)
        for (Field* field : m_fields) field->Capture(values);
    return values;
}

std::string Run::EndingNames() const
{
    std::string names;
    for (const Ending& ending : m_endings) names += (names.empty() ? "" : ", ") + std::string(ending.name);
    return names;
}

void Run::Report(const Section* values, const std::string& ending, const char* source)
{
    Transcript& transcript = m_session.GetTranscript();
    if (!transcript.IsOn()) return;
    DialogReport report;
    report.identity = m_name;
    report.occurrence = m_occurrence;
    report.entry = m_call.entry;
    report.caption = TextOf(m_call.caption);
    if (!TextOf(m_call.prompt).empty()) report.texts.emplace_back("prompt", TextOf(m_call.prompt));
    for (Field* field : m_fields) field->Shown(report.texts);
    // Without a reader or an item array the loop ends at once, and the line has no items.
    for (int i = 0; m_call.itemText && m_call.items && i < m_call.itemCount; ++i) {
        report.items.push_back(TextOf(m_call.itemText(m_call.items, i)));
    }
    // Only the pointer is kept; the caller's section outlives the line built from it below.
    report.values = values;
    report.ending = ending;
    report.source = source;
    transcript.Write(ReportLine(report));
}

void Run::Problem(const std::string& problem)
{
    Transcript& transcript = m_session.GetTranscript();
    if (transcript.IsOn()) transcript.Write(ProblemLine(m_name, m_call.entry, problem));
}

} // namespace

int Modal(const Call& call, Endings endings, CDialog& dialog, std::initializer_list<Field*> fields)
{
    Session& session = Session::Get();
    // A name set for the next dialog is enough to make the session active, so even with no file or
    // transcript the name is used up by this dialog.
    if (!session.Active()) return static_cast<int>(dialog.DoModal());
    return Run(session, call, endings, dialog, fields).Go();
}

} // namespace answers
