#pragma once
// Uninstall.exe is a package of its own: the launcher image, the running package's launcher
// payload and setup stream, its two tables, and a new trailer that marks it as an
// uninstaller without file data.

#include "base/message_pump.h"
#include "base/stream.h"
#include "package/package_layout.h"
#include "package/package_reader.h"

namespace setup {

// Writes the uninstaller to `target` (positioned at 0, empty): all of `launcherImage`, then
// the regions of `packageFile` that `trailer` (its own, already checked by the reader) names.
// False when any part could not be read or written in full.
bool AssembleUninstaller(Stream& target, Stream& launcherImage, Stream& packageFile, const PackageTrailer& trailer,
                         const MessagePump& pump = {});

}  // namespace setup
