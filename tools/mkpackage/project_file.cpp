#include "project_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <set>

#include "derived_figures.h"
#include "folder_files.h"
#include "folder_names.h"
#include "icon_file.h"
#include "main_section.h"
#include "named_values.h"
#include "package/record_fields.h"
#include "package/text_index.h"
#include "plain_text_rtf.h"
#include "product_block.h"
#include "project_check.h"
#include "project_languages.h"
#include "project_texts.h"
#include "registry_data_check.h"
#include "setting_names.h"
#include "signing_block.h"
#include "sound_defaults.h"
#include "strict_json.h"

namespace setup::builder {
namespace {

namespace fs = std::filesystem;

// Stands for the number of a continuation volume in its file name.
constexpr std::string_view kVolumeName = "{volume}";

// Settings whose numbers are colours, so a project may write them as "#RRGGBB".
constexpr int kColourSettings[] = {setting::GradientStartColor, setting::GradientEndColor, setting::TitleFontColor,
                                   setting::FooterFontColor,    setting::BannerFadeColor,  setting::BannerColor};

// Flags whose text is used when they are set: the message shown, the address opened, the
// version required.
constexpr int kFlagAndTextSettings[] = {setting::DotNetDownload, setting::StartMessage, setting::DotNetVersion};

// The exceptions are tested first, so those settings are read as text whatever the table says of
// them. An index without an entry in the table also counts as text.
bool IsNumberSetting(int index) {
  if (std::find(std::begin(kFlagAndTextSettings), std::end(kFlagAndTextSettings), index) !=
      std::end(kFlagAndTextSettings))
    return false;
  return std::any_of(std::begin(setting::kNamed), std::end(setting::kNamed), [&](const setting::Named& named) {
    return named.Index == index && named.Kind == setting::SettingKind::Number;
  });
}

bool IsColourSetting(int index) {
  return std::find(std::begin(kColourSettings), std::end(kColourSettings), index) != std::end(kColourSettings);
}

// Numbers in the package are read as 32-bit integers; a colour may be given as its unsigned
// value (a system colour has the top bit set) and is stored as the same bits.
std::string StoredNumber(int64_t number) { return std::to_string(static_cast<int32_t>(static_cast<uint32_t>(number))); }

// A number, true/false, or its decimal text; for colours also "#RRGGBB" or a system colour.
std::string NumberText(const Json& value, const std::string& path, bool colour) {
  if (value.is_boolean()) return value.get<bool>() ? "1" : "0";
  const std::string expected = colour ? "expected a colour (\"#RRGGBB\" or a system colour name such as "
                                        "\"buttonFace\") or a number"
                                      : "expected a number or true/false";
  std::optional<int64_t> number;
  if (value.is_number_integer()) {
    // A JSON number above UINT32_MAX is replaced by INT64_MAX so that the range test below refuses
    // it. Converted directly, 18446744073709551615 would become -1 and pass as valid.
    number = value.is_number_unsigned() && value.get<uint64_t>() > UINT32_MAX ? INT64_MAX : value.get<int64_t>();
  } else if (value.is_string()) {
    const std::string text = value.get<std::string>();
    if (colour)
      if (const auto rgb = ColourValue(text)) return std::to_string(*rgb);
    number = ParseDecimal(text);
    if (!number) Fail(path, expected + ", got \"" + text + "\"");
  } else {
    // Fail has to end the call by throwing, since the range test reads `number` without asking
    // whether it holds a value.
    Fail(path, expected + ", " + Got(value));
  }
  // Colours may use the full unsigned range, but the lower bound is the same for both, so a colour
  // already in its signed form is accepted too.
  const int64_t max = colour ? UINT32_MAX : INT32_MAX;
  if (*number < INT32_MIN || *number > max)
    Fail(path, "out of range " + std::to_string(INT32_MIN) + ".." + std::to_string(max));
  // The colour 2147483663 (0x8000000F) is stored as -2147483633, which has the same 32 bits.
  return StoredNumber(*number);
}

// A flag of a record: true/false, or 1/0 as a number or text.
std::string FlagText(const Json& value, const std::string& path) {
  if (value.is_boolean()) return value.get<bool>() ? "1" : "0";
  if (value.is_number_integer() && (value.get<int64_t>() == 0 || value.get<int64_t>() == 1))
    return std::to_string(value.get<int64_t>());
  if (value.is_string() && (value.get<std::string>() == "0" || value.get<std::string>() == "1"))
    return value.get<std::string>();
  Fail(path,
       "expected true or false, " + (value.is_string() ? "got \"" + value.get<std::string>() + "\"" : Got(value)));
}

// The version resource holds four 16-bit numbers; a version that is not made of them would
// show one text and carry another number.
bool IsDottedVersion(std::string_view version) {
  size_t parts = 0;
  for (size_t start = 0; start <= version.size(); ++parts) {
    const size_t dot = std::min(version.find('.', start), version.size());
    const auto number = ParseDecimal(version.substr(start, dot - start));
    if (!number || *number < 0 || *number > UINT16_MAX || !std::isdigit(static_cast<unsigned char>(version[start])))
      return false;
    start = dot + 1;
  }
  return parts >= 1 && parts <= 4;
}

// Joins the names in descriptor order for error messages, which is also the order a record written
// as an array must follow.
std::string FieldNames(const ListDescriptor& list) {
  std::string names;
  for (const FieldDescriptor& field : list.fields) names += (names.empty() ? "" : ", ") + std::string(field.name);
  return names;
}

class ProjectReader {
 public:
  explicit ProjectReader(fs::path baseFolder) : base_(std::move(baseFolder)) {}

