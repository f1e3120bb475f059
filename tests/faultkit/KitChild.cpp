// One run of the fault kit, in a process of its own: the entry point named
// on the command line (--kit=ENTRY:GROUP:N[:lasting]) is called with call N
// of the group refused (N 0: a clean run that only counts), twice more the
// same way, then cleanly. It prints what it saw as "FAULTKIT" lines for the runner
// and ends with "FAULTKIT end"; a run that crashes never gets there.
#include "KitEntries.h"
#include "KitProbe.h"
#include "classlayer/Dialog.h"
#include "qidlg.h"
#include "support/EnglishResources.h"
#include "support/FaultInjection.h"
#include "support/TestBench.h"
#include <gtest/gtest.h>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct Request {
    std::string entry;
    faults::Group group = faults::Group::Memory;
    long failAt = 0;
    bool lasting = false;
};

bool ParseRequest(Request& request)
{
    const char* flag = std::strstr(GetCommandLineA(), "--kit=");
    if (!flag) return false;
    std::string text = flag + 6;
    text = text.substr(0, text.find_first_of(" \"")) + ":";
    std::string parts[4];
    for (int i = 0; i < 4 && !text.empty(); ++i) {
        parts[i] = text.substr(0, text.find(':'));
        text.erase(0, text.find(':') + 1);
    }
    for (char& c : parts[0])
        if (c == '+') c = ' ';
    request.entry = parts[0];
    request.failAt = std::atol(parts[2].c_str());
    request.lasting = parts[3] == "lasting";
    return faults::GroupNamed(parts[1], request.group);
}

void Print(const std::string& line)
{
    std::printf("FAULTKIT %s\n", line.c_str());
    std::fflush(stdout);
}

std::string Flat(std::string text)
{
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

void PrintOutcome(const char* which, const faultkit::Outcome& o)
{
    Print(std::string(which) + " status=" + std::to_string(o.status) + " shown=" + (o.shown ? "1" : "0") +
          " outputs=" + Flat(o.outputs));
    if (!o.notes.empty()) Print(std::string(which) + "-notes " + Flat(o.notes));
    if (!o.texts.empty()) Print(std::string(which) + "-texts " + Flat(o.texts));
}

void PrintCalls()
{
    std::string line = "calls";
    for (int g = 0; g < faults::kGroups; ++g)
        line += std::string(" ") + faults::GroupName(static_cast<faults::Group>(g)) + "=" +
                std::to_string(faults::Calls(static_cast<faults::Group>(g)));
    Print(line);
}

std::string Left(const faultkit::Probe& before, const faultkit::Probe& after)
{
    return "windows=" + std::to_string(after.windows - before.windows) +
           " owners=" + std::to_string(after.gdiOwners - before.gdiOwners) +
           " hooks=" + std::to_string(after.live.hooks - before.live.hooks) +
           " eventhooks=" + std::to_string(after.live.eventHooks - before.live.eventHooks) +
           " timers=" + std::to_string(after.live.threadTimers - before.live.threadTimers) +
           " headroom=" + std::to_string(before.headroom - after.headroom) +
           " heap=" + std::to_string(after.heapBytes - before.heapBytes);
}

} // namespace

TEST(FaultKit, Run)
{
    Request request;
    if (!ParseRequest(request)) {
        GTEST_SKIP() << "run by the fault kit's runner only (--kit=ENTRY:GROUP:N)";
    }
    const faultkit::Entry* entry = faultkit::EntryNamed(request.entry);
    ASSERT_NE(entry, nullptr) << request.entry;
    if (entry->needsResources) {
        ASSERT_EQ(testkit::LoadEnglish(), 0);
    }
    void* context = qidlggc(nullptr);
    ASSERT_TRUE(faults::Install());
    const long faultsBefore = testkit::FaultCount();
    const long stoppedBefore = StoppedExceptionCount();
    const faultkit::Probe before = faultkit::TakeProbe();

    faultkit::Outcome first;
    {
        faults::Refusal refusal(request.group, request.failAt ? request.failAt : LONG_MAX, request.lasting);
        first = entry->run(context);
        PrintCalls();
        Print("refused " + std::to_string(faults::Refused()) + " " + faults::RefusedNames());
    }
    PrintOutcome("first", first);
    const faultkit::Probe afterFirst = faultkit::TakeProbe();
    Print("left " + Left(before, afterFirst));
    // The same refusal twice more, measured over the last: what the first
    // runs made once and keep (the library's first-use state, the
    // unwinder's tables after a first exception, the system's caches after
    // a first dialog) is made by then; a leak comes every time.
    // Only two repeats that went the same way are compared: the Nth call
    // can fall elsewhere once first-use work is done.
    faultkit::Probe afterRepeats[2];
    faultkit::Outcome repeats[2];
    for (int i = 0; i < 2; ++i) {
        faults::Refusal refusal(request.group, request.failAt ? request.failAt : LONG_MAX, request.lasting);
        repeats[i] = entry->run(context);
        PrintOutcome("repeat", repeats[i]);
        afterRepeats[i] = faultkit::TakeProbe();
    }
    const bool alike = repeats[0].status == repeats[1].status && repeats[0].shown == repeats[1].shown &&
                       repeats[0].outputs == repeats[1].outputs;
    Print("again " + Left(afterRepeats[0], afterRepeats[1]) + " alike=" + (alike ? "1" : "0"));

    const faultkit::Outcome second = entry->run(context);
    PrintOutcome("second", second);
    const faultkit::Probe afterSecond = faultkit::TakeProbe();
    Print("final " + Left(before, afterSecond));
    Print("faults swallowed=" + std::to_string(testkit::FaultCount() - faultsBefore) +
          " stopped=" + std::to_string(StoppedExceptionCount() - stoppedBefore));
    // The runner judges what was seen; the bench's own watch must not
    // judge a run a second time.
    testkit::AcceptFaults();
    testkit::AcceptStoppedExceptions();
    qidlgdc(context);
    Print("end");
}
