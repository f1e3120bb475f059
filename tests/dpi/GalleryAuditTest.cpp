// The sample engine's dialogs, opened as the gallery opens them and audited
// live on the screen in English and German: no text cut, no control outside
// its dialog, no two overlapping. The program runs once at the display's
// DPI of the plain test run (96) and once more on a display at 144 DPI
// (scripts/test runs the tests labelled dpi144 in a prefix of their own).
#include "checker/LiveAudit.h"
#include "classlayer/Dpi.h"
#include "demo/Capture.h"
#include "demo/Gallery.h"
#include "qidlg.h"
#include "support/ExpectedDpi.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// The pages audited, by the beginning of their names.
const char* const kAudited[] = {
    "Yes/no question", "Yes/no dialog class", "Confirmation", "Information", "Error", "Notice", "Text entry",
    "Password", "Retry", "Single selection", "Multiple selection", "Value entry", "Multi-field page", "Custom page",
    "Home dialog", "Progress window",
};

bool Audited(const std::string& name)
{
    for (const char* prefix : kAudited)
        if (name.rfind(prefix, 0) == 0) return true;
    return false;
}

struct HandleCloser {
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};

class GalleryAudit : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        // Registered for a display of a given DPI: elsewhere there is
        // nothing to learn from it.
        if (const std::string other = testkit::DisplayNotAtExpectedDpi(); !other.empty()) GTEST_SKIP() << other;
        ASSERT_EQ(LoadDerozarRes(reinterpret_cast<unsigned char*>(const_cast<char*>(GetParam()))), 0);
        m_loaded = true;
        m_context = qidlggc(nullptr);
        ASSERT_NE(m_context, nullptr);
        m_done.reset(::CreateEventA(nullptr, TRUE, FALSE, nullptr));
        SetCaptureDoneEvent(m_done.get());
    }
    void TearDown() override
    {
        SetCaptureDoneEvent(nullptr);
        if (m_context) qidlgdc(m_context);
        if (m_loaded) FreeDerozarRes();
    }

    // Opens `page`, audits its window once painted and closes it.
    CaptureOutcome Open(const GalleryPage& page)
    {
        WindowCapture capture(page, m_done.get(), AuditOptions());
        try {
            page.run(m_context);
        } catch (...) {
            ADD_FAILURE() << page.name << ": the page failed";
        }
        CaptureOutcome seen = capture.Finish();
        MSG message;
        while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&message);
        return seen;
    }

    void* m_context = nullptr;
    bool m_loaded = false;
    std::unique_ptr<void, HandleCloser> m_done;
};

TEST_P(GalleryAudit, EveryDialogShowsWithoutAFinding)
{
    int audited = 0;
    for (const GalleryPage* page : GalleryPages()) {
        if (!Audited(page->name)) continue;
        ++audited;
        const CaptureOutcome seen = Open(*page);
        EXPECT_TRUE(seen.appeared) << page->name;
        EXPECT_TRUE(seen.problem.empty()) << page->name << ": " << seen.problem;
        std::string findings;
        for (const std::string& line : seen.audit) findings += "\n  " + line;
        EXPECT_TRUE(seen.audit.empty()) << GetParam() << " at " << DpiScale::OfScreen().Dpi() << " DPI, "
                                        << page->name << ":" << findings;
    }
    EXPECT_GT(audited, 20);
}

// The languages the build found under resources/ (QI_LANGUAGES, "us,de"),
// English alone when run by hand.
std::vector<const char*> Languages()
{
    static std::vector<std::string> codes;
    std::string list = std::getenv("QI_LANGUAGES") ? std::getenv("QI_LANGUAGES") : "us";
    for (size_t start = 0; start <= list.size();) {
        const size_t end = std::min(list.find(',', start), list.size());
        if (end > start) codes.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    std::vector<const char*> names;
    for (const std::string& code : codes) names.push_back(code.c_str());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Languages, GalleryAudit, ::testing::ValuesIn(Languages()));

} // namespace
