// Custom pages: qidlgct with a component page as an installer would build
// it, first as it opens, then through the exported CCustomDialog after a
// few clicks.
#include "classlayer/Thread.h"
#include "custom/CustomDialog.h"
#include "demo/Gallery.h"
#include "qidlg.h"
#include "tests/support/Files.h"
#include "tests/support/RecordTree.h"
#include <cstring>
#include <string>
#include <vector>

namespace {

// A 48x48 product picture, written once next to the other temporary files.
std::string LogoFile()
{
    const std::string path = testkit::TempPath("qidemo_logo.bmp");
    const int size = 48;
    // BMP rows are padded to multiples of 4 bytes; 48 * 3 = 144 already is one, so no padding is
    // added. Another size may need it.
    const int stride = size * 3;
    std::vector<unsigned char> file = testkit::BitmapFile(size, size, 24, 0, 0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The pixels start after the 14-byte file header and the 40-byte info header, at
            // offset 54.
            unsigned char* p = &file[54 + static_cast<size_t>(y * stride + 3 * x)];
            const int dx = x - 24, dy = y - 24;
            const int d2 = dx * dx + dy * dy;
            // A blue disc with a light box on it, on the page's face colour.
            unsigned char r = 240, g = 240, b = 240;
            // Compares squared distances from the centre (24, 24), so no square root is needed.
            // The colour shifts with y, which shades the disc.
            if (d2 < 23 * 23) {
                r = static_cast<unsigned char>(30 + y);
                g = static_cast<unsigned char>(90 + y);
                b = static_cast<unsigned char>(200 - y / 2);
            }
            // The box is 20 by 18 pixels: its outermost pixels get the dark 60, the inside 250. It
            // is drawn after the disc, and the band below after the box, so later shapes cover
            // earlier ones.
            if (x >= 14 && x < 34 && y >= 14 && y < 32) r = g = b = (x == 14 || x == 33 || y == 14 || y == 31) ? 60 : 250;
            if (x >= 14 && x < 34 && y >= 26 && y < 28) r = 230, g = 170, b = 40;
            // A 24-bit BMP stores blue first, then green, then red.
            p[0] = b;
            p[1] = g;
            p[2] = r;
        }
    }
    testkit::WriteWhole(path, file);
    return path;
}

