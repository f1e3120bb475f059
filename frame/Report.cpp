/*
 * Shows one modal message; the ReportLook values are message box flags already, so the cast needs
 * no mapping.
 */
#include "frame/Report.h"
#include "classlayer/Thread.h"

const char kReportCaption[] = "Qendix Installer";
const char kFontUnreadableReport[] = "Error in accessing the font information";

void ReportToUser(const CWnd* owner, const char* text, ReportLook look)
{
    AppMessageBox(owner, text, kReportCaption, static_cast<UINT>(look));
}
