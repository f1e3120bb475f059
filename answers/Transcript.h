// The transcript: one JSON object a line for every modal dialog shown or
// answered, and one for every problem met on the way, each written to the
// file as soon as it is known.
#pragma once
#include "answers/DiskFile.h"
#include "answers/Values.h"
#include "classlayer/CodePage.h"
#include <string>
#include <utility>
#include <vector>

namespace answers {

// A JSON string literal of UTF-8 `text`, quotes included: quote, backslash
// and control characters escaped.
std::string JsonString(const std::string& text);
// Text in the system's multibyte code page as UTF-8.
inline std::string ToUtf8(const std::string& text)
{
    return Utf8OfProcessText(text.data(), static_cast<int>(text.size()));
}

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

// A problem met in an answer file or with one of the run's files: where it
// is (file, section and key, each empty when it is about no such place)
// and what is wrong.
struct Problem {
    std::string file;
    std::string section;
    std::string key;
    std::string text;
};

std::string ReportLine(const DialogReport& report);
std::string ProblemLine(const std::string& identity, const std::string& entry, const Problem& problem);

class Transcript {
public:
    // Opens `path` (a full path) to append to, emptied first when `fresh`;
    // false with `problem` when it cannot be opened or is not a regular
    // file. An empty path stops the transcript.
    bool Start(const std::string& path, bool fresh, std::string& problem);
    bool IsOn() const { return static_cast<bool>(m_file); }
    // Appends `line` and a line break in one write.
    void Write(const std::string& line);

private:
    FileHandle m_file;
};

} // namespace answers
