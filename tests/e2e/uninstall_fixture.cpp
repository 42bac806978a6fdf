/*
 * Builds a small test product with the package writer, installs it silently, and lets tests run
 * its uninstaller and look at what is left. An Installation does the building and installing in
 * its constructor, then adds traces that a used program would leave and rewrites the uninstall log
 * to list them. Tests then start the uninstaller through it and query the registry and folders
 * with the free functions. The registry keys, the font value and the program group lie outside the
 * scratch folder and are shared by all runs, so they are cleared before the installation and again
 * in the destructor.
 */
#include "uninstall_fixture.h"
#include "setup_front.h"

#include <gtest/gtest.h>
#include <shlobj.h>

#include <algorithm>
#include <filesystem>

#include "base/exit_code.h"
#include "base/win_handles.h"
#include "file_system.h"
#include "install/uninstall_log.h"
#include "package/setting_index.h"
#include "package_writer.h"
#include "wizard_run.h"
#include "wizard_window.h"

namespace uninstall_e2e {
namespace {

namespace setting = setup::setting;

// One of Wine's own fonts, as the Z: drive shows the Unix root.
constexpr char kWineFontFile[] = "Z:\\usr\\share\\wine\\fonts\\webdings.ttf";
using setup::builder::ListId;

std::string ShellFolder(int csidl) {
  char path[MAX_PATH] = {};
  SHGetFolderPathA(nullptr, csidl | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, path);
  return path;
}

// Empty text still gives the file a present but empty byte list, which the font entry below
// replaces with real content.
setup::builder::FileDefinition File(const std::string& destination, const std::string& text) {
  setup::builder::FileDefinition file;
  file.bytes = std::vector<uint8_t>(text.begin(), text.end());
  file.destination = destination;
  file.fileTime = test_support::kFileTime;
  return file;
}

}  // namespace

// A key that cannot be opened counts as a missing value. The null type, data and size pointers ask
// only whether the value is there.
bool ValueExists(HKEY root, const std::string& key, const std::string& value) {
  setup::UniqueRegKey opened;
  if (RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, opened.Receive()) != ERROR_SUCCESS) return false;
  return RegQueryValueExA(opened.Get(), value.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

bool KeyExists(HKEY root, const std::string& key) {
  setup::UniqueRegKey opened;
  return RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, opened.Receive()) == ERROR_SUCCESS;
}

// A failed ASSERT leaves only this function, so the caller carries on without the value. The size
// includes the terminating null that REG_SZ data should carry: "1" is written as 2 bytes.
void SetValue(HKEY root, const std::string& key, const std::string& value, const std::string& data) {
  setup::UniqueRegKey created;
  ASSERT_EQ(RegCreateKeyExA(root, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, created.Receive(), nullptr),
            ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExA(created.Get(), value.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                           static_cast<DWORD>(data.size() + 1)),
            ERROR_SUCCESS);
}

// Results are ignored because the keys are often absent, as on a first run. The Fonts key belongs
// to the system, so only the one test value is removed from it, which needs write access to
// HKEY_LOCAL_MACHINE.
void DeleteTestKeys() {
  RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\SetupRuntimeTests\\Uninstall");
  RegDeleteTreeA(HKEY_CURRENT_USER, kArpKey);
  setup::UniqueRegKey fonts;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts", 0, KEY_SET_VALUE,
                    fonts.Receive()) == ERROR_SUCCESS)
    RegDeleteValueA(fonts.Get(), kFontName);
}

// A folder that is missing or cannot be opened yields an empty list, because the error code
// overload does not throw on opening. Directory order is unspecified, so sorting lets tests
// compare against a fixed list.
std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Waits up to 10 seconds for every process of the run, not just the one started. The unsigned
// subtraction stays right when the tick count wraps. A second call in the same test overwrites the
// recorded time.
bool WaitForRuntimeEnd(test_support::ChildProcess& uninstaller) {
  const DWORD start = GetTickCount();
  const bool ended = uninstaller.WaitForAllToEnd(10000);
  ::testing::Test::RecordProperty("runtime_end_ms", static_cast<int>(GetTickCount() - start));
  return ended;
}