  PackageProject Read(const Json& root) {
    ExpectObject(root, "project");
    // Decides how every later string is stored, whatever the key order.
    if (const Json* encoding = Find(root, "encoding"))
      texts_ = ProjectTexts(Choice<int>(*encoding, "encoding",
                                        {{"windows-1252", 1252},
                                         {"windows-1250", 1250},
                                         {"windows-1251", 1251},
                                         {"windows-1253", 1253},
                                         {"windows-1254", 1254},
                                         {"windows-1255", 1255},
                                         {"windows-1256", 1256},
                                         {"windows-1257", 1257},
                                         {"windows-1258", 1258},
                                         {"windows-874", 874},
                                         {"windows-932", 932},
                                         {"windows-936", 936},
                                         {"windows-949", 949},
                                         {"windows-950", 950},
                                         {"utf-8", ProjectTexts::kUtf8}}));
    for (const auto& [key, value] : root.items())
      if (key != "encoding") ReadTopLevel(key, value);
    ApplyProduct();
    ApplyWinget();
    ApplyUninstallerTitles();
    ApplySoundDefaults(project_, given_);
    ApplyDerivedFigures();
    CheckProject(project_);
    CheckInstallationFolder();
    return std::move(project_);
  }

 private:
  void ReadTopLevel(const std::string& key, const Json& value) {
    for (const ListDescriptor& list : ListDescriptors())
      if (key == list.name) return ReadList(list, value);
    if (key == "settings") return ReadSettings(value);
    if (key == "languages") return void(project_.languages = ReadLanguages(value, texts_));
    if (key == "sections") return ReadSections(value);
    if (key == "files") return ReadFiles(value);
    if (key == "layout") return ReadLayout(value);
    if (key == "compression") return ReadCompression(value);
    if (key == "product") return ReadProduct(value);
    if (key == "signing") return void(project_.signing = ReadSigningBlock(value, base_));
    if (key == "winget") return void(wingetBlock_ = &value);
    if (key == "marker")
      return void(project_.marker =
                      Choice<uint8_t>(value, key, {{"setup", kSetupMarker}, {"uninstaller", kUninstallMarker}}));
    Fail(key, "unknown field");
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
      project_.Set(index,
                   IsNumberSetting(index) ? NumberText(text, path, IsColourSetting(index)) : texts_.Text(text, path));
      given_.insert(index);
    }
  }

