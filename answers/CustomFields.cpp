// The custom page's outputs, walked in the page's own order: the n-th
// control met is "n." in the answer file whatever its kind.
#include "answers/Fields.h"
#include "answers/Identity.h"
#include "custom/RecordWalk.h"
#include "frame/Allocator.h"
#include <cstring>

namespace answers {

namespace {

// Room of an edit field's or combo box's text, as the page writes it back.
const size_t kTextRoom = 1024;

// Indexed by control.type in Capture, so the order must follow the CU_ values and a new kind needs
// its name here.
const char* const kKindNames[custom::kKindCount] = {"browse button", "static", "picture",  "edit",
                                                    "check box",     "radio button", "radio group",
                                                    "combo box",     "list box",     "totals", "alternates"};

// Null for kinds without a caption, and also when the engine left the caption null, so callers
// test the result. For a picture it is the file path, not a text on the page.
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
class Numbered : public custom::RecordVisitor {
public:
    explicit Numbered(Visit visit) : m_visit(visit) {}
    // Counts from 0 and includes controls that have no output. Capture, Shown and Stage all number
    // through here, which is what makes their keys agree.
    void Enter(const custom::WalkStep& step) override { m_visit(m_place++, *step.control); }

private:
    Visit m_visit;
    int m_place = 0;
};

// A fresh visitor restarts the numbering at 0 on each call. `visit` is copied on the way, so
// results must leave it through captured references, as the lambdas below do.
template <class Visit>
void EachControl(qicule* controls, Visit visit)
{
    int running[custom::kKindCount];
    Numbered<Visit> visitor(visit);
    custom::WalkRecords(controls, running, visitor);
}

// Exact comparison, case included. A null array matches nothing and null entries are passed over.
bool Listed(const char* const* items, int count, const std::string& text)
{
    for (int i = 0; items && i < count; ++i)
        if (items[i] && text == items[i]) return true;
    return false;
}

} // namespace

// One control's staged outputs.
struct CustomTreeField::Staged {
    // Points into the engine's tree, which must stay in place between Stage and Commit. The has...
    // flags tell a key that was absent from one that gave an empty text or 0.
    qicu* control = nullptr;
    bool hasText = false;
    std::string text;
    bool hasNumber = false;
    long number = 0;
    bool hasCount = false;
    long count = 0;
    std::vector<std::pair<long, std::string>> selected;  // line of the new array, its text
};

// Must be constructed before the page runs: Capture compares these pointers with the later ones to
// see whether the page replaced a list's array.
CustomTreeField::CustomTreeField(qicule* controls) : m_controls(controls)
{
    EachControl(m_controls, [&](int, qicu& control) {
        if (control.type == CU_LISTBOX) m_selectedBefore.push_back(control.listBox.selected);
    });
}

// Defined here because the vector of Staged can only be destroyed where Staged is complete.
CustomTreeField::~CustomTreeField() = default;

void CustomTreeField::Capture(Section& out) const
{
    // Index into m_selectedBefore. It moves on at every list box, with or without a new array, to
    // stay in step with the constructor's walk.
    size_t list = 0;
    EachControl(m_controls, [&](int place, qicu& control) {
        const std::string at = std::to_string(place);
        const char* label = LabelOf(control);
        // The note precedes the control's values to make the file readable: a check box at place 3
        // labelled Install gives the note 3 with check box "Install", then 3.checked.
        out.Add(at, std::string(kKindNames[control.type]) + (label ? " \"" + TextOf(label) + "\"" : ""), Value::kNote);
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
            out.Add(at + ".selcount", std::to_string(box.selCount));
            // Lines are handed back only in an array the page made itself.
            const bool made = box.allocated && list < m_selectedBefore.size() && box.selected != m_selectedBefore[list];
            // Null entries are skipped but keep their index: an array of A, null, C is recorded as
            // selected.0 and selected.2, and StageList restores the same gap.
            for (unsigned i = 0; made && i < box.selCount; ++i)
                if (box.selected[i]) out.Add(at + ".selected." + std::to_string(i), box.selected[i]);
            ++list;
            break;
        }
        default: break;
        }
    });
}

void CustomTreeField::Shown(std::vector<std::pair<std::string, std::string>>& texts) const
{
    EachControl(m_controls, [&](int place, qicu& control) {
        // A picture is left out because LabelOf gives its path, which the user does not see.
        if (const char* label = LabelOf(control))
            if (control.type != CU_PICTURE) texts.emplace_back("label." + std::to_string(place), TextOf(label));
    });
}

