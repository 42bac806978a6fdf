// The winget manifest of the demo setup.exe, used as winget uses it: the switches it names
// install the product silently into the folder and with the log asked for, the hash is the
// file's, and the Add/Remove Programs entry it announces is the one the setup writes.

#include <gtest/gtest.h>

#include <windows.h>

#include <wincrypt.h>

#include <string>

#include "base/exit_code.h"
#include "file_system.h"
#include "package_writer.h"
#include "process_helpers.h"
#include "product_block.h"
#include "project_file.h"
#include "scratch_folder.h"
#include "setup_front.h"
#include "winget_manifest.h"

namespace {

std::string DemoProjectPath() {
  std::string source = __FILE__;  // tests/e2e/ of the source tree
  for (int level = 0; level < 3; ++level) source = source.substr(0, source.find_last_of("/\\"));
  return test_support::DosPath(source + "/samples/demo/project.json");
}

// The value of `key` in the manifest text (our manifests quote every text in single quotes).
std::string Scalar(const std::string& manifest, const std::string& key) {
  const std::string start = key + ": '";
  const size_t at = manifest.find(start);
  if (at == std::string::npos) return {};
  const size_t from = at + start.size();
  return manifest.substr(from, manifest.find('\'', from) - from);
}

std::string Replaced(std::string text, const std::string& token, const std::string& by) {
  text.replace(text.find(token), token.size(), by);
  return text;
}

// The system's own SHA-256, so the check does not lean on the builder's implementation.
std::string SystemSha256(const std::vector<uint8_t>& bytes) {
  HCRYPTPROV provider = 0;
  HCRYPTHASH hash = 0;
  std::string hex;
  if (CryptAcquireContextA(&provider, nullptr, nullptr, PROV_RSA_AES, CRYPT_VERIFYCONTEXT) &&
      CryptCreateHash(provider, CALG_SHA_256, 0, 0, &hash) &&
      CryptHashData(hash, bytes.data(), static_cast<DWORD>(bytes.size()), 0)) {
    BYTE digest[32];
    DWORD size = sizeof digest;
    if (CryptGetHashParam(hash, HP_HASHVAL, digest, &size, 0))
      for (DWORD i = 0; i < size; ++i) {
        char pair[3];
        wsprintfA(pair, "%02X", digest[i]);
        hex += pair;
      }
  }
  if (hash) CryptDestroyHash(hash);
  if (provider) CryptReleaseContext(provider, 0);
  return hex;
}

std::string RegistryText(const std::string& key, const char* name) {
  char data[1024] = {};
  DWORD size = sizeof data;
  if (RegGetValueA(HKEY_LOCAL_MACHINE, key.c_str(), name, RRF_RT_REG_SZ, nullptr, data, &size) != ERROR_SUCCESS)
    return "(missing)";
  return data;
}

TEST(WingetManifest, ItsSwitchesInstallTheSetupAndItsEntryIsTheOneTheSetupWrites) {
  test_support::ScratchFolder scratch;
  setup::builder::PackageProject project = setup::builder::ReadProjectFile(DemoProjectPath());
  ASSERT_TRUE(project.wingetRequested) << "the demo project has a winget block";
  project.front = test_support::SetupFront();
  const std::string setupFile = scratch.Path() + "setup.exe";
  setup::builder::BuildPackageFile(project, setupFile);
  setup::builder::WriteWingetManifest(*project.winget, setupFile, scratch.Path() + "winget");
  const auto installer =
      test_support::ReadFileBytes(scratch.Path() + "winget\\" + project.winget->identifier + ".installer.yaml");
  ASSERT_TRUE(installer);
  const std::string manifest(installer->begin(), installer->end());

  EXPECT_EQ(Scalar(manifest, "InstallerSha256"), SystemSha256(*test_support::ReadFileBytes(setupFile)));

  const std::string productCode = Scalar(manifest, "  ProductCode");
  ASSERT_FALSE(productCode.empty()) << manifest;
  const std::string key = std::string(setup::builder::kUninstallEntriesKey) + productCode;
  RegDeleteTreeA(HKEY_LOCAL_MACHINE, key.c_str());

  // What winget runs: the silent switch, the location and the log with its tokens filled in.
  const std::string app = scratch.Path() + "Chosen Folder", log = scratch.Path() + "winget install.log";
  const std::string arguments = Scalar(manifest, "  Silent") + " " +
                                Replaced(Scalar(manifest, "  InstallLocation"), "<INSTALLPATH>", app) + " " +
                                Replaced(Scalar(manifest, "  Log"), "<LOGPATH>", log);
  test_support::ChildProcess setup = test_support::ChildProcess::Start(setupFile, arguments);
  ASSERT_TRUE(setup.Started());
  ASSERT_EQ(setup.WaitForExit(60000), static_cast<DWORD>(setup::ExitCode::Finished)) << arguments;
  EXPECT_TRUE(test_support::FileExists(app + "\\Uninstall.exe")) << arguments;
  EXPECT_TRUE(test_support::FileExists(log)) << arguments;

  EXPECT_EQ(RegistryText(key, "DisplayName"), Scalar(manifest, "- DisplayName"));
  EXPECT_EQ(RegistryText(key, "Publisher"), Scalar(manifest, "  Publisher"));
  EXPECT_EQ(RegistryText(key, "DisplayVersion"), Scalar(manifest, "  DisplayVersion"));
  EXPECT_EQ(RegistryText(key, "InstallLocation"), app);

  // Without elevation: elevated under Wine, every uninstall log counts as one a user could
  // change, and the removal keeps to the installation folder (exit 5).
  test_support::ChildProcess removal =
      test_support::ChildProcess::Start(app + "\\Uninstall.exe", "/S", {}, test_support::Elevation::Limited);
  ASSERT_TRUE(removal.Started());
  EXPECT_EQ(removal.WaitForExit(60000), static_cast<DWORD>(setup::ExitCode::Finished));
}

}  // namespace
