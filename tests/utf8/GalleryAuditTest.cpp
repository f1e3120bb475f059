// The UTF-8 gallery's dialogs (Greek, Japanese and Cyrillic engine texts in
// a program whose code page is UTF-8), opened as the gallery opens them and
// audited live on the screen: no text cut, no control outside its dialog,
// no two overlapping.
#include "checker/LiveAudit.h"
#include "demo/Capture.h"
#include "demo/Gallery.h"
#include "qidlg.h"
#include "support/EnglishResources.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <memory>
#include <string>

namespace {

struct HandleCloser {
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};

TEST(Utf8GalleryAudit, EveryDialogShowsWithoutAFinding)
{
    ASSERT_EQ(GetACP(), static_cast<UINT>(CP_UTF8));
    ASSERT_EQ(testkit::LoadEnglish(), 0);
    void* context = qidlggc(nullptr);
    ASSERT_NE(context, nullptr);
    std::unique_ptr<void, HandleCloser> done(::CreateEventA(nullptr, TRUE, FALSE, nullptr));
    SetCaptureDoneEvent(done.get());
    int audited = 0;
    for (const GalleryPage* page : GalleryPages()) {
        ++audited;
        CaptureOutcome seen;
        {
            WindowCapture capture(*page, done.get(), AuditOptions());
            try {
                page->run(context);
            } catch (...) {
                ADD_FAILURE() << page->name << ": the page failed";
            }
            seen = capture.Finish();
        }
        MSG message;
        while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&message);
        EXPECT_TRUE(seen.appeared) << page->name;
        EXPECT_TRUE(seen.problem.empty()) << page->name << ": " << seen.problem;
        std::string findings;
        for (const std::string& line : seen.audit) findings += "\n  " + line;
        EXPECT_TRUE(seen.audit.empty()) << page->name << ":" << findings;
    }
    EXPECT_GE(audited, 7);
    SetCaptureDoneEvent(nullptr);
    qidlgdc(context);
    FreeDerozarRes();
}

} // namespace
