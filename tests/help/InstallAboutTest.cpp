// The about box: which constructor takes which texts, and the three lines
// as the running dialog shows them, measured on its own controls.
#include "classlayer/Gdi.h"
#include "classlayer/String.h"
#include "help/InstallAbout.h"
#include "help/ShortenPath.h"
#include "qidlg.h"
#include "resources/help_ids.h"
#include "resources/ids.h"
#include "support/PristineTemplate.h"
#include "support/Robot.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>

namespace {

unsigned char* Code(const char* code) { return reinterpret_cast<unsigned char*>(const_cast<char*>(code)); }

qiuiabdlg Record(const char* caption, const char* location, const char* detail1, const char* detail2)
{
    qiuiabdlg record;
    // Zeroing first gives the unused bytes a fixed value. Each text must fit its field together
    // with its terminator, because strcpy copies without a bound.
    memset(&record, 0, sizeof record);
    strcpy(record.caption, caption);
    strcpy(record.location, location);
    strcpy(record.detail1, detail1);
    strcpy(record.detail2, detail2);
    return record;
}

std::string Lower(std::string text)
{
    if (!text.empty()) CharLowerBuffA(&text[0], static_cast<DWORD>(text.size()));
    return text;
}

// The first two "%s" of `format` replaced by `a` and `b`.
std::string Fill(std::string format, const std::string& a, const std::string& b)
{
    size_t at = 0;
    for (const std::string* value : {&a, &b}) {
        // The search goes on behind the inserted value, so a "%s" inside `a` is not taken for a
        // placeholder: Fill("%s-%s", "%s", "b") gives "%s-b". With fewer placeholders the
        // remaining values are dropped.
        at = format.find("%s", at);
        if (at == std::string::npos) break;
        format.replace(at, 2, *value);
        at += value->size();
    }
    return format;
}

// The details format as template 152 holds it, read from a copy of the
// template created without the about box's code.
std::string TemplateDetailsFormat()
{
    const testkit::PristineTemplate about(IDD_ABOUT);
    // The substitute text makes the later comparisons of the details line fail visibly when the
    // template cannot be created.
    return about.Get() ? about.Text(IDC_ABOUT_DETAILS) : "<no template>";
}

// What the running about box shows.
struct Lines {
    std::string caption;
    std::string location;
    std::string details;
    // The budget of the location line: the caption line's width and the
    // average character width of a DC of the caption line.
    int captionWidth = 0;
    int averageWidth = 0;
};

// The controls exist only while the dialog runs, so everything is read inside the robot's script
// before OK is clicked. If no dialog appears, the lines stay empty and the widths 0.
Lines ShowAndRead(CInstallAbout& about)
{
    Lines lines;
    const int result = testkit::RunWithRobot([&] { return static_cast<int>(about.DoModal()); }, [&](testkit::Robot& r) {
        HWND dialog = r.WaitDialog();
        if (!dialog) return;
        HWND caption = r.Item(dialog, IDC_ABOUT_CAPTION);
        lines.caption = r.Text(caption);
        lines.location = r.Text(r.Item(dialog, IDC_ABOUT_LOCATION));
        lines.details = r.Text(r.Item(dialog, IDC_ABOUT_DETAILS));
        const RECT rect = r.WindowRectOf(caption);
        lines.captionWidth = rect.right - rect.left;
        WindowDC dc(caption);
        TEXTMETRICA metrics = {};
        // No font is selected into the DC, so this is the average width of the DC's current font,
        // which need not be the one the control draws with.
        GetTextMetricsA(dc, &metrics);
        lines.averageWidth = metrics.tmAveCharWidth;
        r.Click(dialog, IDOK);
        r.WaitGone(dialog);
    });
    EXPECT_EQ(result, IDOK);
    return lines;
}

class AboutBox : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(LoadDerozarRes(Code("us")), 0);
        CInstallAbout::m_aboutInfo = nullptr;
        m_prefix = CString::FromResource(IDS_ABOUT_CAPTION_PREFIX).str();
        // The template is read from the loaded resources, so this has to follow LoadDerozarRes.
        m_format = TemplateDetailsFormat();
    }
    void TearDown() override
    {
        CInstallAbout::m_aboutInfo = nullptr;
        FreeDerozarRes();
    }

    std::string m_prefix;
    std::string m_format;
};

TEST_F(AboutBox, RecordConstructorShowsCaptionAndLocationWithoutDetails)
{
    qiuiabdlg record = Record("Acme Editor 4", "C:\\Program Files\\App", "4.0.1", "Build 77");
    CInstallAbout about(&record, nullptr);
    EXPECT_EQ(CInstallAbout::m_aboutInfo, &record);
    EXPECT_EQ(about.m_strLabel, CString::FromResource(IDS_ABOUT_LABEL));

    const Lines lines = ShowAndRead(about);
    // No separator between the prefix and the caller's caption.
    EXPECT_EQ(lines.caption, m_prefix + "Acme Editor 4");
    EXPECT_EQ(lines.location, "c:\\program files\\app");
    // The record does carry both details, so the empty placeholders come from the choice of
    // constructor and not from missing data.
    EXPECT_EQ(lines.details, Fill(m_format, "", ""));
}