// The page's records, as an engine fills them in.
class ComponentPage : private testkit::RecordTree {
public:
    // Builds the records bottom-up: a behaviour or group takes the addresses of its targets, so
    // those are created before the control that governs them. The records also point into members
    // of this object, such as the heading font and the logo path, so the object has to stay in
    // place while a dialog uses them.
    ComponentPage()
    {
        m_logo = LogoFile();
        std::strcpy(m_heading.face, "Tahoma");
        m_heading.size = 3;
        m_heading.bold = 1;

        qicu& title = Static(1, "Select Components", 0, 6, 300, 22);
        title.staticText.font = &m_heading;
        qicu& logo = Control(CU_PICTURE, 2, 412, 4, 48, 48);
        logo.picture.path = m_logo.c_str();
        qicu& intro = Static(3, "Choose the parts of Sample Application you want to install, then click OK.", 0, 32,
                             390, 28);

        // Installation type: each choice shows its own note in one place;
        // Custom opens the list of extra languages.
        qicu& typeLabel = Static(4, "Installation type:", 0, 68, 200, 16);
        // Both notes have the same position and size, since at most one of them is meant to show
        // at a time.
        qicu& typicalNote = Static(5, "Installs the program, its help and the shortcuts.", 0, 144, 220, 30);
        qicu& compactNote = Static(6, "Installs the program only, for small disks.", 0, 144, 220, 30);
        qicu& languages = List(40, {"French", "German", "Italian", "Spanish", "Dutch", "Polish", "Czech", "Swedish"}, 1,
                               240, 86, 220, 96);
        // Static because the record keeps the pointer after the constructor returns. The count
        // below must match the number of entries.
        static const char* preselected[] = {"French", "German"};
        languages.listBox.selected = const_cast<char**>(preselected);
        languages.listBox.selCount = 2;
        qicu& typical = Radio(10, "Typical", 1, 0, 86);
        Attach(typical, {Behavior(BF_SHOW, BF_HIDE, BF_HIDE, BF_HIDE, Chain({&typicalNote}))});
        qicu& compact = Radio(11, "Compact", 0, 0, 104);
        Attach(compact, {Behavior(BF_SHOW, BF_HIDE, BF_HIDE, BF_HIDE, Chain({&compactNote}))});
        qicu& customised = Radio(12, "Custom", 0, 0, 122);
        Attach(customised, {Behavior(BF_SHOW, BF_DISABLE, BF_DISABLE, BF_HIDE, Chain({&languages}))});
        qicu& type = Group(30, Chain({&typical, &compact, &customised}, 10), 0, 86, 200, 54);

        // Components: the program's shortcuts follow it (with cascade), the
        // Start menu folder follows its shortcut, help has two formats.
        qicu& componentsLabel = Static(7, "Components:", 0, 180, 200, 16);
        // Not in the main chain: the folder field hangs on the Start menu check box, which itself
        // hangs on the program check box.
        qicu& folderName = Edit(22, "Sample Application", 32, 252, 188, 20);
        qicu& startMenu = CheckBox(3, "Start menu shortcuts", 1, 16, 234);
        Attach(startMenu, {Behavior(BF_SHOW, BF_HIDE, BF_DISABLE, BF_HIDE, Chain({&folderName}))});
        qicu& desktop = CheckBox(2, "Desktop shortcut", 0, 16, 216);
        qicu& program = CheckBox(1, "Program files", 1, 0, 198);
        // The final 1 asks for the cascade: when the program goes off, the folder field behind the
        // Start menu check box follows along with the two shortcuts.
        Attach(program, {Behavior(BF_SHOW, BF_DISABLE, BF_DISABLE, BF_HIDE, Chain({&desktop, &startMenu}), 1)});
        qicu& local = Radio(13, "Local help", 1, 16, 296);
        qicu& online = Radio(14, "Online help", 0, 16, 314);
        qicu& helpFormat = Group(31, Chain({&local, &online}, 13), 16, 296, 150, 36);
        qicu& help = CheckBox(4, "Help files", 1, 0, 278);
        Attach(help, {Behavior(BF_SHOW, BF_DISABLE, BF_DISABLE, BF_HIDE, Chain({&helpFormat}), 1)});
        qicu& sampleSet = Combo(23, {"Basic samples", "Advanced samples", "All samples"}, 1, 16, 354, 180);
        std::strcpy(sampleSet.comboBox.text, "Basic samples");
        qicu& samples = CheckBox(5, "Sample projects", 0, 0, 336);
        Attach(samples, {Behavior(BF_SHOW, BF_DISABLE, BF_DISABLE, BF_HIDE, Chain({&sampleSet}))});

        // Right column: languages (above), program language, destination.
        qicu& languagesLabel = Static(8, "Additional languages (Custom):", 240, 68, 220, 16);
        qicu& languageLabel = Static(9, "Program language:", 240, 190, 220, 16);
        qicu& language = Combo(25, {"English", "French", "German"}, 1, 240, 208, 220);
        std::strcpy(language.comboBox.text, "English");
        qicu& destinationLabel = Static(26, "Destination folder:", 240, 240, 220, 16);
        qicu& destination = Edit(24, "C:\\Program Files\\Sample Application", 240, 258, 184, 21);
        destination.edit.browse = 1;

        // What the choices need: the help line picks its format's size, the
        // totals line adds the components and the help line.
        qicu& helpSize = Line(CU_ALTERNATES, 51, Entries({{13, 1, 3260}, {14, 1, 120}}), "KB for help", 240, 300, 220);
        qicu& required = Line(CU_TOTALS, 50,
                              Entries({{1, 1, 12480}, {2, 1, 4}, {3, 1, 12}, {4, 0, 51}, {5, 1, 5120}}),
                              "KB required", 240, 320, 220);

        // Only controls that nothing else governs belong here. The notes, the language list, the
        // shortcuts, the radio buttons and the sample combo box are reached through the behaviour
        // or group that holds them.
        head = Chain({&title, &logo, &intro, &typeLabel, &type, &componentsLabel, &program, &help, &samples,
                      &languagesLabel, &languageLabel, &language, &destinationLabel, &destination, &helpSize,
                      &required});
        // Kept so that TakeSummary can read these four records after the dialog has closed.
        m_program = &program;
        m_destination = &destination;
        m_required = &required;
        m_languages = &languages;
    }

    // What OK wrote back, for the status line.
    std::string TakeSummary() const
    {
        std::string text = "program " + std::to_string(m_program->checkBox.checked) + ", folder \"" +
                           m_destination->edit.text + "\", " + std::to_string(m_required->totals.value) +
                           " KB, languages " + std::to_string(m_languages->listBox.selCount);
        testkit::ReleaseHandedBack(*m_languages);
        return text;
    }

