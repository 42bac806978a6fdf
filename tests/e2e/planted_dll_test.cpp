// DLLs planted under the names of the system DLLs the runtime uses, beside setup.exe, beside
// the runtime and in the current folder, with the loader told to prefer such copies (as
// Windows does for DLLs off the KnownDLLs list): none of them is ever loaded.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/exit_code.h"
#include "file_system.h"
#include "package_writer.h"
#include "process_helpers.h"
#include "scratch_folder.h"
#include "setup_front.h"
#include "wizard_run.h"

namespace {

using test_support::ScratchFolder;

struct PlantedDll {
  const char* name;
  const char* built;
};
const PlantedDll kPlanted[] = {{"comctl32.dll", PLANTED_COMCTL32_DLL},
                               {"msimg32.dll", PLANTED_MSIMG32_DLL},
                               {"riched20.dll", PLANTED_RICHED20_DLL}};

void PlantDlls(const std::string& folder) {
  for (const PlantedDll& dll : kPlanted)
    ASSERT_TRUE(test_support::WriteFileBytes(folder + dll.name, test_support::ProgramImage(dll.built))) << dll.name;
}

void ExpectNoneLoaded(const std::string& folder) {
  for (const PlantedDll& dll : kPlanted)
    EXPECT_FALSE(test_support::FileExists(folder + dll.name + ".loaded")) << folder << dll.name << " was loaded";
}

// Wine's per-program load order, as Windows would apply it to DLLs off the KnownDLLs list:
// a copy found on the search path (the program's folder, the current folder) first.
class NativeFirstFor {
 public:
  explicit NativeFirstFor(std::vector<std::string> programs) : programs_(std::move(programs)) {
    for (const std::string& program : programs_) {
      HKEY key = nullptr;
      EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, (Root() + program + "\\DllOverrides").c_str(), 0, nullptr, 0,
                                KEY_SET_VALUE, nullptr, &key, nullptr),
                ERROR_SUCCESS);
      static const char kOrder[] = "native,builtin";
      for (const PlantedDll& dll : kPlanted) {
        const std::string module = std::string(dll.name).substr(0, std::string(dll.name).size() - 4);
        RegSetValueExA(key, module.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(kOrder), sizeof kOrder);
      }
      RegCloseKey(key);
    }
  }
  ~NativeFirstFor() {
    for (const std::string& program : programs_) RegDeleteTreeA(HKEY_CURRENT_USER, (Root() + program).c_str());
  }
  NativeFirstFor(const NativeFirstFor&) = delete;
  NativeFirstFor& operator=(const NativeFirstFor&) = delete;

 private:
  static std::string Root() { return "Software\\Wine\\AppDefaults\\"; }
  std::vector<std::string> programs_;
};

// The set-up catches a program that imports those DLLs or loads them by bare name.
TEST(PlantedDll, AProgramThatImportsThemLoadsThePlantedCopies) {
  NativeFirstFor nativeFirst({"dll_importer.exe"});
  ScratchFolder folder("planted control");
  PlantDlls(folder.Path());
  const std::string importer = folder.Path() + "dll_importer.exe";
  ASSERT_TRUE(test_support::WriteFileBytes(importer, test_support::ProgramImage(STAND_IN_DLL_IMPORTER_EXE)));
  test_support::ChildProcess child = test_support::ChildProcess::Start(importer, "", folder.Path());
  ASSERT_TRUE(child.Started());
  EXPECT_EQ(child.WaitForExit(), 0u);
  for (const PlantedDll& dll : kPlanted)
    EXPECT_TRUE(test_support::FileExists(folder.Path() + dll.name + ".loaded")) << dll.name;
}

TEST(PlantedDll, NeverLoadedBesideSetupBesideTheRuntimeOrFromTheCurrentFolder) {
  NativeFirstFor nativeFirst({"setup.exe", "setuprt.exe"});
  ScratchFolder packageFolder("planted package");
  ScratchFolder currentFolder("planted current");
  PlantDlls(packageFolder.Path());
  PlantDlls(currentFolder.Path());
  ASSERT_TRUE(
      test_support::WriteFileBytes(packageFolder.Path() + "setuprt.exe", test_support::ProgramImage(SETUPRT_EXE)));

  setup::builder::PackageProject project = test_support::FlowProject({});
  project.Set(setup::setting::DefaultInstallDir, packageFolder.Path() + "app");
  const std::string package = packageFolder.Path() + "package.exe";
  setup::builder::BuildPackageFile(project, package);
  project.front = test_support::SetupFront();
  const std::string setupFile = packageFolder.Path() + "setup.exe";
  setup::builder::BuildPackageFile(project, setupFile);

  struct Run {
    const char* name;
    std::string program, arguments;
  };
  for (const Run& run :
       {Run{"setup.exe", setupFile, "/S"},
        Run{"runtime beside the DLLs", packageFolder.Path() + "setuprt.exe", "\"" + package + "\" /S"}}) {
    SCOPED_TRACE(run.name);
    test_support::RemoveRunTempFolders();
    test_support::RemoveTree(packageFolder.Path() + "app");
    test_support::ChildProcess child =
        test_support::ChildProcess::Start(run.program, run.arguments, currentFolder.Path());
    ASSERT_TRUE(child.Started());
    EXPECT_EQ(child.WaitForExit(), static_cast<DWORD>(setup::ExitCode::Finished));
    EXPECT_EQ(test_support::ReadFileText(packageFolder.Path() + "app\\readme.txt"), "read me");
    ExpectNoneLoaded(packageFolder.Path());
    ExpectNoneLoaded(currentFolder.Path());
  }
  test_support::RemoveRunTempFolders();
}

}  // namespace
