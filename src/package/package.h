#pragma once
// Everything the runtime keeps from reading a package: trailer values, the two tables, the
// image sections and the string tables of the main section.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "package/integrity_record.h"
#include "package/package_damaged.h"
#include "package/package_layout.h"
#include "package/settings.h"

namespace setup {

// Thrown by the package reading when a numbered file cannot be written into the run's
// temporary folder: the package is sound, the machine refuses the run.
class TempFileNotWritten : public MessageError {
 public:
  using MessageError::MessageError;
};

struct ImageSlots {
  // Bitmap-file bytes of section types 4, 5, 7 and 8; absent when the package has none.
  std::array<std::optional<std::vector<uint8_t>>, 4> bitmaps;
  const std::optional<std::vector<uint8_t>>& ForType(uint8_t type) const;
  std::optional<std::vector<uint8_t>>& ForType(uint8_t type);
};

// String tables: field f of record r lies at r * (strings per record) + f.
struct PackageTables {
  SetupSettings Settings;
  std::vector<std::string> RegistryValues;
  std::vector<std::string> RegistryEntries;
  std::vector<std::string> UninstallRegistryDeletions;
  std::vector<std::string> FontEntries;
  std::vector<std::string> ShortcutEntries;
  std::vector<std::string> FileEntries;
  std::vector<std::string> RunEntries;
  std::vector<std::string> IniEntries;
  std::vector<std::string> UninstallDeletions;
  std::vector<std::string> ServerRegistrations;
  std::vector<std::string> LanguageList;
  LanguageTexts Texts;
};

struct SetupPackage {
  PackageTrailer Trailer;
  std::vector<int64_t> FileSizeTable;
  std::vector<uint8_t> SectionTypeTable;
  // Absent for a package made without one; then only the setup stream's own CRCs guard it.
  std::optional<IntegrityRecord> Integrity;
  ImageSlots Images;
  PackageTables Tables;
};

}  // namespace setup
