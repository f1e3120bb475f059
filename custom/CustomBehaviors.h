// What the custom page keeps of its radio groups: each group's identifier
// and the identifier of its first member, which starts the dialog
// manager's arrow-key group.
#pragma once

namespace custom {

struct RadioGroupInfo {
    int groupId;
    int firstId;
};

} // namespace custom