  void ReadList(const ListDescriptor& list, const Json& value) {
    const std::string path(list.name);
    auto& records = project_.List(list.id);
    for (const Json& item : ExpectArray(value, path)) {
      const std::string at = Item(path, records.size());
      Record record;
      if (item.is_array()) {
        if (item.size() != list.fields.size())
          Fail(at, std::to_string(item.size()) + " fields, expected " + std::to_string(list.fields.size()) + " (" +
                       FieldNames(list) + ")");
        for (size_t f = 0; f < item.size(); ++f) record.push_back(FieldValue(list.fields[f], item[f], Item(at, f)));
      } else if (item.is_object()) {
        for (const auto& member : item.items()) {
          const std::string& key = member.key();
          if (std::none_of(list.fields.begin(), list.fields.end(),
                           [&](const FieldDescriptor& f) { return f.name == key; }))
            Fail(Member(at, key), "unknown field (the fields of " + path + " are " + FieldNames(list) + ")");
        }
        for (const FieldDescriptor& field : list.fields) {
          const Json* given = Find(item, field.name);
          if (!given && field.required) Fail(Member(at, field.name), "missing");
          record.push_back(given ? FieldValue(field, *given, Member(at, field.name)) : std::string(field.absent));
        }
      } else {
        Fail(at, "expected an object with named fields, " + Got(item));
      }
      if (list.id == ListId::RegistryEntries) {
        constexpr int kData = field::registry_entry::ValueData;
        record[kData] = CheckedRegistryData(record[kData], record[field::registry_entry::ValueKind],
                                            item.is_array() ? Item(at, kData) : Member(at, list.fields[kData].name));
      }
      records.push_back(std::move(record));
    }
  }

  std::string FieldValue(const FieldDescriptor& field, const Json& value, const std::string& path) const {
    switch (field.kind) {
      case FieldKind::Text:
        return texts_.Text(value, path);
      case FieldKind::Flag:
        return FlagText(value, path);
      case FieldKind::Number:
        return NumberText(value, path, false);
      case FieldKind::Coded:
        // A known name is tried first. Decimal text or a plain number then passes even if no name
        // in the list has that code; only the 32-bit range limits it.
        if (value.is_string())
          if (const auto code = CodeByName(field.codes, value.get<std::string>())) return std::to_string(*code);
        if (value.is_number_integer() || (value.is_string() && ParseDecimal(value.get<std::string>())))
          return NumberText(value, path, false);
        Fail(path, "expected one of " + NamesOf(field.codes) + " or a number, " +
                       (value.is_string() ? "got \"" + value.get<std::string>() + "\"" : Got(value)));
    }
    // Not reached for the four kinds above, each of which returns or fails.
    return {};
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
      const std::string written = String(Require(item, at, "file"), Member(at, "file"));
      if (!ReadWholeFile(Resolve(written), section.body)) Fail(Member(at, "file"), "cannot read '" + written + "'");
      const bool document = section.type == section::LicenseDocument || section.type == section::InfoDocument;
      if (document && !IsRichText(section.body)) section.body = PlainTextAsRichText(section.body);
      project_.sections.push_back(std::move(section));
    }
  }

