// What the custom page keeps of its browse buttons.
#pragma once

namespace custom {

// One browse button: what it chooses (`browseKind` 0 a directory, any
// other a file) and the field it fills (an edit field or combo box by its
// kind and index).
struct BrowseInfo {
    int browseKind;
    int ownerKind;
    int ownerIndex;
};

} // namespace custom
