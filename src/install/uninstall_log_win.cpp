#include "install/uninstall_log_win.h"

#include <windows.h>

#include "base/ascii_case.h"
#include "base/stream.h"
#include "install/destination_folders_win.h"
#include "install/logged_lists.h"
#include "install/path_macros.h"
#include "package/path_macro_tokens.h"

namespace setup {
namespace {

// A log far beyond any installation's is not one to carry.
constexpr uint64_t kLargestLog = 64ull << 20;
constexpr int kSourceFolderCode = 18;
constexpr int kShortFormOffset = 40;

// The source folder is the setup's at installation but Uninstall.exe's at removal, so its
// macro stays for the removal to expand; a marker without the macro token holds its place
// while everything else is expanded.
std::string ExpandForRemoval(const InstallContext& context, const std::string& text) {
  const auto marker = [](int code) { return "\x01" + std::to_string(code) + "\x01"; };
  std::string expanded = ExpandPath(text, [&](uint8_t code) {
    if (code == kSourceFolderCode || code == kSourceFolderCode + kShortFormOffset) return marker(code);
    return FolderValue(context, code);
  });
  for (const int code : {kSourceFolderCode, kSourceFolderCode + kShortFormOffset}) {
    const std::string placeholder = marker(code), macro = std::string(kPathMacroToken) + std::to_string(code);
    for (size_t at = expanded.find(placeholder); at != std::string::npos; at = expanded.find(placeholder, at))
      expanded.replace(at, placeholder.size(), macro), at += macro.size();
  }
  return expanded;
}

}  // namespace

std::optional<UninstallLog> ReadUninstallLogFile(const std::string& path) {
  const auto file = FileStream::Open(path, FileStream::Mode::Read);
  if (!file || file->Size() > kLargestLog) return std::nullopt;
  std::string text(static_cast<size_t>(file->Size()), '\0');
  if (file->Read(text.data(), text.size()) != text.size()) return std::nullopt;
  return ParseUninstallLog(text);
}

std::string SameItemPathKey(const std::string& path) {
  const std::string full = ResolvedSpelling(path);
  // A plain path is already the only spelling Windows finds the item under: asking for its long
  // form would look up every level of it, for each of thousands of files.
  if (IsPlainPath(full)) return AsciiUpperCase(full);
  char longForm[MAX_PATH];
  const DWORD length = GetLongPathNameA(full.c_str(), longForm, MAX_PATH);
  return AsciiUpperCase(length > 0 && length < MAX_PATH ? std::string(longForm, length) : full);
}

UninstallLog InstallationLog(const InstallContext& context, const std::vector<std::string>& installedItems,
                             const std::string& earlierLogPath) {
  UninstallLog log;
  log.Paths = installedItems;
  log.InstallDir = context.InstallDir;
  log.LanguageIndex = context.Run.SelectedLanguageIndex;
  log.Lists =
      ListsToLog(context.Package.Tables, [&](const std::string& text) { return ExpandForRemoval(context, text); });
  const std::optional<UninstallLog> earlier = ReadUninstallLogFile(earlierLogPath);
  if (earlier) context.Run.Log.Line("the earlier installation's log " + earlierLogPath + " is carried on");
  return MergeUninstallLogs(log, earlier.value_or(UninstallLog{}), SameItemPathKey);
}

}  // namespace setup
