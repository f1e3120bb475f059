// The sample engine's gallery pages opened one at a time in a test, as the
// gallery opens them: a capture thread waits for each page's window, audits
// it, copies it and closes it.
#pragma once
#include "checker/LiveAudit.h"
#include "demo/Capture.h"
#include "demo/Gallery.h"
#include "qidlg.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <map>
#include <memory>
#include <string>

namespace looks_test {

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};

class GalleryRun : public ::testing::Test {
protected:
    void SetUp() override { Load("us"); }
    void TearDown() override { Unload(); }

    void Load(const char* language)
    {
        ASSERT_EQ(LoadDerozarRes(reinterpret_cast<unsigned char*>(const_cast<char*>(language))), 0);
        m_loaded = true;
        m_context = qidlggc(nullptr);
        ASSERT_NE(m_context, nullptr);
        m_done.reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
        SetCaptureDoneEvent(m_done.get());
    }
    void Unload()
    {
        SetCaptureDoneEvent(nullptr);
        if (m_context) qidlgdc(m_context);
        m_context = nullptr;
        if (m_loaded) FreeDerozarRes();
        m_loaded = false;
    }

    static const GalleryPage* Page(const std::string& name)
    {
        for (const GalleryPage* page : GalleryPages())
            if (page->name == name) return page;
        return nullptr;
    }

    // Opens `page` and hands back what the capture saw.
    CaptureOutcome Open(const GalleryPage& page)
    {
        CaptureOutcome seen;
        {
            WindowCapture capture(page, m_done.get(), AuditOptions());
            page.run(m_context);
            capture.RunReturned();
            seen = capture.Finish();
        }
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        EXPECT_TRUE(seen.appeared) << page.name;
        return seen;
    }

    void* m_context = nullptr;
    bool m_loaded = false;
    std::unique_ptr<void, HandleCloser> m_done;
};

} // namespace looks_test
