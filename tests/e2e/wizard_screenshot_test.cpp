// Every page of the demo product's setup, clicked through from outside and photographed:
// screenshots/demo-*.png beside the test program; then what it installed besides files is read
// back from the machine. With DEMO_SETUP_EXE set, the setup file it names is run as it is (the
// demo script), and its installation is left in place.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <iostream>
#include <optional>

#include "base/exit_code.h"
#include "demo_machine_state.h"
#include "file_system.h"
#include "package/setting_index.h"
#include "package_writer.h"
#include "process_helpers.h"
#include "project_file.h"
#include "scratch_folder.h"
#include "screenshot_folder.h"
#include "setup_front.h"
#include "ui/control_ids.h"
#include "wizard_window.h"

namespace {

namespace id = setup::ui::id;
using namespace test_support;

std::string DemoProjectPath() {
  std::string source = __FILE__;  // tests/e2e/ of the source tree
  source = source.substr(0, source.find_last_of("/\\"));
  source = source.substr(0, source.find_last_of("/\\"));
  source = source.substr(0, source.find_last_of("/\\"));
  return test_support::DosPath(source + "/samples/demo/project.json");
}

void Photograph(HWND window, const std::string& name) { EXPECT_TRUE(SaveScreenshot(window, "demo-" + name)) << name; }

TEST(WizardScreenshots, EveryPageOfTheDemoSetup) {
  setup::builder::PackageProject project = setup::builder::ReadProjectFile(DemoProjectPath());
  test_support::ScratchFolder scratch;
  const char* givenSetup = std::getenv("DEMO_SETUP_EXE");
  std::string program, arguments;
  std::optional<demo_e2e::DemoMachineStateRemoval> removal;
  if (givenSetup && *givenSetup) {
    program = givenSetup;
  } else {
    removal.emplace();
    // A few large stored files keep the installing page up long enough to be photographed.
    project.fileDataCompression.compressed = false;
    for (int i = 0; i < 3; ++i) {
      setup::builder::FileDefinition data;
      data.bytes = std::vector<uint8_t>(40u << 20, static_cast<uint8_t>(i));
      data.destination = "@$&%04\\data\\part" + std::to_string(i) + ".bin";
      project.files.push_back(std::move(data));
    }
    program = test_support::DosPath(SETUPRT_EXE);
    // The demo writes an uninstaller, which is made from the launcher at the package's front.
    project.front = test_support::SetupFront();
    const std::string package = scratch.Path() + "demo-setup.exe";
    setup::builder::BuildPackageFile(project, package);
    arguments = "\"" + package + "\" \"/P=" + scratch.Path() + "Demo Product\"";
  }
  test_support::ChildProcess child = test_support::ChildProcess::Start(program, arguments);
  ASSERT_TRUE(child.Started());
  // A setup file is a launcher that starts the runtime: the wizard is the runtime's.
  HWND wizard = WaitForWizard(givenSetup && *givenSetup ? 0 : child.Id());
  ASSERT_NE(wizard, nullptr);
  const DWORD runtime = ProcessOf(wizard);
  auto control = [wizard](int controlId) { return ControlOf(wizard, controlId); };
  auto text = [&project](int number) { return EnglishText(project, number); };

  HWND box = test_support::WaitForMessageBox(runtime);
  ASSERT_NE(box, nullptr) << "the start message";
  Photograph(box, "00-start-message");
  test_support::PressOk(box);
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(box); }));

  struct Page {
    const char* name;
    int panel;
  };
  std::string installFolder;
  const Page pages[] = {{"01-welcome", id::WelcomePanel},  {"02-license", id::LicensePanel},
                        {"03-information", id::InfoPanel}, {"04-folder", id::FolderPanel},
                        {"05-group", id::GroupPanel},      {"06-shortcuts", id::ShortcutPanel},
                        {"07-ready", id::ReadyPanel}};
  for (const Page& page : pages) {
    ASSERT_TRUE(WaitForPanel(wizard, page.panel)) << page.name;
    Photograph(wizard, page.name);
    if (page.panel == id::FolderPanel) installFolder = TextOf(control(id::FolderEdit));
    Click(control(id::NextButton));
  }
  ASSERT_TRUE(WaitForPanel(wizard, id::InstallPanel));
  Photograph(wizard, "08-installing");
  ASSERT_TRUE(WaitFor([&] { return TextOf(control(id::NextButton)) == text(41); }, 60000));
  EXPECT_TRUE(OwnVisible(control(id::RunProgramBox)));
  EXPECT_TRUE(OwnVisible(control(id::OpenDocumentBox)));
  Photograph(wizard, "09-finish");
  Click(control(id::NextButton));
  const std::optional<DWORD> exitCode = child.WaitForExit();
  // The demo script reports the setup's own exit code, not this program's.
  if (exitCode) std::cout << "demo: setup exit code " << *exitCode << "\n";
  EXPECT_EQ(exitCode, static_cast<DWORD>(setup::ExitCode::Finished));
  std::cout << "demo: installed into " << installFolder << "\n"
            << "demo: screenshots in " << test_support::ScreenshotFolder() << "\n";
  for (const demo_e2e::DemoPlace& place : demo_e2e::DemoPlaces(installFolder)) {
    EXPECT_EQ(place.found, place.expected) << place.what << ": " << place.where;
    std::cout << "demo: " << place.what << ": " << place.where << " = " << place.found.value_or("(missing)") << "\n";
  }
  if (!givenSetup || !*givenSetup) {
    EXPECT_TRUE(test_support::FileExists(scratch.Path() + "Demo Product\\docs\\manual.txt"));
    EXPECT_TRUE(test_support::FileExists(scratch.Path() + "Demo Product\\data\\part2.bin"));
    EXPECT_TRUE(test_support::FileExists(scratch.Path() + "Demo Product\\Uninstall.exe"));
  }
}

}  // namespace
