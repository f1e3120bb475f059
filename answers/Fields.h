// The outputs of an entry point as the answer file names them. Each field
// knows where its dialog keeps one output: it reads it after the user's
// ending (Capture), checks the file's keys into a copy of its own (Stage)
// and, once every field of the dialog has taken its keys, writes them
// where the dialog's own ending would have (Commit), so that no answer is
// ever half-written.
#pragma once
#include "answers/Values.h"
#include "classlayer/String.h"
#include "qidlg.h"
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace answers {

class Field {
public:
    virtual void Capture(Section& out) const = 0;
    // False with `problem` when a key cannot be used.
    virtual bool Stage(const Section& in, std::string& problem) = 0;
    virtual void Commit() = 0;
    // The texts this output shows beside the prompt (labels), for the
    // transcript.
    virtual void Shown(std::vector<std::pair<std::string, std::string>>&) const {}

protected:
    ~Field() = default;
};

// A text the dialog keeps in a string member. Absent: the member keeps its
// value (what the dialog opens with), unless the field is required.
class TextField : public Field {
public:
    enum Use { kOptional, kRequired, kSecret };  // a secret is required: it is never recorded
    TextField(const char* key, CString& target, Use use = kOptional) : m_key(key), m_target(target), m_use(use) {}
    void Capture(Section& out) const override;
    bool Stage(const Section& in, std::string& problem) override;
    void Commit() override;

private:
    const char* m_key;
    CString& m_target;
    Use m_use;
    bool m_staged = false;
    CString m_value;
};

// A number from `low` to `high`, required.
class NumberField : public Field {
public:
    NumberField(const char* key, int& target, long low, long high)
        : m_key(key), m_target(target), m_low(low), m_high(high)
    {
    }
    void Capture(Section& out) const override;
    bool Stage(const Section& in, std::string& problem) override;
    void Commit() override { m_target = m_value; }

private:
    const char* m_key;
    int& m_target;
    long m_low;
    long m_high;
    int m_value = 0;
};

// The chosen items of a multiple choice: "selected=0,2" sets bSelected of
// every item, 1 for those listed. Required.
class ChoiceField : public Field {
public:
    ChoiceField(qidlts* items, int count) : m_items(items), m_count(items ? count : 0) {}
    void Capture(Section& out) const override;
    bool Stage(const Section& in, std::string& problem) override;
    void Commit() override;

private:
    qidlts* m_items;
    int m_count;
    std::vector<int> m_chosen;
};

// The texts of a multi-field page, "value.0" onwards; a field that masks
// its characters is a secret. Absent: the field's initial value.
class FieldValuesField : public Field {
public:
    FieldValuesField(std::vector<CString>& values, const qidlmt* fields, int count)
        : m_values(values), m_fields(fields), m_count(fields ? count : 0)
    {
    }
    void Capture(Section& out) const override;
    bool Stage(const Section& in, std::string& problem) override;
    void Commit() override { m_values = m_staged; }
    void Shown(std::vector<std::pair<std::string, std::string>>& texts) const override;

private:
    bool Secret(int i) const { return m_fields[i].password && !m_fields[i].itemCount; }

    std::vector<CString>& m_values;
    const qidlmt* m_fields;
    int m_count;
    std::vector<CString> m_staged;
};

// The home dialog's four texts, kept as its OK keeps them.
class HomeField : public Field {
public:
    HomeField(CString* texts[4], std::unique_ptr<CString[]>& result);
    void Capture(Section& out) const override;
    bool Stage(const Section& in, std::string& problem) override;
    void Commit() override;

private:
    CString* m_texts[4];
    std::unique_ptr<CString[]>& m_result;
    CString m_staged[4];
};

// The values a custom page writes back into the engine's tree, keyed by
// each control's place in the walk ("3.checked", "0.text").
class CustomTreeField : public Field {
public:
    explicit CustomTreeField(qicule* controls);
    ~CustomTreeField();
    void Capture(Section& out) const override;
    bool Stage(const Section& in, std::string& problem) override;
    void Commit() override;
    void Shown(std::vector<std::pair<std::string, std::string>>& texts) const override;

    struct Staged;

private:
    qicule* m_controls;
    std::vector<char**> m_selectedBefore;  // each list's selection array when the page opened
    std::vector<Staged> m_staged;
};

} // namespace answers
