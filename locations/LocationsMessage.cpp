/*
 * Maps a message-box style to a report look: exactly MB_OK is Plain, anything else is Warning.
 */
#include "locations/LocationsMessage.h"
#include "frame/Report.h"

void ShowLocationsMessage(const CWnd* owner, const CString& text, UINT style)
{
    ReportToUser(owner, text, style == MB_OK ? ReportLook::Plain : ReportLook::Warning);
}
