/*
 * Builds screenshot paths below the test program's own folder.
 */
#include "screenshot_folder.h"

#include <windows.h>

#include "test_program.h"

namespace test_support {

std::string ScreenshotFolder() {
  const std::string folder = ProgramFolder() + "\\screenshots";
  // Fails without effect when the folder is already there, so the result is not checked.
  CreateDirectoryA(folder.c_str(), nullptr);
  return folder;
}

std::string ScreenshotFile(const std::string& name) { return ScreenshotFolder() + "\\" + name + ".png"; }

}  // namespace test_support
