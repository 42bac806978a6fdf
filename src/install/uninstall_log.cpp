#include "install/uninstall_log.h"

namespace setup {
namespace {

void AppendLine(std::string& text, const std::string& line) {
  text += line;
  text += "\r\n";
}

}  // namespace

std::string FormatUninstallLog(const std::vector<std::string>& installedItems, const std::string& installDir,
                               uint8_t languageIndex) {
  std::string text;
  AppendLine(text, "[f]");
  for (size_t i = 0; i < installedItems.size(); ++i) AppendLine(text, std::to_string(i + 1) + "=" + installedItems[i]);
  AppendLine(text, "[s]");
  AppendLine(text, "0=" + std::to_string(installedItems.size()));
  AppendLine(text, "1=" + installDir);
  AppendLine(text, "2=" + std::to_string(languageIndex));
  return text;
}

}  // namespace setup
