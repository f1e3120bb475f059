// The fixture of every case that runs a dialog with the English resource
// library (qidrsus.dll), loaded before the case and freed after it.
#pragma once
#include "qidlg.h"
#include <windows.h>
#include <gtest/gtest.h>
#include <string>

namespace testkit {

inline int LoadEnglish() { return LoadDerozarRes(reinterpret_cast<unsigned char*>(const_cast<char*>("us"))); }

class EnglishResources : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(LoadEnglish(), 0); }
    void TearDown() override { FreeDerozarRes(); }
};

// The English library and a context of the library's own, made after it;
// a case skipped before SetUp ran leaves nothing to free.
class EnglishContext : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(LoadEnglish(), 0);
        m_loaded = true;
        m_context = qidlggc(nullptr);
        ASSERT_NE(m_context, nullptr);
    }
    void TearDown() override
    {
        if (m_context) qidlgdc(m_context);
        m_context = nullptr;
        if (m_loaded) FreeDerozarRes();
        m_loaded = false;
    }

    void* m_context = nullptr;

private:
    bool m_loaded = false;
};

// String `id` read straight from the English library; empty when it has
// none or the library is not loaded.
inline std::string EnglishString(UINT id)
{
    HMODULE english = GetModuleHandleA("qidrsus.dll");
    char buffer[1024] = {};
    const int length = english ? LoadStringA(english, id, buffer, sizeof buffer) : 0;
    return std::string(buffer, static_cast<size_t>(length > 0 ? length : 0));
}

} // namespace testkit
