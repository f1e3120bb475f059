// main() of every test program.
#include "support/TestBench.h"
#include "classlayer/Dialog.h"
#include "classlayer/Failure.h"
#include "classlayer/Gdi.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

namespace testkit {
namespace {

// The handler runs on the faulting thread, possibly with almost no stack
// left: it only counts and keeps the last few faults in a fixed ring.
struct Fault {
    // Identifies the kind of fault; Finish turns it into words only later, on the test's own
    // thread, since the handler must not build strings.
    DWORD code;
    void* address;
    // For an access violation the system passes 0 for a read, 1 for a write and 8 for an execute;
    // Describe relies on these values.
    ULONG_PTR access;
    // The memory address the access aimed at, whereas `address` is the instruction that faulted.
    ULONG_PTR target;
    DWORD thread;
};
// The count runs on past this size, so fault 17 overwrites fault 1; a reader must not go back more
// than this many numbers.
const LONG kKeptFaults = 16;
Fault g_faults[kKeptFaults];
volatile LONG g_faultCount = 0;
// The accepted marks are running totals, not amounts per test. Finish starts from the larger of
// the mark and its own start, so a mark left by an earlier test needs no reset: the fault count
// only grows.
volatile LONG g_acceptedFaults = 0;
volatile LONG g_acceptedStopped = 0;
volatile LONG g_acceptedFailures = 0;

// The expressions of the failure records the running test declared.
std::mutex g_expectedLock;
std::vector<std::string> g_expectedRecords;

// Matches by substring, so a declaration may name just part of the recorded expression, and one
// declaration covers any number of matching records.
bool IsExpected(const Failure& failure)
{
    const std::lock_guard<std::mutex> hold(g_expectedLock);
    for (const std::string& expression : g_expectedRecords)
        if (std::strstr(failure.expression, expression.c_str())) return true;
    return false;
}

void ForgetExpectedRecords()
{
    const std::lock_guard<std::mutex> hold(g_expectedLock);
    g_expectedRecords.clear();
}

// Vectored handlers also see ordinary C++ exceptions and debug output notices; this filter keeps
// them from counting as faults.
bool IsFault(DWORD code)
{
    switch (code) {
    case EXCEPTION_ACCESS_VIOLATION:
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
    case EXCEPTION_FLT_DIVIDE_BY_ZERO:
    case EXCEPTION_STACK_OVERFLOW:
    case EXCEPTION_ILLEGAL_INSTRUCTION:
    case EXCEPTION_PRIV_INSTRUCTION:
    case EXCEPTION_ARRAY_BOUNDS_EXCEEDED:
        return true;
    default:
        return false;
    }
}

// Runs before any frame-based handler, so a fault is counted even if a handler further up swallows
// it. It changes nothing about how the fault is then handled.
LONG CALLBACK RecordFault(EXCEPTION_POINTERS* info)
{
    const EXCEPTION_RECORD& record = *info->ExceptionRecord;
    if (IsFault(record.ExceptionCode)) {
        // The atomic increment gives each fault its own number, so two threads faulting together
        // write different slots unless their numbers lie a multiple of 16 apart. Numbers start at
        // 1: fault 1 goes to slot 0, fault 16 to slot 15.
        const LONG number = InterlockedIncrement(&g_faultCount);
        Fault& fault = g_faults[(number - 1) % kKeptFaults];
        fault.code = record.ExceptionCode;
        fault.address = record.ExceptionAddress;
        // Only some exceptions carry parameters; the entries beyond NumberParameters hold nothing
        // meaningful.
        fault.access = record.NumberParameters >= 2 ? record.ExceptionInformation[0] : 0;
        fault.target = record.NumberParameters >= 2 ? record.ExceptionInformation[1] : 0;
        fault.thread = GetCurrentThreadId();
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

std::string Hex(ULONG_PTR value)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    // The body runs at least once, so zero gives "0x0". Digits come lowest first and are put in
    // front: 31 yields "f", then "1f".
    do {
        text.insert(text.begin(), digits[value & 15]);
        value >>= 4;
    } while (value);
    return "0x" + text;
}

const char* FaultName(DWORD code)
{
    switch (code) {
    case EXCEPTION_ACCESS_VIOLATION: return "access violation";
    case EXCEPTION_INT_DIVIDE_BY_ZERO: return "integer divide by zero";
    case EXCEPTION_FLT_DIVIDE_BY_ZERO: return "floating-point divide by zero";
    case EXCEPTION_STACK_OVERFLOW: return "stack overflow";
    case EXCEPTION_ILLEGAL_INSTRUCTION: return "illegal instruction";
    case EXCEPTION_PRIV_INSTRUCTION: return "privileged instruction";
    case EXCEPTION_ARRAY_BOUNDS_EXCEEDED: return "array bounds exceeded";
    default: return "fault";
    }
}

// "module+offset", which maps back to the source with the linker map.
std::string Where(void* address)
{
    HMODULE module = nullptr;
    char path[MAX_PATH] = "";
    // The flags make the second argument an address inside the module rather than a name, and
    // leave the reference count alone, so there is nothing to release. An address in no module,
    // such as a jump through a bad pointer, is shown as plain hex.
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<LPCSTR>(address), &module) ||
        !GetModuleFileNameA(module, path, sizeof path))
        return Hex(reinterpret_cast<ULONG_PTR>(address));
    const char* name = std::max(std::strrchr(path, '\\'), std::strrchr(path, '/'));
    // The offset is independent of where the module was loaded: address 0x401a2b in a module at
    // 0x400000 gives "+0x1a2b".
    return std::string(name ? name + 1 : path) + "+" +
           Hex(reinterpret_cast<ULONG_PTR>(address) - reinterpret_cast<ULONG_PTR>(module));
}

std::string Describe(const Fault& fault)
{
    std::string text = std::string(FaultName(fault.code)) + " at " + Where(fault.address);
    if (fault.code == EXCEPTION_ACCESS_VIOLATION)
        text += std::string(fault.access == 1 ? " writing " : fault.access == 8 ? " executing " : " reading ") +
                Hex(fault.target);
    return text + " on thread " + std::to_string(fault.thread);
}

BOOL CALLBACK CollectDialog(HWND window, LPARAM list)
{
    // A longer class name is cut to 15 characters, which still cannot equal the six of the dialog
    // class.
    char name[16];
    if (GetClassNameA(window, name, sizeof name) > 0 && std::strcmp(name, "#32770") == 0)
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    // Returning FALSE would end the enumeration at the first window.
    return TRUE;
}

std::string Caption(HWND window)
{
    char text[256] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

} // namespace

long FaultCount() { return g_faultCount; }

// Covers only what has happened up to the call, so it belongs after the provoking step; a later
// fault still fails the test.
void AcceptFaults() { InterlockedExchange(&g_acceptedFaults, g_faultCount); }

void AcceptStoppedExceptions() { InterlockedExchange(&g_acceptedStopped, StoppedExceptionCount()); }

void ExpectFailureRecords(const char* expression)
{
    const std::lock_guard<std::mutex> hold(g_expectedLock);
    g_expectedRecords.emplace_back(expression ? expression : "");
}

void AcceptFailureRecords() { InterlockedExchange(&g_acceptedFailures, RecordedFailureCount()); }

std::vector<HWND> ThreadDialogs()
{
    std::vector<HWND> dialogs;
    // Enumerates top-level windows only, so a dialog embedded as a child of another window is not
    // listed.
    EnumThreadWindows(GetCurrentThreadId(), CollectDialog, reinterpret_cast<LPARAM>(&dialogs));
    return dialogs;
}

// Takes the starting totals that Finish compares against. Both must run on the same thread,
// because the dialog list is that of the calling thread.
Watch::Watch()
    : m_faults(FaultCount()), m_stopped(StoppedExceptionCount()), m_failures(RecordedFailureCount()),
      m_gdiOwners(LiveGdiOwners()),
      m_dialogs(ThreadDialogs())
{
}

std::vector<std::string> Watch::Finish()
{
    std::vector<std::string> problems;
    const long faults = FaultCount();
    const long from = std::max<long>(m_faults, static_cast<long>(g_acceptedFaults));
    // Reports the faults numbered after `from`, as far as the ring still holds them. With from = 0
    // and faults = 20 it lists 5 to 20, and the line below adds that there were 20 in all.
    for (long number = std::max<long>(from, faults - kKeptFaults) + 1; number <= faults; ++number)
        problems.push_back("fault swallowed: " + Describe(g_faults[(number - 1) % kKeptFaults]));
    if (faults - from > kKeptFaults)
        problems.push_back(std::to_string(faults - from) + " faults in all");

    // Negative or zero when everything was accepted, hence the test for a positive number.
    const long stopped = StoppedExceptionCount() - std::max<long>(m_stopped, static_cast<long>(g_acceptedStopped));
    if (stopped > 0) problems.push_back(std::to_string(stopped) + " exception(s) stopped in dialog procedures");

    const long records = RecordedFailureCount();
    const long recordsFrom = std::max<long>(m_failures, static_cast<long>(g_acceptedFailures));
    long unseen = 0;
    for (long number = recordsFrom + 1; number <= records; ++number) {
        Failure failure;
        // A record that can no longer be fetched cannot be matched against the declarations, so it
        // is counted and reported instead of passing unnoticed.
        if (!RecordedFailure(number, failure)) {
            ++unseen;
            continue;
        }
        if (IsExpected(failure)) continue;
        problems.push_back(std::string("undeclared failure record: ") + failure.expression + " failed at " +
                           failure.file + ":" + std::to_string(failure.line) + ", error " +
                           std::to_string(failure.error));
    }
    if (unseen > 0) problems.push_back(std::to_string(unseen) + " failure record(s) no longer kept to be checked");

    // Dialogs first: closing them may release GDI owners they hold.
    for (HWND dialog : ThreadDialogs()) {
        // Dialogs already open when the watch began belong to someone else: they are neither
        // reported nor destroyed.
        if (std::find(m_dialogs.begin(), m_dialogs.end(), dialog) != m_dialogs.end()) continue;
        problems.push_back("dialog left open: \"" + Caption(dialog) + "\"");
        DestroyWindow(dialog);
    }

    const long owners = LiveGdiOwners();
    // Any difference counts, so an owner that was alive at the start and has gone since is
    // reported too.
    if (owners != m_gdiOwners)
        problems.push_back("GDI owners leaked: " + std::to_string(m_gdiOwners) + " live at the start, " +
                           std::to_string(owners) + " at the end");
    return problems;
}

namespace {

// Google Test signals the start before it builds the fixture and the end after it destroys it, so
// whatever the fixture's constructor, SetUp, TearDown and destructor do is watched as well.
class BenchListener : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override
    {
        ForgetExpectedRecords();
        // Replaces the snapshot made when the listener was built, or the previous test's, so that
        // each test answers only for its own stretch.
        m_watch = Watch();
    }
    void OnTestEnd(const testing::TestInfo& test) override
    {
        // Failures are attributed to the line where the test is declared, since the problems carry
        // no place in the test body.
        for (const std::string& problem : m_watch.Finish()) ADD_FAILURE_AT(test.file(), test.line()) << problem;
        ForgetExpectedRecords();
    }

private:
    Watch m_watch;
};

// A fault nobody handles ends the program at once with a line that names
// the test, instead of waiting for a debugger that will not come.
LONG WINAPI Unhandled(EXCEPTION_POINTERS* info)
{
    // Null when the exception comes outside a test, for instance during static initialisation or
    // suite set-up.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const EXCEPTION_RECORD& record = *info->ExceptionRecord;
    std::string line = "unhandled exception " + Hex(record.ExceptionCode) + " at " + Where(record.ExceptionAddress);
    if (test) line += std::string(" in ") + test->test_suite_name() + "." + test->name();
    std::fputs((line + "\n").c_str(), stderr);
    // TerminateProcess runs no exit handlers, so buffered output would be lost without these
    // flushes.
    std::fflush(stdout);
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), 3);
    return EXCEPTION_EXECUTE_HANDLER;
}

} // namespace
} // namespace testkit

int main(int argc, char** argv)
{
    // Keeps system error boxes from blocking an unattended run. Child processes inherit the mode
    // by default.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    testing::InitGoogleTest(&argc, argv);
    // A nonzero first argument puts the handler at the front of the vectored list.
    AddVectoredExceptionHandler(1, testkit::RecordFault);
    SetUnhandledExceptionFilter(testkit::Unhandled);
    // The listener list takes ownership. End events go to listeners in reverse order, so this one,
    // appended last, adds its failures before the default printer reports the test's result.
    testing::UnitTest::GetInstance()->listeners().Append(new testkit::BenchListener);
    return RUN_ALL_TESTS();
}
