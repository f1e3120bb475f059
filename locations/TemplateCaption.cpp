#include "locations/TemplateCaption.h"
#include "classlayer/CodePage.h"
#include "classlayer/DialogTemplate.h"

std::string DialogTemplateCaption(const void* bytes, size_t size)
{
    const DialogTemplate dialog = ReadDialogTemplate(bytes, size);
    return dialog.captionComplete ? Narrow(dialog.caption).str() : std::string();
}
