#pragma once
// An installation made by a built setup file, with the machine state the removal undoes
// (registry values, an INI file, a font, a shortcut in a program group) created around it,
// and checks of what the removal left.

#include <windows.h>

#include <string>
#include <vector>

#include "package_project.h"
#include "process_helpers.h"
#include "scratch_folder.h"

namespace uninstall_e2e {

inline constexpr char kTestKey[] = "Software\\SetupRuntimeTests\\Uninstall";
inline constexpr char kArpKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\SetupRuntimeTestProduct";
inline constexpr char kFontName[] = "Setup Runtime Test Font (TrueType)";

bool ValueExists(HKEY root, const std::string& key, const std::string& value);
bool KeyExists(HKEY root, const std::string& key);
void SetValue(HKEY root, const std::string& key, const std::string& value, const std::string& data);
void DeleteTestKeys();

// The folder's entry names, sorted; empty when there is no such folder.
std::vector<std::string> NamesIn(const std::string& folder);

// After the caller's wait for `uninstaller` has returned: waits until its runtime, which
// outlives the launcher to delete Uninstall.exe and the emptied folders, has ended too. False
// when it still runs after 10 seconds: an idle machine needs a fraction of one, a loaded one a
// few. The time it took goes into the test's report as "runtime_end_ms".
bool WaitForRuntimeEnd(test_support::ChildProcess& uninstaller);

class Installation {
 public:
  // A setup file with the launcher and the runtime, built from the demo-like project below
  // (plus `extra` changes), installed silently into "<scratch>\Product\App".
  explicit Installation(void (*extra)(setup::builder::PackageProject&) = nullptr);
  ~Installation();

  const std::string& App() const { return app_; }  // no trailing backslash
  const std::string& Product() const { return product_; }
  std::string Uninstaller() const { return app_ + "\\Uninstall.exe"; }
  const std::string& GroupFolder() const { return group_; }
  const std::string& FontFile() const { return fontFile_; }
  const std::string& IniFile() const { return iniFile_; }
  const setup::builder::PackageProject& Project() const { return project_; }
  std::string Text(int number) const;
  // Where a removal run can write its run log, outside the installation.
  std::string RunLog() const { return scratch_.Path() + "removal.log"; }
  bool Installed() const { return installed_; }
  // What the log lists after the installation: every file, then the program group's link.
  const std::vector<std::string>& LoggedItems() const { return items_; }
  // Replaces Uninstall.ini with one listing `items` and recording `folder` as key 1.
  bool RewriteLog(const std::vector<std::string>& items, const std::string& folder) const;
  // Runs Uninstall.exe from a caller that waits for it; its exit code, 999 when it hung. The
  // user starts it without elevation, as from the list of installed programs: elevated, with
  // a log that the user can change (as every file is under Wine), it removes only what lies
  // in the installation folder.
  DWORD RunUninstaller(const std::string& options = "/S",
                       test_support::Elevation elevation = test_support::Elevation::Limited) const;

 private:
  test_support::ScratchFolder scratch_{"uninstall run"};
  setup::builder::PackageProject project_;
  std::string product_, app_, group_, fontFile_, iniFile_;
  std::vector<std::string> items_;
  bool installed_ = false;
};

}  // namespace uninstall_e2e
