/*
 * Fills every setting of a new project with its default, index by index.
 */
#include "package_project.h"

#include "setting_names.h"

namespace setup::builder {

PackageProject::PackageProject() {
  for (int i = 0; i < setting::Count; ++i) settings[static_cast<size_t>(i)] = DefaultSettingValue(i);
}

}  // namespace setup::builder
