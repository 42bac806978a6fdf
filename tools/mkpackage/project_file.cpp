#include "project_file.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>

#include "ansi_text.h"
#include "main_section.h"
#include "package/text_index.h"
#include "project_check.h"
#include "setting_names.h"

namespace setup::builder {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& path, const std::string& why) { throw ProjectError(path + ": " + why); }

std::string Got(const Json& value) {
  if (value.is_number_float()) return "got a fractional number";
  return std::string("got ") + value.type_name();
}

std::string Member(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}
std::string Item(const std::string& path, size_t index) { return path + "[" + std::to_string(index) + "]"; }

const Json& ExpectObject(const Json& value, const std::string& path) {
  if (!value.is_object()) Fail(path, "expected an object, " + Got(value));
  return value;
}

const Json& ExpectArray(const Json& value, const std::string& path) {
  if (!value.is_array()) Fail(path, "expected an array, " + Got(value));
  return value;
}

void CheckKeys(const Json& object, const std::string& path, std::initializer_list<std::string_view> allowed) {
  for (const auto& [key, value] : object.items())
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) Fail(Member(path, key), "unknown field");
}

const Json* Find(const Json& object, std::string_view key) {
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

const Json& Require(const Json& object, const std::string& path, std::string_view key) {
  const Json* value = Find(object, key);
  if (!value) Fail(Member(path, key), "missing");
  return *value;
}

// Strings go in as they are; integers as decimal text; booleans as the flags "1" and "0".
std::string Text(const Json& value, const std::string& path) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_unsigned()) return std::to_string(value.get<uint64_t>());
  if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
  if (value.is_boolean()) return value.get<bool>() ? "1" : "0";
  Fail(path, "expected a string, an integer or a boolean, " + Got(value));
}

std::string String(const Json& value, const std::string& path) {
  if (!value.is_string()) Fail(path, "expected a string, " + Got(value));
  return value.get<std::string>();
}

std::string CodePointName(char32_t c) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  return code;
}

std::optional<int64_t> ParseDecimal(std::string_view text) {
  int64_t result = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return result;
}

// An integer, also written as a decimal string (FILETIME values exceed what some JSON
// writers keep exactly).
int64_t Integer(const Json& value, const std::string& path, int64_t min, int64_t max) {
  std::optional<int64_t> number;
  if (value.is_number_unsigned())
    number = value.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX) ? std::nullopt
                                                                      : std::optional<int64_t>(value.get<int64_t>());
  else if (value.is_number_integer())
    number = value.get<int64_t>();
  else if (value.is_string())
    number = ParseDecimal(value.get<std::string>());
  else
    Fail(path, "expected an integer, " + Got(value));
  if (!number && value.is_string()) Fail(path, "expected an integer, got \"" + value.get<std::string>() + "\"");
  if (!number || *number < min || *number > max)
    Fail(path, "out of range " + std::to_string(min) + ".." + std::to_string(max));
  return *number;
}

bool Boolean(const Json& value, const std::string& path) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number_integer() && (value.get<int64_t>() == 0 || value.get<int64_t>() == 1))
    return value.get<int64_t>() == 1;
  Fail(path, "expected true or false, " + Got(value));
}

template <typename T>
T Choice(const Json& value, const std::string& path, std::initializer_list<std::pair<std::string_view, T>> choices) {
  std::string names;
  for (const auto& [name, result] : choices) {
    if (value.is_string() && value.get<std::string>() == name) return result;
    names += (names.empty() ? "\"" : ", \"") + std::string(name) + "\"";
  }
  Fail(path, "expected one of " + names);
}

class ProjectReader {
 public:
  explicit ProjectReader(fs::path baseFolder) : base_(std::move(baseFolder)) {}

  PackageProject Read(const Json& root) {
    ExpectObject(root, "project");
    // Decides how every later string is stored, whatever the key order.
    if (const Json* encoding = Find(root, "encoding"))
      toWindows1252_ = Choice<bool>(*encoding, "encoding", {{"windows-1252", true}, {"utf-8", false}});
    for (const auto& [key, value] : root.items())
      if (key != "encoding") ReadTopLevel(key, value);
    return std::move(project_);
  }

