/*
 * Turns a product description into the three YAML texts of a winget manifest and writes them to
 * disk. The description is filled in stages: first from the product's own facts, which may also
 * yield an identifier, then from the project's "winget" block, whose values overwrite what is
 * there. CheckWingetDescription should run after both, because the writing step does not check for
 * empty fields itself. Each text is built with YamlText, which quotes values and leaves out empty
 * ones. The setup file must be complete before WriteWingetManifest runs, since its hash goes into
 * the installer manifest.
 */
#include "winget_manifest.h"

#include <cctype>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/exit_code.h"
#include "build_error.h"
#include "sha256.h"

namespace setup::builder {
namespace {

namespace fs = std::filesystem;

constexpr const char* kManifestVersion = "1.6.0";

// YAML single-quoted scalar: only the quote itself needs escaping, so no text can become a key,
// a list or a comment.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') quoted += '\'';
    quoted += c;
  }
  return quoted + "'";
}

// Builds one manifest line by line. The methods return the object so that calls can be chained,
// and the caller supplies the indentation: "- " opens a list item and two spaces continue it.
class YamlText {
 public:
  explicit YamlText(const char* manifestType) {
    text_ << "# yaml-language-server: $schema=https://aka.ms/winget-manifest." << manifestType << "."
          << kManifestVersion << ".schema.json\n\n";
  }
  YamlText& Field(const std::string& indent, const char* key, const std::string& value) {
    // An empty value drops the whole line, so optional fields such as LicenseUrl simply vanish. A
    // field that opens a list item with "- " must therefore never be empty, or the item loses its
    // dash.
    if (!value.empty()) text_ << indent << key << ": " << Quoted(value) << "\n";
    return *this;
  }
  // Written without quotes so that YAML reads an integer; Field quotes its value, which keeps a
  // version such as 1.0 a string.
  YamlText& Number(const std::string& indent, const char* key, long value) {
    text_ << indent << key << ": " << value << "\n";
    return *this;
  }
  YamlText& Line(const std::string& line) {
    text_ << line << "\n";
    return *this;
  }
  // Adds the two closing fields and returns the text, so it must be the last call, made once.
  std::string Finish(const char* manifestType) {
    Field("", "ManifestType", manifestType);
    Field("", "ManifestVersion", kManifestVersion);
    return text_.str();
  }

 private:
  std::ostringstream text_;
};

std::string TodayUtc() {
  // SOURCE_DATE_EPOCH makes a rebuild write the same manifest.
  std::time_t now = std::time(nullptr);
  // An unset or empty variable leaves the current time in place.
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch && *epoch) now = std::strtoll(epoch, nullptr, 10);
  std::tm utc{};
#if defined(_WIN32)
  gmtime_s(&utc, &now);
#else
  gmtime_r(&now, &utc);
#endif
  char date[16];
  std::strftime(date, sizeof date, "%Y-%m-%d", &utc);
  return date;
}

