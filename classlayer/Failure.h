// Failure records: a Win32 call that failed where the library carries on
// without its result (a brush, a font, a subclassed list it can do without).
// What the engine sees does not change; the record keeps what failed, where,
// and the system's error code, for a developer's debugger and for the tests,
// as StoppedExceptionCount does for stopped exceptions.
//
//     m_brush.Reset(QI_LOG_IF_NULL(::CreateSolidBrush(colour)));
//     QI_LOG_IF_FALSE(m_list.SubclassWindow(child));
//
// Each helper hands back the expression's value, so it wraps a call where it
// stands; GetLastError is read right after the call, before anything else.
#pragma once
#include "classlayer/ClassLayer.h"
#include <windows.h>

// One recorded failure: the expression as written, its source file (the
// folder and name) and line, and GetLastError right after it.
struct Failure {
    char expression[128];
    char file[64];
    int line;
    DWORD error;
};

// Records a failure and writes it to the debugger (OutputDebugStringA).
QICLASS_API void RecordFailure(const char* expression, const char* file, int line, DWORD error) noexcept;
// Failures recorded since the process started.
QICLASS_API long RecordedFailureCount();
// The most recent failure; false when none has been recorded.
QICLASS_API bool LastFailure(Failure& failure);
// The part of a source path a record keeps: its last folder and file name
// ("frame/Context.cpp" of ".../frame/Context.cpp").
QICLASS_API const char* SourceName(const char* path);

namespace failure_detail {

// A handle or pointer: null is the failure.
template <class T>
T LogIfNull(T value, const char* expression, const char* file, int line)
{
    if (!value) RecordFailure(expression, file, line, ::GetLastError());
    return value;
}

// A Win32 BOOL: FALSE is the failure; the answer is a bool from here on.
inline bool LogIfFalse(BOOL result, const char* expression, const char* file, int line)
{
    if (result == FALSE) RecordFailure(expression, file, line, ::GetLastError());
    return result != FALSE;
}

// A class-layer bool (CWnd::CreateEx, SubclassWindow, ...).
inline bool LogIfFalse(bool result, const char* expression, const char* file, int line)
{
    if (!result) RecordFailure(expression, file, line, ::GetLastError());
    return result;
}

} // namespace failure_detail

// Whether a system error code says the system refused a resource (memory,
// handles, quotas) rather than that the request was wrong: a file that
// cannot be opened for want of memory is a failure of the call, a file that
// is not there is the caller's to report as the dialog says.
inline bool IsRefusal(DWORD error)
{
    switch (error) {
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
    case ERROR_NO_SYSTEM_RESOURCES:
    case ERROR_NONPAGED_SYSTEM_RESOURCES:
    case ERROR_PAGED_SYSTEM_RESOURCES:
    case ERROR_COMMITMENT_LIMIT:
    case ERROR_WORKING_SET_QUOTA:
    case ERROR_PAGEFILE_QUOTA:
    case ERROR_NOT_ENOUGH_QUOTA:
    case ERROR_TOO_MANY_OPEN_FILES: return true;
    default: return false;
    }
}

// Records a null handle or pointer; yields the value.
#define QI_LOG_IF_NULL(expression) failure_detail::LogIfNull((expression), #expression, __FILE__, __LINE__)
// Records a FALSE or false result; yields it as a bool.
#define QI_LOG_IF_FALSE(expression) failure_detail::LogIfFalse((expression), #expression, __FILE__, __LINE__)
