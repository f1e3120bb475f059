/*
 * Runs a modal call on the calling thread while a robot answers the dialogs it opens. Answered
 * starts both sides; AnswerAll is the robot's loop, which reads the texts of the first dialog,
 * gives it the caller's action and answers later ones by default. The two sides share the flags
 * `returned` and `shown`, both atomic. Failures the robot reports are caught and become notes in
 * the outcome. PumpFor serves windows that need messages without a modal call.
 */
#include "KitAnswer.h"
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <atomic>
#include <map>
#include <vector>

namespace faultkit {

void AnswerDefault(testkit::Robot& r, HWND dialog)
{
    int id = r.DefaultButton(dialog);
    // A missing control gives a null handle, which counts as not visible, so a dialog without a
    // usable default or OK button ends with id 0 and gets its close box.
    if (!id || !IsWindowVisible(GetDlgItem(dialog, id)) || !IsWindowEnabled(GetDlgItem(dialog, id)))
        id = IsWindowVisible(GetDlgItem(dialog, IDOK)) ? IDOK : 0;
    if (id)
        r.Click(dialog, id);
    else
        r.CloseBox(dialog);
}

Action Click(int id)
{
    return [id](testkit::Robot& r, HWND dialog) {
        if (IsWindowVisible(GetDlgItem(dialog, id)))
            r.Click(dialog, id);
        else
            AnswerDefault(r, dialog);
    };
}

std::string ShownTexts(testkit::Robot& r, HWND dialog)
{
    std::string texts = "caption=" + r.Text(dialog) + kTextEnd;
    // Counts the visible controls met so far per identifier, which keeps keys unique: two visible
    // labels sharing id 7 become "7.0" and "7.1". Hidden ones are skipped before the count.
    std::map<int, int> seen;
    for (const testkit::Control& control : r.Children(dialog)) {
        if (!control.visible) continue;
        const std::string key = std::to_string(control.id) + "." + std::to_string(seen[control.id]++);
        texts += key + "=" + control.text + kTextEnd;
        const std::string kind = control.className;
        if (lstrcmpiA(kind.c_str(), "ListBox") != 0 && lstrcmpiA(kind.c_str(), "ComboBox") != 0) continue;
        const std::vector<std::string> lines = r.Items(control.window);
        for (size_t i = 0; i < lines.size(); ++i) texts += key + "#" + std::to_string(i) + "=" + lines[i] + kTextEnd;
    }
    return texts;
}

namespace {

// The script: dialog after dialog until the call returns. A dialog that an
// answer does not end within a few seconds is closed for it.
void AnswerAll(testkit::Robot& r, const Action& first, const std::atomic<bool>& returned, std::atomic<bool>& shown,
               std::string& texts)
{
    std::vector<HWND> answered;
    while (!returned) {
        HWND dialog = nullptr;
        // Ends early when the call returns; `dialog` is then still null and the loop stops.
        r.WaitFor([&] { return returned || (dialog = r.Newest(answered)) != nullptr; }, 10000);
        if (!dialog) break;
        if (!shown.exchange(true)) {
            // Read once what the dialog's set-up posted has run.
            r.Settle(dialog);
            if (IsWindow(dialog)) texts = ShownTexts(r, dialog);
            first(r, dialog);
        } else
            AnswerDefault(r, dialog);
        answered.push_back(dialog);
        // A further dialog also counts as an end: one opened on top of this one must be answered
        // next, while this one may stay open beneath it.
        const bool ended = r.WaitFor(
            [&] { return returned || !IsWindow(dialog) || !IsWindowVisible(dialog) || r.Newest(answered); }, 4000);
        if (!ended) {
            r.Fail("a dialog did not end when answered");
            break;
        }
    }
}

} // namespace

Outcome Answered(const std::function<int()>& modal, const Action& first)
{
    Outcome outcome;
    std::atomic<bool> returned{false};
    std::atomic<bool> shown{false};
    testing::TestPartResultArray quiet;
    {
        // What the robot could not do is a note of the run, not a failure
        // of it: the run is judged by its status and what it left.
        testing::ScopedFakeTestPartResultReporter intercept(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &quiet);
        outcome.status = testkit::RunWithRobot(
            [&] {
                const int status = modal();
                // Set as soon as the call is back, so that the robot stops waiting for another
                // dialog.
                returned = true;
                return status;
            },
            [&](testkit::Robot& r) { AnswerAll(r, first, returned, shown, outcome.texts); }, 6000);
    }
    outcome.shown = shown;
    for (int i = 0; i < quiet.size(); ++i) {
        std::string line = quiet.GetTestPartResult(i).message();
        for (char& c : line)
            if (c == '\n' || c == '\r') c = ' ';
        outcome.notes += (outcome.notes.empty() ? "" : "; ") + line;
    }
    return outcome;
}

int PumpFor(DWORD ms)
{
    int paints = 0;
    const DWORD start = GetTickCount();
    // The unsigned difference stays right when the tick count wraps to zero.
    while (GetTickCount() - start < ms) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_PAINT) ++paints;
            TranslateMessage(&message);
            DispatchMessageA(&message);
            // A window that never validates gets WM_PAINT again at every peek, so the inner loop
            // would not end without its own time check.
            if (GetTickCount() - start >= ms) break;
        }
        Sleep(5);
    }
    return paints;
}

} // namespace faultkit
