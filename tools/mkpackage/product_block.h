#pragma once
// The "product" block of a project: who makes what, which gives the setup its titles and
// default folders and the machine its Add/Remove Programs entry.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "package_project.h"

namespace setup::builder {

// Texts as stored (ANSI code page). Optional texts are empty when not given.
struct ProductInfo {
  std::string name;
  std::string version;
  std::string publisher;
  std::string id;  // the Add/Remove Programs key name; default: the name
  std::string website, support, updates;
  bool machineScope = true;  // "machine": HKLM and Program Files; "user": HKCU and the user's folders
};

// The settings the product gives when the project does not: titles, brand, folders, group.
std::vector<std::pair<int, std::string>> ProductSettingDefaults(const ProductInfo& product);

// A registry value reference (registryValueRefs record) to the folder an earlier installation
// of the product recorded in its entry, `fallback` when there is none.
Record InstallLocationRef(const ProductInfo& product, std::string fallback);

// Registry value references the runtime reads, "{reg:0}" to "{reg:19}".
inline constexpr size_t kRegistryValueRefLimit = 20;

// The registry values of the Add/Remove Programs entry, each removed at uninstall (which
// removes the key with its last value). `estimatedBytes` is the installed size; its value,
// EstimatedSize, comes last.
std::vector<Record> UninstallEntryRecords(const ProductInfo& product, uint64_t estimatedBytes);

inline constexpr std::string_view kUninstallEntriesKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

}  // namespace setup::builder
