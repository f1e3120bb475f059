// CCustomDialog: a page that the engine describes at run time as a tree of
// qicule/qicu records. It creates one window per description, keeps the
// behaviours, radio groups, totals and alternates up to date while the user
// works, and at OK writes every value back into the caller's records.
#pragma once
#include "classlayer/BitmapButton.h"
#include "classlayer/Dialog.h"
#include "classlayer/DpiFollow.h"
#include "classlayer/Gdi.h"
#include "custom/BehaviorRules.h"
#include "custom/CustomBehaviors.h"
#include "custom/CustomBrowse.h"
#include "custom/CustomCreation.h"
#include "custom/CustomLayout.h"
#include "custom/GroupRules.h"
#include "custom/RecordWalk.h"
#include "frame/Export.h"
#include "qidlg.h"
#include "resources/ids.h"
#include <memory>
#include <vector>

class QIDLG_CLASS CCustomDialog : public CDialog {
public:
    enum { IDD = IDD_CUSTOM };
    enum BehaviorType { CheckBoxBehavior = 0, RadioButtonBehavior = 1, RadioGroupBehavior = 2 };

    // Template 161, no records, flags 0, texts empty.
    explicit CCustomDialog(CWnd* parent);
    ~CCustomDialog() override;

    const MessageMap* GetMessageMap() const override;

    // The layout's constants under their exported names, kept for modules
    // built on this class; the page reads custom/CustomLayout.h.
    static const int m_nButtonWidth = custom::kButtonWidth;
    static const int m_nButtonHeight = custom::kButtonHeight;
    static const int m_nButtonSpace = custom::kButtonSpace;
    static const int m_nOffset = custom::kOffset;
    static const int m_nMaxComboHeight = custom::kMaxComboHeight;
    static const int m_FontSize[custom::kFontSizeCount];

protected:
    // Handlers
    LRESULT OnPaint(WPARAM, LPARAM);
    LRESULT OnDpiChanged(WPARAM, LPARAM);
    void OnHelp();
    void OnBack();
    BOOL OnBitmapButton(UINT windowId);
    BOOL OnButton(UINT windowId);

