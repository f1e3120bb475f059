// A Help button whose reference names no help file opens the help viewer
// over its dialog, with the dialog's caption as the first topic and the
// reference as its text; the dialog stays open and answers afterwards.
#include "messages/YesNoDialog.h"
#include "qidlg.h"
#include "resources/help_ids.h"
#include "resources/ids.h"
#include "support/EnglishResources.h"
#include "support/Robot.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

const char kTitle[] = "Replace Existing File";
const char kHelp[] = "Setup found a newer copy of this file.\nKeep it unless the publisher says otherwise.";
const char kShown[] = "Setup found a newer copy of this file.\r\nKeep it unless the publisher says otherwise.";

struct HelpCase {
    const char* name;
    // Runs the dialog with kTitle and kHelp; returns what the caller sees
    // once Yes was chosen.
    std::function<int()> run;
    int yesResult;
};

int g_answer = -1;

const HelpCase kCases[] = {
    {"qidlgyn",
     [] { return qidlgyn(nullptr, "Replace the file?", kTitle, kHelp, 1, 0, 0, &g_answer); },
     DLG_OK},
    {"CYesNoDialog",
     [] {
         CYesNoDialog dialog("Replace the file?", 1, kTitle, kHelp, 0, 0, nullptr);
         return static_cast<int>(dialog.DoModal());
     },
     IDYES},
};

class HelpButton : public testkit::EnglishResources {};

TEST_F(HelpButton, TextReferenceOpensTheViewerWithTheCallersTopic)
{
    for (const HelpCase& c : kCases) {
        SCOPED_TRACE(c.name);
        g_answer = -1;
        const int result = testkit::RunWithRobot(c.run, [&](testkit::Robot& r) {
            HWND dialog = r.WaitDialog();
            if (!dialog) return;
            r.Click(dialog, IDC_HELP_BUTTON);
            HWND viewer = r.WaitDialog(5000, {dialog});
            if (!viewer) return;
            HWND list = r.Item(viewer, IDC_HELP_TOPICS);
            const std::vector<std::string> items = r.Items(list);
            r.Check(items.size() == 15 && items[0] == kTitle, "the viewer does not list the caller's topic first");
            r.Check(r.Selection(list) == 0, "the caller's topic is not selected");
            r.Check(r.Text(r.Item(viewer, IDC_HELP_TEXT)) == kShown, "the viewer does not show the help reference");
            r.Check(!IsWindowEnabled(dialog), "the dialog is not disabled under the viewer");
            r.Click(viewer, IDOK);
            r.WaitGone(viewer);
            // The dialog is still there and takes its answer.
            r.Check(r.WaitFor([&] { return IsWindowEnabled(dialog) != FALSE; }, 2000), "the dialog stays disabled");
            r.Click(dialog, IDYES);
            r.WaitGone(dialog);
        });
        EXPECT_EQ(result, c.yesResult);
        if (c.yesResult == DLG_OK) { EXPECT_EQ(g_answer, 1); }
    }
}

} // namespace
