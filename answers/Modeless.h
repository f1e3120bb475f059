// Whether the modeless windows (background picture, progress) show: an
// answer file's [defaults] modeless=hidden keeps them hidden while they go
// on working.
#pragma once

namespace answers {

bool ModelessHidden();

} // namespace answers
