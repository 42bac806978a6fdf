// Every Windows test program gets a temporary folder of its own for its whole run, and the
// programs it starts inherit it: two runs of a suite in one Wine prefix then never share the
// runtime's "$inst" folder, a run log or a scratch folder, nor delete each other's files.
// Compiled into each suite (an interface source of test_support), so no suite can forget it.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "file_system.h"

namespace test_support {
namespace {

class PrivateTempFolder : public ::testing::Environment {
 public:
  void SetUp() override {
    // A folder left by an ended program with the same ID is stale: IDs are unique while running.
    // What a stale folder holds may not go (a link Wine cannot delete), so a numbered name
    // stands in for it.
    const std::string base = TempFolder() + "run " + std::to_string(GetCurrentProcessId());
    bool created = false;
    for (int attempt = 0; attempt < 100 && !created; ++attempt) {
      path_ = base + (attempt ? "-" + std::to_string(attempt) : std::string()) + "\\";
      RemoveTree(path_);
      created = CreateDirectoryA(path_.c_str(), nullptr) != FALSE;
    }
    ASSERT_TRUE(created) << path_;
    for (const char* name : {"TMP", "TEMP"}) ASSERT_TRUE(SetEnvironmentVariableA(name, path_.c_str()));
    ASSERT_EQ(TempFolder(), path_);
  }
  void TearDown() override { RemoveTree(path_); }

 private:
  std::string path_;
};

[[maybe_unused]] ::testing::Environment* const kRegistered = ::testing::AddGlobalTestEnvironment(new PrivateTempFolder);

}  // namespace
}  // namespace test_support
