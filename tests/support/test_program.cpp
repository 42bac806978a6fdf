/*
 * Cuts the running program's module path at its last backslash to get its folder.
 */
#include "test_program.h"

#include <windows.h>

namespace test_support {

std::string ProgramFolder() {
  char module[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, module, MAX_PATH);
  const std::string path = module;
  return path.substr(0, path.find_last_of('\\'));
}

}  // namespace test_support
