// The custom page's outputs, walked in the page's own order: the n-th
// control met is "n." in the answer file whatever its kind.
#include "custom/CustomAnswers.h"
#include "answers/Identity.h"
#include "custom/RecordWalk.h"

using answers::KeyProblem;
using answers::Section;
using answers::Value;

namespace custom {

namespace {

const char* const kKindNames[kKindCount] = {"browse button", "static",      "picture",   "edit",
                                            "check box",     "radio button", "radio group",
                                            "combo box",     "list box",     "totals",    "alternates"};

const char* LabelOf(const qicu& control)
{
    switch (control.type) {
    case CU_STATIC: return control.staticText.text;
    case CU_PICTURE: return control.picture.path;
    case CU_CHECKBOX: return control.checkBox.text;
    case CU_RADIOBUTTON: return control.radioButton.text;
    case CU_TOTALS: return control.totals.label;
    case CU_ALTERNATES: return control.alternates.label;
    default: return nullptr;
    }
}

// Visits every control with its place in the walk.
template <class Visit>
class Numbered : public RecordVisitor {
public:
    explicit Numbered(Visit visit) : m_visit(visit) {}
    void Enter(const WalkStep& step) override { m_visit(m_place++, *step.control); }

private:
    Visit m_visit;
    int m_place = 0;
};

template <class Visit>
void EachControl(qicule* controls, Visit visit)
{
    int running[kKindCount];
    Numbered<Visit> visitor(visit);
    WalkRecords(controls, running, visitor);
}

// The key a control of `type` keeps its number under.
const char* NumberKey(unsigned type)
{
    switch (type) {
    case CU_CHECKBOX:
    case CU_RADIOBUTTON: return ".checked";
    case CU_TOTALS:
    case CU_ALTERNATES: return ".value";
    default: return nullptr;
    }
}

bool Wrong(KeyProblem& problem, const std::string& key, const std::string& value, const std::string& want)
{
    problem = {key, "the key " + key + "=" + value + " is not " + want};
    return false;
}

// A single-selection list hands back one empty line when nothing is chosen.
bool LineOfList(const qiculist& box, long count, const std::string& line)
{
    return answers::AmongEntries(box.items, box.itemCount, line) || (!box.multiple && count == 1 && line.empty());
}

bool StageList(const Section& in, const std::string& at, const qiculist& box, CustomTreeField::Staged& staged,
               KeyProblem& problem)
{
    const std::string* count = in.Find(at + ".selcount");
    long lines = 0;
    if (count && (!answers::ParseNumber(*count, lines) || lines < 0 || lines > box.itemCount ||
                  (!box.multiple && lines > 1)))
        return Wrong(problem, at + ".selcount", *count, "a number of lines this list can select");
    for (unsigned i = 0; i < box.itemCount; ++i) {
        const std::string key = at + ".selected." + std::to_string(i);
        const std::string* line = in.Find(key);
        if (line && i >= static_cast<unsigned long>(lines)) {
            problem = {key, "the key " + key + " is past " + at + ".selcount (" + (count ? *count : "missing") + ")"};
            return false;
        }
    }
    if (!count) return true;
    staged.outputs.hasLines = true;
    for (long i = 0; i < lines; ++i) {
        const std::string key = at + ".selected." + std::to_string(i);
        const std::string* line = in.Find(key);
        if (!line) {
            problem = {key, "the key " + key + " is missing: " + at + ".selcount=" + *count + " needs a line for each"};
            return false;
        }
        if (!LineOfList(box, lines, *line)) return Wrong(problem, key, *line, "a line of the list");
        staged.outputs.lines.push_back(*line);
    }
    return true;
}

bool StageOne(const Section& in, const std::string& at, qicu& control, CustomTreeField::Staged& staged,
              KeyProblem& problem)
{
    staged.control = &control;
    const std::string* text = in.Find(at + ".text");
    const char* numberKey = NumberKey(control.type);
    const std::string* number = numberKey ? in.Find(at + numberKey) : nullptr;
    if (control.type == CU_EDIT && !text && control.edit.password) {
        problem = {at + ".text", answers::MissingSecret(at + ".text")};
        return false;
    }
    if (control.type == CU_COMBOBOX && text && !control.comboBox.editable && !text->empty() &&
        !answers::AmongEntries(control.comboBox.items, control.comboBox.itemCount, *text))
        return Wrong(problem, at + ".text", *text, "a line of the combo box");
    long value = 0;
    if ((control.type == CU_CHECKBOX || control.type == CU_RADIOBUTTON) && number && *number != "0" && *number != "1")
        return Wrong(problem, at + numberKey, *number, "0 or 1");
    if (number && !answers::ParseNumber(*number, value)) return Wrong(problem, at + numberKey, *number, "a number");
    if (text && (control.type == CU_EDIT || control.type == CU_COMBOBOX)) {
        staged.hasText = true;
        staged.text = *text;
    }
    if (number) {
        staged.outputs.hasNumber = true;
        staged.outputs.number = static_cast<int>(value);
    }
    return control.type != CU_LISTBOX || StageList(in, at, control.listBox, staged, problem);
}

} // namespace

CustomTreeField::Staged::~Staged() { answers::Wipe(text); }

CustomTreeField::CustomTreeField(qicule* controls) : m_controls(controls)
{
    EachControl(m_controls, [&](int, qicu& control) {
        if (control.type == CU_LISTBOX) m_selectedBefore.push_back(control.listBox.selected);
    });
}

CustomTreeField::~CustomTreeField() = default;

void CustomTreeField::Capture(Section& out) const
{
    size_t list = 0;
    EachControl(m_controls, [&](int place, qicu& control) {
        const std::string at = std::to_string(place);
        const char* label = LabelOf(control);
        out.Add(at, std::string(kKindNames[control.type]) + (label ? " \"" + answers::TextOf(label) + "\"" : ""),
                Value::kNote);
        switch (control.type) {
        case CU_EDIT:
            out.Add(at + ".text", control.edit.text, control.edit.password ? Value::kSecret : Value::kPlain);
            break;
        case CU_CHECKBOX: out.Add(at + ".checked", std::to_string(control.checkBox.checked)); break;
        case CU_RADIOBUTTON: out.Add(at + ".checked", std::to_string(control.radioButton.checked)); break;
        case CU_COMBOBOX: out.Add(at + ".text", control.comboBox.text); break;
        case CU_TOTALS: out.Add(at + ".value", std::to_string(control.totals.value)); break;
        case CU_ALTERNATES: out.Add(at + ".value", std::to_string(control.alternates.value)); break;
        case CU_LISTBOX: {
            const qiculist& box = control.listBox;
            // Lines are handed back only in an array the page made itself;
            // a count without them would not replay.
            const bool made = box.allocated && list < m_selectedBefore.size() && box.selected != m_selectedBefore[list];
            if (made || box.selCount == 0) out.Add(at + ".selcount", std::to_string(box.selCount));
            for (unsigned i = 0; made && i < box.selCount; ++i)
                out.Add(at + ".selected." + std::to_string(i), box.selected[i] ? box.selected[i] : "");
            ++list;
            break;
        }
        default: break;
        }
    });
}

bool CustomTreeField::Reads(const std::string& key) const
{
    bool known = false;
    EachControl(m_controls, [&](int place, qicu& control) {
        const std::string at = std::to_string(place);
        const char* numberKey = NumberKey(control.type);
        if ((control.type == CU_EDIT || control.type == CU_COMBOBOX) && answers::SameName(key, at + ".text")) known = true;
        if (numberKey && answers::SameName(key, at + numberKey)) known = true;
        if (control.type != CU_LISTBOX) return;
        if (answers::SameName(key, at + ".selcount")) known = true;
        for (unsigned i = 0; !known && i < control.listBox.itemCount; ++i)
            known = answers::SameName(key, at + ".selected." + std::to_string(i));
    });
    return known;
}

void CustomTreeField::ShownTexts(std::vector<std::pair<std::string, std::string>>& texts) const
{
    EachControl(m_controls, [&](int place, qicu& control) {
        if (const char* label = LabelOf(control))
            if (control.type != CU_PICTURE) texts.emplace_back("label." + std::to_string(place), answers::TextOf(label));
    });
}

bool CustomTreeField::Stage(const Section& in, KeyProblem& problem)
{
    m_staged.clear();
    bool good = true;
    EachControl(m_controls, [&](int place, qicu& control) {
        if (!good) return;
        m_staged.emplace_back();
        good = StageOne(in, std::to_string(place), control, m_staged.back(), problem);
    });
    return good;
}

void CustomTreeField::Commit()
{
    for (Staged& staged : m_staged) {
        if (staged.hasText) {
            staged.outputs.text = staged.text.c_str();
            staged.outputs.textLength = staged.text.size();
        }
        WriteBack(*staged.control, staged.outputs);
    }
    m_staged.clear();
}

} // namespace custom
