#include "classlayer/Failure.h"

namespace {

// Recording may happen on any thread (the progress window has its own).
SRWLOCK g_lock = SRWLOCK_INIT;
long g_count = 0;
Failure g_kept[kKeptFailures] = {};  // failure n at (n - 1) % kKeptFailures

// Copies as much of `from` as fits, terminated.
void CopyCut(char* to, int room, const char* from) { ::lstrcpynA(to, from ? from : "", room); }

} // namespace

const char* SourceName(const char* path)
{
    if (!path) return "";
    const char* name = path;
    const char* folder = path;
    for (const char* at = path; *at; ++at) {
        if (*at != '/' && *at != '\\') continue;
        folder = name;
        name = at + 1;
    }
    return folder;
}

void RecordFailure(const char* expression, const char* file, int line, DWORD error) noexcept
{
    Failure failure = {};
    CopyCut(failure.expression, sizeof failure.expression, expression);
    CopyCut(failure.file, sizeof failure.file, SourceName(file));
    failure.line = line;
    failure.error = error;

    ::AcquireSRWLockExclusive(&g_lock);
    g_kept[g_count % kKeptFailures] = failure;
    ++g_count;
    ::ReleaseSRWLockExclusive(&g_lock);

    // A fixed buffer: recording must not allocate, nor throw out of this module.
    char message[sizeof failure.expression + sizeof failure.file + 64];
    ::wsprintfA(message, "qiclass: %s failed at %s:%d, error %lu\n", failure.expression, failure.file, failure.line,
                static_cast<unsigned long>(failure.error));
    ::OutputDebugStringA(message);
}

long RecordedFailureCount()
{
    ::AcquireSRWLockShared(&g_lock);
    const long count = g_count;
    ::ReleaseSRWLockShared(&g_lock);
    return count;
}

bool LastFailure(Failure& failure)
{
    ::AcquireSRWLockShared(&g_lock);
    const bool any = g_count > 0;
    if (any) failure = g_kept[(g_count - 1) % kKeptFailures];
    ::ReleaseSRWLockShared(&g_lock);
    return any;
}

bool RecordedFailure(long number, Failure& failure)
{
    ::AcquireSRWLockShared(&g_lock);
    const bool kept = number >= 1 && number <= g_count && number > g_count - kKeptFailures;
    if (kept) failure = g_kept[(number - 1) % kKeptFailures];
    ::ReleaseSRWLockShared(&g_lock);
    return kept;
}
