#include "wizard_run.h"

#include "file_system.h"
#include "package/setting_index.h"
#include "package_writer.h"
#include "wizard_window.h"

namespace test_support {

namespace setting = setup::setting;

setup::builder::PackageProject FlowProject(std::initializer_list<int> flags) {
  setup::builder::PackageProject project;
  for (int flag : flags) project.Set(flag, "1");
  project.Set(setting::SetupTitle, "Flow Test Setup");
  setup::builder::FileDefinition readme;
  const std::string text = "read me";
  readme.bytes = std::vector<uint8_t>(text.begin(), text.end());
  readme.destination = "@$&%04\\readme.txt";
  readme.fileTime = kFileTime;
  project.files.push_back(readme);
  return project;
}

WizardRun::WizardRun(setup::builder::PackageProject project, const std::string& options)
    : project_(std::move(project)), appFolder_(scratch_.Path() + "app"), child_([&] {
        project_.Set(setting::DefaultInstallDir, appFolder_);
        // Each run starts without any run's temporary folder, so a test can see that none is left.
        RemoveRunTempFolders();
        const std::string package = scratch_.Path() + "package.exe";
        setup::builder::BuildPackageFile(project_, package);
        return test_support::ChildProcess::Start(test_support::DosPath(SETUPRT_EXE),
                                                 "\"" + package + "\"" + (options.empty() ? "" : " " + options));
      }()) {}

std::string WizardRun::Text(int number) const { return EnglishText(project_, number); }

}  // namespace test_support
