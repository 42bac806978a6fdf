#pragma once
// What a setup of only files needs to look and work right: a white banner, the usual pages,
// and each page or option whose content the project gives (a license page for a license, the
// group page for a group shortcut, a splash shown for a splash picture, the run box of the
// finish page ticked for a program to run, ...).

#include <set>

#include "package_project.h"

namespace setup::builder {

// `given` are the settings the project gives itself; they keep their values.
void ApplySoundDefaults(PackageProject& project, const std::set<int>& given);

}  // namespace setup::builder
