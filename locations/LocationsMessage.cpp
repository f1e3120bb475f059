#include "locations/LocationsMessage.h"
#include "classlayer/Thread.h"

namespace {
const char kCaption[] = "Qendix Installer";
}

void ShowLocationsMessage(const CWnd* owner, const CString& text, UINT style)
{
    AppMessageBox(owner, text, kCaption, style);
}
