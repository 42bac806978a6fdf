#pragma once
// A finished package read back as the runtime reads it, for `mkpackage inspect`, `extract` and
// `verify`: its tables, lists and sections, then the content of every file from the file data
// (either layout, continuation volumes found beside the package), each checked against the
// block CRCs and the integrity record. The package is hostile input: every damage throws
// PackageDamaged and nothing is read outside the package and its volumes.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/stream.h"
#include "package/package.h"

namespace setup::builder {

struct ReadSectionBody {
  uint8_t type = 0;
  std::vector<uint8_t> body;
};

struct OpenedPackage {
  std::string path;
  uint64_t fileSize = 0;
  uint64_t packageEnd = 0;  // before a signature, if any
  SetupPackage package;
  std::vector<ReadSectionBody> sections;  // sections 1..n-1 in package order
  bool solid = true;
};

// Throws BuildError when the file cannot be opened, PackageDamaged for damage.
OpenedPackage OpenPackage(const std::string& path);

// Receives the content of file `index` piece by piece; may be empty to only check it.
struct FileContentSink {
  std::function<void(size_t index)> begin;
  std::function<void(const uint8_t* data, size_t size)> write;
  std::function<void(size_t index, uint64_t size)> end;
};

// Checks the file data region and the volumes against the integrity record, then decodes
// every file in order, each content against its CRC. Throws PackageDamaged naming the file.
void ReadFileContents(const OpenedPackage& opened, const FileContentSink& sink);

// The file name of continuation volume `number` by the package's pattern; PackageDamaged when
// the pattern does not make a plain file name (a path could point anywhere).
std::string PlainVolumeFileName(const std::string& pattern, int number);

}  // namespace setup::builder
