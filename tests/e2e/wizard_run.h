#pragma once
// One wizard run of a builder-made package, started as a child process in a scratch folder.

#include <windows.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "package_project.h"
#include "process_helpers.h"
#include "scratch_folder.h"

namespace test_support {

inline constexpr int64_t kFileTime = 130000000000000000;  // 2012-12-14, a time no build has

// Every flag "0" except `flags`; one small file into the installation folder; the title
// setting set so that message box captions can be told apart.
setup::builder::PackageProject FlowProject(std::initializer_list<int> flags);

class WizardRun {
 public:
  // Builds the package into a scratch folder and starts the runtime on it; the installation
  // folder is "app" in that scratch folder.
  explicit WizardRun(setup::builder::PackageProject project, const std::string& options = {});

  DWORD Pid() const { return child_.Id(); }
  test_support::ChildProcess& Child() { return child_; }
  const setup::builder::PackageProject& Project() const { return project_; }
  const std::string& AppFolder() const { return appFolder_; }
  std::string Text(int number) const;

 private:
  test_support::ScratchFolder scratch_;
  setup::builder::PackageProject project_;
  std::string appFolder_;
  test_support::ChildProcess child_;
};

}  // namespace test_support
