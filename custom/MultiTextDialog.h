// CMultiTextDialog: several values on one page. A prompt at the top, one
// row per field (bold label, edit field or drop-down list, optional browse
// button that fills the field with a directory), a description line that
// follows the focus, and the button row. Built at run time on template 144,
// whose side picture sets the left margin. Run by qidlgmt.
//
// Only the first 201 fields are created: fields have window identifiers
// 1010 + i and browse buttons 1003 + i, and the page reacts to 1010 to 1210
// and 1003 to 1203 only. A field beyond them keeps its initial value.
#pragma once
#include "classlayer/BitmapButton.h"
#include "classlayer/Dialog.h"
#include "classlayer/DpiFollow.h"
#include "classlayer/Gdi.h"
#include "custom/MultiTextLayout.h"
#include "qidlg.h"
#include "resources/ids.h"
#include <memory>
#include <vector>

class CMultiTextDialog : public CDialog {
public:
    enum { IDD = IDD_MULTI_TEXT };

    CMultiTextDialog(const char* prompt, const char* title, const char* help, qidlmt* fields, unsigned short count,
                     int hideCancel, int showBack, CWnd* parent);
    // Password texts the page still holds are wiped.
    ~CMultiTextDialog() override;

    const MessageMap* GetMessageMap() const override;

    // The texts read at OK, one per field of the caller's array; empty
    // before OK.
    const std::vector<CString>& Values() const { return m_pValues; }

protected:
    // Handlers
    void OnHelp();
    LRESULT OnDpiChanged(WPARAM, LPARAM);
    void OnBack();
    BOOL OnBrowse(UINT id);
    BOOL OnFieldFocus(UINT id);

    void DoDataExchange(CDataExchange& dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    // Builds and shows the page; false, with nothing shown, when something
    // it needs could not be made (a control, a line of a list, the DC it
    // measures in, memory).
    bool OpenPage();
    // What the layout needs: the scale, the side picture's edge, the
    // dialog font's heights and every text's extent; false without a DC to
    // measure in.
    bool MeasurePage(HFONT dialogFont, multitext::PageInput& in);
    // Makes the labels' bold font and the row height from the dialog font
    // and gives the height of a prompt line; a font that cannot be read is
    // reported, and the line is then the font's height as it draws.
    int ReadDialogFont(HDC dc, HFONT dialogFont);
    // The fields' extents; loads the browse buttons' pictures, whose size
    // the rows take.
    struct TextMeasure;
    void MeasureFields(const TextMeasure& measure, HFONT dialogFont, HFONT labelFont, multitext::PageInput& in);
    // What opening and a new DPI measure alike, at `in.scale`, in the page's
    // fonts as they are now.
    void MeasureTexts(HDC dc, HFONT dialogFont, HFONT labelFont, multitext::PageInput& in);
    // Lays the page out again at `scale` as opening lays it out, and moves
    // every control and the page's size there (the page keeps its place).
    void LayOutAgain(DpiScale scale);
    // The labels' font: the bold one when it could be made.
    HFONT LabelFont(HFONT dialogFont) const;
    // Creates the prompt, the rows, the description line and the buttons
    // where `page` puts them; false at the first that could not be made.
    bool CreateControls(const multitext::PageLayout& page, HFONT dialogFont);
    // Field `i`'s drop-down list or edit field, with its initial value.
    bool CreateField(int i, const RECT& rect, HFONT dialogFont);
    // Help, Back, OK and Cancel as the flags ask.
    bool CreateButtons(const multitext::PageLayout& page, HFONT dialogFont);
    // Sizes the page to its layout under its owner, centred, and shows it.
    void ShowPage(const multitext::PageLayout& page);
    // The shown fields: all of them, at most 201.
    int ShownCount() const;
    // The window of field `i`: its drop-down list or its edit field.
    CWnd& FieldWindow(int i);
    // Wipes the page's copies of password texts.
    void ClearSecrets();
    // Reads every field's text into m_pValues, as OK hands them back.
    void ReadValues();

public:
    int m_bShowBack;
    int m_bHideCancel;
    qidlmt* m_pFields;
    int m_nCount;
    CString m_strPrompt;
    CString m_strTitle;
    CString m_strHelp;
    std::vector<CString> m_pValues;
    int m_nColumn = 0;
    int m_nMinWidth;
    CStatic m_stPrompt;
    std::vector<CStatic> m_pLabels;
    std::vector<Font> m_pLabelFonts;
    std::vector<CEdit> m_pEdits;
    std::vector<std::unique_ptr<CBitmapButton>> m_pBrowseButtons;
    std::vector<CComboBox> m_pComboBoxes;
    CStatic m_stDescription;
    CButton m_btnOK;
    CButton m_btnCancel;
    CButton m_btnBack;
    CButton m_btnHelp;

    // Shared by every page: the constructor sets it from the dialog base
    // units, initialisation from the dialog font.
    static int m_nRowHeight;

private:
    // The side picture's bitmap: some platforms' static controls never free
    // the image they load from a template, so the page frees it.
    Bitmap m_sidePicture;
    CDpiFollower m_dpiFollower;
    // The description the line shows, so that focus moves between fields
    // with one description retitle nothing.
    CString m_strShownDescription;
};
