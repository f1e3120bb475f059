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
        kNote,    // a comment of the record (";key=text"), not in the transcript
        kLine     // a line of the file without "=": no key, kept to be reported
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
    Section(Section&&) = default;
    Section& operator=(const Section&) = default;
    Section& operator=(Section&&) = default;
    // Every text is overwritten before its memory goes back to the heap: a
    // value read from a file may be a password, and only its reader knows.
    ~Section();

    void Add(std::string key, std::string text, Value::Kind kind = Value::kPlain);
    // The text under `key` (profile keys ignore case, ordinally), or null.
    const std::string* Find(const std::string& key) const;
    bool Empty() const { return m_values.empty(); }
    const std::vector<Value>& Values() const { return m_values; }

    // Builds a section from the "key=value" strings the profile functions
    // return, one after another, each ended by a zero; values are decoded.
    // Comments are left out; a line without "=" is kept as kLine.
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
// Grows no buffer on the way, so that a secret leaves no copy behind.
std::string DecodeValue(const std::string& value);

// Overwrites the characters of `text` (SecureZeroMemory) and empties it.
void Wipe(std::string& text);

// A decimal number with an optional sign and nothing else.
bool ParseNumber(const std::string& text, long& number);
// Indexes separated by commas ("0,2,5"); empty means none.
bool ParseIndexList(const std::string& text, std::vector<long>& indexes);
std::string IndexList(const std::vector<long>& indexes);

} // namespace answers