  // A file, or the files of a folder: {"source": "payload/", "destination": "{app}",
  // "recurse": true, "exclude": ["*.pdb"]}. Without a destination a file goes into {app}.
  void ReadFiles(const Json& value) {
    size_t index = 0;
    for (const Json& item : ExpectArray(value, "files")) {
      const std::string at = Item("files", index++);
      CheckKeys(ExpectObject(item, at), at,
                {"source", "destination", "existing", "time", "record", "recurse", "exclude"});
      FileDefinition common;
      if (const Json* existing = Find(item, "existing"))
        common.existingFileMode = static_cast<int32_t>(std::stol(
            FieldValue({"existing", FieldKind::Coded, CodeList::ExistingMode}, *existing, Member(at, "existing"))));
      if (const Json* time = Find(item, "time"))
        common.fileTime = Integer(*time, Member(at, "time"), INT64_MIN, INT64_MAX);
      if (const Json* record = Find(item, "record")) common.record = Boolean(*record, Member(at, "record"));

      const std::string sourceText = String(Require(item, at, "source"), Member(at, "source"));
      fs::path source = Resolve(sourceText);
      const Json* destinationJson = Find(item, "destination");
      std::string destination = destinationJson ? texts_.Text(*destinationJson, Member(at, "destination")) : "";
      std::error_code error;
      if (fs::is_directory(source, error)) {
        if (source.filename().empty()) source = source.parent_path();
        ReadFolder(item, at, sourceText, source, destinationJson ? destination : FolderMacro("app"), common);
        continue;
      }
      const bool exists = fs::exists(source, error);
      const bool folderAsked = sourceText.ends_with('/') || sourceText.ends_with('\\') ||
                               (!exists && (Find(item, "recurse") || Find(item, "exclude")));
      if (folderAsked) Fail(Member(at, "source"), "missing folder '" + sourceText + "'");
      for (const char* key : {"recurse", "exclude"})
        if (Find(item, key)) Fail(Member(at, key), "only for a folder source");
      if (!fs::is_regular_file(source, error)) Fail(Member(at, "source"), "missing source file '" + sourceText + "'");
      const std::string name = texts_.Ansi(source.filename().string(), Member(at, "source"));
      if (!destinationJson)
        destination = FolderMacro("app") + "\\" + name;
      else if (destination.ends_with('\\'))
        destination += name;
      CheckDestination(destination, Member(at, "destination"));
      common.sourcePath = source.string();
      common.destination = std::move(destination);
      project_.files.push_back(std::move(common));
    }
  }

  void ReadFolder(const Json& item, const std::string& at, const std::string& sourceText, const fs::path& folder,
                  std::string destination, const FileDefinition& common) {
    FolderSelection selection{folder, false, {}};
    if (const Json* recurse = Find(item, "recurse")) selection.recurse = Boolean(*recurse, Member(at, "recurse"));
    if (const Json* exclude = Find(item, "exclude")) {
      const std::string path = Member(at, "exclude");
      for (const Json& pattern : ExpectArray(*exclude, path))
        selection.exclude.push_back(String(pattern, Item(path, selection.exclude.size())));
    }
    const std::vector<std::string> names = SelectFiles(selection);
    if (names.empty())
      Fail(Member(at, "source"),
           "no file in folder '" + sourceText + "'" + (selection.exclude.empty() ? "" : " that \"exclude\" leaves") +
               (selection.recurse ? "" : " (\"recurse\": true adds the files of its subfolders)"));
    if (destination.ends_with('\\')) destination.pop_back();
    CheckDestination(destination, Member(at, "destination"));
    for (const std::string& name : names) {
      FileDefinition file = common;
      file.sourcePath = (folder / name).string();
      std::string relative = texts_.Ansi(name, Member(at, "source") + " '" + name + "'");
      std::replace(relative.begin(), relative.end(), '/', '\\');
      file.destination = destination + "\\" + relative;
      project_.files.push_back(std::move(file));
    }
  }

  static void CheckDestination(const std::string& destination, const std::string& path) {
    // Goes first because it can name the wrong macro, which tells more than the general message
    // below.
    if (const auto macro = UnknownMacro(destination))
      Fail(path, "\"" + *macro + "\" is no folder the runtime knows (the README lists the folder names)");
    if (!IsBelowFolderOrAbsolute(destination))
      Fail(path, "'" + destination + "' is neither below a folder such as {app} nor an absolute path");
  }

