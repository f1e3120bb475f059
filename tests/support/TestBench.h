// What the test main watches around every test: hardware faults (which Wine
// swallows inside window procedures), exceptions the class layer stopped,
// failure records (QI_LOG_IF_NULL, QI_LOG_IF_FALSE) the test did not
// declare, GDI owners left alive and dialogs left open. Any of them fails
// the test.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

namespace testkit {

// Faults (access violation, divide by zero, stack overflow, illegal or
// privileged instruction, array bounds) seen since the process started.
long FaultCount();

// Declares the faults recorded so far in the running test as provoked on
// purpose, so that they do not fail it.
void AcceptFaults();

// Declares the exceptions stopped so far in the running test as provoked on
// purpose.
void AcceptStoppedExceptions();

// Declares that the running test provokes failure records whose expression
// contains `expression` (e.g. "CreateFontIndirect"): they do not fail it;
// any other record does.
void ExpectFailureRecords(const char* expression);

// Declares the failure records written so far in the running test as
// provoked on purpose, whatever they are.
void AcceptFailureRecords();

// Dialogs (class #32770) of the calling thread, visible or not.
std::vector<HWND> ThreadDialogs();

// One watch over a stretch of work on the calling thread: what it found
// wrong when it ends. Leaked dialogs are destroyed on the way.
class Watch {
public:
    Watch();
    std::vector<std::string> Finish();

private:
    long m_faults;
    long m_stopped;
    long m_failures;
    long m_gdiOwners;
    std::vector<HWND> m_dialogs;
};

} // namespace testkit
