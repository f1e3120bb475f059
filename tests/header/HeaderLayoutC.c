/* The C half of the header test: compiled as ISO C99, so the header must
   build for a C engine, and reports the layout C gives every record. */
#include "qidlg.h"
#include "HeaderLayout.h"
#include <stddef.h>

/* The text of the argument becomes part of the name, so SIZE(qidlts) is listed as
   "sizeof(qidlts)". The C++ half looks facts up by this exact string, so both halves must spell a
   type alike. */
#define SIZE(type) {"sizeof(" #type ")", sizeof(type)}
/* The field may be a path into a nested member: OFFSET(qicu, edit.text) is named "qicu.edit.text"
   and measured from the start of qicu, not of edit. */
#define OFFSET(type, field) {#type "." #field, offsetof(type, field)}
/* Only for names with a numeric constant value, since the table is initialised statically. */
#define CONSTANT(name) {#name, name}

/* The order of entries is free because the C++ half matches by name. An entry added or removed
   here needs the same change in kFacts: a fact found on one side only fails one of the two
   comparing tests. */
static const HeaderFact facts[] = {
    SIZE(qidlgwnd), OFFSET(qidlgwnd, progressWnd), OFFSET(qidlgwnd, waitCursor),
    SIZE(qidlgctx), OFFSET(qidlgctx, mainWnd), OFFSET(qidlgctx, textArea), OFFSET(qidlgctx, windows),

    SIZE(qidlts), OFFSET(qidlts, bDefault), OFFSET(qidlts, bSelected),

    SIZE(qicu), OFFSET(qicu, type), OFFSET(qicu, id), OFFSET(qicu, x), OFFSET(qicu, y), OFFSET(qicu, width),
    OFFSET(qicu, height),
    OFFSET(qicu, staticText.text), OFFSET(qicu, staticText.font), OFFSET(qicu, staticText.align),
    OFFSET(qicu, picture.path),
    SIZE(qicuedit), OFFSET(qicu, edit.text), OFFSET(qicu, edit.multiline), OFFSET(qicu, edit.browse),
    OFFSET(qicu, edit.browseKind), OFFSET(qicu, edit.password),
    OFFSET(qicu, checkBox.text), OFFSET(qicu, checkBox.checked), OFFSET(qicu, checkBox.behaviors),
    OFFSET(qicu, radioButton.text), OFFSET(qicu, radioButton.checked), OFFSET(qicu, radioButton.behaviors),
    OFFSET(qicu, radioGroup.members),
    SIZE(qicucombo), OFFSET(qicu, comboBox.items), OFFSET(qicu, comboBox.itemCount),
    OFFSET(qicu, comboBox.editable), OFFSET(qicu, comboBox.browse), OFFSET(qicu, comboBox.browseKind),
    OFFSET(qicu, comboBox.text),
    OFFSET(qicu, listBox.items), OFFSET(qicu, listBox.itemCount), OFFSET(qicu, listBox.selected),
    OFFSET(qicu, listBox.selCount), OFFSET(qicu, listBox.multiple), OFFSET(qicu, listBox.allocated),
    OFFSET(qicu, totals.items), OFFSET(qicu, totals.value), OFFSET(qicu, totals.label),
    OFFSET(qicu, alternates.items), OFFSET(qicu, alternates.value), OFFSET(qicu, alternates.label),

    SIZE(qicufont), OFFSET(qicufont, size), OFFSET(qicufont, bold), OFFSET(qicufont, italic),
    SIZE(qicule), OFFSET(qicule, id), OFFSET(qicule, control), OFFSET(qicule, next),
    SIZE(qiculr), OFFSET(qiculr, onChecked), OFFSET(qiculr, onUnchecked), OFFSET(qiculr, onDisabled),
    OFFSET(qiculr, onHidden), OFFSET(qiculr, controls), OFFSET(qiculr, cascade), OFFSET(qiculr, next),
    SIZE(qicuti), OFFSET(qicuti, button), OFFSET(qicuti, isLiteral), OFFSET(qicuti, value), OFFSET(qicuti, ref),
    OFFSET(qicuti, next),

    SIZE(qidlmt), OFFSET(qidlmt, description), OFFSET(qidlmt, value), OFFSET(qidlmt, password),
    OFFSET(qidlmt, browse), OFFSET(qidlmt, items), OFFSET(qidlmt, itemCount),

    SIZE(qidlhm), OFFSET(qidlhm, szPath), OFFSET(qidlhm, nLanguage),
    SIZE(qidllg),

    SIZE(qiuiabdlg), OFFSET(qiuiabdlg, location), OFFSET(qiuiabdlg, detail1), OFFSET(qiuiabdlg, detail2),

    SIZE(qidlgabortproc),

    CONSTANT(CU_STATIC), CONSTANT(CU_PICTURE), CONSTANT(CU_EDIT), CONSTANT(CU_CHECKBOX), CONSTANT(CU_RADIOBUTTON),
    CONSTANT(CU_RADIOGROUP), CONSTANT(CU_COMBOBOX), CONSTANT(CU_LISTBOX), CONSTANT(CU_TOTALS),
    CONSTANT(CU_ALTERNATES), CONSTANT(BF_SHOW), CONSTANT(BF_DISABLE), CONSTANT(BF_HIDE),
};

/* The count follows from the array itself, so new entries need no other change here. The pointer
   to it must not be null, as it is written without a check. */
const HeaderFact* HeaderFactsInC(unsigned* count)
{
    *count = (unsigned)(sizeof(facts) / sizeof(facts[0]));
    /* Static storage: the table stays valid for the whole run and the caller must not free it. */
    return facts;
}
