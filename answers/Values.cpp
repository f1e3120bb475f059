#include "answers/Values.h"
#include "answers/Identity.h"
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <windows.h>

namespace answers {

void Wipe(std::string& text)
{
    // The whole buffer: a short text lives inside the string itself.
    if (text.capacity()) ::SecureZeroMemory(&text[0], text.size());
    text.clear();
}

Section::~Section()
{
    for (Value& value : m_values) Wipe(value.text);
}

void Section::Add(std::string key, std::string text, Value::Kind kind)
{
    // A vector that grows copies short texts into its new room and frees
    // the old one unwiped: grow by hand, wiping what is left behind.
    if (m_values.size() == m_values.capacity()) {
        std::vector<Value> room;
        room.reserve(m_values.size() * 2 + 4);
        for (Value& value : m_values) room.push_back({value.key, value.text, value.kind});
        for (Value& value : m_values) Wipe(value.text);
        m_values.swap(room);
    }
    m_values.push_back({std::move(key), std::move(text), kind});
}

const std::string* Section::Find(const std::string& key) const
{
    for (const Value& value : m_values)
        if ((value.kind == Value::kPlain || value.kind == Value::kSecret) && SameName(value.key, key)) return &value.text;
    return nullptr;
}

Section Section::FromProfileLines(const char* lines)
{
    Section section;
    for (const char* line = lines; line && *line; line += std::strlen(line) + 1) {
        const char* equals = std::strchr(line, '=');
        // Comments start with ";".
        if (*line == ';') continue;
        if (!equals) {
            section.Add(line, std::string(), Value::kLine);
            continue;
        }
        std::string raw(equals + 1);
        section.Add(std::string(line, equals), DecodeValue(raw));
        Wipe(raw);
    }
    return section;
}

namespace {

bool KeptAsIs(const std::string& text)
{
    if (text.empty()) return true;
    if (text.front() == ' ' || text.front() == '\t' || text.back() == ' ' || text.back() == '\t') return false;
    // A text that starts with a quote could lose its quotes on reading, as "a" in double quotes
    // would come back as a bare a.
    if (text.front() == '"' || text.front() == '\'') return false;
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

} // namespace

std::string EncodeValue(const std::string& text)
{
    // A backslash alone does not force quoting: C:\Apps stays as it is, but with a space at its
    // end it is quoted and the backslash doubled.
    if (KeptAsIs(text)) return text;
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7f) {
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02x", c);
                out += hex;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

std::string DecodeValue(const std::string& value)
{
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return value;
    std::string out;
    out.reserve(value.size());
    for (size_t i = 1; i + 1 < value.size(); ++i) {
        char c = value[i];
        if (c != '\\' || i + 2 >= value.size()) {
            out += c;
            continue;
        }
        const char next = value[++i];
        switch (next) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'x':
            if (i + 2 < value.size() - 1 && std::isxdigit(static_cast<unsigned char>(value[i + 1])) &&
                std::isxdigit(static_cast<unsigned char>(value[i + 2]))) {
                out += static_cast<char>(std::strtol(value.substr(i + 1, 2).c_str(), nullptr, 16));
                i += 2;
            } else {
                out += "\\x";
            }
            break;
        default: out += next; break;
        }
    }
    return out;
}

bool ParseNumber(const std::string& text, long& number)
{
    size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    // Nine digits at most, leading zeros included: 999999999 fits a 32-bit long, so strtol cannot
    // overflow. On failure number is left unchanged.
    if (i == text.size() || text.size() - i > 9) return false;
    for (size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return false;
    number = std::strtol(text.c_str(), nullptr, 10);
    return true;
}

bool ParseIndexList(const std::string& text, std::vector<long>& indexes)
{
    indexes.clear();
    if (text.empty()) return true;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        while (!part.empty() && part.front() == ' ') part.erase(0, 1);
        while (!part.empty() && part.back() == ' ') part.pop_back();
        long index = 0;
        // An empty part is no number, so "0,,2" and "0," fail while "0, 2" passes. After a failure
        // the list holds the indexes read so far. Negative numbers are accepted, so the range is
        // the caller's to check.
        if (!ParseNumber(part, index)) return false;
        indexes.push_back(index);
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

std::string IndexList(const std::vector<long>& indexes)
{
    std::string out;
    for (long index : indexes) {
        if (!out.empty()) out += ',';
        out += std::to_string(index);
    }
    return out;
}

} // namespace answers
