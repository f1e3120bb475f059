// Texts of the resource library when the system refuses to find or load
// them: a refused load is told from a string that no library holds, and a
// page that needs a text never comes up without it. Each call of the loader
// group (tests/support/FaultInjection.h) that a clean run makes is refused
// in turn: the run ends in the entry point's failure status with nothing
// shown, or shows every text the clean run showed.
#include "classlayer/Failure.h"
#include "classlayer/String.h"
#include "qidlg.h"
#include "resources/ids.h"
#include "resources/locations_files_ids.h"
#include "support/EnglishResources.h"
#include "support/FaultInjection.h"
#include "support/Robot.h"
#include "support/RecordTree.h"
#include "support/TestBench.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using faults::Group;

class RefusedTexts : public testkit::EnglishResources {
protected:
    void SetUp() override
    {
        testkit::EnglishResources::SetUp();
        ASSERT_TRUE(faults::Install());
    }
    void TearDown() override
    {
        // Texts with built-in words go on without a refused load, recorded.
        testkit::AcceptFailureRecords();
        testkit::AcceptStoppedExceptions();
        testkit::EnglishResources::TearDown();
    }
};

struct Loaded {
    int result;
    std::string text;
    DWORD error;
};

Loaded Load(UINT id)
{
    CString text;
    const int result = text.LoadResourceText(id);
    return {result, text.str(), GetLastError()};
}

