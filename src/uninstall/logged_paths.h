#pragma once
// Section [f] of the uninstall log as the removal reads it: the keys the section really holds,
// in the order of their numbers. The count in section [s] is only a hint, so a log whose
// count is wrong, huge or negative neither hangs the removal nor hides a line.

#include <string>
#include <vector>

namespace setup {

// `lines` are the section's "key=value" lines as the profile functions give them. Keys are
// plain decimal numbers from 1 (no sign, no leading zero); other keys are not paths of the
// installation. A number given twice counts once, with its first value, as a read by key
// would give it.
std::vector<std::string> LoggedPathsInOrder(const std::vector<std::string>& lines);

}  // namespace setup
