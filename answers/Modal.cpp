#include "answers/Modal.h"
#include "answers/DefaultButton.h"
#include "answers/Modeless.h"
#include "answers/Session.h"

namespace answers {

// Each reader casts to one array type, so Call's items and itemText must be set as a matching
// pair. The index is not checked here; Report keeps it below itemCount.
const char* ItemOfTexts(const void* items, int i) { return static_cast<const char* const*>(items)[i]; }
const char* ItemOfChoices(const void* items, int i) { return static_cast<const qidlts*>(items)[i].pszText; }

bool ModelessHidden()
{
    Session& session = Session::Get();
    session.Settle();
    return session.ModelessHidden();
}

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
    int FromFile(const Section& in);
    bool CheckKeys(const Section& in, const Ending* ending, bool& good);
    int Failed(const char* source);
    int ByDefault();
    int ShowToUser();
    const Ending* Named(const std::string& name) const;
    const Ending* ForCode(int code) const;
    Section Captured(const Ending* ending) const;
    void Report(const Section* values, const std::string& ending, const char* source);
    void Problem(const std::string& key, const std::string& text);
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
    const bool blank = SectionName(m_name, 1).empty();
    if (blank) Problem("", "the name given by qidlgid is blank: no section can hold this dialog");
    if (m_session.GetMode() != Mode::kAnswer) return ShowToUser();
    const AnswerFile& file = m_session.File();
    if (file.Unusable()) {
        Problem("", "the answer file cannot be used: this dialog fails");
        return Failed("answers");
    }
    if (blank) return Failed("answers");
    if (const Section* found = file.Find(m_section)) return FromFile(*found);
    switch (file.UnknownRule()) {
    case Unknown::kFail: Problem("", "the answer file has no such section, and unknown=fail"); return Failed("default");
    case Unknown::kDefault: return ByDefault();
    case Unknown::kShow: break;
    }
    return ShowToUser();
}

// Answers the dialog from its section: every key is checked, and every
// problem reported, before anything is written; with any problem the
// dialog fails and writes nothing.
int Run::FromFile(const Section& in)
{
    const std::string* name = in.Find("ending");
    const Ending* ending = name ? Named(*name) : nullptr;
    bool good = ending != nullptr;
    if (!name) Problem("ending", "the section has no ending");
    else if (!ending) Problem("ending", "ending=" + *name + " is not one " + m_call.entry + " can give (" + EndingNames() + ")");
    CheckKeys(in, ending, good);
    if (!good) return Failed("answers");
    if (ending->outputs)
        for (Field* field : m_fields) field->Commit();
    const Section values = Captured(ending);
    Report(&values, ending->name, "answers");
    return ending->code;
}

// Reports every key no field reads and, for an ending that hands back
// outputs, every key a field cannot take; `good` turns false with any.
bool Run::CheckKeys(const Section& in, const Ending* ending, bool& good)
{
    for (const Value& value : in.Values()) {
        if (value.kind == Value::kLine) {
            Problem(value.key, "the line " + value.key + " has no \"=\"");
            good = false;
            continue;
        }
        bool known = SameName(value.key, "ending");
        for (Field* field : m_fields) known = known || field->Reads(value.key);
        if (!known) {
            Problem(value.key, "the key " + value.key + " is not one " + std::string(m_call.entry) + " reads");
            good = false;
        }
    }
    if (!ending || !ending->outputs) return good;
    for (Field* field : m_fields) {
        KeyProblem problem;
        if (!field->Stage(in, problem)) {
            Problem(problem.key, problem.text);
            good = false;
        }
    }
    return good;
}

int Run::Failed(const char* source)
{
    Report(nullptr, "failed", source);
    return kFailedRun;
}

int Run::ByDefault()
{
    const Pressed pressed = PressDefault(m_dialog, kFailedRun);
    if (pressed.hookError)
        Problem("", "cannot be run unseen (SetWindowsHookEx failed, error " + std::to_string(pressed.hookError) +
                        "): it fails");
    else if (pressed.notEnded)
        Problem("", "its default button does not end it: it fails");
    const Ending* ending = pressed.notEnded ? nullptr : ForCode(pressed.code);
    const Section values = Captured(ending);
    Report(&values, ending ? ending->name : "failed", "default");
    return pressed.code;
}

int Run::ShowToUser()
{
    const int code = static_cast<int>(m_dialog.DoModal());
    const Ending* ending = ForCode(code);
    const Section values = Captured(ending);
    if (m_session.GetMode() == Mode::kRecord && ending && !SectionName(m_name, 1).empty()) {
        Section out;
        out.Add("ending", ending->name);
        for (const Value& value : values.Values()) out.Add(value.key, value.text, value.kind);
        std::string problem;
        if (!m_session.File().Write(m_section, out, problem)) Problem("", problem);
    }
    Report(&values, ending ? ending->name : "code " + std::to_string(code), "user");
    return code;
}

const Ending* Run::Named(const std::string& name) const
{
    for (const Ending& ending : m_endings)
        if (SameName(ending.name, name)) return &ending;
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
    for (Field* field : m_fields) field->ShownTexts(report.texts);
    for (int i = 0; m_call.itemText && m_call.items && i < m_call.itemCount; ++i) {
        report.items.push_back(TextOf(m_call.itemText(m_call.items, i)));
    }
    report.values = values;
    report.ending = ending;
    report.source = source;
    transcript.Write(ReportLine(report));
}

void Run::Problem(const std::string& key, const std::string& text)
{
    const std::string& file = m_session.GetMode() == Mode::kOff ? std::string() : m_session.File().Path();
    m_session.Report(m_name, m_call.entry, {file, m_section, key, "[" + m_section + "] " + text});
}

} // namespace

int Modal(const Call& call, Endings endings, CDialog& dialog, std::initializer_list<Field*> fields)
{
    Session& session = Session::Get();
    session.Settle();
    if (!session.Active()) return static_cast<int>(dialog.DoModal());
    return Run(session, call, endings, dialog, fields).Go();
}

} // namespace answers
