#include "install/uninstall_log.h"

#include "base/lenient_int.h"

namespace setup {
namespace {

constexpr char kPathsSection[] = "f";
constexpr char kStateSection[] = "s";
constexpr char kFieldSeparator = '\t';
constexpr char kEscape = '%';

void AppendLine(std::string& text, const std::string& line) {
  text += line;
  text += "\r\n";
}

// The separator, line ends and the escape itself as %XX, so any field text survives a line.
std::string EscapedField(const std::string& field) {
  std::string out;
  for (const char c : field) {
    if (c == kEscape || c == kFieldSeparator || c == '\r' || c == '\n') {
      constexpr char kHex[] = "0123456789ABCDEF";
      out += kEscape;
      out += kHex[static_cast<unsigned char>(c) >> 4];
      out += kHex[static_cast<unsigned char>(c) & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::vector<std::string> SplitRecord(std::string_view value) {
  std::vector<std::string> fields(1);
  for (size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == kFieldSeparator) {
      fields.emplace_back();
    } else if (c == kEscape && i + 2 < value.size() && HexDigit(value[i + 1]) >= 0 && HexDigit(value[i + 2]) >= 0) {
      fields.back() += static_cast<char>(HexDigit(value[i + 1]) * 16 + HexDigit(value[i + 2]));
      i += 2;
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

}  // namespace

std::string FormatUninstallLog(const UninstallLog& log) {
  std::string text;
  AppendLine(text, std::string("[") + kPathsSection + "]");
  for (size_t i = 0; i < log.Paths.size(); ++i) AppendLine(text, std::to_string(i + 1) + "=" + log.Paths[i]);
  AppendLine(text, std::string("[") + kStateSection + "]");
  AppendLine(text, "0=" + std::to_string(log.Paths.size()));
  AppendLine(text, "1=" + log.InstallDir);
  AppendLine(text, "2=" + std::to_string(log.LanguageIndex));
  for (const auto& [section, records] : log.Lists) {
    if (records.empty()) continue;
    AppendLine(text, "[" + section + "]");
    for (size_t r = 0; r < records.size(); ++r) {
      std::string line = std::to_string(r + 1) + "=";
      for (size_t f = 0; f < records[r].size(); ++f) {
        if (f > 0) line += kFieldSeparator;
        line += EscapedField(records[r][f]);
      }
      AppendLine(text, line);
    }
  }
  return text;
}

UninstallLog ParseUninstallLog(std::string_view text) {
  UninstallLog log;
  std::string section;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      section = std::string(line.substr(1, line.size() - 2));
      if (section != kPathsSection && section != kStateSection) log.Lists[section];
      continue;
    }
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos || section.empty()) continue;
    const std::string_view key = line.substr(0, equals), value = line.substr(equals + 1);
    if (section == kPathsSection) {
      if (key != "0") log.Paths.emplace_back(value);
    } else if (section == kStateSection) {
      if (key == "1") log.InstallDir = std::string(value);
      if (key == "2") log.LanguageIndex = static_cast<uint8_t>(ParseLenientInt(value));
    } else {
      log.Lists[section].push_back(SplitRecord(value));
    }
  }
  return log;
}

}  // namespace setup
