#pragma once
// Puts a product's identity into a launcher image: its icon, its version information, and
// the execution level its manifest asks for.

#include <cstdint>
#include <vector>

#include "launcher_identity.h"

namespace setup::builder {

// Which file the launcher image becomes: setup.exe, or the Uninstall.exe that a setup writes.
enum class LauncherRole { Setup, Uninstaller };

// Throws BuildError when the image is no launcher whose resources can be rewritten.
std::vector<uint8_t> WithIdentity(const std::vector<uint8_t>& launcherImage, const LauncherIdentity& identity,
                                  LauncherRole role);

// The VS_VERSIONINFO resource of a product's setup file or uninstaller.
std::vector<uint8_t> VersionResource(const LauncherIdentity& identity, LauncherRole role);

}  // namespace setup::builder
