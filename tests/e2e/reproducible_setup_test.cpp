// The whole setup.exe (launcher with the product's icon and version, runtime, package, the
// continuation volumes) built twice from two checkouts of one project, in two folders, whose
// files carry two different times: with SOURCE_DATE_EPOCH the bytes are the same.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "command_line.h"
#include "file_system.h"
#include "process_helpers.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Three cuts at the last slash or backslash take off the file name, "e2e" and "tests", which
// leaves the root of the source tree. Both separators count, since the compiler may have been
// given either form.
std::string DemoIcon() {
  std::string source = __FILE__;  // tests/e2e/ of the source tree
  for (int level = 0; level < 3; ++level) source = source.substr(0, source.find_last_of("/\\"));
  return test_support::DosPath(source + "/samples/demo/app.ico");
}

// A checkout: the project and its files, every one with the time `time`.
void Checkout(const std::string& top, fs::file_time_type time) {
  // The two payload files hold 30000 and 20000 bytes and are stored uncompressed, so together they
  // exceed the volume size of 40000 and a second volume, d2.bin, is needed. Compressed, these runs
  // of one letter would shrink to almost nothing.
  const std::vector<std::pair<std::string, std::string>> files = {
      {"project.json", R"({"product": {"name": "Same", "version": "1.2", "icon": "app.ico"},
                           "files": [{"source": "payload/", "recurse": true}],
                           "compression": {"fileData": "stored"},
                           "layout": {"kind": "volumes", "volumeSize": 40000, "namePattern": "d{volume}.bin"}})"},
      {"payload/a.txt", std::string(30000, 'a')},
      {"payload/sub/b.bin", std::string(20000, 'b')}};
  for (const auto& [name, content] : files) {
    // Names are appended directly, so `top` must end with a separator.
    fs::create_directories(fs::path(top + name).parent_path());
    ASSERT_TRUE(test_support::WriteFileBytes(top + name, {content.begin(), content.end()}));
    // Set after the writing, which would itself stamp the file with the current time.
    fs::last_write_time(top + name, time);
  }
  fs::copy_file(DemoIcon(), top + "app.ico");
  fs::last_write_time(top + "app.ico", time);
}

std::vector<std::vector<uint8_t>> Build(const std::string& top) {
  const std::string project = top + "project.json", output = top + "out\\setup.exe";
  const std::string launcher = test_support::DosPath(LAUNCHER_EXE), runtime = test_support::DosPath(SETUPRT_EXE);
  // The array has no closing null; the 8 passed below must match its entries. The pointers stay
  // valid because the strings are named locals.
  const char* argv[] = {"mkpackage",  project.c_str(),  "-o",        output.c_str(),
                        "--launcher", launcher.c_str(), "--runtime", runtime.c_str()};
  std::ostringstream out, err;
  EXPECT_EQ(setup::builder::RunMkpackage(8, argv, out, err), 0) << err.str();
  std::vector<std::vector<uint8_t>> files;
  // A file that cannot be read becomes an empty entry, so the result has two entries either way.
  for (const char* name : {"setup.exe", "d2.bin"})
    files.push_back(test_support::ReadFileBytes(top + "out\\" + name).value_or(std::vector<uint8_t>{}));
  return files;
}

TEST(ReproducibleSetup, TwoCheckoutsBuiltAtTwoTimesGiveTheSameSetupExe) {
  test_support::ScratchFolder scratch{"reproducible"};
  const auto now = fs::file_time_type::clock::now();
  Checkout(scratch.Path() + "one\\", now - std::chrono::hours(48));
  Checkout(scratch.Path() + "two, elsewhere\\", now);
  // The builder runs inside this process, so the variable is set here, around both builds.
  _putenv_s("SOURCE_DATE_EPOCH", "1767225600");
  const auto one = Build(scratch.Path() + "one\\");
  const auto two = Build(scratch.Path() + "two, elsewhere\\");
  _putenv_s("SOURCE_DATE_EPOCH", "");
  ASSERT_EQ(one.size(), 2u);
  // Two builds that both left nothing would compare equal, so the sizes are checked first.
  EXPECT_GT(one[0].size(), 40000u);
  EXPECT_FALSE(one[1].empty());
  EXPECT_TRUE(one == two) << "setup.exe or its volume differs";
}

}  // namespace
