/*
 * Reads a dialog template's untouched layout and derives test inputs from it. ReadPristine does
 * the measuring; the other two functions call it, one to pass on the text extent and one to size a
 * text.
 */
#include "QuestionFixture.h"
#include "support/PristineTemplate.h"

PristineDialog ReadPristine(UINT id, const std::string& prompt)
{
    const testkit::PristineTemplate dialog(id);
    EXPECT_NE(dialog.Get(), nullptr) << "template " << id;
    PristineDialog pristine;
    pristine.window = dialog.Size();
    pristine.controls = dialog.Controls();
    pristine.text = dialog.Measure(prompt);
    pristine.promptWidth = Width(dialog.Control(IDC_PROMPT));
    pristine.caption = dialog.Caption();
    return pristine;
}

SIZE MeasureInTemplateDC(UINT id, const std::string& text)
{
    return ReadPristine(id, text).text;
}

std::string TextOfPromptWidths(UINT id, double times)
{
    const std::string unit = "Install files ";
    const PristineDialog pristine = ReadPristine(id, unit);
    // Rounded up to whole units: 3.0 widths of 200 with a unit 70 wide make 8.57, so 9 units. A
    // zero extent counts as 1.
    const int count = static_cast<int>(times * pristine.promptWidth / (pristine.text.cx ? pristine.text.cx : 1)) + 1;
    std::string text;
    for (int i = 0; i < count; ++i) text += unit;
    return text;
}
