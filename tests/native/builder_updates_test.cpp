// What the builder gives a product for its updates and its removal: the uninstaller's title in
// each language, and an EstimatedSize that counts the uninstaller the runtime will write.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "install/uninstaller_package.h"
#include "package/package_layout.h"
#include "package/record_fields.h"
#include "package/text_index.h"
#include "package_fixtures.h"
#include "project_file.h"
#include "test_folder.h"

namespace setup {
namespace {

namespace fs = std::filesystem;

class BuilderUpdates : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test::TestFolder("builder-updates");
    std::ofstream(folder_ / "app.bin", std::ios::binary) << std::string(6000, 'a');
  }
  void TearDown() override { fs::remove_all(folder_); }
  builder::PackageProject Parse(const std::string& members) const {
    return builder::ParseProject(R"({"files": [{"source": "app.bin"}], )" + members + "}", folder_.string());
  }
  // The texts of each language as the package holds them.
  static std::vector<std::string> WrittenTitles(const builder::PackageProject& project) {
    SetupPackage package;
    EXPECT_TRUE(test::ReadsCleanly(test::BuildBytes(project), &package));
    std::vector<std::string> titles;
    for (size_t language = 0; language < project.languages.size(); ++language) {
      package.Tables.Texts.SelectLanguage(static_cast<int>(language));
      titles.push_back(package.Tables.Texts.Text(text::UninstallerTitle));
    }
    return titles;
  }
  fs::path folder_;
};

TEST_F(BuilderUpdates, TheUninstallersTitleNamesTheProductInEachLanguage) {
  const std::string languages = R"("languages": ["English", "German", "French",
      {"name": "Custom", "id": 1033, "texts": {"UninstallerTitle": "Bye {product}, bye"}}])";
  EXPECT_EQ(WrittenTitles(Parse(R"("product": {"name": "Notes"}, )" + languages)),
            (std::vector<std::string>{"Remove Notes", "Notes entfernen",
                                      "D\xE9"
                                      "sinstaller Notes",
                                      "Bye Notes, bye"}));
  // One title given for every language, or no product to name: the texts stay empty and the
  // runtime shows the UninstallTitle setting.
  const std::vector<std::string> none(4, "");
  EXPECT_EQ(
      WrittenTitles(Parse(R"("product": {"name": "Notes"}, "settings": {"UninstallTitle": "Away"}, )" + languages)),
      none);
  EXPECT_EQ(WrittenTitles(Parse(R"("settings": {"DefaultInstallDir": "{pf}\\N"}, )" + languages)), none);
  const auto own = Parse(R"("settings": {"DefaultInstallDir": "{pf}\\N"},
      "languages": [{"name": "Mine", "id": 1033, "texts": {"UninstallerTitle": "Remove mine"}}])");
  EXPECT_EQ(WrittenTitles(own), (std::vector<std::string>{"Remove mine"}));
}

// The size the entry records is that of the files and of Uninstall.exe exactly as the
// runtime assembles it from this package.
TEST_F(BuilderUpdates, EstimatedSizeCountsTheUninstallerTheRuntimeWillWrite) {
  for (const size_t launcherBytes : {size_t{1000}, size_t{150000}}) {
    SCOPED_TRACE(launcherBytes);
    builder::PackageProject project = Parse(R"("product": {"name": "Notes"})");
    project.launcherIdentity.reset();  // branding needs a real program image
    std::vector<uint8_t> launcher = test::MinimalPeImage();
    launcher.resize(launcherBytes, 0x90);
    project.front = builder::LauncherFront{launcher, std::vector<uint8_t>(777, 7)};
    const test::Bytes bytes = test::BuildBytes(project);
    SetupPackage package;
    ASSERT_TRUE(test::ReadsCleanly(bytes, &package));

    // The launcher as the product branded it, in front of the package and in its section 17.
    MemoryStream setupFile(bytes), uninstaller,
        launcherImage(test::Bytes(bytes.begin(), bytes.begin() + package.Trailer.PayloadOffset));
    ASSERT_TRUE(AssembleUninstaller(uninstaller, launcherImage, setupFile, package.Trailer, {}));
    const uint64_t installed = 6000 + uninstaller.Size();
    std::string estimated;
    for (size_t r = 0; r + record::RegistryEntries <= package.Tables.RegistryEntries.size();
         r += record::RegistryEntries)
      if (package.Tables.RegistryEntries[r + 2] == "EstimatedSize") estimated = package.Tables.RegistryEntries[r + 3];
    EXPECT_EQ(estimated, std::to_string((installed + 1023) / 1024)) << installed << " bytes";
  }
}

}  // namespace
}  // namespace setup
