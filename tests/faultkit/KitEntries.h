// The fault kit's table of entry points: each one called with arguments an
// engine would pass, its dialogs answered by the robot, and what it handed
// back written out as text, so that a run with a refused call can be set
// beside a clean run.
#pragma once
#include <string>
#include <vector>

namespace faultkit {

struct Outcome {
    int status = 0;
    std::string outputs;   // what the call handed back and showed, as text
    bool shown = false;    // the robot saw a dialog (or the window was up)
    std::string notes;     // what the robot could not do, for the report
    // What the first dialog showed before it was answered: "key=text" of its
    // caption, its visible controls and their list lines (KitAnswer.h).
    std::string texts;
};

struct Entry {
    const char* name;
    // Statuses that say "could not"; empty when the entry point reports
    // nothing (qidlger, qidlgnf) and only crashes, leftovers and recovery
    // are judged.
    std::vector<int> failures;
    // Loads the English library first (LoadDerozarRes itself does not).
    bool needsResources;
    Outcome (*run)(void* context);
};

const std::vector<Entry>& Entries();
// The entry called `name`, or null.
const Entry* EntryNamed(const std::string& name);

} // namespace faultkit
