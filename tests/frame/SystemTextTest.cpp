// Texts the system writes into the caller's buffer, read whole: a text of
// any length comes back uncut, none comes back empty, and one that grows on
// every call (a value changed between calls, again and again) ends the
// reading instead of looping.
#include "frame/SystemText.h"
#include <gtest/gtest.h>
#include <cstring>
#include <functional>

namespace {

// Answers as GetEnvironmentVariableA does: the length written, or the size
// needed with the zero when the buffer is too small, or 0 for no text.
struct FakeCall {
    std::string text;
    bool grows;
    int calls = 0;

    DWORD operator()(char* buffer, DWORD size)
    {
        ++calls;
        if (grows) text += 'x';
        if (text.empty()) return 0;
        if (size <= text.size()) return static_cast<DWORD>(text.size() + 1);
        std::memcpy(buffer, text.c_str(), text.size() + 1);
        return static_cast<DWORD>(text.size());
    }
};

TEST(SystemText, ReadsWholeTextsOfAnyLength)
{
    const struct {
        std::string text;
        bool grows;
        std::string read;
        int calls;
    } cases[] = {
        {"C:\\Windows", false, "C:\\Windows", 1},
        {std::string(MAX_PATH - 1, 'a'), false, std::string(MAX_PATH - 1, 'a'), 1},
        {std::string(MAX_PATH, 'b'), false, std::string(MAX_PATH, 'b'), 2},
        {std::string(40000, 'c'), false, std::string(40000, 'c'), 2},
        {"", false, "", 1},
        {std::string(MAX_PATH, 'd'), true, "", 4},
    };
    for (const auto& c : cases) {
        FakeCall call{c.text, c.grows};
        EXPECT_EQ(SystemText(std::ref(call)), c.read) << c.text.size() << (c.grows ? " growing" : "");
        EXPECT_EQ(call.calls, c.calls) << c.text.size();
    }
}

} // namespace
