// A dialog template as the resource library holds it, before any code of
// the library touches it: created modeless and hidden with a dialog
// procedure that does nothing, so that tests take every size, font and text
// they expect from the template instead of from a number measured once.
#pragma once
#include <windows.h>
#include <map>
#include <string>

namespace testkit {

// The English resource library, once a test has loaded it.
HMODULE EnglishLibrary();
// The module that the library's resource search finds template `id` in
// (an overlay put in front of the English library first).
HMODULE LibraryWithTemplate(UINT id);

class PristineTemplate {
public:
    explicit PristineTemplate(UINT id, HMODULE module = EnglishLibrary());
    ~PristineTemplate();
    PristineTemplate(const PristineTemplate&) = delete;
    PristineTemplate& operator=(const PristineTemplate&) = delete;

    // The dialog; null when the template could not be created.
    HWND Get() const { return m_dialog; }
    std::string Caption() const;
    RECT Window() const;  // screen coordinates
    SIZE Size() const;    // outer size
    // The first child `id` in the dialog's client coordinates; empty when
    // there is none.
    RECT Control(int id) const;
    // Every direct child by its id (the last of the same id wins), in
    // client coordinates, and whether its template style has WS_VISIBLE.
    std::map<int, RECT> Controls() const;
    std::map<int, bool> Visible() const;
    std::string Text(int id) const;
    // Extent of `text` as one line in a DC of control `id` (0: the dialog)
    // with no font selected, as the dialogs measure.
    SIZE Measure(const std::string& text, int id = 0) const;
    // |lfHeight| of the font control `id` (0: the dialog) reports; 0 when
    // it has none.
    int FontHeight(int id) const;
    // tmHeight of a DC of the dialog: with the dialog's font selected when
    // `inDialogFont` and it has one, else as the DC comes.
    int TextHeight(bool inDialogFont) const;

private:
    HWND m_dialog = nullptr;
};

// A library of degenerate templates put in front of the English one for
// one case (the resource search looks in it first), freed when it goes.
class Overlay {
public:
    explicit Overlay(const char* file);  // beside the test program
    ~Overlay();
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;
    bool Loaded() const { return m_module != nullptr; }

private:
    HMODULE m_module = nullptr;
};

} // namespace testkit
