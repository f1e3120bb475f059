// What a template must hold for people who use a screen reader or only the
// keyboard, as pure functions of its records: every list, drop-down and
// edit that Tab reaches has a label right before it in the z-order (the
// system's accessibility proxies name it after that label), no two texts
// share an access key, and pictures never take the focus.
#pragma once
#include "checker/DialogTemplate.h"
#include <string>
#include <vector>

// The access key of a text ("&Help": 'h'), lower case; 0 when it has none.
// "&&" is a plain ampersand.
wchar_t AccessKey(const std::wstring& text);

// Whether the dialog manager takes the access key from this control's text:
// statics that show text and allow prefixes, push buttons, check boxes,
// radio buttons and group boxes.
bool HasAccessKeyText(WindowClass windowClass, DWORD style);

// One text that carries an access key: a control of the template, or a
// string that the dialog puts into a button it makes at run time.
struct KeyedText {
    int controlId;  // the control's identifier; 0 for a run-time button
    int stringId;   // the string's identifier; 0 for a control's text
    std::wstring text;
};

// Two texts of one dialog with the same access key, the second as the one
// reported.
struct SharedKey {
    wchar_t key;
    KeyedText first;
    KeyedText second;
};

// The template's texts that carry an access key, in template order.
std::vector<KeyedText> KeyedTexts(const DialogTemplate& dialog);
// Every text whose key an earlier text already has.
std::vector<SharedKey> SharedAccessKeys(const std::vector<KeyedText>& texts);

// Indexes of the lists, combo boxes and edits that are tab stops and have
// no label right before them: a static that shows text, either with a text
// of its own or one that the dialog fills in (it has an identifier).
std::vector<size_t> UnlabelledInputs(const DialogTemplate& dialog);

// Indexes of the picture statics (bitmap, icon, metafile) that are tab stops.
std::vector<size_t> FocusablePictures(const DialogTemplate& dialog);
