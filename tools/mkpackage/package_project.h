#pragma once
// What the builder turns into a package: settings, the main-section lists, languages,
// sections, files with their destinations, and how the package is laid out. Counts, the
// layout setting and the check value are derived when the package is written.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "block_writer.h"
#include "build_error.h"
#include "default_languages.h"
#include "launcher_identity.h"
#include "package/package_layout.h"
#include "package/path_macro_tokens.h"
#include "package/setting_index.h"
#include "package/settings.h"
#include "pending_bytes.h"
#include "record_lists.h"
#include "signing.h"
#include "winget_manifest.h"

namespace setup::builder {

struct SectionDefinition {
  uint8_t type = 0;  // 1..255; 4, 5, 7 and 8 must be bitmap files
  std::vector<uint8_t> body;
};

// The existing-file rules of the runtime: 0 keep, 1 replace, 2 replace when older.
inline constexpr int32_t kKeepExisting = 0;
inline constexpr int32_t kReplaceExisting = 1;
inline constexpr int32_t kReplaceOlder = 2;

struct FileDefinition {
  std::string sourcePath;                     // read while the package is written
  std::optional<std::vector<uint8_t>> bytes;  // used instead of sourcePath when present
  std::string destination;                    // may hold path macros
  int32_t existingFileMode = kReplaceExisting;
  // Windows FILETIME; default: the source's modification time (the build time for bytes).
  std::optional<int64_t> fileTime;
  bool record = true;  // listed in the uninstall log
};

enum class FileLayoutKind { Solid, Volumes };

struct FileDataLayout {
  FileLayoutKind kind = FileLayoutKind::Solid;
  // Volumes only: file-data bytes per volume (the package's own region is volume 1), and the
  // file name of continuation volumes, written beside the package, in which the first
  // kVolumeNumberMacro stands for the volume number.
  uint64_t volumeSize = 0;
  std::string volumeNamePattern;
};

// The front of a double-clickable setup.exe: the launcher executable, then the payload it
// starts (the compressed runtime, see RuntimeFront). The launcher image also travels as
// section 17 for the uninstaller.
struct LauncherFront {
  std::vector<uint8_t> launcherImage;
  PendingBytes payload;
};

struct PackageProject {
  PackageProject();

  // Flags and numbers default to "0", texts to "".
  std::array<std::string, setting::Count> settings;
  std::array<std::vector<Record>, kListCount> lists;
  std::vector<LanguageDefinition> languages{EnglishLanguage()};
  std::vector<SectionDefinition> sections;  // section 0, the main section, is built
  std::vector<FileDefinition> files;
  FileDataLayout layout;
  BlockCompression setupStreamCompression;
  BlockCompression fileDataCompression;
  uint8_t marker = kSetupMarker;
  std::optional<LauncherFront> front;
  // Written into the launcher image (the front's and section 17's) when present.
  std::optional<LauncherIdentity> launcherIdentity;
  // The project's "signing" block; signing options on the command line replace it whole.
  SigningOptions signing;
  // What a winget manifest says of the product (from the product block); written when the
  // project's "winget" block or the command line asks for it.
  std::optional<WingetDescription> winget;
  bool wingetRequested = false;
  // SOURCE_DATE_EPOCH as a FILETIME: no file time taken from a source's modification time (or
  // the clock) is later, so fresh checkouts built at different times give the same bytes.
  std::optional<int64_t> latestFileTime;
  // Told of every piece of file content as it is read for the file data, for a progress line.
  std::function<void(uint64_t bytes)> progress;
  // A RegistryEntries record whose data the writer sets to the installed size in KiB: every
  // file and Uninstall.exe (the product's EstimatedSize).
  std::optional<size_t> installedSizeRecord;

  std::vector<Record>& List(ListId id) { return lists[static_cast<size_t>(id)]; }
  const std::vector<Record>& List(ListId id) const { return lists[static_cast<size_t>(id)]; }
  void Set(int index, std::string value) { settings.at(static_cast<size_t>(index)) = std::move(value); }
};

}  // namespace setup::builder
