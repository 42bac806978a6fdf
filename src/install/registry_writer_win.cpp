#include "install/registry_writer_win.h"

#include <windows.h>

#include <array>

#include "base/ascii_case.h"
#include "base/lenient_int.h"
#include "base/win_handles.h"
#include "install/registry_data.h"
#include "package/record_fields.h"
#include "package/record_view.h"
#include "package/text_index.h"

namespace setup {
namespace {

constexpr char kAddRemoveEntriesKey[] = "SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\UNINSTALL\\";

bool IsAddRemoveEntryKey(const std::string& keyPath) {
  const std::string key = AsciiUpperCase(keyPath.substr(keyPath.rfind('\\', 0) == 0 ? 1 : 0));
  return key.rfind(kAddRemoveEntriesKey, 0) == 0 && key.size() > sizeof kAddRemoveEntriesKey - 1;
}

// In the order of the root codes; the predefined handles are consecutive from the first.
constexpr std::array<const char*, 7> kRootNames = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER",     "HKEY_LOCAL_MACHINE",
                                                   "HKEY_USERS",        "HKEY_PERFORMANCE_DATA", "HKEY_CURRENT_CONFIG",
                                                   "HKEY_DYN_DATA"};

std::string ValueDescription(int32_t rootCode, const std::string& keyPath, const std::string& valueName) {
  // The description is built before the root code is refused, so the range is tested here too,
  // ahead of the array access. Code 2 reads "HKEY_LOCAL_MACHINE", code 9 reads "root 9".
  const bool known = rootCode >= 0 && static_cast<size_t>(rootCode) < kRootNames.size();
  const std::string root = known ? kRootNames[static_cast<size_t>(rootCode)] : "root " + std::to_string(rootCode);
  return "registry value " + root + "\\" + keyPath + " [" + (valueName.empty() ? "(default)" : valueName) + "]";
}

}  // namespace

void WriteRegistryValue(RunLog& log, int32_t rootCode, const std::string& keyPath, const std::string& valueName,
                        const std::string& data, int32_t kind, bool overwrite) {
  const std::string what = ValueDescription(rootCode, keyPath, valueName);
  // Codes past the last root would make handle values that Windows does not define.
  if (rootCode < 0 || static_cast<size_t>(rootCode) >= kRootNames.size()) {
    log.ItemFailed(what + ": no such root", ERROR_INVALID_HANDLE);
    return;
  }
  const HKEY root = reinterpret_cast<HKEY>(reinterpret_cast<ULONG_PTR>(HKEY_CLASSES_ROOT) + rootCode);
  UniqueRegKey key;
  LONG status = RegCreateKeyExA(root, keyPath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                                key.Receive(), nullptr);
  if (status != ERROR_SUCCESS) {
    log.ItemFailed(what + ": key not created", static_cast<uint32_t>(status));
    return;
  }
  if (!overwrite &&
      RegQueryValueExA(key.Get(), valueName.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS) {
    log.Line(what + ": exists, kept");
    return;
  }
  const std::optional<RegistryData> encoded = EncodeRegistryData(kind, data);
  if (!encoded) {
    log.Line(what + ": key created, kind " + std::to_string(kind) + " writes no value");
    return;
  }
  status = RegSetValueExA(key.Get(), valueName.c_str(), 0, encoded->type, encoded->bytes.data(),
                          static_cast<DWORD>(encoded->bytes.size()));
  if (status != ERROR_SUCCESS) {
    log.ItemFailed(what + ": not written", static_cast<uint32_t>(status));
    return;
  }
  log.Line(what + ": written");
}

void WriteRegistryEntries(const InstallContext& context, InstallProgress& ui, RegistryPass pass) {
  namespace f = field::registry_entry;
  ui.SetStatus(context.Texts().Text(text::RegistryStatus));
  const RecordView records(context.Package.Tables.RegistryEntries, record::RegistryEntries);
  for (size_t r = 0; r < records.Count(); ++r) {
    auto expanded = [&](int at) { return ExpandPath(context, records.Field(r, at)); };
    if (pass != RegistryPass::All && IsAddRemoveEntryKey(expanded(f::Key)) != (pass == RegistryPass::AddRemoveEntry))
      continue;
    WriteRegistryValue(context.Run.Log, ParseLenientInt(records.Field(r, f::RootCode)), expanded(f::Key),
                       expanded(f::ValueName), expanded(f::ValueData), ParseLenientInt(records.Field(r, f::ValueKind)),
                       records.Field(r, f::Overwrite) == "1");
    ProgressStep(ui);
  }
}

}  // namespace setup
