/*
 * Reads the demo's traces back from the registry, an INI file, shell links and the fonts folder,
 * and deletes those outside the installation folder. The small readers return nothing for a
 * missing item, so the list of places can be built after a partial installation and the caller
 * compares found with expected. The removal uses the same key names and path helpers as the
 * reading and ignores failures, so it can run whether or not anything was installed.
 */
#include "demo_machine_state.h"

#include <windows.h>
#include <shlobj.h>

#include "file_system.h"
#include "shell_links.h"

namespace demo_e2e {
namespace {

constexpr char kProductKey[] = "Software\\Demo Product";
constexpr char kProductEntryKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Demo Product";
constexpr char kFontsKey[] = "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";
constexpr char kFontName[] = "Demo Product Symbols (TrueType)";
constexpr char kFontFile[] = "DemoSymbols.ttf";

std::optional<std::string> StringValue(HKEY root, const char* key, const char* name) {
  char data[MAX_PATH] = {};
  // One byte is held back so that the zeroed buffer stays terminated even when the registry data
  // has no terminator. Data over 259 bytes makes the query fail and gives nothing.
  DWORD size = sizeof data - 1, type = 0;
  HKEY opened = nullptr;
  if (RegOpenKeyExA(root, key, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) return std::nullopt;
  const LONG status = RegQueryValueExA(opened, name, nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
  RegCloseKey(opened);
  if (status != ERROR_SUCCESS || type != REG_SZ) return std::nullopt;
  return std::string(data);
}

std::optional<std::string> IniValue(const std::string& file, const char* section, const char* key) {
  char value[MAX_PATH] = {};
  // The profile call returns its default for a missing file too, so this test separates no file
  // (nothing) from no key (an empty string).
  if (!test_support::FileExists(file)) return std::nullopt;
  GetPrivateProfileStringA(section, key, "", value, sizeof value, file.c_str());
  return std::string(value);
}

std::optional<std::string> LinkTarget(const std::string& path) {
  const auto link = test_support::LoadLink(path);
  if (!link) return std::nullopt;
  return link->target;
}

std::optional<std::string> FirstLine(const std::string& path) {
  auto text = test_support::ReadFileText(path);
  // Cuts at the first CR or LF, so "a\r\nb" becomes "a". Text without a line end keeps its full
  // size, as resizing to npos would throw.
  if (text) text->resize(text->find_first_of("\r\n") == std::string::npos ? text->size() : text->find_first_of("\r\n"));
  return text;
}

// The name stays empty when the call fails, since the buffer starts zeroed.
std::string UserName() {
  char name[256] = {};
  DWORD size = sizeof name;
  GetUserNameA(name, &size);
  return name;
}

std::string GroupLink() { return test_support::ShellFolder(CSIDL_PROGRAMS) + "\\Demo Product\\Demo Product.lnk"; }
std::string DesktopLink() { return test_support::ShellFolder(CSIDL_DESKTOP) + "\\Demo Product.lnk"; }
std::string FontPath() { return test_support::ShellFolder(CSIDL_FONTS) + "\\" + kFontFile; }

}  // namespace

std::vector<DemoPlace> DemoPlaces(const std::string& installFolder) {
  const std::string program = installFolder + "\\demo.cmd";
  std::optional<std::string> font;
  // The font counts as found only when its file exists and its registration can be read; either
  // one alone gives nothing or a mismatch.
  if (test_support::FileExists(FontPath())) font = StringValue(HKEY_LOCAL_MACHINE, kFontsKey, kFontName);
  return {
      {"registry value", std::string("HKEY_CURRENT_USER\\") + kProductKey + " [InstallFolder]",
       StringValue(HKEY_CURRENT_USER, kProductKey, "InstallFolder"), installFolder},
      {"INI entry", installFolder + "\\settings.ini [Demo] Language",
       IniValue(installFolder + "\\settings.ini", "Demo", "Language"), "English"},
      {"program group shortcut", GroupLink(), LinkTarget(GroupLink()), program},
      {"desktop shortcut", DesktopLink(), LinkTarget(DesktopLink()), program},
      {"font", FontPath() + ", registered as " + kFontName, font, kFontFile},
      {"stage-1 program's record", installFolder + "\\first-run.txt", FirstLine(installFolder + "\\first-run.txt"),
       "Demo Product was set up for " + UserName() + "."},
  };
}

void RemoveDemoMachineState() {
  RegDeleteTreeA(HKEY_CURRENT_USER, kProductKey);
  RegDeleteTreeA(HKEY_LOCAL_MACHINE, kProductEntryKey);
  HKEY fonts = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kFontsKey, 0, KEY_SET_VALUE, &fonts) == ERROR_SUCCESS) {
    RegDeleteValueA(fonts, kFontName);
    RegCloseKey(fonts);
  }
  // Windows can keep a loaded font's file in use, so the font is released before the file is
  // deleted.
  RemoveFontResourceA(FontPath().c_str());
  DeleteFileA(FontPath().c_str());
  DeleteFileA(GroupLink().c_str());
  // RemoveDirectoryA removes only an empty folder, so the shortcut has to go first, and a group
  // that holds anything else stays.
  RemoveDirectoryA((test_support::ShellFolder(CSIDL_PROGRAMS) + "\\Demo Product").c_str());
  DeleteFileA(DesktopLink().c_str());
}

}  // namespace demo_e2e