 private:
  void ReadTopLevel(const std::string& key, const Json& value) {
    for (const ListDescriptor& list : ListDescriptors())
      if (key == list.name) return ReadList(list, value);
    if (key == "settings") return ReadSettings(value);
    if (key == "languages") return ReadLanguages(value);
    if (key == "sections") return ReadSections(value);
    if (key == "files") return ReadFiles(value);
    if (key == "layout") return ReadLayout(value);
    if (key == "compression") return ReadCompression(value);
    if (key == "marker")
      return void(project_.marker =
                      Choice<uint8_t>(value, key, {{"setup", kSetupMarker}, {"uninstaller", kUninstallMarker}}));
    Fail(key, "unknown field");
  }

  // A text the runtime shows or uses as a Windows path: in the ANSI code page unless the
  // project asks for its UTF-8 bytes unchanged.
  std::string Ansi(std::string utf8, const std::string& path) const {
    if (!toWindows1252_) return utf8;
    AnsiConversion converted = Utf8ToWindows1252(utf8);
    if (!converted.text)
      Fail(path, "character " + CodePointName(converted.unmapped) + " has no Windows-1252 form (see \"encoding\")");
    return std::move(*converted.text);
  }

  void ReadSettings(const Json& value) {
    for (const auto& [key, text] : ExpectObject(value, "settings").items()) {
      const std::string path = Member("settings", key);
      int index;
      if (!key.empty() && std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const auto number = ParseDecimal(key);
        if (!number || *number >= setting::Count)
          Fail(path, "setting index out of range 0.." + std::to_string(setting::Count - 1));
        index = static_cast<int>(*number);
      } else {
        const auto named = SettingIndexByName(key);
        if (!named) Fail(path, "unknown setting name");
        index = *named;
      }
      if (const auto origin = DerivedSettingOrigin(index))
        Fail(path, "setting " + std::to_string(index) + " is computed by the builder from " + std::string(*origin));
      project_.Set(index, Ansi(Text(text, path), path));
    }
  }

  void ReadList(const ListDescriptor& list, const Json& value) {
    const std::string path(list.name);
    auto& records = project_.List(list.id);
    for (const Json& item : ExpectArray(value, path)) {
      const std::string at = Item(path, records.size());
      Record record(list.fields.size());
      if (item.is_array()) {
        if (item.size() != list.fields.size())
          Fail(at, std::to_string(item.size()) + " fields, expected " + std::to_string(list.fields.size()));
        for (size_t f = 0; f < item.size(); ++f) record[f] = Ansi(Text(item[f], Item(at, f)), Item(at, f));
      } else if (item.is_object()) {
        for (const auto& [key, field] : item.items()) {
          const auto it = std::find(list.fields.begin(), list.fields.end(), key);
          if (it == list.fields.end()) Fail(Member(at, key), "unknown field");
          record[static_cast<size_t>(it - list.fields.begin())] = Ansi(Text(field, Member(at, key)), Member(at, key));
        }
      } else {
        Fail(at, "expected an object or an array of fields, " + Got(item));
      }
      records.push_back(std::move(record));
    }
  }

  // A language is a default one by name ("German"), or an object whose texts start from the
  // default set of its identifier's language (English for others) and are overridden by
  // name or number.
  void ReadLanguages(const Json& value) {
    project_.languages.clear();
    for (const Json& item : ExpectArray(value, "languages")) {
      const std::string at = Item("languages", project_.languages.size());
      if (item.is_string()) {
        auto language = DefaultLanguageNamed(item.get<std::string>());
        if (!language) Fail(at, "unknown language \"" + item.get<std::string>() + "\"; the builder knows " +
                                    std::string(DefaultLanguageNames()) + ", others need {\"name\", \"id\", \"texts\"}");
        project_.languages.push_back(std::move(*language));
        continue;
      }
      CheckKeys(ExpectObject(item, at), at, {"name", "id", "texts"});
      const std::string name = String(Require(item, at, "name"), Member(at, "name"));
      const auto named = DefaultLanguageNamed(name);
      const Json* id = Find(item, "id");
      if (!id && !named) Fail(Member(at, "id"), "missing (only the builder's own languages may leave it out)");
      const int32_t identifier =
          id ? static_cast<int32_t>(Integer(*id, Member(at, "id"), 0, 65535)) : named->identifier;
      LanguageDefinition language = DefaultLanguageFor(identifier).value_or(EnglishLanguage());
      language.name = Ansi(name, Member(at, "name"));
      language.identifier = identifier;
      if (const Json* texts = Find(item, "texts")) ReadTexts(*texts, at, language);
      project_.languages.push_back(std::move(language));
    }
  }

