#pragma once
// Reading a package file in the runtime's fixed order. Every length, count and offset taken
// from the package is checked against what is really there before it is used; any damage
// throws PackageDamaged.

#include <cstdint>
#include <functional>
#include <string>

#include "base/message_pump.h"
#include "base/stream.h"
#include "compress/block_reader.h"
#include "package/package.h"

namespace setup {

// The string value `valueName` of key `keyPath` under the root named by `rootCode`
// (0 classes root .. 6 dynamic data); empty when the key or a string value is missing.
using RegistryLookup =
    std::function<std::string(int32_t rootCode, const std::string& keyPath, const std::string& valueName)>;

inline constexpr size_t kSectionPieceSize = 8192;

// The bytes up to the next zero byte or the end of the stream.
std::string ReadString(MemoryStream& stream);

// One section: its 4-byte length, then the body, moved into `target` (positioned at 0 after).
void ReadSection(TCompressedBlockReader& reader, MemoryStream& target);

// Where the package in `file` ends: in front of an Authenticode signature, else at the end of
// the file. A certificate table entry outside the file or inside the package is damage.
uint64_t PackageEndOf(Stream& file);
// The trailer of a package that ends at `end`; false when it cannot be read.
bool ReadTrailerAt(Stream& file, uint64_t end, PackageTrailer& trailer);

// Reading steps up to the sections: trailer, tables, setup stream, image sections into
// `package.Images`, every other section into its numbered temporary file in `tempFolder` (which
// ends with a separator). Returns the main section, which the two steps below read from.
MemoryStream ReadPackageFile(Stream& packageFile, const std::string& tempFolder, SetupPackage& package,
                             const MessagePump& pump = {});

// The 121 settings and the registry value references, resolved through `lookup`.
void ReadSettingsAndValueRefs(MemoryStream& mainSection, PackageTables& tables, const RegistryLookup& lookup);

// Every list after the value references, counts taken from the settings as they stand now
// (the command line may have changed some settings in between, none of the counts).
void ReadMainSectionLists(MemoryStream& mainSection, PackageTables& tables);

}  // namespace setup