// A held string, an empty entry of a block the library has, and a block it
// does not have: only the first loads, and only a refusal makes -1.
TEST_F(RefusedTexts, ARefusedLoadIsToldFromAStringNoLibraryHolds)
{
    const struct {
        UINT id;
        int clean;
    } cases[] = {{IDS_BUTTON_OK, 1}, {IDS_BUTTON_BACK + 1, 0}, {40000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("string " + std::to_string(c.id));
        faults::Reset();
        const Loaded clean = Load(c.id);
        ASSERT_EQ(clean.result, c.clean);
        EXPECT_EQ(clean.text, testkit::EnglishString(c.id));
        const long calls = faults::Calls(Group::Loader);
        ASSERT_GT(calls, 0);
        for (long n = 1; n <= calls; ++n) {
            Loaded refused;
            {
                faults::Refusal refusal(Group::Loader, n);
                refused = Load(c.id);
            }
            SCOPED_TRACE("call " + std::to_string(n) + " refused: " + faults::RefusedNames());
            // The application's own module is asked first; a refusal there
            // still finds the library's text, any other gives -1.
            EXPECT_TRUE(refused.result == c.clean || refused.result == -1) << refused.result;
            if (refused.result == -1) {
                EXPECT_TRUE(refused.text.empty());
                EXPECT_TRUE(IsRefusal(refused.error)) << refused.error;
            } else {
                EXPECT_EQ(refused.text, clean.text);
            }
        }
    }
}

// What a page showed: its caption, each visible control's text and each
// line of its lists, by a key that names the control.
using Texts = std::map<std::string, std::string>;

Texts ShownTexts(testkit::Robot& r, HWND page)
{
    Texts texts = {{"caption", r.Text(page)}};
    std::map<int, int> seen;
    for (const testkit::Control& control : r.Children(page)) {
        if (!control.visible) continue;
        const std::string key = std::to_string(control.id) + "." + std::to_string(seen[control.id]++);
        texts[key] = control.text;
        if (lstrcmpiA(control.className.c_str(), "ListBox") != 0) continue;
        const std::vector<std::string> lines = r.Items(control.window);
        for (size_t i = 0; i < lines.size(); ++i) texts[key + "#" + std::to_string(i)] = lines[i];
    }
    return texts;
}

struct Run {
    int status = 0;
    bool shown = false;
    Texts texts;
};

Run RunPage(const std::function<int()>& call)
{
    Run run;
    run.status = testkit::RunIfDialogComes(call, [&](testkit::Robot& r, HWND page) {
        run.shown = true;
        r.Settle(page);
        run.texts = ShownTexts(r, page);
        r.Click(page, r.Item(page, IDOK) ? IDOK : IDCANCEL);
        r.WaitGone(page, 5000);
    });
    return run;
}

struct Page {
    const char* name;
    std::vector<int> failed;  // the entry point's failure statuses
    std::function<int()> call;
};

// Every text the clean run showed is there, or the call failed unseen.
void SweepLoader(const Page& page)
{
    SCOPED_TRACE(page.name);
    RunPage(page.call);  // what the system keeps after a first run
    faults::Reset();
    const Run clean = RunPage(page.call);
    ASSERT_TRUE(clean.shown);
    const long calls = faults::Calls(Group::Loader);
    for (long n = 1; n <= calls; ++n) {
        Run refused;
        std::string names;
        {
            faults::Refusal refusal(Group::Loader, n);
            refused = RunPage(page.call);
            names = faults::RefusedNames();
        }
        SCOPED_TRACE("call " + std::to_string(n) + " of " + std::to_string(calls) + " refused: " + names);
        if (refused.status != clean.status) {
            EXPECT_NE(std::find(page.failed.begin(), page.failed.end(), refused.status), page.failed.end())
                << "status " << refused.status;
            EXPECT_FALSE(refused.shown) << "a failed call showed its page";
            continue;
        }
        for (const auto& text : clean.texts) {
            if (text.second.empty()) continue;
            auto now = refused.texts.find(text.first);
            EXPECT_TRUE(now != refused.texts.end() && !now->second.empty())
                << "shown without " << text.first << " \"" << text.second << "\"";
        }
        if (testing::Test::HasFailure()) return;  // one broken point says enough
    }
}

TEST_F(RefusedTexts, APageNeverShowsWithoutALibraryText)
{
    testkit::RecordTree tree;
    qicule* head = tree.Chain({&tree.Static(101, "Choose what to install.", 0, 0, 300, 16)});
    const char* items[] = {"readme.txt", "program.exe"};
    unsigned char title[] = "Help";
    unsigned char text[] = "Choose the parts to install.";
    int flag = 0;
    const Page pages[] = {
        // Button labels made at run time.
        {"custom page", {-1}, [&] { return qidlgct(nullptr, head, "Setup", "Help text", 1, 0, 1); }},
        // The prompt above the list.
        {"list confirmation", {DLG_FAILED}, [&] { return qidlgfs(nullptr, items, 2, &flag); }},
        // The topics' titles.
        {"help viewer", {-1}, [&] { return DoHelpModal(nullptr, title, text, nullptr); }},
    };
    for (const Page& page : pages) SweepLoader(page);
}

// With no title from the engine, the directory picker takes its caption
// from its template; it never comes up under the system's own caption.
TEST_F(RefusedTexts, TheDirectoryPickerNeverComesUpWithoutItsCaption)
{
    struct Picked {
        int status;
        std::string caption;
    };
    auto browse = [] {
        Picked picked{0, ""};
        char* directory = nullptr;
        picked.status = testkit::RunIfDialogComes(
            [&] { return qidlgcd(nullptr, "Install into:", "", "", "C:\\windows", 0, 0, &directory); },
            [&](testkit::Robot& r, HWND chooser) {
                r.Click(chooser, IDC_CHOOSER_BROWSE);
                HWND picker = nullptr;
                r.WaitFor([&] { return !IsWindow(chooser) || (picker = r.Newest({chooser})) != nullptr; }, 5000);
                if (!picker) return;
                r.Settle(picker);
                picked.caption = r.Text(picker);
                r.Click(picker, IDCANCEL);
                r.WaitGone(picker, 5000);
                r.Click(chooser, IDCANCEL);
            });
        if (directory) qidlgfm(directory);
        return picked;
    };
    browse();  // what the system keeps after a first run
    faults::Reset();
    const Picked clean = browse();
    ASSERT_EQ(clean.status, DLG_CANCEL);
    ASSERT_FALSE(clean.caption.empty());
    const long calls = faults::Calls(Group::Loader);
    for (long n = 1; n <= calls; ++n) {
        Picked refused;
        std::string names;
        {
            faults::Refusal refusal(Group::Loader, n);
            refused = browse();
            names = faults::RefusedNames();
        }
        SCOPED_TRACE("call " + std::to_string(n) + " of " + std::to_string(calls) + " refused: " + names);
        if (refused.status == DLG_FAILED) continue;
        EXPECT_EQ(refused.status, clean.status);
        EXPECT_EQ(refused.caption, clean.caption);
    }
}

} // namespace
