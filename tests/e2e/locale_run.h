#pragma once
// Runs of the runtime under another user locale. Wine takes a process's locale from the Unix
// environment it starts in, which a Windows parent cannot set for its child; so the runtime
// is started by wine from a Unix shell with LC_ALL set, and found again by its windows.

#include <windows.h>

#include <optional>
#include <string>

#include "package_project.h"
#include "pages_wine.h"
#include "scratch_folder.h"

namespace locale_e2e {

inline constexpr char kGermanLocale[] = "de_DE.UTF-8";  // user language 1031
inline constexpr char kFrenchLocale[] = "fr_FR.UTF-8";  // user language 1036

class LocaleRun {
 public:
  // Builds the package into a scratch folder and starts the runtime on it under `locale`; the
  // installation folder is "app" in that scratch folder.
  LocaleRun(const std::string& locale, setup::builder::PackageProject project, const std::string& options = {});
  // A runtime still running is ended, so no run outlives its test.
  ~LocaleRun();
  LocaleRun(const LocaleRun&) = delete;
  LocaleRun& operator=(const LocaleRun&) = delete;

  const std::string& AppFolder() const { return appFolder_; }
  // A visible top-level window of the runtime that `wanted` accepts; the runtime's process is
  // remembered from it.
  HWND WaitForWindow(bool (*wanted)(HWND), DWORD timeoutMs = 20000);
  // The runtime's exit code, or nullopt when it is still running after `timeoutMs`.
  std::optional<int> WaitForExit(DWORD timeoutMs = 30000);

 private:
  test_support::ScratchFolder scratch_;
  std::string appFolder_;
  std::optional<test_support::UnixScript> script_;
  DWORD process_ = 0;
};

}  // namespace locale_e2e
