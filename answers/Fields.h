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

// A key of a section that cannot be used, and why.
struct KeyProblem {
    std::string key;
    std::string text;
};

// True when `text` is one of the `count` entries (exactly as written).
bool AmongEntries(const char* const* entries, int count, const std::string& text);

// The text of a key that holds a secret read from the file.
std::string MissingSecret(const std::string& key);

class Field {
public:
    virtual void Capture(Section& out) const = 0;
    // True when `key` is one this field reads, so that a key no field
    // reads is reported as unknown.
    virtual bool Reads(const std::string& key) const = 0;
    // False with `problem` when a key cannot be used.
    virtual bool Stage(const Section& in, KeyProblem& problem) = 0;
    virtual void Commit() = 0;
    // The texts this output shows beside the prompt (labels), for the
    // transcript.
    virtual void ShownTexts(std::vector<std::pair<std::string, std::string>>&) const {}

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
    bool Reads(const std::string& key) const override;
    bool Stage(const Section& in, KeyProblem& problem) override;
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
    bool Reads(const std::string& key) const override;
    bool Stage(const Section& in, KeyProblem& problem) override;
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
    bool Reads(const std::string& key) const override;
    bool Stage(const Section& in, KeyProblem& problem) override;
    void Commit() override;

private:
    qidlts* m_items;
    int m_count;
    std::vector<int> m_chosen;
};

// The texts of a multi-field page, "value.0" onwards; a field that masks
// its characters is a secret; a drop-down list takes only one of its
// entries. Absent: the field's initial value.
class FieldValuesField : public Field {
public:
    FieldValuesField(std::vector<CString>& values, const qidlmt* fields, int count)
        : m_values(values), m_fields(fields), m_count(fields ? count : 0)
    {
    }
    ~FieldValuesField();
    void Capture(Section& out) const override;
    bool Reads(const std::string& key) const override;
    bool Stage(const Section& in, KeyProblem& problem) override;
    void Commit() override;
    void ShownTexts(std::vector<std::pair<std::string, std::string>>& texts) const override;

private:
    bool Secret(int i) const { return m_fields[i].password && !m_fields[i].itemCount; }

    std::vector<CString>& m_values;
    const qidlmt* m_fields;
    int m_count;
    std::vector<CString> m_staged;
};

// The home dialog's four texts, kept as its OK keeps them; the language
// is one of the `languages` its list offers.
class HomeField : public Field {
public:
    HomeField(CString* texts[4], std::unique_ptr<CString[]>& result, const qidllg* languages, int languageCount);
    void Capture(Section& out) const override;
    bool Reads(const std::string& key) const override;
    bool Stage(const Section& in, KeyProblem& problem) override;
    void Commit() override;

private:
    CString* m_texts[4];
    std::unique_ptr<CString[]>& m_result;
    const qidllg* m_languages;
    int m_languageCount;
    CString m_staged[4];
};

} // namespace answers
