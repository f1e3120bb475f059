// The values of one dialog as the answer file, the record and the
// transcript hold them: keys in order, each with its text, and what a value
// in the file looks like. Pure functions, tested as tables.
#pragma once
#include <string>
#include <vector>

namespace answers {

struct Value {
    enum Kind {
        kPlain,
        kSecret,  // never recorded, "***" in the transcript
        kNote     // a comment of the record (";key=text"), not in the transcript
    };
    std::string key;
    std::string text;
    Kind kind = kPlain;
};

// The keys of one section, or the outputs one dialog ended with.
class Section {
public:
    Section() = default;
    Section(const Section&) = default;
    Section& operator=(const Section&) = default;
    // Secrets are overwritten before their memory goes back to the heap.
    ~Section();

    void Add(const std::string& key, const std::string& text, Value::Kind kind = Value::kPlain);
    // The text under `key` (profile keys ignore case), or null.
    const std::string* Find(const std::string& key) const;
    bool Empty() const { return m_values.empty(); }
    const std::vector<Value>& Values() const { return m_values; }

    // Builds a section from the "key=value" strings the profile functions
    // return, one after another, each ended by a zero; values are decoded.
    static Section FromProfileLines(const char* lines);

private:
    std::vector<Value> m_values;
};

// How a text is written after "key=": as it is when the profile functions
// keep it unchanged, else quoted with \\, \", \n, \r, \t and \xHH escapes
// (they trim spaces at either end and cannot hold a line break).
std::string EncodeValue(const std::string& text);
// The reverse: a value in double quotes has its escapes resolved; any other
// is taken as it stands, so that hand-written paths need no doubling.
std::string DecodeValue(const std::string& value);

// A decimal number with an optional sign and nothing else.
bool ParseNumber(const std::string& text, long& number);
// Indexes separated by commas ("0,2,5"); empty means none.
bool ParseIndexList(const std::string& text, std::vector<long>& indexes);
std::string IndexList(const std::vector<long>& indexes);

} // namespace answers
