#include "product_block.h"

#include "folder_names.h"
#include "named_values.h"
#include "package/record_fields.h"

namespace setup::builder {
namespace {

constexpr uint64_t kKiB = 1024;

// `name` must exist in the list, because the lookup result is dereferenced without a test; the
// callers here pass fixed names.
std::string Code(CodeList list, std::string_view name) { return std::to_string(*CodeByName(list, name)); }

Record Value(const ProductInfo& product, std::string_view name, std::string data, std::string_view kind = "string") {
  namespace f = field::registry_entry;
  Record value(record::RegistryEntries);
  value[f::RootCode] = Code(CodeList::RegistryRoot, product.machineScope ? "HKLM" : "HKCU");
  value[f::Key] = std::string(kUninstallEntriesKey) + product.id;
  value[f::ValueName] = std::string(name);
  value[f::ValueData] = std::move(data);
  value[f::ValueKind] = Code(CodeList::ValueKind, kind);
  value[f::Overwrite] = "1";
  value[f::RemoveAtUninstall] = "1";
  return value;
}

}  // namespace

std::vector<std::pair<int, std::string>> ProductSettingDefaults(const ProductInfo& product) {
  const std::string folder =
      product.machineScope ? FolderMacro("pf") + "\\" : FolderMacro("localAppData") + "\\Programs\\";
  std::string brand = product.name;
  if (!product.version.empty()) brand += " " + product.version;
  return {{setting::SetupTitle, product.name + " Setup"},
          {setting::UninstallTitle, "Remove " + product.name},
          {setting::BrandText, brand},
          {setting::DefaultInstallDir, folder + product.name},
          {setting::DefaultSubfolder, product.name},
          {setting::DefaultGroupName, product.name}};
}

Record InstallLocationRef(const ProductInfo& product, std::string fallback) {
  // root, key, value name, default
  return {Code(CodeList::RegistryRoot, product.machineScope ? "HKLM" : "HKCU"),
          std::string(kUninstallEntriesKey) + product.id, "InstallLocation", std::move(fallback)};
}

std::vector<Record> UninstallEntryRecords(const ProductInfo& product, uint64_t estimatedBytes) {
  const std::string app = FolderMacro("app");
  // Quoted because the installation path may contain spaces; the silent switch is added after the
  // closing quote.
  const std::string uninstaller = "\"" + app + "\\Uninstall.exe\"";
  std::vector<Record> records = {Value(product, "DisplayName", product.name)};
  // Pointers avoid copying the texts. An empty one gets no record, so no blank value is written to
  // the registry.
  const std::pair<std::string_view, const std::string*> optional[] = {{"DisplayVersion", &product.version},
                                                                      {"Publisher", &product.publisher},
                                                                      {"URLInfoAbout", &product.website},
                                                                      {"HelpLink", &product.support},
                                                                      {"URLUpdateInfo", &product.updates}};
  for (const auto& [name, text] : optional)
    if (!text->empty()) records.push_back(Value(product, name, *text));
  records.push_back(Value(product, "InstallLocation", app));
  records.push_back(Value(product, "DisplayIcon", app + "\\Uninstall.exe"));
  records.push_back(Value(product, "UninstallString", uninstaller));
  records.push_back(Value(product, "QuietUninstallString", uninstaller + " /S"));
  records.push_back(Value(product, "NoModify", "1", "dword"));
  records.push_back(Value(product, "NoRepair", "1", "dword"));
  // Windows expects this value in KiB. Rounding up gives 1 for a single byte, 2 for 1025 bytes and
  // 0 for none.
  records.push_back(Value(product, "EstimatedSize", std::to_string((estimatedBytes + kKiB - 1) / kKiB), "dword"));
  return records;
}

}  // namespace setup::builder
