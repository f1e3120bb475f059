#include "answers/Transcript.h"
#include "classlayer/CodePage.h"
#include <cstdio>
#include <windows.h>

namespace answers {

// Apart from EncodeValue: JSON escapes a control byte as \u00XX and knows
// \b and \f, the answer file writes \xNN, and each reader reads only its own.
std::string JsonString(const std::string& text)
{
    std::string out = "\"";
    // Unsigned, so that UTF-8 bytes from 0x80 up do not count as negative, which would send them
    // into the control character branch.
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (c < 0x20 || c == 0x7f) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", c);
                out += escape;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

namespace {

// The name is escaped but not converted, so it must already be UTF-8; plain ASCII is.
std::string Member(const char* name, const std::string& text) { return JsonString(name) + ":" + JsonString(ToUtf8(text)); }

std::string ValuesObject(const Section& values)
{
    std::string out = "{";
    for (const Value& value : values.Values()) {
        if (value.kind == Value::kNote) continue;
        // The comma depends on what has been written, not on the position: a note skipped at the
        // front would otherwise leave a comma right after the brace.
        if (out.size() > 1) out += ",";
        out += JsonString(ToUtf8(value.key)) + ":" + JsonString(value.kind == Value::kSecret ? "***" : ToUtf8(value.text));
    }
    return out + "}";
}

} // namespace

std::string ReportLine(const DialogReport& report)
{
    std::string line = "{" + Member("identity", report.identity);
    line += ",\"occurrence\":" + std::to_string(report.occurrence);
    line += "," + Member("entry", report.entry) + "," + Member("caption", report.caption);
    line += ",\"texts\":{";
    for (size_t i = 0; i < report.texts.size(); ++i)
        line += (i ? "," : "") + Member(report.texts[i].first.c_str(), report.texts[i].second);
    line += "}";
    if (!report.items.empty()) {
        line += ",\"items\":[";
        for (size_t i = 0; i < report.items.size(); ++i) line += (i ? "," : "") + JsonString(ToUtf8(report.items[i]));
        line += "]";
    }
    // A dialog without values still gets an empty object, so the key is present in every report.
    line += ",\"values\":" + (report.values ? ValuesObject(*report.values) : std::string("{}"));
    line += "," + Member("ending", report.ending) + "," + Member("source", report.source) + "}";
    return line;
}

std::string ProblemLine(const std::string& identity, const std::string& entry, const Problem& problem)
{
    return "{" + Member("identity", identity) + "," + Member("entry", entry) + "," + Member("file", problem.file) + "," +
           Member("section", problem.section) + "," + Member("key", problem.key) + "," +
           Member("problem", problem.text) + "}";
}

bool Transcript::Start(const std::string& path, bool fresh, std::string& problem)
{
    m_file.Reset();
    if (path.empty()) return true;
    m_file = OpenRegular(path, true, fresh, problem);
    return IsOn();
}

void Transcript::Write(const std::string& line)
{
    if (!IsOn()) return;
    const std::string text = line + "\n";
    DWORD wrote = 0;
    ::WriteFile(m_file.Get(), text.data(), static_cast<DWORD>(text.size()), &wrote, nullptr);
}

} // namespace answers
