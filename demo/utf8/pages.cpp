// The UTF-8 run of the sample engine (qidemo8.exe, whose manifest makes
// UTF-8 its code page): a few dialogs with engine texts in Greek, Japanese
// and Cyrillic, so that the measured growth, widening and cuts can be seen
// against what the system draws.
#include "demo/Gallery.h"
#include "qidlg.h"
#include "tests/support/FieldRecords.h"
#include <cstring>
#include <string>
#include <vector>

namespace {

// Wine's bold Tahoma, the caption font, is linked to no font for the
// scripts it lacks, so the title keeps to Latin and Cyrillic.
const char kTitle[] = "Установка Qx";

// A count of zero or less gives an empty string.
std::string Times(const std::string& text, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
}

std::string TextEntry(void* context)
{
    // Held in a named string because the call gets only a pointer to its characters, which must
    // last until the dialog has closed.
    const std::string prompt = Times("インストール Εγκατάσταση ", 6);
    // Null until the call stores a block, so the outcome can tell "text untouched" from an entered
    // text, even an empty one.
    char* entered = nullptr;
    const int status = qidlgtx(context, prompt.c_str(), kTitle, "", "Qx インストール", 0, 1, &entered);
    std::string outcome = StatusText(status);
    outcome += entered ? ", text \"" + std::string(entered) + "\"" : ", text untouched";
    // Must come after the text has been copied into the outcome, since the block is gone once this
    // returns.
    qidlgfm(entered);
    return outcome;
}

std::string YesNo(void* context)
{
    // Starts at -1 so that an answer the call never stored shows up as such in the outcome.
    int answer = -1;
    const int status = qidlgyn(context,
                               "Το πρόγραμμα εγκατάστασης βρήκε μια παλαιότερη έκδοση του Qx. Θέλετε να την "
                               "αντικαταστήσετε;",
                               kTitle, "", 1, 0, 0, &answer);
    return StatusText(status) + ", answer " + std::to_string(answer);
}

std::string SingleSelection(void* context)
{
    // The default index 1 below picks the Japanese item, so the chosen button is also one that
    // needs glyphs outside Latin and Cyrillic.
    static const char* items[] = {"Τυπική εγκατάσταση", "標準インストール（推奨されるコンポーネントすべて）",
                                  "Выборочная установка"};
    // As in the other single-selection page, -2 in the outcome means that no selection was stored.
    short selection = -2;
    const int status = qidlgss(context, "Επιλέξτε τον τύπο εγκατάστασης · インストールの種類を選択してください:",
                               kTitle, "", items, 3, 1, 0, 0, 0, &selection);
    return StatusText(status) + ", selection " + std::to_string(selection);
}

// Reports the status alone; the choice left in the records is not read back.
std::string MultipleSelection(void* context)
{
    static const char* texts[] = {"Αρχεία προγράμματος", "サンプルファイル", "Документация", "Πρότυπα εγγράφων",
                                  "日本語の辞書とスペルチェッカー", "Расширения для редактора", "Help files",
                                  "Εργαλεία γραμμής εντολών"};
    std::vector<qidlts> items;
    // The sizeof quotient is the number of texts, so a text added to the table is picked up
    // without further change. Every third record starts selected: indexes 0, 3 and 6 of the eight.
    for (size_t i = 0; i < sizeof texts / sizeof texts[0]; ++i) items.push_back({texts[i], i % 3 == 0, -1});
    const int status = qidlgms(context, "Выберите компоненты, которые нужно установить:", kTitle, "", items.data(),
                               static_cast<unsigned short>(items.size()), 0, 0, 0);
    return StatusText(status);
}

// Shows six labelled fields and reports the status only. The values handed back are released
// unread, so nothing typed here, the password included, reaches the outcome.
std::string MultiField(void* context)
{
    using testkit::Field;
    // The labels are bold, and Wine's bold Tahoma draws no Greek or Japanese.
    std::vector<qidlmt> fields = {
        Field("Сервер:", "Ο υπολογιστής που φιλοξενεί τη βάση δεδομένων.", "db01.example.com"),
        Field("Порт:", "Η θύρα της βάσης δεδομένων.", "1433"),
        Field("Логин:", "セットアップが使うアカウント。", "セットアップ"),
        Field("Пароль:", "Пароль этой учётной записи.", "secret"),
        Field("Папка:", "データベースのファイルを置くフォルダー。", "C:\\Данные\\Qx"),
        Field("Язык:", "Η γλώσσα των μηνυμάτων.", "Ελληνικά"),
    };
    // Index 3 is the "Пароль:" record. The index follows the order of the list above, so a field
    // inserted before it must move this number too.
    fields[3].password = 1;
    char** values = nullptr;
    const int status = qidlgmt(context,
                               "Σύνδεση με τη βάση δεδομένων.\n"
                               "データベースの設定を入力してください。",
                               kTitle, "", fields.data(), static_cast<unsigned short>(fields.size()), 0, 0, &values);
    // Null when no array was handed back. Otherwise there is one block for each field and one for
    // the array itself; the strings go first because their pointers are read from the array.
    if (values) {
        for (size_t i = 0; i < fields.size(); ++i) qidlgfm(values[i]);
        qidlgfm(values);
    }
    return StatusText(status);
}

// Builds a page from a table of rows: each row fills one control record, and the list entries
// chain the records in the order of the table.
std::string CustomPage(void* context)
{
    // Static storage keeps the contents of the previous run, hence the clearing below: members
    // that the loop does not set must start from zero on every run.
    static qicu controls[6];
    static qicule list[6];
    std::memset(controls, 0, sizeof controls);
    std::memset(list, 0, sizeof list);
    const struct {
        unsigned short type;
        const char* text;
        int y;
    } rows[] = {
        {CU_STATIC, "Επιλέξτε τι θα εγκατασταθεί · 何をインストールするか選んでください", 10},
        {CU_CHECKBOX, "Установить документацию и примеры", 40},
        {CU_CHECKBOX, "デスクトップにショートカットを作成する", 65},
        {CU_RADIOBUTTON, "Για όλους τους χρήστες του υπολογιστή", 90},
        {CU_RADIOBUTTON, "Только для меня", 115},
        {CU_STATIC, "Η εγκατάσταση χρειάζεται 120 MB · 120 MB が必要です", 300},
    };
    // The 6 here, in the array sizes and in the test for the last entry must all match the number
    // of rows.
    for (int i = 0; i < 6; ++i) {
        qicu& c = controls[i];
        c.type = rows[i].type;
        // Ids run from 1 to 6, one above the row index.
        c.id = i + 1;
        c.x = 10;
        c.y = static_cast<unsigned short>(rows[i].y);
        c.width = 360;
        c.height = rows[i].type == CU_STATIC ? 16 : 17;
        // Only the part of the record that belongs to the control's type is filled in.
        if (c.type == CU_STATIC) c.staticText.text = rows[i].text;
        // The comma joins two assignments into one statement, so both depend on the type test. Row
        // 1, the first check box, starts checked; the second, row 2, does not.
        if (c.type == CU_CHECKBOX) c.checkBox.text = rows[i].text, c.checkBox.checked = i == 1;
        // Row 3, the first radio button, starts checked and row 4 does not, so the pair starts
        // with a single choice.
        if (c.type == CU_RADIOBUTTON) c.radioButton.text = rows[i].text, c.radioButton.checked = i == 3;
        list[i].control = &c;
        // Each entry points to the one after it, and the null in entry 5 ends the chain.
        list[i].next = i + 1 < 6 ? &list[i + 1] : nullptr;
    }
    return StatusText(qidlgct(context, list, kTitle, "", 0, 0, 0));
}

// Fills three homes and three languages, then passes four initial values and releases the four
// that come back.
std::string Home(void* context)
{
    static qidlhm homes[3];
    static qidllg languages[3];
    const char* names[][2] = {{"Κύρια", "C:\\Εφαρμογές\\Κύρια"}, {"Основной", "D:\\Программы\\Qx"},
                              {"メイン", "E:\\アプリ\\Qx"}};
    const char* languageNames[] = {"Ελληνικά", "Русский", "日本語"};
    for (int i = 0; i < 3; ++i) {
        std::memset(&homes[i], 0, sizeof homes[i]);
        // lstrcpynA cuts a text to the buffer and always ends it with a zero. The size counts
        // bytes, not letters: "Κύρια" has five letters but takes ten bytes in UTF-8, plus the
        // zero.
        lstrcpynA(homes[i].szName, names[i][0], sizeof homes[i].szName);
        lstrcpynA(homes[i].szPath, names[i][1], sizeof homes[i].szPath);
        // The number is the position of the home's own language in `languages`: home 1,
        // "Основной", gets 1, where "Русский" is stored. Reordering one table means reordering the
        // other.
        homes[i].nLanguage = static_cast<unsigned short>(i);
        lstrcpynA(languages[i].szLanguage, languageNames[i], sizeof languages[i].szLanguage);
    }
    // The order of these four matters: the second is the home name and the third its path,
    // matching the first home except for the case of the name.
    const char* values[] = {"Εταιρεία Qx", "ΚΎΡΙΑ", "C:\\Εφαρμογές\\Κύρια", "Ελληνικά"};
    char** result = nullptr;
    // The casts only adapt the pointer type of `values`; the strings themselves are literals and
    // must not be written to.
    const int status = qidlghm(context, kTitle, "", homes, languages,
                               reinterpret_cast<unsigned char**>(const_cast<char**>(values)), 3, 3, 0, 1, &result);
    // Four strings come back, as many as went in, and then the array that holds them. The array
    // goes last, since the loop still reads from it.
    if (result) {
        for (int i = 0; i < 4; ++i) qidlgfm(result[i]);
        qidlgfm(result);
    }
    return StatusText(status);
}

const GallerySection utf8(1, {
    {"Text entry, UTF-8",
     "qidlgtx with six times \"インストール Εγκατάσταση \" as the prompt: it grows by the extent the system "
     "draws, with the initial text in Japanese.",
     TextEntry},
    {"Yes/no question, UTF-8 Greek", "qidlgyn with a Greek prompt that wraps.", YesNo},
    {"Single selection, UTF-8",
     "qidlgss with Greek, Japanese and Cyrillic items on radio buttons: the dialog widens to the widest item "
     "as drawn.",
     SingleSelection},
    {"Multiple selection, UTF-8 list",
     "qidlgms with eight items in the list (more than five): Greek, Japanese, Cyrillic and ASCII lines, the "
     "widest drawn one widening the dialog.",
     MultipleSelection},
    {"Multi-field page, UTF-8",
     "qidlgmt with a Greek and Japanese prompt of two lines, Cyrillic labels, Greek and Japanese "
     "descriptions and values.",
     MultiField},
    {"Custom page, UTF-8",
     "qidlgct with Greek and Japanese static texts, and check boxes and radio buttons with Cyrillic, "
     "Japanese and Greek labels: a label the fontless DC's system font cannot draw is measured in the "
     "button's own font too, so each button is as wide as its label draws.",
     CustomPage},
    {"Home dialog, UTF-8",
     "qidlghm with Greek, Cyrillic and Japanese homes; the initial name \"ΚΎΡΙΑ\" is \"Κύρια\" in another case.",
     Home},
});

} // namespace
