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
    path_ = TempFolder() + "run " + std::to_string(GetCurrentProcessId()) + "\\";
    RemoveTree(path_);
    ASSERT_TRUE(CreateDirectoryA(path_.c_str(), nullptr)) << path_;
    for (const char* name : {"TMP", "TEMP"}) ASSERT_TRUE(SetEnvironmentVariableA(name, path_.c_str()));
    ASSERT_EQ(TempFolder(), path_);
  }
  void TearDown() override { RemoveTree(path_); }

 private:
  std::string path_;
};

[[maybe_unused]] ::testing::Environment* const kRegistered =
    ::testing::AddGlobalTestEnvironment(new PrivateTempFolder);

}  // namespace
}  // namespace test_support