namespace {

// Checks one control's keys without changing the control. An absent key leaves that output as it
// is, except for a password edit, where it is an error.
bool StageOne(const Section& in, const std::string& at, qicu& control, CustomTreeField::Staged& staged,
              std::string& problem)
{
    staged.control = &control;
    const std::string* text = in.Find(at + ".text");
    // Looked up for every kind, though only some have a number; the conditions below decide
    // whether it counts.
    const std::string* number = in.Find(at + (control.type == CU_TOTALS || control.type == CU_ALTERNATES ? ".value" : ".checked"));
    switch (control.type) {
    case CU_EDIT:
        if (!text && control.edit.password) {
            problem = "the key " + at + ".text is missing (secrets are never recorded: write it by hand)";
            return false;
        }
        break;
    case CU_COMBOBOX:
        // An editable combo box takes any text. A fixed one takes only its own lines, or an empty
        // text for no choice.
        if (text && !control.comboBox.editable && !text->empty() &&
            !Listed(control.comboBox.items, control.comboBox.itemCount, *text)) {
            problem = "the key " + at + ".text=" + *text + " is not a line of the combo box";
            return false;
        }
        break;
    case CU_CHECKBOX:
    case CU_RADIOBUTTON:
        // Compared as text, so "01" or "yes" is refused.
        if (number && *number != "0" && *number != "1") {
            problem = "the key " + at + ".checked=" + *number + " is not 0 or 1";
            return false;
        }
        break;
    case CU_TOTALS:
    case CU_ALTERNATES:
        // Parses straight into staged.number, which is why the assignment further down handles
        // only check boxes and radio buttons.
        if (number && !ParseNumber(*number, staged.number)) {
            problem = "the key " + at + ".value=" + *number + " is not a number";
            return false;
        }
        break;
    default: break;
    }
    if (text && (control.type == CU_EDIT || control.type == CU_COMBOBOX)) {
        staged.hasText = true;
        staged.text = text->substr(0, kTextRoom);
    }
    if (number && control.type != CU_EDIT && control.type != CU_COMBOBOX && control.type != CU_LISTBOX) {
        staged.hasNumber = true;
        if (control.type == CU_CHECKBOX || control.type == CU_RADIOBUTTON) staged.number = *number == "1";
    }
    return true;
}

// Without a selcount key the list stays untouched and any selected.n keys are ignored.
bool StageList(const Section& in, const std::string& at, const qiculist& box, CustomTreeField::Staged& staged,
               std::string& problem)
{
    const std::string* count = in.Find(at + ".selcount");
    if (!count) return true;
    // For a list of 5 lines, 6 is refused; for a single-choice list, so is 2. The count also
    // bounds the indexes Commit uses in its array.
    if (!ParseNumber(*count, staged.count) || staged.count < 0 || staged.count > box.itemCount ||
        (!box.multiple && staged.count > 1)) {
        problem = "the key " + at + ".selcount=" + *count + " is not a number of lines this list can select";
        return false;
    }
    staged.hasCount = true;
    for (long i = 0; i < staged.count; ++i) {
        const std::string key = at + ".selected." + std::to_string(i);
        const std::string* line = in.Find(key);
        // A missing line is no error: its place stays null in the array that Commit builds.
        if (!line) continue;
        if (!Listed(box.items, box.itemCount, *line)) {
            problem = "the key " + key + "=" + *line + " is not a line of the list";
            return false;
        }
        staged.selected.emplace_back(i, *line);
    }
    return true;
}

} // namespace

bool CustomTreeField::Stage(const Section& in, std::string& problem)
{
    m_staged.clear();
    bool good = true;
    EachControl(m_controls, [&](int place, qicu& control) {
        // The walk has no early exit here, so controls after the first failure are passed over and
        // `problem` keeps that first message.
        if (!good) return;
        Staged staged;
        const std::string at = std::to_string(place);
        good = StageOne(in, at, control, staged, problem) &&
               (control.type != CU_LISTBOX || StageList(in, at, control.listBox, staged, problem));
        // Controls without keys get an entry too, with no flag set, and Commit does nothing for
        // them.
        m_staged.push_back(std::move(staged));
    });
    return good;
}

// Call only after Stage returned true: after a failure m_staged holds just the controls up to the
// bad one.
void CustomTreeField::Commit()
{
    for (Staged& staged : m_staged) {
        qicu& control = *staged.control;
        if (staged.hasText) {
            char* field = control.type == CU_EDIT ? control.edit.text : control.comboBox.text;
            std::memcpy(field, staged.text.c_str(), staged.text.size() + 1);
        }
        if (staged.hasNumber) {
            const int value = static_cast<int>(staged.number);
            if (control.type == CU_CHECKBOX) control.checkBox.checked = value;
            if (control.type == CU_RADIOBUTTON) control.radioButton.checked = value;
            if (control.type == CU_TOTALS) control.totals.value = value;
            if (control.type == CU_ALTERNATES) control.alternates.value = value;
        }
        if (!staged.hasCount) continue;
        qiculist& box = control.listBox;
        box.selCount = static_cast<unsigned short>(staged.count);
        // A count without line texts, which is what Capture records when the page made no array,
        // changes only selCount and leaves box.selected alone.
        if (staged.selected.empty()) continue;
        auto** array = static_cast<char**>(AllocateBlock(sizeof(char*) * box.selCount));
        // Cleared first because `selected` may have gaps: with selcount=3 and keys 0 and 2, entry
        // 1 stays null.
        for (size_t i = 0; i < box.selCount; ++i) array[i] = nullptr;
        for (const auto& line : staged.selected) array[line.first] = CopyToBlock(line.second.c_str());
        box.selected = array;
        box.allocated = 1;
    }
}

} // namespace answers
