/*
 * Moves dialog outputs between the dialog's own storage and a section of keys. Stage checks the
 * keys and keeps the values in the field object, and Commit copies them to the strings, numbers or
 * item flags that the dialog uses. Commit therefore relies on a Stage that succeeded just before
 * it. Capture goes the other way and marks masked texts as secret, leaving it to the writer of the
 * section to hold them back.
 */
#include "answers/Fields.h"
#include "answers/Identity.h"

namespace answers {

namespace {

std::string Missing(const char* key) { return std::string("the key ") + key + " is missing"; }

// Gives messages such as "the key selected=3 is not a list of items 0 to 2".
std::string Wrong(const std::string& key, const std::string& value, const char* want)
{
    return "the key " + key + "=" + value + " is not " + want;
}

} // namespace

void TextField::Capture(Section& out) const
{
    out.Add(m_key, m_target.str(), m_use == kSecret ? Value::kSecret : Value::kPlain);
}

bool TextField::Stage(const Section& in, std::string& problem)
{
    const std::string* text = in.Find(m_key);
    // Remembers whether the key was there, so that Commit leaves the target alone when an optional
    // key is absent.
    m_staged = text != nullptr;
    if (!text && m_use != kOptional) {
        problem = Missing(m_key) + (m_use == kSecret ? " (secrets are never recorded: write it by hand)" : "");
        return false;
    }
    if (text) m_value = CString(*text);
    return true;
}

void TextField::Commit()
{
    if (m_staged) m_target = m_value;
    // The staged copy does not outlive the commit, as it may be a secret. Another Commit needs a
    // new Stage first.
    m_value.SecureEmpty();
}

void NumberField::Capture(Section& out) const { out.Add(m_key, std::to_string(m_target)); }

bool NumberField::Stage(const Section& in, std::string& problem)
{
    const std::string* text = in.Find(m_key);
    long number = 0;
    // The range is tested on the long, before narrowing to int. Success is read off `problem`, so
    // the caller must pass it in empty.
    if (!text) problem = Missing(m_key);
    else if (!ParseNumber(*text, number)) problem = Wrong(m_key, *text, "a number");
    else if (number < m_low || number > m_high)
        problem = Wrong(m_key, *text, ("from " + std::to_string(m_low) + " to " + std::to_string(m_high)).c_str());
    else m_value = static_cast<int>(number);
    return problem.empty();
}

void ChoiceField::Capture(Section& out) const
{
    std::vector<long> chosen;
    for (int i = 0; i < m_count; ++i)
        if (m_items[i].bSelected) chosen.push_back(i);
    out.Add("selected", IndexList(chosen));
}

bool ChoiceField::Stage(const Section& in, std::string& problem)
{
    const std::string* text = in.Find("selected");
    std::vector<long> chosen;
    if (!text) problem = Missing("selected");
    else if (!ParseIndexList(*text, chosen)) problem = Wrong("selected", *text, "a list of item numbers");
    // Starts with 0 for every item, so Commit also clears items that were selected before but are
    // not listed.
    m_chosen.assign(static_cast<size_t>(m_count), 0);
    for (long index : chosen) {
        // Tested before the index is used: with 3 items, 0 to 2 pass and 3 is refused.
        if (index < 0 || index >= m_count) {
            problem = Wrong("selected", *text, ("a list of items 0 to " + std::to_string(m_count - 1)).c_str());
            break;
        }
        m_chosen[static_cast<size_t>(index)] = 1;
    }
    return problem.empty();
}

void ChoiceField::Commit()
{
    for (int i = 0; i < m_count; ++i) m_items[i].bSelected = m_chosen[static_cast<size_t>(i)];
}

void FieldValuesField::Capture(Section& out) const
{
    // Bounded by both sizes, since m_values may hold fewer texts than the page has fields.
    for (int i = 0; i < m_count && static_cast<size_t>(i) < m_values.size(); ++i)
        out.Add("value." + std::to_string(i), m_values[static_cast<size_t>(i)].str(),
                Secret(i) ? Value::kSecret : Value::kPlain);
}

bool FieldValuesField::Stage(const Section& in, std::string& problem)
{
    m_staged.assign(static_cast<size_t>(m_count), CString());
    for (int i = 0; i < m_count; ++i) {
        const std::string key = "value." + std::to_string(i);
        const std::string* text = in.Find(key);
        if (!text && Secret(i)) {
            problem = Missing(key.c_str()) + " (secrets are never recorded: write it by hand)";
            return false;
        }
        // An absent key falls back to the field's initial value, not to what m_values holds now.
        m_staged[static_cast<size_t>(i)] = text ? CString(*text) : CString(m_fields[i].value);
    }
    return true;
}

void FieldValuesField::Shown(std::vector<std::pair<std::string, std::string>>& texts) const
{
    for (int i = 0; i < m_count; ++i)
        if (m_fields[i].label) texts.emplace_back("label." + std::to_string(i), TextOf(m_fields[i].label));
}

namespace {
// In the order of the texts handed to HomeField, since one index serves both.
const char* const kHomeKeys[4] = {"comp", "name", "location", "language"};
}

HomeField::HomeField(CString* texts[4], std::unique_ptr<CString[]>& result) : m_result(result)
{
    for (int i = 0; i < 4; ++i) m_texts[i] = texts[i];
}

void HomeField::Capture(Section& out) const
{
    // m_result, once set, takes precedence over the four strings.
    for (int i = 0; i < 4; ++i) out.Add(kHomeKeys[i], m_result ? m_result[i].str() : m_texts[i]->str());
}

bool HomeField::Stage(const Section& in, std::string& problem)
{
    for (int i = 0; i < 4; ++i) {
        const std::string* text = in.Find(kHomeKeys[i]);
        m_staged[i] = text ? CString(*text) : *m_texts[i];
    }
    return true;
}

void HomeField::Commit()
{
    for (int i = 0; i < 4; ++i) *m_texts[i] = m_staged[i];
    // Fills both places, so Capture reads the same texts from either; reset also frees an earlier
    // array.
    m_result.reset(new CString[4]{m_staged[0], m_staged[1], m_staged[2], m_staged[3]});
}

} // namespace answers
