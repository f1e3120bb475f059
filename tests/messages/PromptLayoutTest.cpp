// The question dialogs' prompt arithmetic, with no window: how tall the
// confirmation prompt becomes and how far the yes/no dialog moves its
// buttons. The two rules differ on purpose: only the confirmation counts
// the prompt's line feeds.
#include "messages/PromptLayout.h"
#include <gtest/gtest.h>

namespace {

TEST(PromptLayout, ConfirmationHeightAndYesNoShift)
{
    const struct {
        const char* what;
        int textWidth, lineHeight, controlWidth, lineFeeds;
        int confirmationHeight, yesNoShift;
    } cases[] = {
        {"one line narrower than the control", 100, 13, 200, 0, 0, 0},
        {"2.5 widths: two lines' height", 500, 13, 200, 0, 26, 26},
        {"three widths", 600, 13, 200, 0, 39, 39},
        {"just under one width", 199, 13, 200, 0, 0, 0},
        {"exactly one width", 200, 13, 200, 0, 13, 13},
        {"three line feeds, no wrapping", 150, 13, 200, 3, 39, 0},
        {"wrapping and a line feed", 450, 13, 200, 1, 39, 26},
        {"empty prompt", 0, 0, 200, 0, 0, 0},
        {"empty prompt of line feeds", 0, 16, 200, 2, 32, 0},
        {"a control without width keeps the template's size", 500, 13, 0, 2, 0, 0},
        {"a control of negative width likewise", 500, 13, -10, 2, 0, 0},
        {"a taller line at a higher DPI", 500, 20, 300, 1, 40, 20},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConfirmationPromptHeight(c.textWidth, c.lineHeight, c.controlWidth, c.lineFeeds),
                  c.confirmationHeight)
            << c.what;
        EXPECT_EQ(YesNoButtonShift(c.textWidth, c.lineHeight, c.controlWidth), c.yesNoShift) << c.what;
    }
}

} // namespace
