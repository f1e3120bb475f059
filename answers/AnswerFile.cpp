/*
 * Loads an INI file into memory as named sections plus two default rules, and writes sections back
 * through the Windows profile functions. Opening scans the raw bytes, lists the section names,
 * reads each section's lines and then takes the rules from [defaults], which needs the sections in
 * place. Lookups use the sections loaded at opening, while writes go to disk and leave those
 * sections unchanged. Both ways of starting a file set the full path that the later profile calls
 * rely on.
 */
#include "answers/AnswerFile.h"
#include "frame/SystemText.h"
#include "classlayer/File.h"
#include <cstring>
#include <vector>
#include <windows.h>

namespace answers {

namespace {

// A profile function's multi-string result, grown until it fits.
template <class Call>
std::vector<char> ProfileStrings(Call call)
{
    std::vector<char> buffer(4096);
    for (;;) {
        const DWORD got = call(buffer.data(), static_cast<DWORD>(buffer.size()));
        // A cut-off multi-string result is reported as the buffer size less 2, so 4094 in 4096
        // bytes means try again, while 4093 is complete. The size goes up fourfold, 4096 to 16384
        // and on, and at 16 MB the result is returned even if cut off.
        if (got + 2 < buffer.size() || buffer.size() >= (1u << 24)) return buffer;
        buffer.assign(buffer.size() * 4, '\0');
    }
}

// Reads `file` through once: false when it cannot be opened. `empty` when
// it holds no byte; `zeroByte` when it holds a zero byte, which no INI
// file holds, so that the file is not text.
bool ScanFile(const char* file, bool& empty, bool& zeroByte)
{
    CFile reader;
    if (!reader.Open(file, CFile::modeRead | CFile::shareDenyNone)) return false;
    empty = true;
    zeroByte = false;
    char chunk[4096];
    // Stops at the first zero byte, so UTF-16 text with Latin letters is found out in its first
    // chunk.
    for (int got; !zeroByte && (got = reader.Read(chunk, sizeof chunk)) > 0;) {
        empty = false;
        zeroByte = std::memchr(chunk, 0, static_cast<size_t>(got)) != nullptr;
    }
    return true;
}

} // namespace

// A relative name is resolved against the current directory at the time of the call, so a later
// change of directory does not move the file. Null or empty input gives an empty path, which both
// openers treat as failure.
std::string FullPath(const char* file)
{
    if (!file || !*file) return std::string();
    return SystemText([file](char* buffer, DWORD size) { return ::GetFullPathNameA(file, size, buffer, nullptr); });
}

bool AnswerFile::OpenForAnswers(const char* file, std::string& problem)
{
    const std::string path = FullPath(file);
    bool empty = true;
    bool zeroByte = false;
    // Checked before any member changes, so a failed open leaves the previous state as it was.
    if (path.empty() || !ScanFile(path.c_str(), empty, zeroByte)) return false;
    m_path = path;
    m_unknown = Unknown::kDefault;
    m_modelessHidden = false;
    const std::vector<char> names = ProfileStrings([&](char* buffer, DWORD room) {
        return ::GetPrivateProfileSectionNamesA(buffer, room, m_path.c_str());
    });
    m_damaged = zeroByte || (!empty && names[0] == '\0');
    m_sections.clear();
    // Still returns true: the file was opened, but with m_damaged set Find gives nothing from it.
    if (m_damaged) {
        problem = "the answer file " + m_path + " cannot be read as an INI file: no dialog is answered from it";
        return true;
    }
    ReadSections(names.data());
    return ReadDefaults(problem);
}

void AnswerFile::ReadSections(const char* names)
{
    // The names lie end to end, each with its own zero, and an empty name ends the list: "a", "b",
    // "" gives two sections.
    for (const char* name = names; *name; name += std::strlen(name) + 1) {
        const std::vector<char> lines = ProfileStrings([&](char* buffer, DWORD room) {
            return ::GetPrivateProfileSectionA(name, buffer, room, m_path.c_str());
        });
        m_sections[name] = Section::FromProfileLines(lines.data());
    }
}

// A bad value never fails the opening: it is reported in `problem` and the rule falls back to the
// one OpenForAnswers set beforehand.
bool AnswerFile::ReadDefaults(std::string& problem)
{
    const Section none;
    const Section* found = Find("defaults");
    const Section& defaults = found ? *found : none;
    const std::string* unknownKey = defaults.Find("unknown");
    const std::string* modelessKey = defaults.Find("modeless");
    const std::string unknown = unknownKey ? *unknownKey : std::string();
    const std::string modeless = modelessKey ? *modelessKey : std::string();
    if (unknown.empty() || ::lstrcmpiA(unknown.c_str(), "default") == 0) m_unknown = Unknown::kDefault;
    else if (::lstrcmpiA(unknown.c_str(), "fail") == 0) m_unknown = Unknown::kFail;
    else if (::lstrcmpiA(unknown.c_str(), "show") == 0) m_unknown = Unknown::kShow;
    else problem = "[defaults] unknown=" + unknown + " is not default, fail or show: default is used";

    if (::lstrcmpiA(modeless.c_str(), "hidden") == 0) m_modelessHidden = true;
    else if (!modeless.empty() && ::lstrcmpiA(modeless.c_str(), "shown") != 0)
        problem += (problem.empty() ? "" : "; ") + ("[defaults] modeless=" + modeless +
                                                    " is not hidden or shown: the windows are shown");
    return true;
}

bool AnswerFile::CreateForRecord(const char* file)
{
    const std::string path = FullPath(file);
    CFile writer;
    if (path.empty() || !writer.Open(path.c_str(), CFile::modeWrite | CFile::modeCreate)) return false;
    // Closed first, because the profile functions open the same path themselves.
    writer.Close();
    m_path = path;
    m_damaged = false;
    m_sections.clear();
    m_unknown = Unknown::kDefault;
    m_modelessHidden = false;
    // The file says how to use it; comments alone leave the rules as they are.
    const char* const notes[][2] = {
        {"; unknown", "default (Enter on its default button), fail or show: a dialog this file does not answer"},
        {"; modeless", "hidden keeps the progress and background windows hidden"},
    };
    for (const auto& note : notes) ::WritePrivateProfileStringA("defaults", note[0], note[1], m_path.c_str());
    ::WritePrivateProfileStringA(nullptr, nullptr, nullptr, m_path.c_str());
    return true;
}

// The pointer leads into m_sections, so it must not be kept past the next open, create or Close.
const Section* AnswerFile::Find(const std::string& name) const
{
    const auto found = m_sections.find(name);
    if (m_damaged || found == m_sections.end() || found->second.Empty()) return nullptr;
    return &found->second;
}

void AnswerFile::Write(const std::string& name, const Section& section) const
{
    if (m_path.empty()) return;
    const char* path = m_path.c_str();
    ::WritePrivateProfileStringA(name.c_str(), nullptr, nullptr, path);
    // The old section was deleted above, so keys missing from `section` do not survive from an
    // earlier write.
    for (const Value& value : section.Values()) {
        if (value.kind == Value::kPlain) {
            ::WritePrivateProfileStringA(name.c_str(), value.key.c_str(), EncodeValue(value.text).c_str(), path);
        } else {
            // The secret's text is not touched here, only its key: "0.text" becomes the line ";
            // 0.text=not recorded, a secret: write 0.text=... here by hand".
            const std::string text = value.kind == Value::kNote
                                         ? value.text
                                         : "not recorded, a secret: write " + value.key + "=... here by hand";
            ::WritePrivateProfileStringA(name.c_str(), ("; " + value.key).c_str(), text.c_str(), path);
        }
    }
    // Flushes the system's cached copy to the file.
    ::WritePrivateProfileStringA(nullptr, nullptr, nullptr, path);
}

} // namespace answers
