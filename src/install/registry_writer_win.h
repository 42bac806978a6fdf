#pragma once
// Registry values of the installation: one value written by its record's rules, and the
// driver's step over every registry record of the package.

#include <cstdint>
#include <string>

#include "base/run_log.h"
#include "install/install_context.h"
#include "install/installer_ui.h"

namespace setup {

// The key `keyPath` under root `rootCode` (0 classes root .. 6 dynamic data) is created with
// every missing parent whatever else happens; the value is then written in the encoding of
// `kind` unless it exists (of any type) and `overwrite` is false. Key path, value name and
// data arrive expanded. What was done, or could not be, goes to `log`.
void WriteRegistryValue(RunLog& log, int32_t rootCode, const std::string& keyPath, const std::string& valueName,
                        const std::string& data, int32_t kind, bool overwrite);

// The Add/Remove Programs entry (values under ...\CurrentVersion\Uninstall\) of a package that
// makes an uninstaller is written in a pass of its own, once the uninstaller it names is in
// place: an entry whose UninstallString names nothing could never be removed.
enum class RegistryPass { All, AllButAddRemoveEntry, AddRemoveEntry };

// The pass's registry records in order, each followed by a progress step.
void WriteRegistryEntries(const InstallContext& context, InstallProgress& ui, RegistryPass pass);

}  // namespace setup
