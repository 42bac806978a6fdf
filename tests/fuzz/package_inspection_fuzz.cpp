// mkpackage inspect and verify on arbitrary bytes: the package, its tables and every file's
// content read and checked, and the report made of whatever could be read.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "build_error.h"
#include "package_contents.h"
#include "package_report.h"

namespace {

const std::string& PackagePath() {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("package_inspection_fuzz." + std::to_string(getpid()) + ".pkg"))
          .string();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::ofstream(PackagePath(), std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
  std::vector<uint64_t> sizes;
  setup::builder::PackageVerdict verdict;
  std::unique_ptr<setup::builder::OpenedPackage> opened;
  try {
    opened = std::make_unique<setup::builder::OpenedPackage>(setup::builder::OpenPackage(PackagePath()));
    setup::builder::ReadFileContents(*opened, {nullptr, nullptr, [&](size_t, uint64_t n) { sizes.push_back(n); }});
    verdict.intact = true;
  } catch (const setup::PackageDamaged& damage) {
    verdict.reason = damage.what();
  } catch (const setup::builder::BuildError&) {
  }
  (void)setup::builder::ReportText(setup::builder::PackageReport(PackagePath(), opened.get(), sizes, verdict));
  return 0;
}
