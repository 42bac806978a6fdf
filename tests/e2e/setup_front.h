#pragma once
// The front of the setup files these tests build: a launcher and the built runtime,
// compressed as the builder compresses it, once per test run.

#include <cstdint>
#include <vector>

#include "package_project.h"

namespace test_support {

// The built launcher.
setup::builder::LauncherFront SetupFront();
// Another launcher image (one with changed resources) in front of the same runtime.
setup::builder::LauncherFront SetupFront(std::vector<uint8_t> launcherImage);

}  // namespace test_support