// Members are initialised in declaration order, so scratch_ must be declared before product_, and
// product_ before app_.
Installation::Installation(void (*extra)(setup::builder::PackageProject&))
    : product_(scratch_.Path() + "Product"), app_(product_ + "\\App") {
  DeleteTestKeys();
  group_ = ShellFolder(CSIDL_PROGRAMS) + "\\Setup Runtime Test Group";
  fontFile_ = app_ + "\\fonts\\testfont.ttf";
  iniFile_ = app_ + "\\settings.ini";

  project_ = test_support::FlowProject({setting::CreateUninstaller});
  project_.Set(setting::UninstallTitle, "Remove Test Product");
  project_.Set(setting::BannerColor, "16777215");  // white, so the banner's texts show
  project_.Set(setting::DefaultInstallDir, app_);
  // The six characters "@$&%04" stand for the installation folder. The log below swaps them for
  // app_ with substr(6), so this entry becomes app_ plus "\bin\tool.dll".
  project_.files.push_back(File("@$&%04\\bin\\tool.dll", "tool"));
  // A real font, so that the installation can load it.
  setup::builder::FileDefinition font = File("@$&%04\\fonts\\testfont.ttf", "");
  // An unreadable font gives empty bytes, so the check below reports it instead of an empty
  // optional being dereferenced.
  font.bytes = test_support::ReadFileBytes(kWineFontFile).value_or(std::vector<uint8_t>{});
  EXPECT_FALSE(font.bytes->empty()) << kWineFontFile;
  project_.files.push_back(font);
  project_.files.push_back(File("@$&%04\\cache\\deep\\a.bin", "cache"));
  auto& registry = project_.List(ListId::RegistryEntries);
  registry.push_back({"1", std::string(kTestKey) + "\\Settings", "Path", "@$&%04", "0", "1", "1"});
  registry.push_back({"1", std::string(kTestKey) + "\\Settings", "Kept", "x", "0", "1", "0"});
  registry.push_back({"1", std::string(kTestKey) + "\\Deep\\Er", "Only", "x", "0", "1", "1"});
  registry.push_back({"1", kArpKey, "DisplayName", "Test Product", "0", "1", "1"});
  registry.push_back({"1", kArpKey, "UninstallString", "\"@$&%04\\Uninstall.exe\"", "0", "1", "1"});
  // The package does not create this value; it is written after the installation, as is the logs
  // folder listed below.
  project_.List(ListId::UninstallRegistryDeletions).push_back({"1", std::string(kTestKey) + "\\Runtime", "Made"});
  project_.List(ListId::IniEntries).push_back({"@$&%04\\settings.ini", "main", "key", "value", "1", "1"});
  project_.List(ListId::IniEntries).push_back({"@$&%04\\settings.ini", "main", "other", "value", "1", "1"});
  project_.List(ListId::FontEntries).push_back({kFontName, "@$&%04\\fonts\\testfont.ttf"});
  project_.List(ListId::UninstallDeletions).push_back({"2", "@$&%04\\cache"});
  project_.List(ListId::UninstallDeletions).push_back({"1", "@$&%04\\logs"});
  project_.List(ListId::UninstallDeletions).push_back({"3", "@$&%04\\bin"});
  // Runs after the defaults are in place and before the build, so a test can change or extend
  // them. Files it adds also reach the uninstall log, so their destinations need the same
  // six-character prefix.
  if (extra) extra(project_);
  project_.front = test_support::SetupFront();
  const std::string setupFile = scratch_.Path() + "setup.exe";
  setup::builder::BuildPackageFile(project_, setupFile);

  const std::string installLog = scratch_.Path() + "install.log";
  // The quotes keep the whole /LOG option one argument even if the path contains spaces.
  test_support::ChildProcess setupRun = test_support::ChildProcess::Start(setupFile, "/S \"/LOG=" + installLog + "\"");
  const auto installed = setupRun.WaitForExit(60000);
  EXPECT_EQ(installed, static_cast<DWORD>(setup::ExitCode::Finished))
      << test_support::ReadFileText(installLog).value_or("no run log");
  // A timeout yields no exit code, which also differs from Finished. Leaving here skips the log
  // rewrite, so items_ gets no entries and installed_ is not set.
  if (installed != static_cast<DWORD>(setup::ExitCode::Finished)) return;

  // What the installed program would make later: a value at run time, a log folder, and a
  // link that a user put into the program group.
  SetValue(HKEY_CURRENT_USER, std::string(kTestKey) + "\\Runtime", "Made", "1");
  CreateDirectoryA((app_ + "\\logs").c_str(), nullptr);
  CreateDirectoryA(group_.c_str(), nullptr);
  EXPECT_TRUE(test_support::WriteFileBytes(group_ + "\\Test Product.lnk", {'l', 'n', 'k'}));
  // The shortcut step appends its links after the files; so does this rewritten log, so
  // that the removal of a link and its emptied group is seen.
  for (const auto& file : project_.files) items_.push_back(app_ + file.destination.substr(6));
  items_.push_back(group_ + "\\Test Product.lnk");
  installed_ = RewriteLog(items_, app_ + "\\");
}

// Replaces the whole log in the installation folder, so the next uninstaller run works from these
// items and this folder. The result tells only whether the file was written.
bool Installation::RewriteLog(const std::vector<std::string>& items, const std::string& folder) const {
  setup::UninstallLog written;
  written.Paths = items;
  written.InstallDir = folder;
  const std::string log = setup::FormatUninstallLog(written);
  return test_support::WriteFileBytes(app_ + "\\Uninstall.ini", std::vector<uint8_t>(log.begin(), log.end()));
}

DWORD Installation::RunUninstaller(const std::string& options, test_support::Elevation elevation) const {
  test_support::ChildProcess uninstaller =
      test_support::ChildProcess::Start(Uninstaller(), options + " \"/LOG=" + RunLog() + "\"", {}, elevation);
  EXPECT_TRUE(uninstaller.Started());
  // 999 marks a run that gave no exit code within 60 seconds.
  const DWORD code = uninstaller.WaitForExit(60000).value_or(999);
  // The removal's last deletions follow the launcher's end.
  EXPECT_TRUE(WaitForRuntimeEnd(uninstaller));
  return code;
}

// The group lies in the user's Programs folder, outside the scratch folder, so it has to be
// removed explicitly.
Installation::~Installation() {
  DeleteTestKeys();
  test_support::RemoveTree(group_);
}

std::string Installation::Text(int number) const { return test_support::EnglishText(project_, number); }

}  // namespace uninstall_e2e
