#include "folder_names.h"

#include <algorithm>
#include <cstdio>

#include "package/path_macro_tokens.h"

namespace setup::builder {
namespace {

// Short forms take the codes 41 to 80, so a code in the name table must not exceed 40.
constexpr int kShortFormOffset = 40;
constexpr int kRegistryValueFirst = 81;
constexpr int kRegistryValueLast = 100;
constexpr std::string_view kShortSuffix = ":short";
constexpr std::string_view kRegistryPrefix = "reg:";

constexpr FolderName kNames[] = {
    {"pf", 1, "Program Files folder"},
    {"win", 2, "Windows folder"},
    {"sys", 3, "system folder"},
    {"app", 4, "installation folder"},
    {"tmp", 5, "temporary folder"},
    {"desktop", 6, "the user's desktop"},
    {"quickLaunch", 7, "Quick Launch folder"},
    {"programs", 8, "the user's Start menu programs"},
    {"startMenu", 9, "the user's Start menu"},
    {"documents", 10, "the user's documents"},
    {"favorites", 11, "the user's favorites"},
    {"sendTo", 12, "the user's Send To folder"},
    {"profile", 13, "the user's profile folder"},
    {"startup", 14, "the user's Startup folder"},
    {"fonts", 15, "Fonts folder"},
    {"commonFiles", 16, "Common Files folder"},
    {"sysDrive", 17, "system drive, as \"C:\""},
    {"src", 18, "folder of the setup file (of Uninstall.exe when removing)"},
    {"userName", 20, "user name"},
    {"language", 21, "name of the chosen language"},
    {"computerName", 22, "computer name"},
    {"localAppData", 23, "the user's local (not roaming) application data"},
    {"appData", 26, "the user's application data"},
    {"commonAppData", 27, "all users' application data"},
    {"commonDesktop", 28, "all users' desktop"},
    {"commonDocuments", 29, "all users' documents"},
    {"commonFavorites", 30, "all users' favorites"},
    {"commonPrograms", 31, "all users' Start menu programs"},
    {"commonStartMenu", 32, "all users' Start menu"},
    {"commonStartup", 33, "all users' Startup folder"},
    {"templates", 34, "the user's templates"},
    {"commonTemplates", 35, "all users' templates"},
};

// Codes that are values, not folders: nothing can be installed below them.
constexpr int kValueCodes[] = {20, 21, 22};

// Folds ASCII letters only, independent of the locale; other bytes must be equal.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameCharacter(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ':'; }

const FolderName* Named(std::string_view name) {
  for (const FolderName& folder : kNames)
    if (SameIgnoringCase(folder.name, name)) return &folder;
  return nullptr;
}

// The code a "{...}" content stands for, or nullopt.
std::optional<int> CodeOf(std::string_view content) {
  if (content.size() > kRegistryPrefix.size() &&
      SameIgnoringCase(content.substr(0, kRegistryPrefix.size()), kRegistryPrefix)) {
    const std::string_view digits = content.substr(kRegistryPrefix.size());
    if (digits.size() > 2 || !std::all_of(digits.begin(), digits.end(), IsDigit)) return std::nullopt;
    const int index = std::stoi(std::string(digits));
    return index <= kRegistryValueLast - kRegistryValueFirst ? std::optional<int>(kRegistryValueFirst + index)
                                                             : std::nullopt;
  }
  bool shortForm = false;
  if (content.size() > kShortSuffix.size() &&
      SameIgnoringCase(content.substr(content.size() - kShortSuffix.size()), kShortSuffix)) {
    shortForm = true;
    content.remove_suffix(kShortSuffix.size());
  }
  const FolderName* folder = Named(content);
  if (!folder) return std::nullopt;
  return shortForm ? folder->code + kShortFormOffset : folder->code;
}

bool IsDefinedCode(int code) {
  if (code >= kRegistryValueFirst && code <= kRegistryValueLast) return true;
  // Folds a short form back to its folder: 44 becomes 4 and is defined, 59 becomes 19 and is not.
  if (code > kShortFormOffset && code <= 2 * kShortFormOffset) code -= kShortFormOffset;
  return std::any_of(std::begin(kNames), std::end(kNames), [&](const FolderName& f) { return f.code == code; });
}

std::string Macro(int code) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", code);
  return std::string(kPathMacroToken) + text;
}

// The code of a macro's two characters as the runtime reads them: a lenient decimal number.
int MacroCode(std::string_view digits) {
  size_t i = 0;
  bool negative = false;
  // A sign uses up one of the two characters, so "+4" reads as 4.
  if (i < digits.size() && (digits[i] == '+' || digits[i] == '-')) negative = digits[i++] == '-';
  int value = 0;
  while (i < digits.size() && IsDigit(digits[i])) value = value * 10 + (digits[i++] - '0');
  // Reading stops at the first character that is no digit: "4x" gives 4 and "xx" gives 0. A
  // negative number wraps into a byte, so "-1" becomes 255.
  return (negative ? -value : value) & 0xFF;
}

}  // namespace

std::span<const FolderName> FolderNames() { return kNames; }

FolderNameResult ReplaceFolderNames(std::string_view text) {
  FolderNameResult result;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') {
      result.text.push_back(text[i]);
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '{') {
      result.text.push_back('{');
      ++i;
      continue;
    }
    const size_t close = text.find('}', i + 1);
    const std::string_view content =
        close == std::string_view::npos ? std::string_view() : text.substr(i + 1, close - i - 1);
    const bool nameShaped =
        !content.empty() && std::all_of(content.begin(), content.end(), IsNameCharacter) && !IsDigit(content.front());
    if (!nameShaped) {
      result.text.push_back('{');
      continue;
    }
    const auto code = CodeOf(content);
    if (!code) {
      result.unknownName.reserve(content.size() + 2);
      result.unknownName.push_back('{');
      result.unknownName.append(content);
      result.unknownName.push_back('}');
      return result;
    }
    result.text += Macro(*code);
    i = close;
  }
  return result;
}

// Looks up plain names only; ":short" and "reg:" forms are not understood here.
std::string FolderMacro(std::string_view name) { return Macro(Named(name)->code); }

std::optional<std::string> UnknownMacro(std::string_view text) {
  for (size_t at = text.find(kPathMacroToken); at != std::string_view::npos; at = text.find(kPathMacroToken, at + 1)) {
    const std::string_view digits = text.substr(at + kPathMacroToken.size(), 2);
    if (!IsDefinedCode(MacroCode(digits))) return std::string(text.substr(at, kPathMacroToken.size() + digits.size()));
  }
  return std::nullopt;
}

bool IsBelowFolderOrAbsolute(std::string_view path) {
  const bool driveAbsolute = path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/') &&
                             ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
  if (driveAbsolute || path.starts_with("\\\\")) return true;
  if (!path.starts_with(kPathMacroToken) || path.size() < kPathMacroToken.size() + 2) return false;
  const std::string_view digits = path.substr(kPathMacroToken.size(), 2);
  if (!IsDigit(digits[0]) || !IsDigit(digits[1])) return false;
  int code = MacroCode(digits);
  if (!IsDefinedCode(code)) return false;
  if (code > kShortFormOffset && code <= 2 * kShortFormOffset) code -= kShortFormOffset;
  if (std::find(std::begin(kValueCodes), std::end(kValueCodes), code) != std::end(kValueCodes)) return false;
  const std::string_view rest = path.substr(kPathMacroToken.size() + 2);
  return rest.empty() || rest.front() == '\\' || rest.front() == '/';
}

}  // namespace setup::builder
