#pragma once
// A second writer of setup packages, kept apart from the builder on purpose: it is made from
// the package layout and the integrity record's documented format alone and shares none of
// the builder's code, so a runtime that reads both alike reads the layout, not one writer's
// habits. It writes every block stored (no compressor needed) and orders the regions
// differently from the builder: launcher image, setup stream, payload with the integrity
// record at its end, file data, tables, trailer. Its record is of version 1, as the first
// runtimes with a record read it. It carries the main section's settings,
// file list and languages, and no other lists.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "package/setting_index.h"

namespace setup::test {

struct IndependentFile {
  std::string destination;
  int32_t existingFileMode = 1;
  int64_t fileTime = 0;
  bool record = true;
  std::vector<uint8_t> bytes;
};

struct IndependentLanguage {
  std::string name;
  int32_t identifier = 0;
  std::vector<std::string> texts;  // texts 1..83
};

struct IndependentSection {
  uint8_t type = 0;
  std::vector<uint8_t> body;
};

struct IndependentPackage {
  // The counts of the lists, the layout settings and the check value are the writer's own.
  std::array<std::string, setting::Count> settings;
  std::vector<IndependentLanguage> languages;
  std::vector<IndependentSection> sections;  // after the main section
  std::vector<IndependentFile> files;
  bool solid = true;
  // Per-file layout: file-data bytes of the package itself and of each continuation volume
  // (0: all in the package), and the volumes' file name with "@$&%19" for the number.
  uint64_t volumeSize = 0;
  std::string volumeNamePattern;
  // The front of a setup.exe; with a launcher image the package also carries it as section 17.
  std::vector<uint8_t> launcherImage;
  std::vector<uint8_t> payload;
};

// The package file's bytes, then those of continuation volumes 2, 3, ...
std::vector<std::vector<uint8_t>> WriteIndependentPackage(const IndependentPackage& package);

}  // namespace setup::test
