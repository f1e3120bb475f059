#include "classlayer/DialogTemplate.h"
#include <new>

namespace {

// A cursor over the template's bytes; a read past the end fails and stays
// failed, so a truncated template can only be read short, never over.
class Reader {
public:
    Reader(const void* bytes, size_t size) : m_base(static_cast<const BYTE*>(bytes)), m_size(bytes ? size : 0) {}

    bool Ok() const { return m_ok; }
    size_t Offset() const { return m_offset; }

    WORD Word()
    {
        if (!Need(2)) return 0;
        const WORD value = static_cast<WORD>(m_base[m_offset] | (m_base[m_offset + 1] << 8));
        m_offset += 2;
        return value;
    }
    DWORD Dword()
    {
        const DWORD low = Word();
        const DWORD high = Word();
        return low | (high << 16);
    }
    short Short() { return static_cast<short>(Word()); }
    BYTE Byte()
    {
        if (!Need(1)) return 0;
        return m_base[m_offset++];
    }
    std::wstring String()
    {
        std::wstring text;
        while (m_ok) {
            const WORD unit = Word();
            if (!m_ok || unit == 0) break;
            text += static_cast<wchar_t>(unit);
        }
        return text;
    }
    NameOrOrdinal Name()
    {
        NameOrOrdinal value;
        const WORD first = Word();
        if (first == 0xffff) {
            value.isOrdinal = true;
            value.ordinal = Word();
        } else if (first != 0) {
            value.name = static_cast<wchar_t>(first);
            value.name += String();
        }
        return value;
    }
    void AlignDword()
    {
        const size_t aligned = (m_offset + 3) & ~static_cast<size_t>(3);
        if (aligned > m_size) {
            m_ok = false;
            return;
        }
        m_offset = aligned;
    }
    void Skip(size_t bytes)
    {
        if (Need(bytes)) m_offset += bytes;
    }

private:
    bool Need(size_t bytes)
    {
        if (!m_ok || m_size - m_offset < bytes) m_ok = false;
        return m_ok;
    }

    const BYTE* m_base;
    size_t m_size;
    size_t m_offset = 0;
    bool m_ok = true;
};

// The dialog's own fields; returns the number of items the header announces.
WORD ReadHeader(Reader& in, DialogTemplate& dialog)
{
    const WORD version = in.Word();
    const WORD signature = in.Word();
    dialog.extended = version == 1 && signature == 0xffff;
    if (dialog.extended) {
        in.Dword();  // help identifier
        dialog.exStyle = in.Dword();
        dialog.style = in.Dword();
    } else {
        dialog.style = static_cast<DWORD>(version) | (static_cast<DWORD>(signature) << 16);
        dialog.exStyle = in.Dword();
    }
    const WORD count = in.Word();
    if (!in.Ok()) return count;
    dialog.x = in.Short();
    dialog.y = in.Short();
    dialog.cx = in.Short();
    dialog.cy = in.Short();
    in.Name();  // menu
    in.Name();  // window class
    dialog.caption = in.String();
    dialog.captionComplete = in.Ok();
    if (dialog.style & (DS_SETFONT | DS_SHELLFONT)) {
        dialog.hasFont = true;
        dialog.pointSize = in.Word();
        if (dialog.extended) {
            dialog.weight = in.Word();
            dialog.italic = in.Byte() != 0;
            in.Byte();  // character set
        }
        dialog.typeface = in.String();
    }
    return count;
}

// One control's record, from its DWORD-aligned start.
DialogItem ReadItem(Reader& in, bool extended)
{
    DialogItem item;
    if (extended) {
        in.Dword();  // help identifier
        item.exStyle = in.Dword();
        item.style = in.Dword();
    } else {
        item.style = in.Dword();
        item.exStyle = in.Dword();
    }
    item.x = in.Short();
    item.y = in.Short();
    item.cx = in.Short();
    item.cy = in.Short();
    if (extended) {
        item.id = static_cast<int>(in.Dword());
    } else {
        item.id = static_cast<int>(in.Word());
        if (item.id == 0xffff) item.id = -1;
    }
    item.windowClass = in.Name();
    item.text = in.Name();
    const WORD extra = in.Word();
    in.Skip(extra);
    return item;
}

} // namespace

DialogTemplate ReadDialogTemplate(const void* bytes, size_t size)
{
    DialogTemplate dialog;
    try {
        Reader in(bytes, size);
        const WORD count = ReadHeader(in, dialog);
        if (!in.Ok()) return dialog;
        for (WORD i = 0; i < count && in.Ok(); ++i) {
            in.AlignDword();
            if (!in.Ok()) break;
            const DialogItem item = ReadItem(in, dialog.extended);
            if (!in.Ok()) break;
            dialog.items.push_back(item);
        }
        dialog.complete = in.Ok() && dialog.items.size() == count;
    } catch (const std::bad_alloc&) {
        dialog.complete = false;  // no exception leaves the class layer
    }
    return dialog;
}
