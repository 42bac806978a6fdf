/*
 * Runs the command line in-process in a folder that SetUp creates and TearDown deletes. Run's argv
 * points into args, so args must not change once the pointers are taken.
 */
#include "mkpackage_fixture.h"

#include "test_folder.h"

namespace setup::test {

void MkpackageFixture::SetUp() { folder_ = TestFolder(folderPrefix_); }
void MkpackageFixture::TearDown() { std::filesystem::remove_all(folder_); }

int MkpackageFixture::Run(std::vector<std::string> args, const builder::MkpackageSurroundings& surroundings) {
  args.insert(args.begin(), "mkpackage");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  out_.str("");
  err_.str("");
  return builder::RunMkpackage(static_cast<int>(argv.size()), argv.data(), out_, err_, surroundings);
}

}  // namespace setup::test
