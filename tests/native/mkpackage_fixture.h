#pragma once
// A test of mkpackage's command line, run in this process in a scratch folder of the test's
// own: what a run printed on standard output and standard error stays in out_ and err_ until
// the next run.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "command_line.h"

namespace setup::test {

class MkpackageFixture : public ::testing::Test {
 protected:
  explicit MkpackageFixture(std::string folderPrefix) : folderPrefix_(std::move(folderPrefix)) {}
  void SetUp() override;
  void TearDown() override;

  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  // `args` without the program's name; the exit code.
  int Run(std::vector<std::string> args, const builder::MkpackageSurroundings& surroundings = {});

  std::filesystem::path folder_;
  std::ostringstream out_, err_;

 private:
  std::string folderPrefix_;
};

}  // namespace setup::test
