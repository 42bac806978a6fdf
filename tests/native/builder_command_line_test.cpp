#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "command_line.h"
#include "staged_outputs.h"

namespace setup {
namespace {

namespace fs = std::filesystem;

class MkpackageCommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("builder-cli-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "out");
    Write("payload.bin", std::string(50000, 'p'));
  }
  void TearDown() override { fs::remove_all(folder_); }

  void Write(const std::string& name, const std::string& content) const {
    std::ofstream(folder_ / name, std::ios::binary) << content;
  }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  int Run(std::vector<std::string> args) {
    args.insert(args.begin(), "mkpackage");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    out_.str("");
    err_.str("");
    return builder::RunMkpackage(static_cast<int>(argv.size()), argv.data(), out_, err_);
  }

  std::vector<std::string> OutputNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_ / "out")) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder_;
  std::ostringstream out_, err_;
};

constexpr const char* kVolumeProject = R"({
  "files": [{"source": "payload.bin", "destination": "a"}, {"source": "payload.bin", "destination": "b"}],
  "compression": {"fileData": "stored"},
  "layout": {"kind": "volumes", "volumeSize": 30000, "namePattern": "disk@$&%19.bin"}
})";

TEST_F(MkpackageCommandLine, BuildsAPackageWithItsVolumesAndASetupExeWithAFront) {
  Write("project.json", kVolumeProject);
  ASSERT_EQ(Run({Path("project.json"), "-o", Path("out/setup.pkg")}), 0) << err_.str();
  EXPECT_NE(out_.str().find("continuation volumes"), std::string::npos) << out_.str();
  EXPECT_EQ(OutputNames(), (std::vector<std::string>{"disk2.bin", "disk3.bin", "disk4.bin", "setup.pkg"}));

  Write("launcher.exe", "MZ launcher");
  Write("setuprt.exe", "MZ runtime");
  ASSERT_EQ(Run({Path("project.json"), "-o", Path("out/setup.exe"), "--launcher", Path("launcher.exe"), "--runtime",
                 Path("setuprt.exe")}),
            0)
      << err_.str();
  std::ifstream setup(folder_ / "out/setup.exe", std::ios::binary);
  std::string start(11, '\0');
  setup.read(start.data(), 11);
  EXPECT_EQ(start, "MZ launcher");
}

TEST_F(MkpackageCommandLine, ErrorsLeaveNothingBehind) {
  Write("bad.json", R"({"settings": {"NoSuchSetting": 1}})");
  Write("project.json", kVolumeProject);
  // Volume 3 cannot take its final name, so the failure comes after every byte was written.
  fs::create_directories(folder_ / "out/disk3.bin/occupied");
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{Path("bad.json"), "-o", Path("out/setup.exe")}, "settings.NoSuchSetting: unknown setting name"},
      {{Path("missing.json"), "-o", Path("out/setup.exe")}, "cannot read project file"},
      {{Path("project.json"), "-o", Path("out/setup.exe"), "--launcher", Path("none.exe"), "--runtime",
        Path("payload.bin")},
       "--launcher: cannot read"},
      {{Path("project.json"), "-o", Path("out/setup.exe")}, "cannot rename"},
      {{Path("project.json"), "-o", Path("out/setup.exe"), "--launcher", Path("payload.bin")}, "requires --runtime"},
  };
  for (const auto& [args, expected] : cases) {
    EXPECT_NE(Run(args), 0) << expected;
    EXPECT_NE(err_.str().find(expected), std::string::npos) << err_.str();
    EXPECT_EQ(OutputNames(), std::vector<std::string>{"disk3.bin"}) << expected;
  }
}

}  // namespace
}  // namespace setup
