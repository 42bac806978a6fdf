/*
 * Clears and recreates a folder whose path combines the given prefix, suite, test and process id.
 */
#include "test_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace setup::test {

std::filesystem::path TestFolder(std::string_view prefix) {
  // GoogleTest returns null here when no test is running, so call from a test.
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      (std::string(prefix) + "-" + test->test_suite_name() + "-" + test->name() + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace setup::test