  void ReadProduct(const Json& value) {
    CheckKeys(ExpectObject(value, "product"), "product",
              {"name", "version", "publisher", "copyright", "id", "scope", "website", "support", "updates", "icon"});
    ProductInfo product;
    const auto text = [&](std::string_view key, std::string& into) {
      if (const Json* field = Find(value, key)) into = texts_.Text(*field, Member("product", key));
    };
    product.name = texts_.Text(Require(value, "product", "name"), "product.name");
    if (product.name.empty()) Fail("product.name", "must not be empty");
    text("version", product.version);
    text("publisher", product.publisher);
    text("website", product.website);
    text("support", product.support);
    text("updates", product.updates);
    product.id = product.name;
    text("id", product.id);
    if (product.id.empty() || product.id.find_first_of("\\/") != std::string::npos)
      Fail(Find(value, "id") ? "product.id" : "product.name",
           "the Add/Remove Programs key name must be one key: not empty, no \"\\\" or \"/\"");
    if (const Json* scope = Find(value, "scope"))
      product.machineScope = Choice<bool>(*scope, "product.scope", {{"machine", true}, {"user", false}});
    LauncherIdentity identity;
    identity.productName = String(value["name"], "product.name");
    if (const Json* version = Find(value, "version")) {
      identity.version = String(*version, "product.version");
      if (!IsDottedVersion(identity.version))
        Fail("product.version", "expected 1 to 4 numbers (0..65535) separated by dots, such as \"1.2.3\", got \"" +
                                    identity.version + "\"");
    }
    if (const Json* publisher = Find(value, "publisher")) identity.publisher = String(*publisher, "product.publisher");
    if (const Json* copyright = Find(value, "copyright")) identity.copyright = String(*copyright, "product.copyright");
    identity.administrator = product.machineScope;
    if (const Json* icon = Find(value, "icon")) {
      const std::string written = String(*icon, "product.icon");
      if (!ReadWholeFile(Resolve(written), identity.icon)) Fail("product.icon", "cannot read '" + written + "'");
      if (!IsIconFile(identity.icon)) Fail("product.icon", "'" + written + "' is not an icon file (.ico)");
    }
    project_.winget = WingetDescriptionOfProduct(
        identity.productName, identity.version, identity.publisher,
        Find(value, "id") ? String(value["id"], "product.id") : identity.productName, product.machineScope);
    project_.launcherIdentity = std::move(identity);
    product_ = std::move(product);
  }

  // Read once the product block has given what the manifest repeats of it.
  void ApplyWinget() {
    if (!wingetBlock_) return;
    if (!project_.winget) Fail("winget", "the manifest describes the product: it needs a \"product\" block");
    ReadWingetBlock(*wingetBlock_, *project_.winget);
    CheckWingetDescription(*project_.winget, "winget");
    if (!project_.winget->folder.empty()) project_.winget->folder = Resolve(project_.winget->folder);
    project_.wingetRequested = true;
  }

  // The project's own value wins over every default.
  void Default(int index, std::string value) {
    // A default is not entered in `given_`, so a later Default for the same index replaces an
    // earlier one.
    if (!given_.contains(index)) project_.Set(index, std::move(value));
  }

  void ApplyProduct() {
    if (!product_) return;
    for (auto& [index, value] : ProductSettingDefaults(*product_)) Default(index, std::move(value));
    // An update installs where the user put the earlier version.
    auto& refs = project_.List(ListId::RegistryValueRefs);
    if (!given_.contains(setting::DefaultInstallDir) && refs.size() < kRegistryValueRefLimit) {
      refs.push_back(InstallLocationRef(*product_, project_.settings[setting::DefaultInstallDir]));
      project_.Set(setting::DefaultInstallDir,
                   ReplaceFolderNames("{reg:" + std::to_string(refs.size() - 1) + "}").text);
    }
    if (given_.contains(setting::CreateUninstaller) && project_.settings[setting::CreateUninstaller] == "0")
      Fail("settings.CreateUninstaller", "the product's Add/Remove Programs entry needs the uninstaller");
    project_.Set(setting::CreateUninstaller, "1");
    auto& registry = project_.List(ListId::RegistryEntries);
    for (Record& record : UninstallEntryRecords(*product_, PayloadBytes(project_)))
      registry.push_back(std::move(record));
    project_.installedSizeRecord = registry.size() - 1;
  }

