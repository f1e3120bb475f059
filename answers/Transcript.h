// The transcript: one JSON object a line for every modal dialog shown or
// answered, and one for every problem met on the way, each written to the
// file as soon as it is known.
#pragma once
#include "answers/Values.h"
#include "classlayer/CodePage.h"
#include "classlayer/File.h"
#include <string>
#include <utility>
#include <vector>

namespace answers {

// A JSON string literal of UTF-8 `text`, quotes included: quote, backslash
// and control characters escaped.
std::string JsonString(const std::string& text);
// Text in the system's multibyte code page as UTF-8.
inline std::string ToUtf8(const std::string& text) { return Utf8OfProcessText(text.data(), static_cast<int>(text.size())); }

// What a transcript line says about one dialog.
struct DialogReport {
    std::string identity;
    int occurrence = 1;
    std::string entry;
    std::string caption;
    std::vector<std::pair<std::string, std::string>> texts;  // shown: prompt, message, file
    std::vector<std::string> items;                          // the lines offered
    const Section* values = nullptr;                         // the controls' final values
    std::string ending;
    std::string source;  // "user", "answers" or "default"
};

std::string ReportLine(const DialogReport& report);
std::string ProblemLine(const std::string& identity, const std::string& entry, const std::string& problem);

class Transcript {
public:
    // Starts a new file (an existing one is replaced); false when it cannot
    // be created. A null or empty name stops the transcript.
    bool Start(const char* file);
    bool IsOn() const { return m_file.IsOpen(); }
    // Appends `line` and a line break.
    void Write(const std::string& line);

private:
    CFile m_file;
};

} // namespace answers
