// Selections: qidlgss, qidlgms and qidlgvl.
#include "demo/Gallery.h"
#include "qidlg.h"
#include <string>
#include <vector>

namespace {

// Passed only by the radio-button page; the other pages here hand over an empty help text.
const char kSetupHelp[] =
    "Typical installs the parts most people need. Compact leaves out the samples and the documentation. "
    "Custom lets you choose each part on the next page.";

// Counts from 1, so an item's number is its zero-based index plus one: index 7 of the language
// packs reads "Language pack 8".
std::vector<std::string> Numbered(int count, const char* stem)
{
    std::vector<std::string> texts;
    for (int i = 1; i <= count; ++i) texts.push_back(std::string(stem) + " " + std::to_string(i));
    return texts;
}

std::string Single(void* context, const char* prompt, const char** items, int count, int defaultIndex,
                   const char* help, int useList, int showBack)
{
    // Starts at -2 so that a call which stores no selection can be told from one that does: the
    // outcome then still reads "selection -2".
    short selection = -2;
    const int status = qidlgss(context, prompt, "Acme Editor Setup", help, items, count, defaultIndex, 0, useList,
                               showBack, &selection);
    return StatusText(status) + ", selection " + std::to_string(selection);
}

// The records serve both ways: they carry the starting choice into the call, and the answer is
// read from their bSelected afterwards.
std::string Multiple(void* context, const char* prompt, std::vector<qidlts>& items, int useList, int showBack)
{
    const int status = qidlgms(context, prompt, "Acme Editor Setup", "", items.data(),
                               static_cast<unsigned short>(items.size()), 0, useList, showBack);
    std::string chosen;
    // Only bSelected equal to 1 counts as chosen, so a record still at -1 is left out. The comma
    // goes in front of every index but the first: records 0 and 2 give "0,2", and no choice gives
    // an empty pair of braces.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].bSelected == 1) chosen += (chosen.empty() ? "" : ",") + std::to_string(i);
    return StatusText(status) + ", selected {" + chosen + "}";
}

std::string SingleList(void* context)
{
    // Kept for the program's life: the dialog reads the table, never copies it.
    static const std::vector<std::string> texts = Numbered(40, "Language pack");
    // Filled on the first call only. The pointers lead into the strings of `texts`, which must
    // therefore neither change nor go away before this table does.
    static std::vector<const char*> items;
    if (items.empty())
        for (const std::string& text : texts) items.push_back(text.c_str());
    // The default index counts from zero, so 7 is the eighth item.
    return Single(context, "Choose the language of the editor's menus and messages:", items.data(),
                  static_cast<int>(items.size()), 7, "", 0, 0);
}

std::string MultipleList(void* context)
{
    static const std::vector<std::string> texts = Numbered(30, "Highlighting for file type");
    // Static like the texts it points to, and filled once. The records with i = 0, 4, 8 and so on
    // up to 28 start selected, eight of the thirty.
    static std::vector<qidlts> items;
    if (items.empty())
        for (size_t i = 0; i < texts.size(); ++i) items.push_back({texts[i].c_str(), i % 4 == 0, -1});
    // The records outlive the call, so the answers of an earlier run are wiped here; otherwise a
    // record the next call leaves alone would be reported with its old answer.
    for (qidlts& item : items) item.bSelected = -1;
    return Multiple(context, "Select the file types that Acme Editor should highlight:", items, 0, 0);
}

const GallerySection selection(3, {
    {"Single selection, radio buttons",
     "qidlgss with three items: radio buttons, the second one chosen, Back shown, Help with a text; the "
     "buttons rise to just below the last radio button.",
     [](void* context) {
         static const char* items[] = {"Typical", "Compact", "Custom"};
         // Index 1 is "Compact", and the last two arguments ask for no list and for the Back
         // button.
         return Single(context, "Choose the type of setup you prefer, then click OK.", items, 3, 1, kSetupHelp, 0,
                       1);
     }},
    {"Single selection, list",
     "qidlgss with forty items: more than five go into the list box, the eighth one chosen.",
     [](void* context) { return SingleList(context); }},
    {"Multiple selection, check boxes",
     "qidlgms with three records, two of them chosen at start: check boxes.",
     [](void* context) {
         // Rebuilt on each run, so no answer carries over. The vector lives until Multiple has
         // returned, and with it the records the dialog writes to.
         std::vector<qidlts> items = {{"Program files", 1, -1}, {"Samples", 0, -1}, {"Documentation", 1, -1}};
         return Multiple(context, "Select the components you want to install:", items, 0, 0);
     }},
    {"Multiple selection, list",
     "qidlgms with thirty records: a list box in which several lines can be selected; every fourth starts "
     "selected.",
     [](void* context) { return MultipleList(context); }},
    {"Value entry",
     "qidlgvl: the template's title, a prompt and one field; the value is handed back unless it is empty.",
     [](void* context) {
         // Stays null when the call hands nothing back, which the outcome shows as "no value".
         char* value = nullptr;
         const int status = qidlgvl(context, "Type the name of the program group for the shortcuts:", "", 0, &value);
         std::string outcome = StatusText(status) + (value ? ", value \"" + std::string(value) + "\"" : ", no value");
         // The outcome holds its own copy of the text by now, so the block can go. A null value is
         // harmless here, since the release ends in free.
         qidlgfm(value);
         return outcome;
     }},
});

} // namespace