  // The uninstaller's title in each language names the product. When the project gives the
  // one UninstallTitle for every language, the texts are left to the writer, which drops them.
  void ApplyUninstallerTitles() {
    if (!product_ || given_.contains(setting::UninstallTitle)) return;
    for (LanguageDefinition& language : project_.languages) {
      std::string& title = language.texts[static_cast<size_t>(text::UninstallerTitle - 1)];
      const size_t at = title.find(kProductNamePlaceholder);
      if (at != std::string::npos) title.replace(at, kProductNamePlaceholder.size(), product_->name);
    }
  }

  void ApplyDerivedFigures() {
    // Capped because numbers are stored as signed 32-bit: a payload of 3221225472 bytes is
    // recorded as 2147483647.
    Default(setting::RequiredSpace, std::to_string(std::min<uint64_t>(PayloadBytes(project_), INT32_MAX)));
    Default(setting::ProgressTotal, std::to_string(std::min<int64_t>(InstallationSteps(project_), INT32_MAX)));
  }

  // A setup without files or without a folder to put them in cannot work.
  void CheckInstallationFolder() const {
    if (project_.marker != kSetupMarker) return;
    if (project_.files.empty()) Fail("files", "a setup needs at least one file");
    const std::string& folder = project_.settings[setting::DefaultInstallDir];
    const std::string path =
        given_.contains(setting::DefaultInstallDir) || !product_ ? "settings.DefaultInstallDir" : "product.name";
    if (folder.empty()) Fail(path, "missing: the setup needs an installation folder (give it, or a \"product\")");
    if (const auto macro = UnknownMacro(folder))
      Fail(path, "\"" + *macro + "\" is no folder the runtime knows (the README lists the folder names)");
    if (!IsBelowFolderOrAbsolute(folder))
      Fail(path, "'" + folder + "' is neither below a folder such as {pf} nor an absolute path");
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
    if (const size_t at = layout.volumeNamePattern.find(kVolumeName); at != std::string::npos)
      layout.volumeNamePattern.replace(at, kVolumeName.size(), kVolumeNumberMacro);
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

  // Changes only what the project mentions; omitted fields keep the values `compression` came in
  // with.
  static void ReadBlockCompression(const Json& value, const std::string& path, BlockCompression& compression) {
    const auto method = [&](const Json& name, const std::string& at) {
      compression.compressed = Choice<bool>(name, at, {{"lzma", true}, {"stored", false}});
    };
    // The short form, such as "stored", sets the method alone.
    if (value.is_string()) return method(value, path);
    CheckKeys(ExpectObject(value, path), path, {"method", "level", "dictionarySize"});
    if (const Json* name = Find(value, "method")) method(*name, Member(path, "method"));
    // Range-checked even when the method is "stored", where CheckCompression would not look at it.
    if (const Json* level = Find(value, "level"))
      compression.level = static_cast<int>(Integer(*level, Member(path, "level"), 0, 9));
    if (const Json* size = Find(value, "dictionarySize"))
      compression.dictionarySize =
          static_cast<uint32_t>(Integer(*size, Member(path, "dictionarySize"), kMinDictionarySize, kMaxDictionarySize));
  }

  // Joining with an absolute path discards the base, so absolute paths in a project work too.
  // Normalising shortens "a/../b" to "b" without touching the disk.
  std::string Resolve(const std::string& path) const { return (base_ / path).lexically_normal().string(); }

  fs::path base_;
  ProjectTexts texts_;
  PackageProject project_;
  std::set<int> given_;  // settings the project gives itself
  std::optional<ProductInfo> product_;
  const Json* wingetBlock_ = nullptr;
};

}  // namespace

PackageProject ParseProject(const std::string& jsonText, const std::string& baseFolder) {
  PackageProject project = ProjectReader(baseFolder).Read(ParseStrictJson(jsonText));
  CheckProject(project);
  return project;
}

PackageProject ReadProjectFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) throw ProjectError("cannot read project file '" + path + "'");
  // A bare file name has no parent path, so "." is used and its sources are looked up in the
  // current folder.
  const std::string folder = fs::path(path).parent_path().string();
  return ParseProject(std::string(bytes.begin(), bytes.end()), folder.empty() ? "." : folder);
}

}  // namespace setup::builder
