#include "runtime/command_line.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "base/ascii_case.h"
#include "base/lenient_int.h"
#include "base/path_parts.h"
#include "package/record_fields.h"
#include "package/record_view.h"
#include "package/setting_index.h"

namespace setup {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine result;
  if (arguments.size() > 1) {
    result.PackageFile = arguments[1];
    result.TestStart = arguments[1] == "test";
  }
  // Every row is tried for every argument; a later argument of the same kind wins.
  for (size_t i = 2; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const std::string upper = AsciiUpperCase(argument);
    const std::string prefix = upper.substr(0, 3);
    const std::string value = argument.size() > 3 ? argument.substr(3) : std::string();
    if (upper == "/S" || upper == "/SP") {
      result.Silent = true;
      result.Progress = upper == "/SP";
    }
    if (upper == "/?" || upper == "/HELP") result.Help = true;
    if (upper == "/NC") result.NoCancel = true;
    if (upper == "/NR") result.NoSideImage = true;
    if (prefix == "/P=") result.InstallDir = value;
    if (prefix == "/G=") result.GroupName = value;
    if (prefix == "/L=") result.LanguageName = value;
    if (upper == "/LOG") result.LogFile = std::string();
    if (upper.rfind("/LOG=", 0) == 0) result.LogFile = argument.substr(5);
  }
  return result;
}

std::optional<std::string> RunLogPath(const CommandLine& commandLine, const std::string& tempFolder) {
  if (!commandLine.LogFile) return std::nullopt;
  if (!commandLine.LogFile->empty()) return *commandLine.LogFile;
  return DefaultRunLogPath(commandLine.PackageFile, tempFolder);
}

std::string DefaultRunLogPath(const std::string& package, const std::string& tempFolder) {
  // Never a file in whatever the current folder is.
  if (tempFolder.empty()) return {};
  std::string name = FileNamePart(package);
  const size_t dot = name.rfind('.');
  // Only the last extension goes, so "app.v2.exe" gives "app.v2"; a name whose only dot comes
  // first is kept whole.
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  if (name.empty()) name = "setup";
  return tempFolder + name + ".log";
}

std::string NormaliseInstallDir(const std::string& value, const DisplayNameFn& displayName) {
  // "C:" and "C:\Tools" qualify; "C:Tools" and "\\server\share" do not.
  const bool hasDrive = value.size() >= 2 && value[1] == ':' &&
                        ((value[0] >= 'A' && value[0] <= 'Z') || (value[0] >= 'a' && value[0] <= 'z')) &&
                        (value.size() == 2 || value[2] == '\\');
  if (!hasDrive || !displayName) return value;

  std::string result = value.substr(0, 2);
  size_t pos = 2;
  while (pos < value.size()) {
    if (value[pos] == '\\') {
      result += '\\';
      ++pos;
      continue;
    }
    const size_t end = std::min(value.find('\\', pos), value.size());
    const std::string component = value.substr(pos, end - pos);
    // The lookup gets the path built so far, with earlier components already replaced: after
    // "C:\PROGRA~1" was shown as "Program Files", the next one asked for is "C:\Program
    // Files\App".
    const std::optional<std::string> shown = displayName(result + component);
    result += shown && !shown->empty() ? *shown : component;
    pos = end;
  }
  return result;
}

void ApplyCommandLine(const CommandLine& commandLine, RunState& run, SetupSettings& settings,
                      const DisplayNameFn& displayName) {
  if (commandLine.Silent) run.SilentMode = true;
  if (commandLine.Progress) run.ShowProgress = true;
  if (commandLine.NoCancel) run.NoCancel = true;
  if (commandLine.NoSideImage) settings.Set(setting::ShowSideImage, "0");
  if (commandLine.InstallDir) {
    settings.Set(setting::DefaultInstallDir, NormaliseInstallDir(*commandLine.InstallDir, displayName));
  }
  if (commandLine.GroupName) settings.Set(setting::DefaultGroupName, *commandLine.GroupName);
  if (!commandLine.LanguageName.empty()) run.SelectedLanguageName = commandLine.LanguageName;
}

namespace {

bool SameIgnoringAsciiCase(const std::string& a, std::string_view b) {
  return a.size() == b.size() && AsciiUpperCase(a) == AsciiUpperCase(std::string(b));
}

bool IsDecimalNumber(const std::string& text) {
  return !text.empty() && text.size() <= 5 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool MatchLanguageOption(RunState& run, const std::vector<std::string>& languageList, const UpperCaseFn& upper,
                         const LanguageNamesFn& namesOf) {
  if (run.SelectedLanguageName.empty()) return true;
  constexpr uint8_t kNoLanguage = 255;
  const std::string& value = run.SelectedLanguageName;
  const std::string wanted = upper(value);
  // 255 is the "none" mark of the 8-bit index, so only languages 0..254 can be chosen.
  const RecordView languages(languageList, record::LanguageList);
  const size_t count = std::min<size_t>(languages.Count(), kNoLanguage);
  // The surest kind of match decides; among languages that match alike, the last one wins.
  enum Strength { kNone, kNameContains, kWholeName, kCodeOrNumber };
  Strength best = kNone;
  for (size_t i = 0; i < count; ++i) {
    const std::string& name = languages.Field(i, field::language::Name);
    const int32_t identifier = ParseLenientInt(languages.Field(i, field::language::Identifier));
    const LanguageNames names = namesOf ? namesOf(identifier) : LanguageNames{};
    const std::string english = names.EnglishName;
    Strength strength = kNone;
    if ((IsDecimalNumber(value) && ParseLenientInt(value) == identifier) ||
        (!names.IsoCode.empty() && SameIgnoringAsciiCase(value, names.IsoCode)) ||
        (!names.Tag.empty() && SameIgnoringAsciiCase(value, names.Tag)))
      strength = kCodeOrNumber;
    else if (upper(name) == wanted || (!english.empty() && SameIgnoringAsciiCase(value, english)))
      strength = kWholeName;
    else if (upper(name).find(wanted) != std::string::npos ||
             (!english.empty() && AsciiUpperCase(english).find(AsciiUpperCase(value)) != std::string::npos))
      strength = kNameContains;
    if (strength != kNone && strength >= best) {
      best = strength;
      run.SelectedLanguageIndex = static_cast<uint8_t>(i);
    }
  }
  if (best == kNone) {
    run.SelectedLanguageName.clear();
    run.SelectedLanguageIndex = 0;
  }
  return best != kNone;
}

}  // namespace setup
