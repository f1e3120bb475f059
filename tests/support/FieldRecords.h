// Records of a multi-field page (qidlmt) as an engine fills them in, for
// the tests, the sample engine and the benchmarks; what is not given stays
// zero.
#pragma once
#include "qidlg.h"

namespace testkit {

inline qidlmt Field(const char* label, const char* description, const char* value, int password = 0, int browse = 0)
{
    qidlmt record = {};
    record.label = label;
    record.description = description;
    record.value = value;
    record.password = password;
    record.browse = browse;
    return record;
}

// A field whose value is chosen from `count` lines of `items`.
inline qidlmt DropDown(const char* label, const char* description, const char* value, const char** items,
                       unsigned short count)
{
    qidlmt record = Field(label, description, value);
    record.items = items;
    record.itemCount = count;
    return record;
}

} // namespace testkit
