/*
 * Ties a dialog's variables to the keys of its answer section. Capture puts the current values
 * into a section; Stage looks up and checks the answers and keeps them aside, and Commit then
 * moves them into the variables, so a refused answer changes none of them. Commit relies on a
 * Stage that succeeded before it. Reads tells whether a key belongs to the field.
 */
#include "answers/Fields.h"
#include "answers/Identity.h"
#include <cstring>

namespace answers {

namespace {

KeyProblem Missing(const std::string& key) { return {key, "the key " + key + " is missing"}; }

KeyProblem Wrong(const std::string& key, const std::string& value, const std::string& want)
{
    return {key, "the key " + key + "=" + value + " is not " + want};
}

// "value.3" for `prefix` "value." gives 3; -1 for any other key.
long Numbered(const std::string& key, const char* prefix)
{
    const std::string start(prefix);
    long number = -1;
    // A key that is the prefix alone, "value." with no number, is refused here.
    if (key.size() <= start.size() || !SameName(key.substr(0, start.size()), start)) return -1;
    return ParseNumber(key.substr(start.size()), number) && number >= 0 ? number : -1;
}

} // namespace

// The match is exact, upper and lower case included. A null list matches nothing, and null entries
// are skipped.
bool AmongEntries(const char* const* entries, int count, const std::string& text)
{
    for (int i = 0; entries && i < count; ++i)
        if (entries[i] && text == entries[i]) return true;
    return false;
}

std::string MissingSecret(const std::string& key)
{
    return "the key " + key + " is missing (secrets are never recorded: write it by hand)";
}

// A secret's text goes into the section too, marked kSecret; AnswerFile::Write relies on that mark
// to drop it.
void TextField::Capture(Section& out) const
{
    out.Add(m_key, m_target.str(), m_use == kSecret ? Value::kSecret : Value::kPlain);
}

bool TextField::Reads(const std::string& key) const { return SameName(key, m_key); }

bool TextField::Stage(const Section& in, KeyProblem& problem)
{
    const std::string* text = in.Find(m_key);
    // False only for a missing key, and Commit then leaves the target alone. A key with an empty
    // value is an answer and empties the target.
    m_staged = text != nullptr;
    if (!text && m_use != kOptional) {
        problem = m_use == kSecret ? KeyProblem{m_key, MissingSecret(m_key)} : Missing(m_key);
        return false;
    }
    if (text) m_value = CString(*text);
    return true;
}

void TextField::Commit()
{
    if (m_staged) m_target = m_value;
    // Done also when nothing was staged, so that no password stays behind in the field.
    m_value.SecureEmpty();
}

void NumberField::Capture(Section& out) const { out.Add(m_key, std::to_string(m_target)); }

bool NumberField::Reads(const std::string& key) const { return SameName(key, m_key); }

// `problem` must come in empty: the result is read from its text, so one left from another field
// would fail a good number.
bool NumberField::Stage(const Section& in, KeyProblem& problem)
{
    const std::string* text = in.Find(m_key);
    long number = 0;
    if (!text) problem = Missing(m_key);
    else if (!ParseNumber(*text, number)) problem = Wrong(m_key, *text, "a number");
    else if (number < m_low || number > m_high)
        problem = Wrong(m_key, *text, "from " + std::to_string(m_low) + " to " + std::to_string(m_high));
    else m_value = static_cast<int>(number);
    return problem.text.empty();
}

void ChoiceField::Capture(Section& out) const
{
    std::vector<long> chosen;
    for (int i = 0; i < m_count; ++i)
        if (m_items[i].bSelected) chosen.push_back(i);
    out.Add("selected", IndexList(chosen));
}

bool ChoiceField::Reads(const std::string& key) const { return SameName(key, "selected"); }

// As in NumberField, `problem` must come in empty, because its text decides the result.
bool ChoiceField::Stage(const Section& in, KeyProblem& problem)
{
    const std::string* text = in.Find("selected");
    std::vector<long> chosen;
    if (!text) problem = Missing("selected");
    else if (!ParseIndexList(*text, chosen)) problem = Wrong("selected", *text, "a list of item numbers");
    // Sized even when the key is missing or wrong, and zero for each item, so that items not
    // listed end up unselected. With three items, 0 and 2 chosen give 1, 0, 1; a number given
    // twice does no harm.
    m_chosen.assign(static_cast<size_t>(m_count), 0);
    // Without the key the list is empty, so the loop body never uses a null `text`.
    for (long index : chosen) {
        if (index < 0 || index >= m_count) {
            problem = Wrong("selected", *text, "a list of items 0 to " + std::to_string(m_count - 1));
            break;
        }
        m_chosen[static_cast<size_t>(index)] = 1;
    }
    return problem.text.empty();
}

// Sets every item, so a selection the dialog started with is cleared unless the answer names it.
void ChoiceField::Commit()
{
    for (int i = 0; i < m_count; ++i) m_items[i].bSelected = m_chosen[static_cast<size_t>(i)];
}

// Covers answers that were staged but never committed; Commit wipes its own.
FieldValuesField::~FieldValuesField()
{
    for (CString& value : m_staged) value.SecureEmpty();
}

void FieldValuesField::Capture(Section& out) const
{
    // Stops at the shorter of the two, as m_values may hold fewer entries than there are fields.
    for (int i = 0; i < m_count && static_cast<size_t>(i) < m_values.size(); ++i)
        out.Add("value." + std::to_string(i), m_values[static_cast<size_t>(i)].str(),
                Secret(i) ? Value::kSecret : Value::kPlain);
}

bool FieldValuesField::Reads(const std::string& key) const
{
    const long field = Numbered(key, "value.");
    // With three fields, value.0 to value.2 are read and value.3 is not.
    return field >= 0 && field < m_count;
}

bool FieldValuesField::Stage(const Section& in, KeyProblem& problem)
{
    m_staged.assign(static_cast<size_t>(m_count), CString());
    for (int i = 0; i < m_count; ++i) {
        const std::string key = "value." + std::to_string(i);
        const std::string* text = in.Find(key);
        const qidlmt& field = m_fields[i];
        if (!text && Secret(i)) {
            problem = {key, MissingSecret(key)};
            return false;
        }
        if (text && field.itemCount && !AmongEntries(field.items, field.itemCount, *text)) {
            problem = Wrong(key, *text, "an entry of the drop-down list");
            return false;
        }
        // A missing key takes the value the field was defined with, not what m_values holds, and
        // that value is not checked against the drop-down list. A missing secret never gets this
        // far.
        m_staged[static_cast<size_t>(i)] = text ? CString(*text) : CString(field.value);
    }
    return true;
}

void FieldValuesField::Commit()
{
    // Replaces the whole list, which then has one entry for each field.
    m_values = m_staged;
    for (CString& value : m_staged) value.SecureEmpty();
}

void FieldValuesField::ShownTexts(std::vector<std::pair<std::string, std::string>>& texts) const
{
    // A field without a label is skipped but keeps its number: label.0 may be followed by label.2.
    for (int i = 0; i < m_count; ++i)
        if (m_fields[i].label) texts.emplace_back("label." + std::to_string(i), TextOf(m_fields[i].label));
}

namespace {
// The order is that of the four texts and of the result array; kLanguageKey is the place of
// "language" in it.
const char* const kHomeKeys[4] = {"comp", "name", "location", "language"};
const int kLanguageKey = 3;
}

// Only the pointers are copied, so the four strings and the language list must outlive the field.
// Without a list the count is 0, and any language answer is refused.
HomeField::HomeField(CString* texts[4], std::unique_ptr<CString[]>& result, const qidllg* languages, int languageCount)
    : m_result(result), m_languages(languages), m_languageCount(languages ? languageCount : 0)
{
    for (int i = 0; i < 4; ++i) m_texts[i] = texts[i];
}

void HomeField::Capture(Section& out) const
{
    // Once there is a result it is what gets recorded; before that, the texts the dialog started
    // from.
    for (int i = 0; i < 4; ++i) out.Add(kHomeKeys[i], m_result ? m_result[i].str() : m_texts[i]->str());
}

bool HomeField::Reads(const std::string& key) const
{
    for (const char* name : kHomeKeys)
        if (SameName(key, name)) return true;
    return false;
}

bool HomeField::Stage(const Section& in, KeyProblem& problem)
{
    for (int i = 0; i < 4; ++i) {
        const std::string* text = in.Find(kHomeKeys[i]);
        m_staged[i] = text ? CString(*text) : *m_texts[i];
    }
    // The language list takes only a language it offers.
    const std::string* language = in.Find(kHomeKeys[kLanguageKey]);
    // Without a language key there is nothing to check, and the text already set stands even if
    // the list lacks it.
    bool offered = !language;
    for (int i = 0; !offered && i < m_languageCount; ++i) {
        const char* name = m_languages[i].szLanguage;
        // The length is bounded by the array, so a name that fills it without a closing zero is
        // not read past its end.
        offered = *language == std::string(name, strnlen(name, sizeof m_languages[i].szLanguage));
    }
    if (!offered) problem = Wrong(kHomeKeys[kLanguageKey], *language, "a language the list offers");
    return offered;
}

void HomeField::Commit()
{
    for (int i = 0; i < 4; ++i) *m_texts[i] = m_staged[i];
    // The answers go out twice, into the caller's texts and into a new array that replaces any
    // earlier result.
    m_result.reset(new CString[4]{m_staged[0], m_staged[1], m_staged[2], m_staged[3]});
}

} // namespace answers
