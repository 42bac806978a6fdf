// setup.exe shows itself to Windows as the product: the version information of its file, the
// icon that Explorer and the runtime's window take from it, and the execution level its
// manifest asks for; the uninstaller it writes carries the same, described as the uninstaller.

#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "base/exit_code.h"
#include "file_system.h"
#include "icon_file.h"
#include "package_writer.h"
#include "process_helpers.h"
#include "project_file.h"
#include "scratch_folder.h"
#include "setup_front.h"

namespace {

std::string SourcePath(const std::string& relative) {
  std::string source = __FILE__;  // tests/e2e/ of the source tree
  for (int level = 0; level < 3; ++level) source = source.substr(0, source.find_last_of("/\\"));
  return test_support::DosPath(source + "/" + relative);
}

// Reads one string from the block for US English (0409) in Unicode (04B0). A string stored under
// another language or code page counts as absent, and "(none)" then shows up in the failed
// comparison.
std::string VersionString(const std::vector<char>& info, const std::string& name) {
  char* value = nullptr;
  UINT length = 0;
  const std::string query = "\\StringFileInfo\\040904B0\\" + name;
  if (!VerQueryValueA(info.data(), query.c_str(), reinterpret_cast<void**>(&value), &length)) return "(none)";
  // The reported length counts the terminating zero, which is dropped here; the test for 0 keeps
  // the unsigned subtraction from wrapping round.
  return std::string(value, length > 0 ? length - 1 : 0);
}

// An empty result stands for both a file without version information and a failed read, so callers
// assert that it isn't empty before querying it.
std::vector<char> VersionInfo(const std::string& file) {
  DWORD ignored = 0;
  std::vector<char> info(GetFileVersionInfoSizeA(file.c_str(), &ignored));
  if (info.empty() || !GetFileVersionInfoA(file.c_str(), 0, static_cast<DWORD>(info.size()), info.data())) info.clear();
  return info;
}

// The bytes are copied out with their full size, so zeros inside binary data survive and the
// string stays valid after the module is freed. A missing resource gives an empty string.
std::string Resource(HMODULE module, LPCSTR type, int id) {
  HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), type);
  if (!found) return {};
  const char* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
  return bytes ? std::string(bytes, SizeofResource(module, found)) : std::string();
}

// A colour near the left edge of the first icon the shell extracts from the file: blue in the
// launcher's own icon, orange in the demo product's.
COLORREF IconColour(const std::string& file) {
  HICON icon = ExtractIconA(GetModuleHandleA(nullptr), file.c_str(), 0);
  // ExtractIconA returns 1 for a file that is no program, library or icon file. CLR_INVALID has
  // its high byte set, so it can't equal an RGB value.
  if (!icon || icon == reinterpret_cast<HICON>(1)) return CLR_INVALID;
  ICONINFO parts{};
  GetIconInfo(icon, &parts);
  BITMAPINFO format{};
  // The negative height asks for rows from the top down, which makes row 16, column 5 the pixel at
  // index 16 * 32 + 5 = 517.
  format.bmiHeader = {sizeof(BITMAPINFOHEADER), 32, -32, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  std::vector<uint32_t> pixels(32 * 32);
  HDC screen = GetDC(nullptr);
  GetDIBits(screen, parts.hbmColor, 0, 32, pixels.data(), &format, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  // GetIconInfo creates both bitmaps for the caller, so they are deleted separately from the icon.
  DeleteObject(parts.hbmColor);
  DeleteObject(parts.hbmMask);
  DestroyIcon(icon);
  // The bitmap keeps blue in the lowest byte while a COLORREF keeps red there: a pixel of
  // 0x00E07020 is returned as RGB(0xE0, 0x70, 0x20).
  const uint32_t bgra = pixels[16 * 32 + 5];
  return RGB((bgra >> 16) & 0xFF, (bgra >> 8) & 0xFF, bgra & 0xFF);
}

TEST(SetupIdentity, TheSetupFileCarriesTheProductsVersionIconAndExecutionLevel) {
  const std::vector<uint8_t> icon =
      test_support::ReadFileBytes(SourcePath("samples/demo/app.ico")).value_or(std::vector<uint8_t>{});
  const auto images = setup::builder::ReadIconFile(icon);
  ASSERT_TRUE(images) << "samples/demo/app.ico";

  // The two scopes differ in the execution level expected of the manifest; everything else must
  // come out the same.
  for (const char* scope : {"machine", "user"}) {
    SCOPED_TRACE(scope);
    test_support::ScratchFolder scratch;
    ASSERT_TRUE(test_support::WriteFileBytes(scratch.Path() + "app.ico", icon));
    ASSERT_TRUE(test_support::WriteFileBytes(scratch.Path() + "readme.txt", {'h', 'i'}));
    const std::string json = std::string(R"({"product": {"name": "Identity Demo", "version": "2.5.1",
        "publisher": "Demo Company", "copyright": "(c) 2026 Demo Company", "icon": "app.ico", "scope": ")") +
                             scope + R"("},
        "files": [{"source": "readme.txt"}]})";
    ASSERT_TRUE(test_support::WriteFileBytes(scratch.Path() + "project.json", {json.begin(), json.end()}));
    setup::builder::PackageProject project = setup::builder::ReadProjectFile(scratch.Path() + "project.json");
    project.front = test_support::SetupFront();
    const std::string setupFile = scratch.Path() + "setup.exe";
    setup::builder::BuildPackageFile(project, setupFile);

    const std::vector<char> info = VersionInfo(setupFile);
    ASSERT_FALSE(info.empty());
    EXPECT_EQ(VersionString(info, "ProductName"), "Identity Demo");
    EXPECT_EQ(VersionString(info, "FileDescription"), "Identity Demo Setup");
    EXPECT_EQ(VersionString(info, "CompanyName"), "Demo Company");
    EXPECT_EQ(VersionString(info, "ProductVersion"), "2.5.1");
    EXPECT_EQ(VersionString(info, "LegalCopyright"), "(c) 2026 Demo Company");
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00020005u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00010000u);

    // Loaded as data, the file is only mapped for its resources and none of its code runs.
    HMODULE module = LoadLibraryExA(setupFile.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    // Type 3 is a single icon image, stored without the directory of an .ico file, so it can be
    // compared directly with the first image read from app.ico.
    const std::string firstIcon = Resource(module, MAKEINTRESOURCEA(3), 1);
    EXPECT_EQ(firstIcon, std::string((*images)[0].bytes.begin(), (*images)[0].bytes.end()));
    // Type 24 is the manifest, and Windows takes the one with id 1 for a program.
    const std::string manifest = Resource(module, MAKEINTRESOURCEA(24), 1);
    EXPECT_NE(manifest.find(std::string(scope) == "machine" ? "level=\"requireAdministrator\"" : "level=\"asInvoker\""),
              std::string::npos)
        << manifest;
    EXPECT_NE(manifest.find("longPathAware"), std::string::npos);
    FreeLibrary(module);
    EXPECT_EQ(IconColour(setupFile), RGB(0xE0, 0x70, 0x20)) << "the demo icon's orange, not the launcher's blue";

    // Still a program that runs: it installs and leaves an uninstaller of the same identity.
    const std::string app = scratch.Path() + "app";
    // The quotes enclose the whole /P= argument, so a folder with spaces stays in one piece.
    test_support::ChildProcess child = test_support::ChildProcess::Start(setupFile, "/S \"/P=" + app + "\"");
    ASSERT_TRUE(child.Started());
    EXPECT_EQ(child.WaitForExit(60000), static_cast<DWORD>(setup::ExitCode::Finished));
    const std::vector<char> uninstallerInfo = VersionInfo(app + "\\Uninstall.exe");
    ASSERT_FALSE(uninstallerInfo.empty());
    EXPECT_EQ(VersionString(uninstallerInfo, "ProductName"), "Identity Demo");
    EXPECT_EQ(VersionString(uninstallerInfo, "FileDescription"), "Identity Demo Uninstall");
    EXPECT_EQ(IconColour(app + "\\Uninstall.exe"), RGB(0xE0, 0x70, 0x20));
  }
}

