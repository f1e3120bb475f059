#include "answers/DiskFile.h"
#include "frame/SystemText.h"
#include <cstring>
#include <vector>

namespace answers {

namespace {

std::string Error(const char* what, const std::string& path)
{
    return std::string(what) + " " + path + " (error " + std::to_string(::GetLastError()) + ")";
}

// A test hook: with QIDLG_TEST_END_AT_WRITE=n in the environment the
// process ends at the n-th step of replacing a record (counting from 1:
// each write, flush and move is a step), so that a test can prove that a
// record killed at any moment is whole. Unset, nothing happens.
long g_writeSteps = 0;

void WriteStep()
{
    char setting[16] = "";
    const DWORD got = ::GetEnvironmentVariableA("QIDLG_TEST_END_AT_WRITE", setting, sizeof setting);
    if (got == 0 || got >= sizeof setting) return;
    if (++g_writeSteps == std::strtol(setting, nullptr, 10)) ::TerminateProcess(::GetCurrentProcess(), 99);
}

bool IsDevice(const std::string& path)
{
    // GetFullPathName turns CON, NUL, COM1 and the like into \\.\NAME.
    return path.compare(0, 4, "\\\\.\\") == 0 || path.compare(0, 4, "\\\\?\\") == 0;
}

std::string Folder(const std::string& path)
{
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

} // namespace

std::string FullPath(const char* file)
{
    if (!file || !*file) return std::string();
    const std::string full =
        SystemText([file](char* buffer, DWORD size) { return ::GetFullPathNameA(file, size, buffer, nullptr); });
    // A name the system cannot resolve stays as given: opening it then
    // fails with a problem that names it.
    return full.empty() ? std::string(file) : full;
}

std::string NotRegular(const std::string& path)
{
    if (IsDevice(path)) return path + " is a device, not a file";
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return path + " is a folder, not a file";
    return std::string();
}

FileHandle OpenRegular(const std::string& path, bool append, bool fresh, std::string& problem)
{
    problem = NotRegular(path);
    if (!problem.empty()) return FileHandle();
    if (append && fresh) {
        // Emptied first, then opened like any other to append to, so that
        // every line lands at the end even beside another writer.
        FileHandle emptied(::CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!emptied) {
            problem = Error("cannot create", path);
            return emptied;
        }
    }
    const DWORD access = append ? FILE_APPEND_DATA | SYNCHRONIZE : GENERIC_READ;
    const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | (append ? 0 : FILE_SHARE_DELETE);
    FileHandle file(::CreateFileA(path.c_str(), access, share, nullptr, append ? OPEN_ALWAYS : OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        problem = Error(append ? "cannot open or create" : "cannot open", path);
        return file;
    }
    if (::GetFileType(file.Get()) != FILE_TYPE_DISK) {
        problem = path + " is a device, not a file";
        return FileHandle();
    }
    return file;
}

bool ReadAll(const std::string& path, size_t limit, std::string& bytes, std::string& problem)
{
    bytes.clear();
    FileHandle file = OpenRegular(path, false, false, problem);
    if (!file) return false;
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(file.Get(), &size)) {
        problem = Error("cannot read", path);
        return false;
    }
    if (static_cast<unsigned long long>(size.QuadPart) > limit) {
        problem = path + " holds " + std::to_string(size.QuadPart) + " bytes, more than the " +
                  std::to_string(limit) + " an answer file may hold";
        return false;
    }
    bytes.resize(static_cast<size_t>(size.QuadPart));
    DWORD got = 0;
    if (!bytes.empty() && (!::ReadFile(file.Get(), &bytes[0], static_cast<DWORD>(bytes.size()), &got, nullptr) ||
                           got != bytes.size())) {
        problem = Error("cannot read", path);
        return false;
    }
    return true;
}

bool ReplaceWhole(const std::string& path, const std::string& content, std::string& problem)
{
    problem = NotRegular(path);
    if (!problem.empty()) return false;
    std::vector<char> temporary(MAX_PATH + 1);
    if (!::GetTempFileNameA(Folder(path).c_str(), "qia", 0, temporary.data())) {
        problem = Error("cannot create a new file beside", path);
        return false;
    }
    bool done = false;
    {
        FileHandle file(::CreateFileA(temporary.data(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
        DWORD wrote = 0;
        WriteStep();
        done = file && (content.empty() || ::WriteFile(file.Get(), content.data(), static_cast<DWORD>(content.size()),
                                                       &wrote, nullptr)) &&
               wrote == content.size();
        WriteStep();
        done = done && ::FlushFileBuffers(file.Get());
    }
    WriteStep();
    done = done && ::MoveFileExA(temporary.data(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!done) {
        problem = Error("cannot write", path);
        ::DeleteFileA(temporary.data());
    }
    return done;
}

} // namespace answers