    // First link of the record list, handed to qidlgct or to the dialog's m_pControls.
    qicule* head = nullptr;

private:
    // Owns the path text that the picture record points at.
    std::string m_logo;
    // The title record points at this font.
    qicufont m_heading = {};
    qicu* m_program = nullptr;
    qicu* m_destination = nullptr;
    qicu* m_required = nullptr;
    qicu* m_languages = nullptr;
};

std::string Result(int status, const ComponentPage& page)
{
    // The summary is taken for DLG_OK alone, as only then are there results to read.
    return StatusText(status) + (status == DLG_OK ? ", " + page.TakeSummary() : std::string(", records untouched"));
}

// The same page after the user's first clicks: the program left out (its
// shortcuts follow), Custom chosen, online help, the samples added. The
// clicks come once the page is up, as a user's would: a modal dialog is
// shown when its queue first runs empty, so they wait for a timer.
class ClickedComponentPage : public CCustomDialog {
public:
    using CCustomDialog::CCustomDialog;

    const MessageMap* GetMessageMap() const override
    {
        static const MessageEntry entries[] = {
            OnMessage(WM_TIMER, &ClickedComponentPage::OnClicks),
        };
        // Chained to the base class's map, so messages not listed here still reach the
        // CCustomDialog handlers.
        static const MessageMap map(entries, CCustomDialog::GetMessageMap());
        return &map;
    }

protected:
    BOOL OnInitDialog() override
    {
        // The base class goes first so that its setup is done before the timer starts. Its result
        // is passed on because it tells the dialog manager whether to set the default focus.
        const BOOL result = CCustomDialog::OnInitDialog();
        ::SetTimer(m_hWnd, 1, 10, nullptr);
        return result;
    }

    // The timer is stopped before the clicks, so they happen once even if handling them takes
    // longer than its 10 ms interval.
    LRESULT OnClicks(WPARAM, LPARAM)
    {
        ::KillTimer(m_hWnd, 1);
        // The window identifiers are the record identifiers plus 1003: 1 becomes 1004, the program
        // check box, and 12 becomes 1015, the Custom button. SendMessage returns after the click
        // has been handled, so each click meets the state the previous one left.
        for (int id : {1, 12, 14, 5}) ::SendMessageA(::GetDlgItem(m_hWnd, id + 1003), BM_CLICK, 0, 0);
        return 0;
    }
};

// Each entry gives a name for the list, a description and a function whose returned text goes to
// the status line.
const GallerySection custom(4, {
    {"Custom page: components",
     "qidlgct with a component page: a heading in its own font, a picture, an installation type whose choices "
     "switch notes and a language list, components whose behaviours disable their shortcuts (with cascade) and "
     "hide a field, a help format group, a totals line over the chosen sizes and an alternates line, a "
     "destination field with a directory browse button, combo boxes and a multiple-selection list. Help and Back "
     "are shown.",
     [](void* context) {
         // Built anew for each run, so earlier choices do not carry over, and alive on the stack
         // until the modal call has returned and the summary is taken.
         ComponentPage page;
         // The 1 shows Back, and the two zeros keep Cancel and Help.
         const int status = qidlgct(context, page.head, "Sample Application Setup",
                                    "Pick the parts of Sample Application to install.", 1, 0, 0);
         return Result(status, page);
     }},
    {"Custom page: components after a few clicks",
     "The same page through the exported CCustomDialog after clicks on Program files (off: its shortcuts and "
     "the Start menu folder are disabled), Custom (the languages list opens, the notes go), Online help (the "
     "help line and the total follow) and Sample projects (its combo box opens).",
     [](void*) {
         ComponentPage page;
         // There may be no current thread object; the dialog then gets a null parent.
         CWinThread* thread = CWinThread::Current();
         ClickedComponentPage dialog(thread ? thread->GetMainWnd() : nullptr);
         // The records and options must be in place before DoModal, which creates the page.
         dialog.m_pControls = page.head;
         dialog.m_strTitle = "Sample Application Setup";
         dialog.m_bShowBack = 1;
         const INT_PTR end = dialog.DoModal();
         // For an end code other than IDOK the records are not read, and only the code is
         // reported.
         return "end code " + EndCodeText(end) + (end == IDOK ? ", " + page.TakeSummary() : std::string());
     }},
    {"Custom page: button row only",
     "qidlgct with no records, no Cancel and no Help: the page is the OK button's row alone.",
     [](void* context) {
         // The null record list is intended: it leaves the page without any controls of its own.
         // The two ones remove Cancel and Help.
         const int status = qidlgct(context, nullptr, "Sample Application Setup", "", 0, 1, 1);
         return StatusText(status);
     }},
});

} // namespace
