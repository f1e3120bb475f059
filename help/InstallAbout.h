// CInstallAbout: the about box with the installation's caption, location
// and details, from the engine's record or the one remembered from before.
#pragma once
#include "classlayer/Dialog.h"
#include "frame/ControlTable.h"
#include "frame/Export.h"
#include "qidlg.h"
#include "resources/help_ids.h"
#include "resources/ids.h"

class QIDLG_CLASS CInstallAbout : public CDialog {
public:
    enum { IDD = IDD_ABOUT };

    // Shows the remembered record, details included; no record, no texts.
    explicit CInstallAbout(CWnd* parent);
    // Shows `info` (or the remembered record when null) without its details,
    // and remembers a non-null `info` for later about boxes.
    CInstallAbout(qiuiabdlg* info, CWnd* parent);
    ~CInstallAbout() override;

    const MessageMap* GetMessageMap() const override;

    // The record later about boxes show; the engine may also set it. Never
    // cleared or freed here.
    static qiuiabdlg* m_aboutInfo;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    BOOL OnInitDialog() override;

public:
    CString m_strCaption;
    CString m_strLocation;
    CString m_strLabel;
    CString m_strDetail1;
    CString m_strDetail2;
    CStatic m_stLocation;
    CStatic m_stExtra;
    CStatic m_stCaption;
    CStatic m_stIcon;
    CStatic m_stDetails;
};

// The about box's controls.
inline constexpr ControlDeclaration kAboutControls[] = {
    Of(IDC_ABOUT_LOCATION, ControlKind::Static).Into<&CInstallAbout::m_stLocation>(),
    Of(IDC_ABOUT_CAPTION, ControlKind::Static).Into<&CInstallAbout::m_stCaption>(),
    Of(IDC_ICON, ControlKind::Static).Into<&CInstallAbout::m_stIcon>(),
    Of(IDC_ABOUT_DETAILS, ControlKind::Static).Into<&CInstallAbout::m_stDetails>(),
};
