#include "KitRun.h"
#include <cstdio>
#include <mutex>
#include <sstream>
#include <vector>

namespace faultkit {
namespace {

std::string Beside(const char* name)
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, sizeof path);
    std::string folder = path;
    return folder.substr(0, folder.find_last_of("\\/") + 1) + name;
}

// Handles are made inheritable only while one child starts, so that no
// child keeps another's output file open.
std::mutex g_starting;

HANDLE StartChild(const std::string& commandLine, HANDLE output)
{
    std::lock_guard<std::mutex> lock(g_starting);
    SetHandleInformation(output, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = output;
    startup.hStdError = output;
    PROCESS_INFORMATION process = {};
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back(0);
    const BOOL started =
        CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    SetHandleInformation(output, HANDLE_FLAG_INHERIT, 0);
    if (!started) return nullptr;
    CloseHandle(process.hThread);
    return process.hProcess;
}

std::string ReadAll(const std::string& path)
{
    std::string text;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
        std::fclose(file);
    }
    return text;
}

std::map<std::string, long long> Numbers(const std::string& text)
{
    std::map<std::string, long long> numbers;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        const size_t equals = word.find('=');
        if (equals != std::string::npos) numbers[word.substr(0, equals)] = std::atoll(word.c_str() + equals + 1);
    }
    return numbers;
}

CallSeen Call(const std::map<std::string, std::string>& lines, const std::string& which)
{
    CallSeen call;
    auto line = lines.find(which);
    if (line == lines.end()) return call;
    const std::string& text = line->second;
    call.status = std::atoi(text.c_str() + text.find("status=") + 7);
    call.shown = text.find("shown=1") != std::string::npos;
    const size_t outputs = text.find("outputs=");
    if (outputs != std::string::npos) call.outputs = text.substr(outputs + 8);
    auto notes = lines.find(which + "-notes");
    if (notes != lines.end()) call.notes = notes->second;
    auto texts = lines.find(which + "-texts");
    if (texts != lines.end()) call.texts = texts->second;
    return call;
}

void Parse(const std::string& text, ChildRun& run)
{
    std::istringstream stream(text);
    std::string line;
    std::vector<std::string> others;
    while (std::getline(stream, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("FAULTKIT ", 0) != 0) {
            if (!line.empty() && line[0] != '[') others.push_back(line);
            continue;
        }
        const std::string rest = line.substr(9);
        const size_t space = rest.find(' ');
        const std::string key = rest.substr(0, space);
        if (key == "refusing" && run.lines.count(key)) {
            // The first refused call names the run; the last is where a run
            // that kept refusing ended.
            run.lastRefused = rest.substr(space + 1);
            continue;
        }
        run.lines[key] = space == std::string::npos ? "" : rest.substr(space + 1);
    }
    for (size_t i = others.size() > 3 ? others.size() - 3 : 0; i < others.size(); ++i)
        run.tail += (run.tail.empty() ? "" : " | ") + others[i];
    run.ended = run.lines.count("end") != 0;
    run.first = Call(run.lines, "first");
    run.second = Call(run.lines, "second");
    run.left = Numbers(run.lines["left"]);
    run.again = Numbers(run.lines["again"]);
    run.final = Numbers(run.lines["final"]);
    for (const auto& count : Numbers(run.lines["calls"])) run.calls[count.first] = static_cast<long>(count.second);
    const std::string& refused = run.lines["refused"];
    run.refused = std::atol(refused.c_str());
    run.refusedNames = refused.find(' ') == std::string::npos ? "" : refused.substr(refused.find(' ') + 1);
    if (run.refusedNames.empty() && run.lines.count("refusing")) run.refusedNames = run.lines["refusing"];
    const auto seen = Numbers(run.lines["faults"]);
    run.swallowed = seen.count("swallowed") ? static_cast<long>(seen.at("swallowed")) : 0;
    run.stopped = seen.count("stopped") ? static_cast<long>(seen.at("stopped")) : 0;
}

} // namespace

ChildRun RunChild(const std::string& entry, const std::string& group, long failAt, bool lasting, DWORD timeoutMs)
{
    ChildRun run;
    std::string name = entry;
    for (char& c : name)
        if (c == ' ') c = '+';
    char file[MAX_PATH] = "", folder[MAX_PATH] = "";
    GetTempPathA(MAX_PATH, folder);
    GetTempFileNameA(folder, "qfk", 0, file);
    SECURITY_ATTRIBUTES attributes = {sizeof attributes, nullptr, FALSE};
    HANDLE output = CreateFileA(file, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &attributes, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (output == INVALID_HANDLE_VALUE) return run;
    const std::string commandLine = "\"" + Beside("fault_kit_child.exe") + "\" --gtest_brief=1 --kit=" + name + ":" +
                                    group + ":" + std::to_string(failAt) + (lasting ? ":lasting" : "");
    HANDLE process = StartChild(commandLine, output);
    CloseHandle(output);
    if (process) {
        run.started = true;
        if (WaitForSingleObject(process, timeoutMs) == WAIT_TIMEOUT) {
            run.timedOut = true;
            TerminateProcess(process, 259);
            WaitForSingleObject(process, 5000);
        }
        GetExitCodeProcess(process, &run.exitCode);
        CloseHandle(process);
    }
    Parse(ReadAll(file), run);
    DeleteFileA(file);
    return run;
}

} // namespace faultkit
