/*
 * Reads an answer file into sections for answering dialogs, or builds one up while dialogs are
 * recorded. For answering, OpenForAnswers checks the raw bytes first, then has the profile
 * functions list the names and lines, fills m_sections and takes the rules from [defaults]; after
 * that Find serves from memory and notes in m_used what was asked for. For recording,
 * CreateForRecord writes a file with the header alone, and each Write updates m_recorded and
 * replaces the file with RecordText. Both ways begin with Close, which puts every member back to
 * its starting value.
 */
#include "answers/AnswerFile.h"
#include "answers/DiskFile.h"
#include <cstring>
#include <windows.h>

namespace answers {

namespace {

// A profile function's multi-string result, grown until it fits; false
// when even the largest buffer is filled, so that nothing is taken cut.
// The buffers it leaves behind are wiped: they may hold a password.
template <class Call>
bool ProfileStrings(Call call, std::vector<char>& out)
{
    // The sizes run 4 KB, 16 KB, 64 KB and so on to 16 MB and 64 MB. Only 64 MB is above twice
    // kMaxAnswerBytes (32 MB), so it is the last one tried.
    for (size_t size = 4096;; size *= 4) {
        out.assign(size, '\0');
        const DWORD got = call(out.data(), static_cast<DWORD>(out.size()));
        // The profile functions return the size less 2 when they had to cut a multi-string result.
        // With 4096 bytes a return of 4094 therefore means cut and 4093 means complete.
        if (got + 2 < out.size()) return true;
        ::SecureZeroMemory(out.data(), out.size());
        if (size > 2 * kMaxAnswerBytes) return false;
    }
}

// Wipes a buffer that ProfileStrings filled when it goes out of scope, on the early returns too.
struct Wiped {
    std::vector<char> bytes;
    ~Wiped()
    {
        if (!bytes.empty()) ::SecureZeroMemory(bytes.data(), bytes.size());
    }
};

// What is wrong with the bytes of an answer file as text, or empty. A
// byte-order mark says UTF-16, which the profile functions read.
std::string NotText(const std::string& bytes)
{
    const bool utf16 = bytes.size() >= 2 && ((bytes[0] == '\xff' && bytes[1] == '\xfe') ||
                                             (bytes[0] == '\xfe' && bytes[1] == '\xff'));
    if (utf16) {
        // Goes by whole characters after the mark. One zero byte is ordinary in UTF-16 (A is 41
        // 00), so only a pair of zeros counts.
        for (size_t i = 2; i + 1 < bytes.size(); i += 2)
            if (bytes[i] == 0 && bytes[i + 1] == 0) return "it holds a zero character: it is not text";
        return bytes.size() % 2 ? "it ends in half a UTF-16 character" : std::string();
    }
    if (std::memchr(bytes.data(), 0, bytes.size()))
        return "it holds a zero byte: it is not text (a UTF-16 file needs its byte-order mark)";
    return std::string();
}

bool Only(const std::string& bytes, const char* bom) { return bytes == bom; }

// The cast matters where char is signed: a byte such as 0xE4 would be negative there, count as
// below 0x20 and be blanked.
std::string OneLine(std::string text)
{
    // A comment's text never starts a line of its own.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    return text;
}

} // namespace

bool AnswerFile::OpenForAnswers(const std::string& path, std::vector<Problem>& problems)
{
    std::vector<Problem> none;
    Close(none);
    m_path = path;
    // Stays set through each early return below, so that Find gives null until the whole file has
    // been taken.
    m_unusable = true;
    if (path.empty()) {
        problems.push_back({"", "", "", "the answer file cannot be used: none is named"});
        return false;
    }
    std::string bytes;
    std::string problem;
    const bool read = ReadAll(path, kMaxAnswerBytes, bytes, problem);
    if (read) problem = NotText(bytes);
    // Has to come before the wipe, which would turn a lone byte-order mark into zeros. A file with
    // nothing in it is usable: it has no sections, and the rules stay as Close set them.
    const bool empty = bytes.empty() || Only(bytes, "\xff\xfe") || Only(bytes, "\xfe\xff") || Only(bytes, "\xef\xbb\xbf");
    if (!bytes.empty()) ::SecureZeroMemory(&bytes[0], bytes.size());
    if (!problem.empty()) {
        problems.push_back({path, "", "", "the answer file cannot be used: " + problem});
        return false;
    }
    Wiped names;
    if (!ProfileStrings([&](char* buffer, DWORD room) { return ::GetPrivateProfileSectionNamesA(buffer, room, path.c_str()); },
                        names.bytes)) {
        problems.push_back({path, "", "", "the answer file cannot be used: its section names do not fit in memory"});
        return false;
    }
    // The buffer is filled with zeros beforehand, so a first byte of zero means that no section
    // name was found.
    if (!empty && names.bytes[0] == '\0') {
        problems.push_back({path, "", "", "the answer file cannot be used: no [section] line in it"});
        return false;
    }
    if (!ReadSections(names.bytes.data(), problems)) return false;
    // Cleared before ReadDefaults, which looks up its section with Find and would get null while
    // the flag is set.
    m_unusable = false;
    ReadDefaults(problems);
    return true;
}

bool AnswerFile::ReadSections(const char* names, std::vector<Problem>& problems)
{
    // The names lie one after another, each ended by a zero, with an empty name as the end:
    // "a\0b\0\0" gives a, then b.
    for (const char* name = names; *name; name += std::strlen(name) + 1) {
        Wiped lines;
        if (!ProfileStrings([&](char* buffer, DWORD room) {
                return ::GetPrivateProfileSectionA(name, buffer, room, m_path.c_str());
            }, lines.bytes)) {
            problems.push_back({m_path, name, "", "the section holds more than " +
                                                      std::to_string(kMaxAnswerBytes >> 20) + " MB: the file is refused"});
            // Sections already stored stay in m_sections, but m_unusable is still set, so Find and
            // Close pass over them.
            return false;
        }
        m_sections[name] = Section::FromProfileLines(lines.bytes.data());
    }
    return true;
}

// A bad line here is reported but does not make the file unusable; the rule it was meant to set
// keeps its value.
void AnswerFile::ReadDefaults(std::vector<Problem>& problems)
{
    const Section* found = Find("defaults");
    if (!found) return;
    for (const Value& value : found->Values()) {
        const std::string& v = value.text;
        // An empty text means no problem so far; a branch that finds one fills it in, and the end
        // of the loop reports it.
        Problem problem = {m_path, "defaults", value.key, ""};
        if (value.kind == Value::kLine) {
            problem.text = "the line " + value.key + " has no \"=\"";
        } else if (SameName(value.key, "unknown")) {
            if (SameName(v, "default")) m_unknown = Unknown::kDefault;
            else if (SameName(v, "fail")) m_unknown = Unknown::kFail;
            else if (SameName(v, "show")) m_unknown = Unknown::kShow;
            else problem.text = "unknown=" + v + " is not default, fail or show: fail is used";
        } else if (SameName(value.key, "modeless")) {
            if (SameName(v, "hidden")) m_modelessHidden = true;
            else if (!SameName(v, "shown")) problem.text = "modeless=" + v + " is not hidden or shown: the windows are shown";
        } else {
            problem.text = "the key " + value.key + " is not unknown or modeless";
        }
        if (!problem.text.empty()) problems.push_back(problem);
    }
}

// Writing the header at once shows a path that cannot be written before any dialog is recorded. On
// failure the path is cleared, which makes Write refuse.
bool AnswerFile::CreateForRecord(const std::string& path, std::string& problem)
{
    std::vector<Problem> none;
    Close(none);
    m_path = path;
    if (ReplaceWhole(m_path, RecordText(), problem)) return true;
    m_path.clear();
    return false;
}

void AnswerFile::Close(std::vector<Problem>& problems)
{
    // Runs before the members are cleared, since it needs all of them. [defaults] is not a dialog
    // and is left out, and an unusable file gets no such lines because Find never answered from
    // it.
    for (const auto& section : m_sections)
        if (!m_unusable && !SameName(section.first, "defaults") && !m_used.count(section.first))
            problems.push_back({m_path, section.first, "", "no dialog asked for this section"});
    m_path.clear();
    m_sections.clear();
    m_used.clear();
    m_recorded.clear();
    m_unusable = false;
    m_unknown = Unknown::kFail;
    m_modelessHidden = false;
}

// The pointer leads into m_sections and holds until the next Close, which opening and creating
// also call.
const Section* AnswerFile::Find(const std::string& name) const
{
    const auto found = m_sections.find(name);
    if (m_unusable || found == m_sections.end()) return nullptr;
    m_used.insert(name);
    return &found->second;
}

bool AnswerFile::Write(const std::string& name, const Section& section, std::string& problem)
{
    if (m_path.empty()) return false;
    // Kept for the next writes without the secrets' texts.
    Section kept;
    // The kind is kept although the text is dropped, so that RecordText still writes the line
    // asking for the secret by hand.
    for (const Value& value : section.Values())
        kept.Add(value.key, value.kind == Value::kSecret ? std::string() : value.text, value.kind);
    // A name recorded again replaces its section in place: A, B, A leaves A with its newer values,
    // then B.
    auto at = m_recorded.begin();
    while (at != m_recorded.end() && !SameName(at->first, name)) ++at;
    if (at == m_recorded.end()) m_recorded.emplace_back(name, std::move(kept));
    else at->second = std::move(kept);
    // The section is already in m_recorded, so if this write fails, the next one that succeeds
    // includes it.
    return ReplaceWhole(m_path, RecordText(), problem);
}

std::string AnswerFile::RecordText() const
{
    // The file says how to use it; comments alone leave the rules as they are.
    std::string text =
        "[defaults]\r\n"
        "; unknown=fail (DLG_FAILED, the rule when none is given), default (Enter on its default button) or show: "
        "a dialog this file does not answer\r\n"
        "; modeless=hidden keeps the progress and background windows hidden\r\n";
    for (const auto& recorded : m_recorded) {
        text += "\r\n[" + recorded.first + "]\r\n";
        // Values of a kind not named below, such as kLine, are left out of the file.
        for (const Value& value : recorded.second.Values()) {
            if (value.kind == Value::kPlain) text += value.key + "=" + EncodeValue(value.text) + "\r\n";
            else if (value.kind == Value::kNote) text += "; " + value.key + "=" + OneLine(value.text) + "\r\n";
            else if (value.kind == Value::kSecret)
                text += "; " + value.key + "=not recorded, a secret: write " + value.key + "=... here by hand\r\n";
        }
    }
    return text;
}

} // namespace answers
