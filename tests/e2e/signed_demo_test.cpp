// The demo setup.exe as a real signer leaves it: scripts/sign-demo packages and signs it with
// osslsigncode before the Wine suites run (a Linux program cannot run in here). It installs
// silently and through the wizard, and the Uninstall.exe it writes removes the product.

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "base/exit_code.h"
#include "base/little_endian.h"
#include "file_system.h"
#include "process_helpers.h"
#include "product_block.h"
#include "scratch_folder.h"
#include "ui/control_ids.h"
#include "wizard_window.h"

namespace {

namespace id = setup::ui::id;
using setup::ExitCode;

const std::string kEntryKey = std::string(setup::builder::kUninstallEntriesKey) + "Demo Product";

// The size of the certificate table the PE security directory names; 0 when there is none.
uint32_t CertificateTableSize(const std::vector<uint8_t>& file) {
  if (file.size() < 0x40) return 0;
  const uint32_t pe = setup::ReadLittleEndian<uint32_t>(file.data() + 0x3C);
  const size_t entry = size_t{pe} + 24 + 96 + 4 * 8;  // PE32: the security directory
  if (entry + 8 > file.size()) return 0;
  return setup::ReadLittleEndian<uint32_t>(file.data() + entry + 4);
}

bool EntryExists() {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kEntryKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

class SignedDemo : public testing::Test {
 protected:
  void SetUp() override {
    // Fails, never skips: a missing file means the signing step did not run or failed.
    const std::optional<std::vector<uint8_t>> bytes = test_support::ReadFileBytes(setupFile_);
    ASSERT_TRUE(bytes) << "no signed demo setup at " << SIGNED_DEMO_SETUP_EXE
                       << ": scripts/sign-demo makes it (scripts/test runs it before the Wine suites)";
    ASSERT_GT(CertificateTableSize(*bytes), 0u) << "the setup file carries no signature";
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, kEntryKey.c_str());
  }

  // What the installation left, then its removal by its own Uninstall.exe.
  void ExpectInstalledThenRemoved() {
    EXPECT_TRUE(test_support::FileExists(app_ + "\\docs\\manual.txt"));
    EXPECT_TRUE(EntryExists());
    const std::optional<std::vector<uint8_t>> uninstaller = test_support::ReadFileBytes(app_ + "\\Uninstall.exe");
    ASSERT_TRUE(uninstaller);
    EXPECT_EQ(CertificateTableSize(*uninstaller), 0u) << "Uninstall.exe carries no copy of the signature";
    // Without elevation: elevated under Wine, every uninstall log counts as one a user could
    // change, and the removal keeps to the installation folder (exit 5).
    test_support::ChildProcess removal =
        test_support::ChildProcess::Start(app_ + "\\Uninstall.exe", "/S", {}, test_support::Elevation::Limited);
    ASSERT_TRUE(removal.Started());
    EXPECT_EQ(removal.WaitForExit(60000), static_cast<DWORD>(ExitCode::Finished));
    EXPECT_FALSE(EntryExists());
    EXPECT_FALSE(test_support::FileExists(app_ + "\\docs\\manual.txt"));
    // Uninstall.exe's own deletion follows the launcher's end. The folder itself may stay: the
    // demo's first-run program writes a file that no log lists.
    EXPECT_TRUE(test_support::WaitFor([&] { return !test_support::FileExists(app_ + "\\Uninstall.exe"); }, 10000))
        << "Uninstall.exe is removed";
  }

  const std::string setupFile_ = test_support::DosPath(SIGNED_DEMO_SETUP_EXE);
  test_support::ScratchFolder scratch_{"signed demo"};
  const std::string app_ = scratch_.Path() + "Demo Product";
};

TEST_F(SignedDemo, InstallsSilentlyAndItsUninstallerRemovesIt) {
  test_support::ChildProcess setup = test_support::ChildProcess::Start(setupFile_, "/S \"/P=" + app_ + "\"");
  ASSERT_TRUE(setup.Started());
  ASSERT_EQ(setup.WaitForExit(60000), static_cast<DWORD>(ExitCode::Finished));
  ExpectInstalledThenRemoved();
}

TEST_F(SignedDemo, InstallsThroughTheWizardAndItsUninstallerRemovesIt) {
  test_support::ChildProcess setup = test_support::ChildProcess::Start(setupFile_, "\"/P=" + app_ + "\"");
  ASSERT_TRUE(setup.Started());
  // The launcher starts the runtime, whose wizard this is.
  const HWND wizard = test_support::WaitForWizard(0);
  ASSERT_NE(wizard, nullptr);
  auto control = [wizard](int controlId) { return test_support::ControlOf(wizard, controlId); };
  HWND box = test_support::WaitForMessageBox(test_support::ProcessOf(wizard));
  ASSERT_NE(box, nullptr) << "the start message";
  test_support::PressOk(box);
  ASSERT_TRUE(test_support::WaitFor([&] { return !IsWindow(box); }));

  for (int panel : {id::WelcomePanel, id::LicensePanel, id::InfoPanel, id::FolderPanel, id::GroupPanel,
                    id::ShortcutPanel, id::ReadyPanel}) {
    ASSERT_TRUE(test_support::WaitForPanel(wizard, panel)) << "panel " << panel;
    if (panel == id::FolderPanel) {
      EXPECT_EQ(test_support::TextOf(control(id::FolderEdit)), app_);
    }
    test_support::Click(control(id::NextButton));
  }
  ASSERT_TRUE(test_support::WaitForPanel(wizard, id::InstallPanel));
  // The finish page of the demo offers to run its program.
  ASSERT_TRUE(test_support::WaitFor([&] { return test_support::OwnVisible(control(id::RunProgramBox)); }, 60000));
  // Neither the program nor the document opens behind the test.
  for (int check : {id::RunProgramBox, id::OpenDocumentBox})
    SendMessageA(control(check), BM_SETCHECK, BST_UNCHECKED, 0);
  test_support::Click(control(id::NextButton));
  ASSERT_EQ(setup.WaitForExit(60000), static_cast<DWORD>(ExitCode::Finished));
  ExpectInstalledThenRemoved();
}

}  // namespace
