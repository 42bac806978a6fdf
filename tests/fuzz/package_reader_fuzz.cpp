// Whole-package reading as the runtime does it, on arbitrary bytes.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "package/package_reader.h"

namespace {

// The folder is made on the first call and its path kept for the rest of the process. The process
// id in the name keeps fuzzers running side by side out of each other's files.
const std::string& TempFolder() {
  static const std::string folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("package_reader_fuzz." + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path.string() + "/";
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  setup::MemoryStream file(std::vector<uint8_t>(data, data + size));
  setup::SetupPackage package;
  // PackageDamaged is the one accepted way to refuse an input; an exception of another type leaves
  // the function and counts as a crash.
  try {
    setup::MemoryStream main = setup::ReadPackageFile(file, TempFolder(), package);
    setup::ReadSettingsAndValueRefs(main, package.Tables,
                                    [](int32_t, const std::string&, const std::string&) { return std::string(); });
    // Reads on from the same stream as the settings, so the two calls cannot change places.
    setup::ReadMainSectionLists(main, package.Tables);
    package.Tables.Texts.SelectLanguage(package.Tables.Settings.OptionInt(setup::setting::LanguageCount) - 1);
  } catch (const setup::PackageDamaged&) {
  }
  return 0;
}
