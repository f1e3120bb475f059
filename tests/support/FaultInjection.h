// Fault injection for tests: the Nth call of a group of system functions,
// made by DEROZAR.dll or qiclass.dll, fails the way the real function fails
// when the system is out of memory (its failure value, with
// ERROR_NOT_ENOUGH_MEMORY as the last error). It works by patching the two
// DLLs' import address tables from the test process, so nothing of it is
// compiled into the shipped libraries; calls from the test program itself
// (the robot, the probes) are never counted or refused.
//
//     faults::Install();                      // once the DLLs are loaded
//     {
//         faults::Refusal refuse(faults::Group::Gdi, 3);   // the 3rd GDI call fails
//         status = qidlgyn(...);
//     }
//     faults::Report r = faults::LastReport();              // calls seen, refused
//
// The memory group covers the C runtime's malloc, calloc, realloc and
// _strdup as imported from msvcrt (the statically linked C++ runtime's
// operator new goes through that malloc), HeapAlloc and the Global, Local
// and COM task allocators. The windows group also covers the per-monitor
// DPI functions (GetDpiForWindow, GetSystemMetricsForDpi,
// AdjustWindowRectExForDpi), which the DLLs look up with GetProcAddress
// when they load: the pointers they keep are patched in their data.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

namespace faults {

enum class Group { Windows, Gdi, Memory, Files, Loader };
constexpr int kGroups = 5;

const char* GroupName(Group group);  // "windows", "gdi", "memory", "files", "loader"
// The group called `name`; false when there is none.
bool GroupNamed(const std::string& name, Group& group);
// The imported functions of a group, as the kit patches them.
std::vector<std::string> GroupFunctions(Group group);

// Patches the import tables of DEROZAR.dll and qiclass.dll (loaded by the
// time it runs). Idempotent; false when either module is not loaded or its
// table cannot be written. Once installed, calls are counted per group.
bool Install();

// Zeroes the call counters and the record of refused calls.
void Reset();
// Calls of `group` made by the two DLLs since the last Reset or Refusal.
long Calls(Group group);
// Calls that were made to fail since the last Reset or Refusal.
long Refused();
// The names of the first refused calls, "CreateWindowExA#2" (the function
// and which call of the group it was), at most a few.
std::string RefusedNames();

// While it lives, call `failAt` (1-based, counted from the Refusal's start)
// of `group` fails; with `lasting`, that one and every later call of the
// group fail. The counters start from zero.
class Refusal {
public:
    Refusal(Group group, long failAt, bool lasting = false);
    ~Refusal();
    Refusal(const Refusal&) = delete;
    Refusal& operator=(const Refusal&) = delete;
};

// Handles that the two DLLs made through the patched imports and that are
// still alive: windows hooks, accessibility event hooks and thread timers
// (SetTimer without a window, which no window's end takes away).
struct LiveHandles {
    long hooks = 0;
    long eventHooks = 0;
    long threadTimers = 0;
};
LiveHandles Live();

} // namespace faults
