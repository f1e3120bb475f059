/*
 * Checks the records of a parsed template and creates no window. KeyedTexts gathers the texts that
 * carry an access key, in a form that SharedAccessKeys takes as input to look for clashes.
 * UnlabelledInputs and FocusablePictures return indexes into dialog.items, so their results hold
 * only while that vector is unchanged.
 */
#include "checker/AccessCheck.h"
#include "checker/TextFit.h"

namespace {

bool IsLabel(const DialogItem& item)
{
    return ClassOf(item) == WindowClass::Static && StaticShowsText(item.style) && (!ItemText(item).empty() || item.id != -1);
}

bool TakesInput(WindowClass windowClass)
{
    return windowClass == WindowClass::ListBox || windowClass == WindowClass::ComboBox ||
           windowClass == WindowClass::Edit;
}

} // namespace

wchar_t AccessKey(const std::wstring& text)
{
    // The bound is i + 1 so that an empty text does not wrap and a trailing '&' gives no key. In
    // "R&&D &x" the pair at index 1 is skipped whole, and the '&' at 5 gives 'x'.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != L'&') continue;
        if (text[i + 1] == L'&') {
            ++i;
            continue;
        }
        // One character in the low word: the system's own case mapping, as
        // the dialog manager compares keys.
        const UINT_PTR letter = text[i + 1];
        return static_cast<wchar_t>(reinterpret_cast<UINT_PTR>(::CharLowerW(reinterpret_cast<LPWSTR>(letter))));
    }
    return 0;
}

bool HasAccessKeyText(WindowClass windowClass, DWORD style)
{
    if (windowClass == WindowClass::Static) return StaticShowsText(style) && !(style & SS_NOPREFIX);
    if (windowClass != WindowClass::Button) return false;
    switch (style & BS_TYPEMASK) {
    case BS_OWNERDRAW:
    case BS_USERBUTTON: return false;  // the text is never drawn, so no key is shown
    default: return true;
    }
}

std::vector<KeyedText> KeyedTexts(const DialogTemplate& dialog)
{
    std::vector<KeyedText> texts;
    for (const DialogItem& item : dialog.items) {
        const std::wstring text = ItemText(item);
        if (HasAccessKeyText(ClassOf(item), item.style) && AccessKey(text)) texts.push_back({item.id, 0, text});
    }
    return texts;
}

std::vector<SharedKey> SharedAccessKeys(const std::vector<KeyedText>& texts)
{
    std::vector<SharedKey> shared;
    for (size_t i = 0; i < texts.size(); ++i) {
        const wchar_t key = AccessKey(texts[i].text);
        if (!key) continue;
        // Stops at the earliest holder of the key: three texts with 'h' give two records, first
        // with second and first with third.
        for (size_t j = 0; j < i; ++j)
            if (AccessKey(texts[j].text) == key) {
                shared.push_back({key, texts[j], texts[i]});
                break;
            }
    }
    return shared;
}

std::vector<size_t> UnlabelledInputs(const DialogTemplate& dialog)
{
    std::vector<size_t> found;
    for (size_t i = 0; i < dialog.items.size(); ++i) {
        const DialogItem& item = dialog.items[i];
        if (!TakesInput(ClassOf(item)) || !(item.style & WS_TABSTOP)) continue;
        // Only the record directly before counts, so of two edits in a row after one label, the
        // second is reported.
        if (i == 0 || !IsLabel(dialog.items[i - 1])) found.push_back(i);
    }
    return found;
}

std::vector<size_t> FocusablePictures(const DialogTemplate& dialog)
{
    std::vector<size_t> found;
    for (size_t i = 0; i < dialog.items.size(); ++i) {
        const DialogItem& item = dialog.items[i];
        if (ClassOf(item) == WindowClass::Static && StaticShowsPicture(item.style) && (item.style & WS_TABSTOP))
            found.push_back(i);
    }
    return found;
}