  // Texts by name (as in src/package/text_index.h) or by number 1..83.
  void ReadTexts(const Json& value, const std::string& languageAt, LanguageDefinition& language) {
    const std::string path = Member(languageAt, "texts");
    const auto codePage = AnsiCodePageOf(language.identifier);
    for (const auto& [key, text] : ExpectObject(value, path).items()) {
      const int number = TextNumber(key, Member(path, key));
      const std::string utf8 = String(text, Member(path, key));
      std::string stored = utf8;
      if (toWindows1252_) {
        const std::string where = languageAt + " (" + language.name + "), text " + std::to_string(number) + " (" +
                                  std::string(text::kNamed[number - 1].Name) + ")";
        if (codePage) {
          stored = Ansi(utf8, where);
        } else if (const auto c = FirstNonAscii(utf8)) {
          Fail(where, "character " + CodePointName(*c) + " cannot be stored: the builder knows no ANSI code page for "
                                                         "language id " + std::to_string(language.identifier) +
                          " (see \"encoding\")");
        }
      }
      language.texts[static_cast<size_t>(number - 1)] = std::move(stored);
    }
  }

  static int TextNumber(const std::string& key, const std::string& path) {
    for (const text::Named& named : text::kNamed)
      if (named.Name == key) return named.Number;
    const auto number = ParseDecimal(key);
    if (!number) Fail(path, "unknown text name (see src/package/text_index.h) or number");
    if (*number < 1 || *number > kTextsPerLanguage)
      Fail(path, "text number out of range 1.." + std::to_string(kTextsPerLanguage));
    return static_cast<int>(*number);
  }

  void ReadSections(const Json& value) {
    for (const Json& item : ExpectArray(value, "sections")) {
      const std::string at = Item("sections", project_.sections.size());
      CheckKeys(ExpectObject(item, at), at, {"type", "file"});
      SectionDefinition section;
      const Json& type = Require(item, at, "type");
      section.type = type.is_string() ? Choice<uint8_t>(type, Member(at, "type"),
                                                        {{"splash", section::SplashBitmap},
                                                         {"banner", section::BannerImage},
                                                         {"side", section::SideImage},
                                                         {"background", section::BackgroundBitmap},
                                                         {"folderIcon", section::PageImage7},
                                                         {"shortcutIcon", section::PageImage8},
                                                         {"license", section::LicenseDocument},
                                                         {"info", section::InfoDocument},
                                                         {"launcher", section::LauncherImage}})
                                      : static_cast<uint8_t>(Integer(type, Member(at, "type"), 1, 255));
      const std::string file = Resolve(String(Require(item, at, "file"), Member(at, "file")));
      if (!ReadWholeFile(file, section.body)) Fail(Member(at, "file"), "cannot read '" + file + "'");
      project_.sections.push_back(std::move(section));
    }
  }

  void ReadFiles(const Json& value) {
    for (const Json& item : ExpectArray(value, "files")) {
      const std::string at = Item("files", project_.files.size());
      CheckKeys(ExpectObject(item, at), at, {"source", "destination", "existing", "time", "record"});
      FileDefinition file;
      file.sourcePath = Resolve(String(Require(item, at, "source"), Member(at, "source")));
      std::error_code error;
      if (!fs::is_regular_file(file.sourcePath, error))
        Fail(Member(at, "source"), "missing source file '" + file.sourcePath + "'");
      file.destination =
          Ansi(String(Require(item, at, "destination"), Member(at, "destination")), Member(at, "destination"));
      if (const Json* existing = Find(item, "existing"))
        file.existingFileMode =
            existing->is_string()
                ? Choice<int32_t>(*existing, Member(at, "existing"),
                                  {{"keep", kKeepExisting}, {"replace", kReplaceExisting}, {"newer", kReplaceOlder}})
                : static_cast<int32_t>(Integer(*existing, Member(at, "existing"), INT32_MIN, INT32_MAX));
      if (const Json* time = Find(item, "time"))
        file.fileTime = Integer(*time, Member(at, "time"), INT64_MIN, INT64_MAX);
      if (const Json* record = Find(item, "record")) file.record = Boolean(*record, Member(at, "record"));
      project_.files.push_back(std::move(file));
    }
  }

