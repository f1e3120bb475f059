// The custom page's pictures: bitmap files named by the engine, read whole
// before any of their parts is checked (custom/PictureFile.h) and painted
// on the shared palettes (pictures/PicturePalette.h).
#pragma once
#include <vector>

namespace custom {

// Reads the whole file at `path` into `data`: false for no path, a file
// that cannot be opened or read, an empty one, or one larger than the page
// reads (kMaxPictureFile).
bool ReadPictureFile(const char* path, std::vector<unsigned char>& data);

} // namespace custom
