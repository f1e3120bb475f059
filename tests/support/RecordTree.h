// Trees of custom-page records (qicu, qicule, qiculr, qicuti) as an engine
// builds them, for the tests, the sample engine and the benchmarks: every
// record lives in the tree object, at a fixed address, and starts zeroed.
// Positions and sizes are the engine's 96-DPI pixels.
#pragma once
#include "qidlg.h"
#include <cstring>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

namespace testkit {

// What an engine does with a list box's hand-back once it has read it:
// releases each string, then the array, and takes the list back to no
// selection. Anything else, or a list that handed nothing back, is left.
inline void ReleaseHandedBack(qicu& list)
{
    if (list.type != CU_LISTBOX || !list.listBox.allocated || !list.listBox.selected) return;
    for (unsigned i = 0; i < list.listBox.selCount; ++i) qidlgfm(list.listBox.selected[i]);
    qidlgfm(list.listBox.selected);
    list.listBox.selected = nullptr;
    list.listBox.selCount = 0;
    list.listBox.allocated = 0;
}

class RecordTree {
public:
    // Controls, each with the size a page of that kind usually gives it.
    qicu& Control(unsigned short type, int id, int x = 0, int y = 0, int width = 120, int height = 20)
    {
        qicu& c = Zeroed(m_controls);
        c.type = type;
        c.id = id;
        c.x = static_cast<unsigned short>(x);
        c.y = static_cast<unsigned short>(y);
        c.width = static_cast<unsigned short>(width);
        c.height = static_cast<unsigned short>(height);
        return c;
    }
    qicu& Static(int id, const char* text, int x = 0, int y = 0, int width = 200, int height = 16)
    {
        qicu& c = Control(CU_STATIC, id, x, y, width, height);
        c.staticText.text = text;
        return c;
    }
    qicu& Edit(int id, const char* text, int x = 0, int y = 0, int width = 200, int height = 21)
    {
        qicu& c = Control(CU_EDIT, id, x, y, width, height);
        std::strncpy(c.edit.text, text, sizeof c.edit.text - 1);
        return c;
    }
    qicu& CheckBox(int id, const char* text, int checked = 0, int x = 0, int y = 0, int width = 200, int height = 17)
    {
        qicu& c = Control(CU_CHECKBOX, id, x, y, width, height);
        Label(c.checkBox, text, checked);
        return c;
    }
    qicu& Radio(int id, const char* text, int checked = 0, int x = 0, int y = 0, int width = 200, int height = 17)
    {
        qicu& c = Control(CU_RADIOBUTTON, id, x, y, width, height);
        Label(c.radioButton, text, checked);
        return c;
    }
    qicu& Group(int id, qicule* members, int x = 0, int y = 0, int width = 10, int height = 10)
    {
        qicu& c = Control(CU_RADIOGROUP, id, x, y, width, height);
        c.radioGroup.members = members;
        return c;
    }
    qicu& Combo(int id, const std::vector<const char*>& items, int editable = 1, int x = 0, int y = 0,
                int width = 200, int height = 21)
    {
        qicu& c = Control(CU_COMBOBOX, id, x, y, width, height);
        Offer(c.comboBox, items);
        c.comboBox.editable = editable;
        return c;
    }
    qicu& List(int id, const std::vector<const char*>& items, int multiple = 0, int x = 0, int y = 0,
               int width = 200, int height = 80)
    {
        qicu& c = Control(CU_LISTBOX, id, x, y, width, height);
        Offer(c.listBox, items);
        c.listBox.multiple = multiple;
        return c;
    }
    // A totals or alternates line (`type`) over `items`.
    qicu& Line(unsigned short type, int id, qicuti* items, const char* label, int x = 0, int y = 0, int width = 150,
               int height = 16)
    {
        qicu& c = Control(type, id, x, y, width, height);
        c.totals.items = items;
        c.totals.label = label;
        return c;
    }

    // A chain of list elements; the first element's id is `firstId`.
    qicule* Chain(const std::vector<qicu*>& controls, int firstId = 0)
    {
        qicule* head = nullptr;
        qicule* last = nullptr;
        for (qicu* c : controls) {
            qicule& e = Zeroed(m_elements);
            e.control = c;
            (last ? last->next : head) = &e;
            last = &e;
        }
        if (head) head->id = firstId;
        return head;
    }

    qiculr* Behavior(short onChecked, short onUnchecked, short onDisabled, short onHidden, qicule* controls,
                     int cascade = 0)
    {
        qiculr& b = Zeroed(m_behaviors);
        b.onChecked = onChecked;
        b.onUnchecked = onUnchecked;
        b.onDisabled = onDisabled;
        b.onHidden = onHidden;
        b.controls = controls;
        b.cascade = cascade;
        return &b;
    }
    // Links behaviours into the chain of a check box or radio button.
    void Attach(qicu& owner, std::initializer_list<qiculr*> behaviors)
    {
        qiculr* head = nullptr;
        qiculr* last = nullptr;
        for (qiculr* b : behaviors) {
            (last ? last->next : head) = b;
            last = b;
        }
        if (owner.type == CU_CHECKBOX) owner.checkBox.behaviors = head;
        if (owner.type == CU_RADIOBUTTON) owner.radioButton.behaviors = head;
    }

    // One entry of a totals or alternates line: a button's literal value, or
    // the value of the line it references.
    struct Entry {
        int button;
        int isLiteral;
        int value;  // the literal, or the referenced line's id
    };
    qicuti* Entries(const std::vector<Entry>& entries)
    {
        qicuti* head = nullptr;
        qicuti* last = nullptr;
        for (const Entry& e : entries) {
            qicuti& t = Zeroed(m_entries);
            t.button = e.button;
            t.isLiteral = e.isLiteral;
            if (e.isLiteral) t.value = e.value;
            else t.ref = e.value;
            (last ? last->next : head) = &t;
            last = &t;
        }
        return head;
    }

    // Texts kept by the tree, for records that point at them.
    const char** Strings(const std::vector<const char*>& texts) { return m_strings.emplace_back(texts).data(); }
    const char* Text(const std::string& text) { return m_texts.emplace_back(text).c_str(); }

    // How many controls the tree describes.
    int ControlCount() const { return static_cast<int>(m_controls.size()); }

private:
    // The text and state of a check box or radio button record.
    template <class Button>
    static void Label(Button& button, const char* text, int checked)
    {
        button.text = text;
        button.checked = checked;
    }
    // The lines of a combo box or list box record.
    template <class Box>
    void Offer(Box& box, const std::vector<const char*>& items)
    {
        box.items = Strings(items);
        box.itemCount = static_cast<unsigned short>(items.size());
    }

    template <class T>
    static T& Zeroed(std::deque<T>& store)
    {
        T& t = store.emplace_back();
        std::memset(&t, 0, sizeof t);
        return t;
    }

    std::deque<qicu> m_controls;
    std::deque<qicule> m_elements;
    std::deque<qiculr> m_behaviors;
    std::deque<qicuti> m_entries;
    std::deque<std::vector<const char*>> m_strings;
    std::deque<std::string> m_texts;
};

} // namespace testkit
