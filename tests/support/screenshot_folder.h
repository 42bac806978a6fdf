#pragma once
// Screenshots go to one folder beside the test program, so a person finds every page a run
// showed in one place.

#include <string>

namespace test_support {

// The screenshots folder, made when it is missing; no trailing backslash.
std::string ScreenshotFolder();
// The path of screenshot `name` (without extension) in that folder.
std::string ScreenshotFile(const std::string& name);

}  // namespace test_support
