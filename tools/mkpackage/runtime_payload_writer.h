#pragma once
// The LauncherPayload's front for a runtime image: the header of package/runtime_payload.h
// and the image, branch-filtered and LZMA-compressed with the strongest settings for a
// program of about a megabyte.

#include <cstdint>
#include <vector>

#include "package_project.h"

namespace setup::builder {

// Throws BuildError when the image is empty, too large or cannot be compressed.
std::vector<uint8_t> CompressedRuntimePayload(const std::vector<uint8_t>& runtimeImage);

// The front of a setup file that starts this runtime through this launcher. The image's size
// is checked at once; its compression runs on a thread of its own until the payload is asked for.
LauncherFront RuntimeFront(std::vector<uint8_t> launcherImage, std::vector<uint8_t> runtimeImage);

}  // namespace setup::builder