    void DoDataExchange(CDataExchange& dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // Whether opening the page checks the tree first: a page that its
    // class opens does; qidlgct has checked the tree before making the page.
    enum class TreeCheck { Run, Done };
    // The work of OnInitDialog: a tree that fails the check ends the page
    // with -1 before any control is made, and so does a page that cannot
    // make every control it needs (a window, a line of a list, the button
    // row, the DC it measures in, memory): the page is never shown
    // half-made.
    BOOL OpenPage(TreeCheck check);

public:
    // The walks over the tree (one order for all of them) and the tables
    // they fill (CustomDialog.cpp).
    void CountControls();
    void CreateControls();
    // The creation pass; false when a control could not be made.
    bool ParseControls();
    void RetrieveControls();
    void PostScanChildren();

    static unsigned SetId(int id, int kind) { return custom::SetId(id, kind); }

    // Creation of one control of a kind at its index (CustomCreation.cpp;
    // pictures in CustomPictures.cpp, browse buttons in CustomBrowse.cpp).
    // Each is false when the control, a line of its list or its browse
    // button could not be made; a font or a picture the page goes on
    // without is recorded (classlayer/Failure.h) instead.
    bool CreateStatic(qicu* control, unsigned long style, int index, RECT& rect, HFONT font);
    bool CreateEdit(qicu* control, unsigned long style, int index, RECT& rect, HFONT font, int browseIndex);
    bool CreateCheckBox(qicu* control, unsigned long style, int index, RECT& rect, HFONT font);
    bool CreateRadioButton(qicu* control, unsigned long style, int index, RECT& rect, HFONT font);
    bool CreateComboBox(qicu* control, unsigned long style, int index, RECT& rect, HFONT font, int browseIndex);
    bool CreateListBox(qicu* control, unsigned long style, int index, RECT& rect, HFONT font);
    bool CreateTotalsList(qicu* control, unsigned long style, int index, RECT& rect, HFONT font);
    bool CreateAlternateList(qicu* control, unsigned long style, int index, RECT& rect, HFONT font);
    void CreateBitmapControl(qicu* control, int index, const RECT& rect);
    void CreateRadioGroup(qicu* control, int index);
    bool CreateBitmapButton(int browseKind, unsigned ownerKind, int ownerIndex, const RECT& ownerRect, int index);
    // Appends the dependents of a check box's or radio button's behaviours.
    void AttachBehaviors(BehaviorType type, qicu* control, int index);
    void GetBehavior(const qiculr* behavior);

    // The button row (CustomDialog.cpp); false when a button could not be
    // made.
    bool SetControlButtons();

    // Pictures (CustomPictures.cpp).
    int GetBitmapPaletteFromFile(const char* path, Bitmap& bitmap, Palette& palette);
    Palette MakeDIBPalette(BITMAPINFOHEADER* header);
    Bitmap DIBToBitmap(BITMAPINFOHEADER* header, const void* bits, HPALETTE palette);
    void PutBitmap(HDC paint, HBITMAP bitmap, HPALETTE palette, const RECT& rect);

    // Behaviours, radio groups, totals and alternates (CustomBehaviors.cpp).
    // Position of the control with window identifier `windowId` among its
    // kind; 0 when there is none.
    int FindIndex(int kind, int windowId) const;
    void GetTestBehavior(BehaviorType type, int index, custom::TestBehavior* test, int first);
    // Applies an owner's tested state to one dependent, and to the browse
    // buttons of a dependent field.
    void SetBehavior(const custom::Children& dependent, const custom::TestBehavior& test);
    void SetControlBehavior(BehaviorType type, int index, const custom::TestBehavior* test, int first);
    void SetRadioBehavior(int radioIndex);
    void ProcessRadioGroup(int group);
    void ProcessAllRadioGroups();
    // Moves a radio group's buttons to the end of the window order.
    void SetZOrder(int group);
    void RunScanLoop();
    void DeleteChildren(BehaviorType type);
    void DeleteGroup(std::vector<custom::Group>& groups, int count);

    // Writing one control's value back (CustomRetrieval.cpp).
    void RetrieveEdit(qicu* control, int index);
    void RetrieveCheckBox(qicu* control, int index);
    void RetrieveRadioButton(qicu* control, int index);
    void RetrieveComboBox(qicu* control, int index);
    void RetrieveListBox(qicu* control, int index);
    void RetrieveTotalGroup(qicu* control, int index);
    void RetrieveAlternateGroup(qicu* control, int index);

    // Kept for modules built on this class; the page itself calls none of
    // them.
    int NumControlButtons() const;
    // Line feeds become carriage return and line feed.
    static CString ExpandString(const char* text, size_t room);
    int ScanTotal();
    int ScanAlternate();
    unsigned GetValue(unsigned id) const;

    // The members below make the exported class's shape: their order,
    // types and sizes stay as they are, since modules built on the class
    // (the same toolchain) lay it out from this header.
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nLeft = 0;
    int m_nCount[custom::kKindCount] = {};
    int m_nIndex[custom::kKindCount] = {};
    CButton m_btnOK;
    CButton m_btnCancel;
    CButton m_btnBack;
    CButton m_btnHelp;
    std::vector<CStatic> m_pStatics;
    std::vector<Font> m_pStaticFonts;
    std::vector<CEdit> m_pEdits;
    std::vector<CButton> m_pCheckBoxes;
    std::vector<CButton> m_pRadioButtons;
    std::vector<std::vector<custom::Children>> m_pChildren[3];
    std::vector<std::unique_ptr<CBitmapButton>> m_pBrowseButtons;
    std::vector<custom::BrowseInfo> m_pBrowseInfo;
    std::vector<custom::RadioGroupInfo> m_pRadioGroups;
    std::vector<Bitmap> m_pBitmaps;
    std::vector<Palette> m_pPalettes;  // empty for a picture on the default palette
    std::vector<RECT> m_pPictureRects;
    std::vector<CComboBox> m_pComboBoxes;
    std::vector<CListBox> m_pListBoxes;
    std::vector<CStatic> m_pTotalStatics;
    std::vector<custom::Group> m_pTotalGroups;
    std::vector<CStatic> m_pAlternateStatics;
    std::vector<custom::Group> m_pAlternateGroups;
    custom::BehaviorFeatures m_Behavior = {};
    int m_bShowBack = 0;
    int m_bHideCancel = 0;
    int m_bHidePicture = 0;
    qicule* m_pControls = nullptr;
    CString m_strTitle;
    CString m_strHelp;

private:
    class Creation;
    class Retrieval;
    class Relayout;
    friend class Creation;
    friend class Retrieval;
    friend class Relayout;

    // A described control's rectangle fitted to what it shows, as opening
    // and a new DPI lay it out: a check box or radio button to its label,
    // a combo box down to the room of its list.
    void FitToContent(int kind, const qicu& control, RECT& rect) const;
    // Lays the page out again at m_scale, as opening lays it out: every
    // described control, the browse buttons, the pictures, the button row
    // and the page's size (CustomRelayout.cpp).
    void LayOutAgain();
    // The button row's buttons, made (`make`) or moved to where `row` puts them.
    bool PlaceButtonRow(const custom::ButtonRow& row, bool make);

    // The window of a kind at an index, or null.
    HWND WindowAt(int kind, int index) const;
    // The check box or radio button an owner table holds at an index.
    const CButton* OwnerAt(BehaviorType type, int index) const;
    // Applies a dependent's final state to one window, touching only what
    // changes.
    void ApplyState(HWND window, const custom::Children& dependent, const custom::TestBehavior& test);
    void ShowLine(int kind, int index);
    void FindGroupButtons();
    // Makes every control of a checked tree and the button row, and sizes
    // and centres the page; false when something it needs could not be made.
    bool BuildPage();

    // Window identifiers per kind, for FindIndex.
    std::vector<int> m_windowIds[custom::kKindCount];
    // Owners whose state is being passed on, so that a cascade never
    // re-enters one (a tree with shared ids could otherwise loop).
    std::vector<char> m_applying[3];
    // Kept for the exported class's shape only: the creation pass holds
    // the font it makes the controls in.
    HFONT m_hPassFont = nullptr;
    // What measures labels and combo heights while the page lays itself out.
    const custom::PageMeasure* m_pMeasure = nullptr;
    // The page's DPI: the records' coordinates, the fonts' sizes, the
    // pictures and the button row are laid out at it.
    DpiScale m_scale;
    CDpiFollower m_dpiFollower;
    // The side picture's bitmap: some platforms' static controls never free
    // the image they load from a template, so the page frees it.
    Bitmap m_sidePicture;
    bool m_bGroupRegistered = false;
    int m_nLastGroupFirstId = 0;
};
