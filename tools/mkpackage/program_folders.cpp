#include "program_folders.h"

namespace setup::builder {

// SETUPRT_PROGRAMS_FROM_BINDIR: the programs' install folder relative to mkpackage's own;
// SETUPRT_BUILD_TREE: the build tree mkpackage was built in; SETUPRT_BUILD_PROGRAMS_DIR: where
// the Windows build of the same sources puts the programs. An installed mkpackage never
// looks into a build tree, which may hold other programs than the ones installed with it.
std::vector<std::filesystem::path> InstalledProgramFolders() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::weakly_canonical("/proc/self/exe", error);
  if (error) return {};
  const std::filesystem::path relative = self.lexically_relative(SETUPRT_BUILD_TREE);
  if (!relative.empty() && *relative.begin() != "..") return {SETUPRT_BUILD_PROGRAMS_DIR};
  return {(self.parent_path() / SETUPRT_PROGRAMS_FROM_BINDIR).lexically_normal()};
}

}  // namespace setup::builder