bool IsDate(const std::string& text) {
  // The length test comes first so that the fixed positions below are always inside the string.
  // Only the shape is tested: dashes at 4 and 7, digits elsewhere.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

// winget's identifier parts: no dots, spaces or characters that paths and shells treat specially.
std::string IdentifierPart(const std::string& text) {
  std::string part;
  // Bytes from 0x80 up are kept, so UTF-8 letters outside ASCII survive whole.
  for (unsigned char c : text)
    if (std::isalnum(c) || c == '-' || c == '_' || c >= 0x80) part += static_cast<char>(c);
  return part;
}

bool IsIdentifier(const std::string& text) {
  size_t parts = 0, start = 0;
  for (;;) {
    const size_t dot = text.find('.', start);
    // For "A.B" the first pass takes "A" and moves start to 2, and the second takes "B" and ends
    // with two parts. With a trailing dot, start equals the size, substr gives an empty part and
    // the text is refused. The limit of 32 counts bytes.
    const std::string part = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (part.empty() || part.size() > 32 || part != IdentifierPart(part)) return false;
    ++parts;
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return parts >= 2 && parts <= 8;
}

std::string VersionManifest(const WingetDescription& d) {
  YamlText yaml("version");
  yaml.Field("", "PackageIdentifier", d.identifier).Field("", "PackageVersion", d.version);
  yaml.Field("", "DefaultLocale", d.locale);
  return yaml.Finish("version");
}

std::string InstallerManifest(const WingetDescription& d, const std::string& sha256) {
  YamlText yaml("installer");
  yaml.Field("", "PackageIdentifier", d.identifier).Field("", "PackageVersion", d.version);
  yaml.Field("", "InstallerType", "exe").Field("", "Scope", d.machineScope ? "machine" : "user");
  yaml.Line("InstallModes:").Line("- interactive").Line("- silent").Line("- silentWithProgress");
  yaml.Line("InstallerSwitches:")
      .Field("  ", "Silent", "/S")
      .Field("  ", "SilentWithProgress", "/SP")
      .Field("  ", "Log", "/LOG=\"<LOGPATH>\"")
      .Field("  ", "InstallLocation", "/P=\"<INSTALLPATH>\"");
  // Codes without a package manager response are skipped. Each remaining code opens a list item,
  // and its response continues the same item.
  yaml.Line("ExpectedReturnCodes:");
  // 0 is success by default for an exe installer.
  for (const ExitCodeMeaning& exit : kExitCodeMeanings)
    if (exit.packageManagerResponse)
      yaml.Number("- ", "InstallerReturnCode", static_cast<long>(exit.code))
          .Field("  ", "ReturnResponse", exit.packageManagerResponse);
  // An installation over an earlier one replaces it in place and takes over its uninstall log.
  yaml.Field("", "UpgradeBehavior", "install");
  yaml.Field("", "ProductCode", d.productCode);
  yaml.Field("", "ReleaseDate", d.releaseDate.empty() ? TodayUtc() : d.releaseDate);
  yaml.Line("AppsAndFeaturesEntries:")
      .Field("- ", "DisplayName", d.packageName)
      .Field("  ", "Publisher", d.publisher)
      .Field("  ", "DisplayVersion", d.version)
      .Field("  ", "ProductCode", d.productCode)
      .Field("  ", "InstallerType", "exe");
  yaml.Line("Installers:")
      .Field("- ", "Architecture", "x86")
      .Field("  ", "InstallerUrl", d.installerUrl)
      .Field("  ", "InstallerSha256", sha256);
  return yaml.Finish("installer");
}

std::string LocaleManifest(const WingetDescription& d) {
  YamlText yaml("defaultLocale");
  yaml.Field("", "PackageIdentifier", d.identifier).Field("", "PackageVersion", d.version);
  yaml.Field("", "PackageLocale", d.locale)
      .Field("", "Publisher", d.publisher)
      .Field("", "PublisherUrl", d.publisherUrl)
      .Field("", "PackageName", d.packageName)
      .Field("", "PackageUrl", d.packageUrl)
      .Field("", "License", d.license)
      .Field("", "LicenseUrl", d.licenseUrl)
      .Field("", "ShortDescription", d.shortDescription)
      .Field("", "Description", d.description);
  return yaml.Finish("defaultLocale");
}

}  // namespace

WingetDescription WingetDescriptionOfProduct(const std::string& name, const std::string& version,
                                             const std::string& publisher, const std::string& productCode,
                                             bool machineScope) {
  WingetDescription d;
  d.packageName = name;
  d.version = version;
  d.publisher = publisher;
  d.productCode = productCode;
  d.machineScope = machineScope;
  // Dots are stripped from both halves, so the joined text has exactly two parts: "Blue Sky Ltd."
  // and "My App 2" give "BlueSkyLtd.MyApp2".
  const std::string publisherPart = IdentifierPart(publisher), namePart = IdentifierPart(name);
  if (!publisherPart.empty() && !namePart.empty()) d.identifier = publisherPart + "." + namePart;
  // A half longer than 32 bytes clears the identifier, which leaves the project to name one.
  if (!IsIdentifier(d.identifier)) d.identifier.clear();
  return d;
}

void ReadWingetBlock(const Json& value, WingetDescription& product) {
  CheckKeys(ExpectObject(value, "winget"), "winget",
            {"folder", "identifier", "locale", "installerUrl", "license", "licenseUrl", "shortDescription",
             "description", "publisherUrl", "packageUrl", "releaseDate"});
  // An absent key leaves the field as it was, which keeps the default locale and the derived
  // identifier.
  const auto text = [&](const char* key, std::string& into) {
    if (const Json* field = Find(value, key)) into = String(*field, Member("winget", key));
  };
  text("folder", product.folder);
  text("identifier", product.identifier);
  text("locale", product.locale);
  text("installerUrl", product.installerUrl);
  text("license", product.license);
  text("licenseUrl", product.licenseUrl);
  text("shortDescription", product.shortDescription);
  text("description", product.description);
  text("publisherUrl", product.publisherUrl);
  text("packageUrl", product.packageUrl);
  text("releaseDate", product.releaseDate);
  // An empty identifier passes here and is refused later by CheckWingetDescription.
  if (!product.identifier.empty() && !IsIdentifier(product.identifier))
    Fail("winget.identifier",
         "expected 2 to 8 parts of letters, digits, '-' or '_' separated by dots, such as "
         "\"Publisher.Product\", got \"" +
             product.identifier + "\"");
  if (!product.releaseDate.empty() && !IsDate(product.releaseDate))
    Fail("winget.releaseDate", "expected a date as YYYY-MM-DD, got \"" + product.releaseDate + "\"");
}

void CheckWingetDescription(const WingetDescription& d, const std::string& origin) {
  // Throws at the first empty field, so one run reports one missing value, in the order below.
  const auto need = [&](const std::string& value, const char* field) {
    if (value.empty()) throw BuildError(origin + ": the winget manifest needs " + field);
  };
  need(d.packageName, "a \"product\" block");
  need(d.version, "product.version");
  need(d.publisher, "product.publisher");
  need(d.identifier, "winget.identifier (or a product publisher and name to make it from)");
  need(d.installerUrl, "winget.installerUrl, where the setup.exe is published");
  need(d.license, "winget.license");
  need(d.shortDescription, "winget.shortDescription");
}

std::vector<std::pair<std::string, std::string>> WingetManifestFiles(const WingetDescription& d,
                                                                     const std::string& installerSha256) {
  // With identifier "Publisher.Product" and the default locale, the last name is
  // "Publisher.Product.locale.en-US.yaml".
  return {{d.identifier + ".yaml", VersionManifest(d)},
          {d.identifier + ".installer.yaml", InstallerManifest(d, installerSha256)},
          {d.identifier + ".locale." + d.locale + ".yaml", LocaleManifest(d)}};
}

void WriteWingetManifest(const WingetDescription& d, const std::string& setupFile, const std::string& folder) {
  std::error_code error;
  // The directory test comes first because create_directories also returns false when the folder
  // already exists.
  if (!fs::is_directory(folder, error) && !fs::create_directories(folder, error))
    throw BuildError("--winget " + folder + ": cannot create the folder: " + error.message());
  for (const auto& [name, text] : WingetManifestFiles(d, UpperHex(Sha256OfFile(setupFile)))) {
    const fs::path path = fs::path(folder) / name;
    // Binary mode keeps the line ends as "\n" on Windows too, so the bytes do not depend on the
    // build platform.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so the test after it also catches a full disk, besides a failed
    // open. Files written before a failure stay in the folder.
    out.close();
    if (!out) throw BuildError("--winget " + folder + ": cannot write '" + path.string() + "'");
  }
}

}  // namespace setup::builder