// Without a product the launcher keeps its own identity.
TEST(SetupIdentity, ALauncherWithoutAProductKeepsItsOwnResources) {
  const std::string launcher = test_support::DosPath(LAUNCHER_EXE);
  const std::vector<char> info = VersionInfo(launcher);
  ASSERT_FALSE(info.empty());
  EXPECT_EQ(VersionString(info, "ProductName"), "Setup");
  HMODULE module = LoadLibraryExA(launcher.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(module, nullptr);
  EXPECT_NE(Resource(module, MAKEINTRESOURCEA(24), 1).find("level=\"asInvoker\""), std::string::npos);
  FreeLibrary(module);
  EXPECT_EQ(IconColour(launcher), RGB(0x2F, 0x6F, 0xB0));
}

// Its resources are rewritten, which would break a signature: the built setup.exe is what to
// sign, and a signed launcher is refused.
TEST(SetupIdentity, ASignedLauncherIsRefused) {
  // The signature is imitated in memory: only the header is changed, and no certificate is
  // appended.
  std::vector<uint8_t> launcher = test_support::ProgramImage(LAUNCHER_EXE);
  ASSERT_GT(launcher.size(), 0x40u);
  const size_t pe = launcher[0x3C] | launcher[0x3D] << 8;
  // From the PE offset, 24 bytes cover the signature and file header, 96 the PE32 fields before
  // the directories, and 4 * 8 the entries before the security one; the last 4 skip its offset to
  // reach its size. With a PE offset of 128 that is byte 284.
  const size_t certificateSize = pe + 24 + 96 + 4 * 8 + 4;  // optional header, data directory 4
  ASSERT_LT(certificateSize + 4, launcher.size());
  launcher[certificateSize] = 0x10;
  setup::builder::PackageProject project;
  project.files.push_back({});
  project.files.back().bytes = std::vector<uint8_t>{'x'};
  project.files.back().destination = "@$&%04\\x.txt";
  project.launcherIdentity = setup::builder::LauncherIdentity{"Signed", "1.0", "", false, {}, ""};
  project.front = test_support::SetupFront(launcher);
  test_support::ScratchFolder scratch;
  try {
    setup::builder::BuildPackageFile(project, scratch.Path() + "setup.exe");
    // Reached only when the build succeeds. ADD_FAILURE records the failure without throwing, so
    // the last check still runs.
    ADD_FAILURE() << "a signed launcher was rewritten";
  } catch (const setup::builder::BuildError& error) {
    EXPECT_NE(std::string(error.what()).find("is signed; sign the built setup.exe instead"), std::string::npos)
        << error.what();
  }
  // The refusal must also leave no output file behind.
  EXPECT_FALSE(test_support::FileExists(scratch.Path() + "setup.exe"));
}

}  // namespace
