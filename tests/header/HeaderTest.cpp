// qidlg.h is the boundary with engines built by other compilers, in C or
// C++: a record laid out differently on either side, or a parameter in the
// wrong place, corrupts the engine's memory without any error. The C half
// (HeaderLayoutC.c) reports what C makes of every record; here both views
// are held against the published layouts.
#include "qidlg.h"
#include "HeaderLayout.h"
#include <gtest/gtest.h>
#include <cstddef>
#include <map>
#include <string>
#include <type_traits>

namespace {

// A size that the interface leaves open: C and C++ must still agree on it.
const unsigned long kOpen = ~0ul;

// One layout fact seen from two sides, the published number and what this C++ compiler makes of
// it. The third view, that of C, is fetched at run time and joined by name.
struct Fact {
    // Must equal the name in the C table character for character, as it is the lookup key.
    const char* name;
    unsigned long published; // kOpen: not fixed by the interface
    unsigned long cpp;
};

// Builds the same name as the C macro of this name, with the published number added as a literal,
// so that a change in the header cannot move the expectation along with it.
#define SIZE(type, published) {"sizeof(" #type ")", published, sizeof(type)}
#define OFFSET(type, field, published) {#type "." #field, published, offsetof(type, field)}
#define CONSTANT(name, published) {#name, published, name}

// The numbers assume four-byte pointers. In qicu the kinds share the room from offset 32, and the
// largest sets the size: the combo box part takes 1048 bytes, and 32 + 1048 = 1080. The edit part
// takes 1044 and would end at 1076.
const Fact kFacts[] = {
    // Context
    SIZE(qidlgwnd, 12), OFFSET(qidlgwnd, progressWnd, 4), OFFSET(qidlgwnd, waitCursor, 8),
    SIZE(qidlgctx, 16), OFFSET(qidlgctx, mainWnd, 4), OFFSET(qidlgctx, textArea, 8), OFFSET(qidlgctx, windows, 12),

    // Selections
    SIZE(qidlts, 12), OFFSET(qidlts, bDefault, 4), OFFSET(qidlts, bSelected, 8),

    // Custom pages: the common part, then each kind's part from offset 32
    SIZE(qicu, 1080), OFFSET(qicu, type, 0), OFFSET(qicu, id, 4), OFFSET(qicu, x, 20), OFFSET(qicu, y, 22),
    OFFSET(qicu, width, 24), OFFSET(qicu, height, 26),
    OFFSET(qicu, staticText.text, 32), OFFSET(qicu, staticText.font, 36), OFFSET(qicu, staticText.align, 40),
    OFFSET(qicu, picture.path, 32),
    SIZE(qicuedit, 1044), OFFSET(qicu, edit.text, 32), OFFSET(qicu, edit.multiline, 1060),
    OFFSET(qicu, edit.browse, 1064), OFFSET(qicu, edit.browseKind, 1068), OFFSET(qicu, edit.password, 1072),
    OFFSET(qicu, checkBox.text, 32), OFFSET(qicu, checkBox.checked, 36), OFFSET(qicu, checkBox.behaviors, 44),
    OFFSET(qicu, radioButton.text, 32), OFFSET(qicu, radioButton.checked, 40),
    OFFSET(qicu, radioButton.behaviors, 52),
    OFFSET(qicu, radioGroup.members, 32),
    SIZE(qicucombo, 1048), OFFSET(qicu, comboBox.items, 32), OFFSET(qicu, comboBox.itemCount, 36),
    OFFSET(qicu, comboBox.editable, 40), OFFSET(qicu, comboBox.browse, 44), OFFSET(qicu, comboBox.browseKind, 48),
    OFFSET(qicu, comboBox.text, 52),
    OFFSET(qicu, listBox.items, 32), OFFSET(qicu, listBox.itemCount, 36), OFFSET(qicu, listBox.selected, 40),
    OFFSET(qicu, listBox.selCount, 44), OFFSET(qicu, listBox.multiple, 48), OFFSET(qicu, listBox.allocated, 52),
    OFFSET(qicu, totals.items, 32), OFFSET(qicu, totals.value, 36), OFFSET(qicu, totals.label, 40),
    OFFSET(qicu, alternates.items, 32), OFFSET(qicu, alternates.value, 36), OFFSET(qicu, alternates.label, 40),

    SIZE(qicufont, kOpen), OFFSET(qicufont, size, 100), OFFSET(qicufont, bold, 104), OFFSET(qicufont, italic, 108),
    SIZE(qicule, 16), OFFSET(qicule, id, 4), OFFSET(qicule, control, 8), OFFSET(qicule, next, 12),
    SIZE(qiculr, 24), OFFSET(qiculr, onChecked, 2), OFFSET(qiculr, onUnchecked, 4), OFFSET(qiculr, onDisabled, 6),
    OFFSET(qiculr, onHidden, 8), OFFSET(qiculr, controls, 12), OFFSET(qiculr, cascade, 16),
    OFFSET(qiculr, next, 20),
    SIZE(qicuti, 32), OFFSET(qicuti, button, 4), OFFSET(qicuti, isLiteral, 12), OFFSET(qicuti, value, 16),
    OFFSET(qicuti, ref, 20), OFFSET(qicuti, next, 28),

    SIZE(qidlmt, 32), OFFSET(qidlmt, description, 4), OFFSET(qidlmt, value, 8), OFFSET(qidlmt, password, 12),
    OFFSET(qidlmt, browse, 20), OFFSET(qidlmt, items, 24), OFFSET(qidlmt, itemCount, 28),

    // Locations: arrays of these have no gaps
    SIZE(qidlhm, 2050), OFFSET(qidlhm, szPath, 1024), OFFSET(qidlhm, nLanguage, 2048),
    SIZE(qidllg, 2048),

    // About box: detail2's room is ours to choose
    SIZE(qiuiabdlg, kOpen), OFFSET(qiuiabdlg, location, 1024), OFFSET(qiuiabdlg, detail1, 2048),
    OFFSET(qiuiabdlg, detail2, 4096),

    // Progress
    SIZE(qidlgabortproc, 4),

    CONSTANT(CU_STATIC, 1), CONSTANT(CU_PICTURE, 2), CONSTANT(CU_EDIT, 3), CONSTANT(CU_CHECKBOX, 4),
    CONSTANT(CU_RADIOBUTTON, 5), CONSTANT(CU_RADIOGROUP, 6), CONSTANT(CU_COMBOBOX, 7), CONSTANT(CU_LISTBOX, 8),
    CONSTANT(CU_TOTALS, 9), CONSTANT(CU_ALTERNATES, 10), CONSTANT(BF_SHOW, 0), CONSTANT(BF_DISABLE, 1),
    CONSTANT(BF_HIDE, 2),
};

// Keyed by name so that the two tables may differ in order. Were a name listed twice in C, the
// later value would replace the earlier one.
std::map<std::string, unsigned long> FactsInC()
{
    unsigned count = 0;
    const HeaderFact* facts = HeaderFactsInC(&count);
    std::map<std::string, unsigned long> byName;
    for (unsigned i = 0; i < count; ++i) byName[facts[i].name] = facts[i].value;
    return byName;
}

// Goes from the C++ table to the C one. Agreement between the languages is checked for every fact
// reached, the published number only where the interface fixes one.
TEST(Header, BothLanguagesGiveThePublishedLayout)
{
    const std::map<std::string, unsigned long> c = FactsInC();
    for (const Fact& fact : kFacts) {
        SCOPED_TRACE(fact.name);
        const auto found = c.find(fact.name);
        // Ends the test at the first missing name, because found must not be read when it is the
        // end iterator. The comparisons after it merely record a failure and go on.
        ASSERT_NE(found, c.end()) << "not computed in C";
        EXPECT_EQ(found->second, fact.cpp) << "C and C++ disagree";
        // An open size has no number to hold it to; the comparison of C with C++ above is all that
        // applies.
        if (fact.published != kOpen) {
            EXPECT_EQ(fact.cpp, fact.published);
        }
    }
}

// The opposite direction of the test above: all names known to kFacts are struck out, and each one
// left over is a fact that C reports and nobody compares. Erasing a name that C lacks does nothing
// here; the other test reports that.
TEST(Header, EveryFactOfTheCHalfIsChecked)
{
    std::map<std::string, unsigned long> c = FactsInC();
    for (const Fact& fact : kFacts) c.erase(fact.name);
    for (const auto& left : c) ADD_FAILURE() << left.first << " is computed in C but never compared";
}

TEST(Header, TextFieldsHoldTheirFullRoom)
{
    // Fields whose room is part of the contract, not only their offset.
    const qicu control = {};
    // The objects serve only to name their fields: sizeof does not evaluate them, so their
    // contents play no part.
    const qicufont font = {};
    const qidlhm home = {};
    const qiuiabdlg about = {};
    // Agrees with the offsets in kFacts: text starts at 32, and 32 + 1028 = 1060 is where
    // edit.multiline begins. In the combo box it starts at 52 and ends at 1080, the size of qicu.
    EXPECT_EQ(sizeof control.edit.text, 1028u);
    EXPECT_EQ(sizeof control.comboBox.text, 1028u);
    EXPECT_EQ(sizeof font.face, 100u);
    // A single byte at offset 108, so the record's full size depends on the padding after it; that
    // size is left open in kFacts.
    EXPECT_EQ(sizeof font.italic, 1u);
    EXPECT_EQ(sizeof home.szName, 1024u);
    // With two bytes at offset 2048 the record ends at 2050, without padding that would put gaps
    // into an array.
    EXPECT_EQ(sizeof home.nLanguage, 2u);
    // Starts at 2048 and so ends at 4096, exactly where detail2 begins.
    EXPECT_EQ(sizeof about.detail1, 2048u);
}

// The entry points' parameter lists, each as its interface gives it: the
// engine's compiler trusts the prototype alone, and several entry points
// take their flags in another order than the dialogs' constructors.
template <class Declared, class Published>
constexpr bool Same = std::is_same<Declared, Published>::value;

// Checked while compiling, so a mismatch stops the build and names the entry point. Return type,
// parameter types and their sequence are compared; the parameter names written below are for the
// reader and not part of the type.
#define SIGNATURE(name, ...) static_assert(Same<decltype(name), __VA_ARGS__>, #name)

using Text = const char*;

// Context, memory and resource library
SIGNATURE(qidlggc, void*(CWinApp*));
SIGNATURE(qidlgdc, void(void*));
SIGNATURE(qidlgfm, int(void*));
SIGNATURE(qidlgmainwnd, void(HWND));
// The code is a plain unsigned char pointer, not const char, so callers holding a string literal
// have to cast it.
SIGNATURE(LoadDerozarRes, int(unsigned char*));
SIGNATURE(ReloadDerozarRes, int(unsigned char*));
SIGNATURE(FreeDerozarRes, void());

// Desktop services
SIGNATURE(qidlgbk, int(void*));
SIGNATURE(qidlgwc, int(void*));
SIGNATURE(qidlgwcd, int(void*));
SIGNATURE(qidlgwwd, int(void*, short*));
SIGNATURE(qidlgwht, int(void*, short*));
// The colour count goes out through an int pointer, unlike the width and height above, which are
// written as shorts. A caller passing the wrong size would have memory beside its variable
// overwritten.
SIGNATURE(qidlgwnc, int(void*, int*));
SIGNATURE(qidlgdz, int(int));

// Questions and messages
SIGNATURE(qidlgyn, int(void*, Text prompt, Text title, Text help, int defaultYes, int hideCancel, int showBack,
                       int* answer));
SIGNATURE(qidlgcf, int(void*, Text prompt, Text ignored, int* answer));
SIGNATURE(qidlgin, int(void*, Text message, Text title, Text help, int hideCancel, int showBack));
// Returns nothing, unlike the other messages of this group, so an engine cannot read a status from
// it.
SIGNATURE(qidlger, void(void*, Text message));
SIGNATURE(qidlgnf, int(void*, Text message));
SIGNATURE(qidlgtx, int(void*, Text prompt, Text title, Text help, Text initialText, int hideCancel, int showBack,
                       char** result));
SIGNATURE(qidlgpw, int(void*, Text prompt, Text title, Text help, int hideCancel, int showBack, char** password));
SIGNATURE(qidlgrt, int(void*, Text message, unsigned short defaultStatus, int hideCancel, int hideIgnore,
                       int hideProcess));

// Selections
SIGNATURE(qidlgss, int(void*, Text prompt, Text title, Text help, const char** items, int count, int defaultIndex,
                       int hideCancel, int useList, int showBack, short* selection));
// The count is an unsigned short here but an int in qidlgss. There is no separate output either:
// the items are passed as non-const records.
SIGNATURE(qidlgms, int(void*, Text prompt, Text title, Text help, qidlts* items, unsigned short count, int hideCancel,
                       int useList, int showBack));
SIGNATURE(qidlgvl, int(void*, Text prompt, Text text, int hideCancel, char** value));

// Custom pages
SIGNATURE(qidlgct, int(void*, qicule* controls, Text title, Text help, int showBack, int hideCancel,
                       int hidePicture));
// showBack comes before hideCancel, the reverse of qidlgms and qidlgtx. Both are int, so the
// compiler accepts them in either order, and a caller has to follow the names.
SIGNATURE(qidlgmt, int(void*, Text prompt, Text title, Text help, qidlmt* fields, unsigned short count, int showBack,
                       int hideCancel, char*** values));

// Locations and files
SIGNATURE(qidlghm, int(void*, Text title, Text help, qidlhm* homes, qidllg* languages, unsigned char** values,
                       unsigned short homeCount, unsigned short languageCount, int hideCancel, int showBack,
                       char*** result));
// Here hideCancel comes first again, followed by showBack. The directory is handed out through a
// pointer to a char pointer, as the text of qidlgtx is.
SIGNATURE(qidlgcd, int(void*, Text prompt, Text title, Text help, Text initialDir, int hideCancel, int showBack,
                       char** directory));
SIGNATURE(qidlgdf, int(void*, Text file, int hideCancel, int showBack));
SIGNATURE(qidlgfs, int(void*, const char** items, unsigned short count, int* result));

// Help
SIGNATURE(DoHelpModal, int(void* reserved, unsigned char* title, unsigned char* helpText, void* parent));

// Unattended runs
SIGNATURE(qidlgan, int(void*, Text file, int mode));
SIGNATURE(qidlgtr, int(void*, Text file));
SIGNATURE(qidlgid, int(void*, Text name));

// Pictures
SIGNATURE(qidlggr, int(void*, Text file));

// Progress
static_assert(Same<qidlgabortproc, int(__cdecl*)(unsigned long data)>, "qidlgabortproc");
// abortData has the same type as the single parameter of qidlgabortproc, unsigned long and not a
// pointer.
SIGNATURE(qidlgps, int(void*, Text heading, Text description, qidlgabortproc abort, unsigned long abortData,
                       int mode));
SIGNATURE(qidlgph, int(void*, Text text));
SIGNATURE(qidlgpd, int(void*, Text text));
SIGNATURE(qidlgac, int(void*, Text text));
// The selector stands before the text, whereas the neighbouring text calls take the text directly
// after the context.
SIGNATURE(qidlgprf, int(void*, int selector, Text path));
SIGNATURE(qidlgpss, int(void*, int position));
SIGNATURE(qidlgpsr, int(void*, int maximum));
// The only progress call in this group declared without a result; qidlgpse next to it returns an
// int.
SIGNATURE(qidlgpsf, void(void*));
SIGNATURE(qidlgpse, int(void*));

} // namespace
