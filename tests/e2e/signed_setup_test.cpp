// A setup.exe as signing leaves it (zero bytes up to an 8-byte boundary, then a certificate
// table named by the PE security directory): the launcher and the runtime find the package in
// front of the table and install.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/exit_code.h"
#include "base/little_endian.h"
#include "file_system.h"
#include "package/setting_index.h"
#include "package_writer.h"
#include "process_helpers.h"
#include "scratch_folder.h"
#include "setup_front.h"
#include "wizard_run.h"

namespace {

std::vector<uint8_t> AsSigned(std::vector<uint8_t> file, uint32_t tableSize) {
  const uint32_t pe = setup::ReadLittleEndian<uint32_t>(file.data() + 0x3C);
  const size_t entry = pe + 24 + 96 + 4 * 8;  // PE32: the security directory
  file.resize((file.size() + 7) / 8 * 8, 0);
  const auto offset = static_cast<uint32_t>(file.size());
  file.resize(file.size() + tableSize, 0x30);
  setup::WriteLittleEndian(file.data() + entry, offset);
  setup::WriteLittleEndian(file.data() + entry + 4, tableSize);
  return file;
}

TEST(SignedSetup, InstallsFromInFrontOfItsCertificateTable) {
  test_support::ScratchFolder scratch("signed setup");
  test_support::RemoveRunTempFolders();
  setup::builder::PackageProject project = test_support::FlowProject({});
  project.Set(setup::setting::DefaultInstallDir, scratch.Path() + "app");
  project.front = test_support::SetupFront();
  const std::string built = scratch.Path() + "built.exe";
  setup::builder::BuildPackageFile(project, built);
  const std::string setupFile = scratch.Path() + "setup.exe";
  ASSERT_TRUE(test_support::WriteFileBytes(setupFile, AsSigned(*test_support::ReadFileBytes(built), 1800)));

  test_support::ChildProcess child = test_support::ChildProcess::Start(setupFile, "/S");
  ASSERT_TRUE(child.Started());
  EXPECT_EQ(child.WaitForExit(), static_cast<DWORD>(setup::ExitCode::Finished));
  EXPECT_EQ(test_support::ReadFileText(scratch.Path() + "app\\readme.txt"), "read me");
  test_support::RemoveRunTempFolders();
}

}  // namespace
