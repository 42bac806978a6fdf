/*
 * Creates a folder under a name not yet taken and removes its whole tree with the object.
 */
#include "scratch_folder.h"

#include <windows.h>

#include "file_system.h"

namespace test_support {

ScratchFolder::ScratchFolder(const std::string& label) {
  static int counter = 0;
  for (;;) {
    path_ = TempFolder() + label + " " + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter) + "\\";
    if (CreateDirectoryA(path_.c_str(), nullptr)) return;
    // Only a taken name is worth another number; any other error would repeat forever.
    if (GetLastError() != ERROR_ALREADY_EXISTS) return;
  }
}

ScratchFolder::~ScratchFolder() { RemoveTree(path_); }

}  // namespace test_support
