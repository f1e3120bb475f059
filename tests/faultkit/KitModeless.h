// The kit's modeless entry points: the progress window through a whole
// copy (open, lines, bar, pump, close), the progress window moved on to
// its next mode, and the picture window showing a
// bitmap and a metafile, then closed. What they hand back includes what the
// window showed, read from the window itself.
#pragma once
#include "KitEntries.h"

namespace faultkit {

Outcome ProgressRun(void* context);
Outcome ProgressAdvance(void* context);
Outcome PictureBitmap(void* context);
Outcome PictureMetafile(void* context);

} // namespace faultkit
