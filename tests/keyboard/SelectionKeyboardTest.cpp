// The single-selection, multiple-selection and value entry dialogs driven
// by the keyboard alone to each of their endings, on radio buttons, check
// boxes and lists.
#include "KeyboardFixture.h"
#include <vector>

namespace {

using keyboard::Ending;
using keyboard::TextOutcome;

// The class adds nothing of its own. It gives these tests their suite name, and the m_context they
// pass to the dialogs comes from the base fixture.
class SelectionKeyboard : public keyboard::KeyboardTest {};

const char* const kThree[] = {"Typical", "Compact", "Custom"};

// The returned pointers look into the static names, so they stay valid after the return. The count
// must not go above 40, since the index is not checked. Line i reads "Component i", so a selection
// of 7 means "Component 7".
std::vector<const char*> Many(int count)
{
    static std::vector<std::string> names;
    // The names are filled on the first call and left alone afterwards. Adding to them later could
    // move the strings and leave earlier results dangling.
    if (names.empty())
        for (int i = 0; i < 40; ++i) names.push_back("Component " + std::to_string(i));
    std::vector<const char*> items;
    for (int i = 0; i < count; ++i) items.push_back(names[static_cast<size_t>(i)].c_str());
    return items;
}

TEST_F(SelectionKeyboard, SingleSelectionOnRadioButtons)
{
    // This builds the callable for one setting of the flag. The inner lambda holds hideCancel by
    // value because open has already returned when DriveEndings runs it.
    const auto open = [this](int hideCancel) {
        return [this, hideCancel](std::string& outcome) {
            // -99 is no index of a choice, so "selection -99" in a row means that the call left
            // the variable unwritten.
            short selection = -99;
            // The 1 after the count of 3 is the default index: Enter alone gives 1, one arrow down
            // 2, one arrow up 0. The cast drops the const of the pointer array to fit the
            // parameter.
            const int status = qidlgss(m_context, "Choose the kind of installation:", "Setup", "Kinds.",
                                       const_cast<const char**>(kThree), 3, 1, hideCancel, 0, 1, &selection);
            outcome = "selection " + std::to_string(selection);
            return status;
        };
    };
    DriveEndings(open(0), {{"Enter on the default", "enter", DLG_OK, "selection 1"},
                           {"arrow down to the next, Enter", "down enter", DLG_OK, "selection 2"},
                           {"arrow up to the first, Enter", "up enter", DLG_OK, "selection 0"},
                           {"Escape", "down esc", DLG_CANCEL, "selection -99"},
                           {"access key of Back", "alt+b", DLG_BACK, "selection -99"},
                           {"Help and back, then Enter", "alt+h nested:esc enter", DLG_OK, "selection 1"}});
    // Hiding Cancel does not take Escape away: the dialog still ends with DLG_CANCEL and leaves
    // the selection unwritten.
    DriveEndings(open(1), {{"Escape without Cancel", "esc", DLG_CANCEL, "selection -99"}});
}

TEST_F(SelectionKeyboard, SingleSelectionInAList)
{
    // The vector is not const because qidlgss takes a pointer to non-const elements. It outlives
    // the by-reference capture below.
    std::vector<const char*> items = Many(40);
    DriveEndings(
        [&](std::string& outcome) {
            short selection = -99;
            const int status =
                qidlgss(m_context, "Choose a component:", "Setup", "", items.data(), 40, 7, 0, 0, 0, &selection);
            outcome = "selection " + std::to_string(selection);
            return status;
        },
        {{"Enter on the default line", "enter", DLG_OK, "selection 7"},
         {"two lines down, Enter", "down down enter", DLG_OK, "selection 9"},
         {"Home, Enter", "home enter", DLG_OK, "selection 0"},
         {"End, Enter", "end enter", DLG_OK, "selection 39"},
         {"Escape", "esc", DLG_CANCEL, "selection -99"}});
}

// Writes one digit per item, in order: "101" means the first and third are selected. A seed of 7
// that was not overwritten shows up as a 7.
std::string Chosen(const std::vector<qidlts>& items)
{
    std::string chosen;
    for (const qidlts& item : items) chosen += std::to_string(item.bSelected);
    return chosen;
}

TEST_F(SelectionKeyboard, MultipleSelectionOnCheckBoxes)
{
    DriveEndings(
        [this](std::string& outcome) {
            // The second field is the initial state and the third receives the answer. It starts
            // at 7, neither 0 nor 1, so "777" after Escape or Back proves that nothing was
            // written. The items are rebuilt for each run, so no row sees another's answer.
            std::vector<qidlts> items = {{"Program files", 1, 7}, {"Samples", 0, 7}, {"Help files", 1, 7}};
            const int status = qidlgms(m_context, "Choose the parts to install:", "Setup", "Parts.", items.data(), 3,
                                       0, 0, 1);
            outcome = Chosen(items);
            return status;
        },
        {{"Enter keeps the defaults", "enter", DLG_OK, "101"},
         {"Space on the first, Enter", "space enter", DLG_OK, "001"},
         {"Tab to the second, Space, Enter", "tab space enter", DLG_OK, "111"},
         {"Escape", "space esc", DLG_CANCEL, "777"},
         {"access key of Back", "alt+b", DLG_BACK, "777"},
         {"Help and back, then Enter", "alt+h nested:esc enter", DLG_OK, "101"}});
}

TEST_F(SelectionKeyboard, MultipleSelectionInAList)
{
    // The items built below hold these pointers, so the vector has to outlive the DriveEndings
    // call.
    const std::vector<const char*> names = Many(30);
    DriveEndings(
        [&](std::string& outcome) {
            std::vector<qidlts> items;
            // i == 0 turns on the first line alone as the default, which reads "1000" in the
            // shortened outcome.
            for (int i = 0; i < 30; ++i) items.push_back({names[static_cast<size_t>(i)], i == 0, 7});
            const int status = qidlgms(m_context, "Choose components:", "Setup", "", items.data(), 30, 0, 1, 0);
            outcome = Chosen(items).substr(0, 4);
            return status;
        },
        {{"Enter keeps the default", "enter", DLG_OK, "1000"},
         {"Space toggles the focused line, down, Space", "space down space enter", DLG_OK, "0100"},
         {"Escape", "esc", DLG_CANCEL, "7777"}});
}

TEST_F(SelectionKeyboard, Value)
{
    const auto open = [this](int hideCancel) {
        return [this, hideCancel](std::string& outcome) {
            // Starting from null lets the outcome tell whether a text was handed back.
            char* value = nullptr;
            const int status = qidlgvl(m_context, "Type the name of the program group:", "", hideCancel, &value);
            outcome = TextOutcome(value);
            return status;
        };
    };
    // Enter on an empty field ends with DLG_OK but has the same "text untouched" as Escape, so the
    // status alone does not tell a caller that there is a text.
    DriveEndings(open(0), {{"typed and Enter", "type:Tools enter", DLG_OK, "text \"Tools\""},
                           {"Enter on an empty field", "enter", DLG_OK, "text untouched"},
                           {"Escape", "type:Tools esc", DLG_CANCEL, "text untouched"}});
    DriveEndings(open(1), {{"Escape without Cancel", "esc", DLG_CANCEL, "text untouched"}});
}

} // namespace