TEST_F(AboutBox, ParentConstructorShowsTheRememberedRecordWithDetails)
{
    qiuiabdlg record = Record("Acme Editor 4", "C:\\Acme", "4.0.1", "Build 77");
    // `first` only stores the record's address for `later` and is never shown itself.
    CInstallAbout first(&record, nullptr);
    CInstallAbout later(nullptr);
    const Lines lines = ShowAndRead(later);
    EXPECT_EQ(lines.caption, m_prefix + "Acme Editor 4");
    EXPECT_EQ(lines.location, "c:\\acme");
    EXPECT_EQ(lines.details, Fill(m_format, "4.0.1", "Build 77"));
    // Without a "%s" in the format, Fill would return it unchanged and the comparison above would
    // prove nothing.
    EXPECT_NE(lines.details, m_format) << "the template's details line has no placeholders";
}

TEST_F(AboutBox, RecordConstructorWithoutRecordFallsBackWithoutDetails)
{
    qiuiabdlg record = Record("Remembered", "D:\\Kept", "1", "2");
    CInstallAbout::m_aboutInfo = &record;  // set by the engine directly
    // The cast gives the null its record type. A null record must leave the remembered one in
    // place, and the details still stay empty because that follows from the constructor.
    CInstallAbout about(static_cast<qiuiabdlg*>(nullptr), nullptr);
    EXPECT_EQ(CInstallAbout::m_aboutInfo, &record);
    const Lines lines = ShowAndRead(about);
    EXPECT_EQ(lines.caption, m_prefix + "Remembered");
    EXPECT_EQ(lines.location, "d:\\kept");
    EXPECT_EQ(lines.details, Fill(m_format, "", ""));
}

TEST_F(AboutBox, WithoutAnyRecordEveryLineIsEmpty)
{
    // The single argument is the parent window, and SetUp has cleared the remembered record, so
    // the box has no source for its lines.
    CInstallAbout about(nullptr);
    const Lines lines = ShowAndRead(about);
    EXPECT_EQ(lines.caption, "");  // not even the prefix
    EXPECT_EQ(lines.location, "");
    EXPECT_EQ(lines.details, Fill(m_format, "", ""));
}

// Narrows the caption line before the about box lays out its lines, so
// that its width differs from the location line's.
class NarrowCaptionAbout : public CInstallAbout {
public:
    using CInstallAbout::CInstallAbout;

protected:
    BOOL OnInitDialog() override
    {
        CWnd caption = GetDlgItem(IDC_ABOUT_CAPTION);
        RECT rect = ChildRect(caption);
        // The base class measures the caption line in its own OnInitDialog, so the line has to be
        // halved before that call; afterwards the location would already be laid out.
        caption.MoveWindow(rect.left, rect.top, (rect.right - rect.left) / 2, rect.bottom - rect.top);
        return CInstallAbout::OnInitDialog();
    }
};

TEST_F(AboutBox, LongLocationIsShortenedToTheCaptionLine)
{
    const std::string location =
        "C:\\Documents and Settings\\All Users\\Application Data\\Acme Corporation\\Editor\\Version 4\\Plug-ins\\Setup.ini";
    qiuiabdlg record = Record("Acme Editor 4", location.c_str(), "", "");
    {
        CInstallAbout about(&record, nullptr);
        const Lines lines = ShowAndRead(about);
        ASSERT_GT(lines.averageWidth, 0);
        // The budget in characters is the width divided by the average width: 300 pixels at 6 each
        // would leave room for 50 of the path's 105 characters.
        ASSERT_GT(location.size(), static_cast<size_t>(lines.captionWidth / lines.averageWidth))
            << "the location fits; it would not be shortened";
        // The path is lowered before it is shortened, since the box shows the location in lower
        // case.
        EXPECT_EQ(lines.location, ShortenPath(Lower(location), lines.captionWidth, lines.averageWidth).str());
        EXPECT_NE(lines.location.find("..."), std::string::npos);
    }
    {
        NarrowCaptionAbout about(&record, nullptr);
        const Lines lines = ShowAndRead(about);
        const std::string narrow = ShortenPath(Lower(location), lines.captionWidth, lines.averageWidth).str();
        EXPECT_EQ(lines.location, narrow);
        // The caption line was halved, so twice its width is roughly the original budget. The
        // shorter result shows that the caption line sets the limit, as the location line kept its
        // size.
        EXPECT_LT(narrow.size(), ShortenPath(Lower(location), lines.captionWidth * 2, lines.averageWidth).str().size());
    }
}

// Gives the details line a format full of conversion sequences.
class PercentAbout : public CInstallAbout {
public:
    using CInstallAbout::CInstallAbout;

protected:
    BOOL OnInitDialog() override
    {
        // The text must be in place before the base class runs, because that is where the
        // control's text is taken as the format.
        SetDlgItemText(IDC_ABOUT_DETAILS, "%d %x %n %p %08lu %s and %s, 100%%");
        return CInstallAbout::OnInitDialog();
    }
};

TEST_F(AboutBox, DetailsFormatIsTakenLiterallyApartFromPlainPlaceholders)
{
    qiuiabdlg record = Record("Acme", "C:\\Acme", "50%", "%s%n");
    CInstallAbout first(&record, nullptr);
    PercentAbout about(nullptr);
    const Lines lines = ShowAndRead(about);
    // The first "%s" takes "50%" and the second takes "%s%n", which is not expanded again. The
    // other sequences, "%08lu" and "100%%" among them, stay as written.
    EXPECT_EQ(lines.details, "%d %x %n %p %08lu 50% and %s%n, 100%%");
}

} // namespace