  void ReadLayout(const Json& value) {
    CheckKeys(ExpectObject(value, "layout"), "layout", {"kind", "volumeSize", "namePattern"});
    FileDataLayout& layout = project_.layout;
    layout.kind = Choice<FileLayoutKind>(Require(value, "layout", "kind"), "layout.kind",
                                         {{"solid", FileLayoutKind::Solid}, {"volumes", FileLayoutKind::Volumes}});
    if (layout.kind == FileLayoutKind::Solid) {
      for (const char* key : {"volumeSize", "namePattern"})
        if (Find(value, key)) Fail(Member("layout", key), "only for the \"volumes\" layout");
      return;
    }
    layout.volumeSize =
        static_cast<uint64_t>(Integer(Require(value, "layout", "volumeSize"), "layout.volumeSize", 1, INT32_MAX));
    layout.volumeNamePattern = String(Require(value, "layout", "namePattern"), "layout.namePattern");
    // The same name is created here and looked up by the runtime in its own code page.
    if (std::any_of(layout.volumeNamePattern.begin(), layout.volumeNamePattern.end(),
                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
      Fail("layout.namePattern", "must be plain ASCII");
  }

  void ReadCompression(const Json& value) {
    CheckKeys(ExpectObject(value, "compression"), "compression", {"setupStream", "fileData"});
    if (const Json* c = Find(value, "setupStream"))
      ReadBlockCompression(*c, "compression.setupStream", project_.setupStreamCompression);
    if (const Json* c = Find(value, "fileData"))
      ReadBlockCompression(*c, "compression.fileData", project_.fileDataCompression);
  }

  static void ReadBlockCompression(const Json& value, const std::string& path, BlockCompression& compression) {
    const auto method = [&](const Json& name, const std::string& at) {
      compression.compressed = Choice<bool>(name, at, {{"lzma", true}, {"stored", false}});
    };
    if (value.is_string()) return method(value, path);
    CheckKeys(ExpectObject(value, path), path, {"method", "level", "dictionarySize"});
    if (const Json* name = Find(value, "method")) method(*name, Member(path, "method"));
    if (const Json* level = Find(value, "level"))
      compression.level = static_cast<int>(Integer(*level, Member(path, "level"), 0, 9));
    if (const Json* size = Find(value, "dictionarySize"))
      compression.dictionarySize =
          static_cast<uint32_t>(Integer(*size, Member(path, "dictionarySize"), kMinDictionarySize, kMaxDictionarySize));
  }

  std::string Resolve(const std::string& path) const { return (base_ / path).lexically_normal().string(); }

  fs::path base_;
  bool toWindows1252_ = true;
  PackageProject project_;
};

}  // namespace

PackageProject ParseProject(const std::string& jsonText, const std::string& baseFolder) {
  Json root;
  try {
    root = Json::parse(jsonText);
  } catch (const Json::parse_error& error) {
    std::string what = error.what();
    const size_t bracket = what.find("] ");
    throw ProjectError("project file is not valid JSON: " +
                       (bracket == std::string::npos ? what : what.substr(bracket + 2)));
  }
  PackageProject project = ProjectReader(baseFolder).Read(root);
  CheckProject(project);
  return project;
}

PackageProject ReadProjectFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) throw ProjectError("cannot read project file '" + path + "'");
  const std::string folder = fs::path(path).parent_path().string();
  return ParseProject(std::string(bytes.begin(), bytes.end()), folder.empty() ? "." : folder);
}

}  // namespace setup::builder
