// Password fields of a custom page leave no copy of what they held in the
// heap, neither of the initial text nor of what the user typed, once the
// page is gone. The test keeps its own copies of the secrets on the stack
// (and types them in pieces short enough to stay there), so that only the
// page's copies and the caller's record can stand in the heap.
#include "support/EnglishResources.h"
#include "support/RecordTree.h"
#include "qidlg.h"
#include "support/MemoryScan.h"
#include "support/Robot.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <string>

namespace {

using Tree = testkit::RecordTree;

const size_t kLongest = 40;

// A secret that no other text holds, written into `out`, zero-terminated.
void MakeSecret(char tag, size_t length, char* out)
{
    for (size_t i = 0; i < length; ++i) out[i] = static_cast<char>('a' + (i * 7 + tag) % 26);
    out[0] = tag;
    out[length] = '\0';
}

// True when `read` is `typed` with line feeds put in (where lines wrap).
bool SameButLineFeeds(const char* read, const char* typed)
{
    for (; *read; ++read)
        if (*read != '\n' && *read != *typed++) return false;
    return *typed == '\0';
}

class CustomSecrets : public testkit::EnglishResources {};

TEST_F(CustomSecrets, PasswordFieldsLeaveNoCopyOfTheInitialOrTypedText)
{
    const struct {
        const char* name;
        int multiline;
        size_t length;
    } cases[] = {
        {"short, one line", 0, 9},
        {"long, one line", 0, kLongest},
        {"short, several lines", 1, 9},
        {"long, several lines", 1, kLongest},
    };
    for (const auto& c : cases) {
        // The initial text has a line feed, which the page expands.
        char first[kLongest + 1], second[kLongest + 1], typed[kLongest + 1];
        MakeSecret('I', c.length, first);
        MakeSecret('J', c.length, second);
        MakeSecret('T', c.length, typed);
        Tree t;
        qicu& field = t.Edit(20, "", 0, 0, 600, c.multiline ? 60 : 21);
        std::strcat(std::strcat(std::strcpy(field.edit.text, first), "\n"), second);
        field.edit.password = 1;
        field.edit.multiline = c.multiline;
        const int status = testkit::RunWithRobot([&] { return qidlgct(nullptr, t.Chain({&field}), "", "", 0, 0, 0); },
                                               [&](testkit::Robot& r) {
                                                   HWND page = r.WaitDialog();
                                                   if (!page) return r.Fail("no page");
                                                   HWND edit = r.Item(page, 20);
                                                   r.ReplaceText(edit, "");
                                                   for (size_t at = 0; at < c.length; at += 10) {
                                                       const size_t piece = std::min<size_t>(10, c.length - at);
                                                       r.Type(edit, std::string(typed + at, piece));
                                                   }
                                                   r.Click(page, IDOK);
                                                   r.WaitGone(page);
                                               });
        ASSERT_EQ(status, DLG_OK) << c.name;
        EXPECT_TRUE(SameButLineFeeds(field.edit.text, typed)) << c.name << ": the record holds what was typed";
        // The record holds the typed text now, and the tail of the initial
        // one: both are the caller's.
        EXPECT_EQ(testkit::HeapCopies(typed, c.length, &field, sizeof field), 0) << c.name << ": typed text";
        EXPECT_EQ(testkit::HeapCopies(first, c.length, &field, sizeof field), 0) << c.name << ": initial text";
        EXPECT_EQ(testkit::HeapCopies(second, c.length, &field, sizeof field), 0)
            << c.name << ": initial text after the line break";
    }
}

} // namespace
