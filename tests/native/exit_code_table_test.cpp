#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "base/exit_code.h"

namespace setup {
namespace {

std::string SourceFile(const std::string& relative) {
  std::ifstream in(std::string(TEST_DATA_DIR) + "/../../" + relative);
  std::ostringstream text;
  text << in.rdbuf();
  EXPECT_FALSE(text.str().empty()) << relative;
  return text.str();
}

// The README's table of exit codes lists the codes the programs state, no more and no fewer.
TEST(ExitCodeTable, ReadmeListsEveryCode) {
  const std::string readme = SourceFile("README.md");
  const size_t table = readme.find("| Code | Meaning |");
  ASSERT_NE(table, std::string::npos);
  std::set<unsigned> listed;
  std::istringstream lines(readme.substr(table));
  const std::regex row(R"(^\| (\d+) \|)");
  for (std::string line; std::getline(lines, line) && line.starts_with("|");)
    if (std::smatch found; std::regex_search(line, found, row)) listed.insert(std::stoul(found[1]));
  std::set<unsigned> stated;
  for (const ExitCodeMeaning& exit : kExitCodeMeanings) stated.insert(static_cast<unsigned>(exit.code));
  EXPECT_EQ(listed, stated);
}

// The builder's README names each code of the winget manifest with the response it carries.
TEST(ExitCodeTable, BuilderReadmeNamesEachManifestResponse) {
  std::string readme = SourceFile("tools/mkpackage/README.md");
  readme = std::regex_replace(readme, std::regex(R"(\s+)"), " ");
  for (const ExitCodeMeaning& exit : kExitCodeMeanings)
    if (exit.packageManagerResponse) {
      const std::string named =
          std::to_string(static_cast<unsigned>(exit.code)) + " `" + exit.packageManagerResponse + "`";
      EXPECT_NE(readme.find(named), std::string::npos) << named;
    }
}

}  // namespace
}  // namespace setup
