// The ProgressTotal the builder derives for a project is the number of steps the runtime's
// installation takes for its package: the bar fills exactly at the last step.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "file_system.h"
#include "install/installation_win.h"
#include "install_fixture.h"
#include "package/setting_index.h"
#include "project_file.h"
#include "scratch_folder.h"

namespace setup::test {
namespace {

// Writes a small payload and a project file into a scratch folder, lets ReadProjectFile derive
// ProgressTotal, then runs the installation of the built package and compares the steps it reports
// with that total. Files stay inside the scratch folder, while the registry values go to a test
// key that is deleted at the end.
constexpr char kTestKey[] = "Software\\SetupWinTest\\DerivedProgress";
// The same key as kTestKey with each backslash doubled for JSON. The two must change together, or
// the cleanup misses what the installation wrote.
constexpr char kJsonKey[] = R"(Software\\SetupWinTest\\DerivedProgress)";

TEST(BuilderProgressTotal, TheDerivedTotalIsTheNumberOfStepsTheInstallationTakes) {
  test_support::ScratchFolder scratch{"derived-progress"};
  for (const char* name : {"a.txt", "sub\\b.txt", "sub\\c.txt"}) {
    const std::string path = scratch.Path() + "payload\\" + name;
    CreateDirectoryA((scratch.Path() + "payload").c_str(), nullptr);
    CreateDirectoryA((scratch.Path() + "payload\\sub").c_str(), nullptr);
    ASSERT_TRUE(test_support::WriteFileBytes(path, {'x'}));
  }
  const std::string json = std::string(R"({
    "settings": {"DefaultInstallDir": "{tmp}\\unused", "CreateUninstaller": true},
    "files": [{"source": "payload/", "recurse": true}],
    "registryEntries": [{"root": "HKCU", "key": ")") +
                           kJsonKey + R"(", "valueName": "a", "data": "x"},
                        {"root": "HKCU", "key": ")" +
                           kJsonKey + R"(", "valueName": "b", "data": 7, "kind": "dword"}],
    "fonts": [{"name": "Missing", "file": "{app}\\missing.ttf"}],
    "shortcuts": [{"kind": "path", "name": "{app}\\links\\a.lnk", "target": "{app}\\a.txt"},
                  {"kind": "desktop", "name": "unticked.lnk", "target": "{app}\\a.txt"}],
    "iniEntries": [{"file": "{app}\\a.ini", "section": "s", "key": "k", "value": "v"}],
    "serverRegistrations": [{"file": "{app}\\missing.dll"}],
    "setupRuns": [{"program": "{app}\\missing0.exe", "stage": "before"}, {"program": "{app}\\missing1.exe"},
                  {"program": "{app}\\never.exe", "stage": 5}],
    "uninstallRuns": [{"program": "{app}\\uninstall.exe"}]
  })";
  ASSERT_TRUE(test_support::WriteFileBytes(scratch.Path() + "project.json", {json.begin(), json.end()}));
  const builder::PackageProject project = builder::ReadProjectFile(scratch.Path() + "project.json");
  const int total = std::stoi(project.settings[setting::ProgressTotal]);
  EXPECT_EQ(total, 3 + 2 + 1 + 2 + 1 + 1 + 2 + 1);

  LoadedPackage loaded(project, scratch.Path() + "setup.pkg");
  loaded.installDir = scratch.Path() + "app\\";
  RecordingUi ui;
  RunInstallation(loaded.Context(), ui);
  EXPECT_EQ(ui.steps, total);
  EXPECT_EQ(ui.stepsAtMaximum, total) << "the last step filled the bar before it was set full";
  RegDeleteTreeA(HKEY_CURRENT_USER, kTestKey);
}

}  // namespace
}  // namespace setup::test
