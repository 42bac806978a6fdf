#include "independent_package_writer.h"

#include <algorithm>

#include "base/little_endian.h"
#include "compress/crc32.h"
#include "package/check_transform.h"
#include "package/integrity_record.h"
#include "package/package_layout.h"
#include "package/settings.h"

namespace setup::test {
namespace {

using Bytes = std::vector<uint8_t>;

constexpr size_t kChunkPayload = 4096;
constexpr uint32_t kRecordVersion = 1;

template <typename T>
void Put(Bytes& out, T value) {
  AppendLittleEndian(out, value);
}
void PutBytes(Bytes& out, const Bytes& bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }
void PutString(Bytes& out, const std::string& text) {
  out.insert(out.end(), text.begin(), text.end());
  out.push_back(0);
}
uint32_t CrcOf(const Bytes& bytes) { return Crc32(bytes.data(), bytes.size()); }

// Header: CRC-32 of the next five bytes, the body size, 0 for stored; then the data in chunks
// of up to 4096 bytes, each behind the CRC-32 of its bytes.
Bytes StoredBlock(const Bytes& data) {
  const size_t chunks = (data.size() + kChunkPayload - 1) / kChunkPayload;
  Bytes header;
  Put<uint32_t>(header, static_cast<uint32_t>(data.size() + 4 * chunks));
  Put<uint8_t>(header, 0);
  Bytes block;
  Put<uint32_t>(block, CrcOf(header));
  PutBytes(block, header);
  for (size_t at = 0; at < data.size(); at += kChunkPayload) {
    const size_t n = std::min(kChunkPayload, data.size() - at);
    Put<uint32_t>(block, Crc32(data.data() + at, n));
    block.insert(block.end(), data.begin() + static_cast<ptrdiff_t>(at), data.begin() + static_cast<ptrdiff_t>(at + n));
  }
  return block;
}

// What a file's data decompresses to: a signed 32-bit count, then the bytes.
Bytes Content(const IndependentFile& file) {
  Bytes content(4 + file.bytes.size());
  WriteLittleEndian(content.data(), static_cast<int32_t>(file.bytes.size()));
  std::copy(file.bytes.begin(), file.bytes.end(), content.begin() + 4);
  return content;
}

std::array<std::string, setting::Count> FinalSettings(const IndependentPackage& package) {
  auto settings = package.settings;
  for (int count : {setting::RegistryValueCount, setting::RegistryEntryCount, setting::UninstallRegistryDeletionCount,
                    setting::FontCount, setting::ShortcutCount, setting::SetupRunCount, setting::UninstallRunCount,
                    setting::IniEntryCount, setting::UninstallDeleteCount, setting::ServerRegistrationCount})
    settings[static_cast<size_t>(count)] = std::string("0");
  settings[setting::FileCount] = std::to_string(package.files.size());
  settings[setting::LanguageCount] = std::to_string(package.languages.size());
  settings[setting::SolidFileData] = std::string(package.solid ? "1" : "0");
  settings[setting::VolumeNamePattern] = package.solid ? "" : package.volumeNamePattern;
  uint64_t sum = 0;
  for (int i = setting::IntegrityFirst; i <= setting::IntegrityLast; ++i)
    for (unsigned char c : settings[static_cast<size_t>(i)]) sum += c;
  settings[setting::PackageCheckValue] = CheckTransform(std::to_string(sum));
  return settings;
}

// Settings, then the lists in reading order; all but the file list and the languages are empty.
Bytes MainSection(const IndependentPackage& package) {
  Bytes out;
  for (const std::string& value : FinalSettings(package)) PutString(out, value);
  for (const IndependentFile& file : package.files) {
    PutString(out, file.destination);
    PutString(out, std::to_string(file.existingFileMode));
    PutString(out, std::to_string(file.fileTime));
    PutString(out, file.record ? "1" : "0");
  }
  for (const IndependentLanguage& language : package.languages) {
    PutString(out, language.name);
    PutString(out, std::to_string(language.identifier));
  }
  for (const IndependentLanguage& language : package.languages)
    for (int j = 0; j < kTextsPerLanguage; ++j)
      PutString(out, static_cast<size_t>(j) < language.texts.size() ? language.texts[static_cast<size_t>(j)] : "");
  return out;
}

struct SetupStream {
  Bytes block;
  Bytes types;  // one byte per section, the main section's included
};

// Every section as a 32-bit length and its body; the marker section says a record exists.
SetupStream WriteSetupStream(const IndependentPackage& package) {
  std::vector<IndependentSection> sections{{0, MainSection(package)}};
  sections.insert(sections.end(), package.sections.begin(), package.sections.end());
  const bool launcherGiven = std::any_of(package.sections.begin(), package.sections.end(),
                                         [](const IndependentSection& s) { return s.type == section::LauncherImage; });
  if (!package.launcherImage.empty() && !launcherGiven)
    sections.push_back({section::LauncherImage, package.launcherImage});
  sections.push_back({section::IntegrityMarker, {}});
  SetupStream stream;
  Bytes plain;
  for (const IndependentSection& s : sections) {
    Put<int32_t>(plain, static_cast<int32_t>(s.body.size()));
    PutBytes(plain, s.body);
    stream.types.push_back(s.type);
  }
  stream.block = StoredBlock(plain);
  return stream;
}

struct FileData {
  std::vector<Bytes> volumes;  // the package's own region first
  std::vector<int64_t> sizes;  // the file-size table
  std::vector<uint32_t> contentCrcs;
};

// Solid: one block of all contents; the size table is not read then and holds zeros.
// Per file: one block each, one after the other, cut into volumes at any byte.
FileData WriteFileData(const IndependentPackage& package) {
  FileData data;
  Bytes all;
  for (const IndependentFile& file : package.files) {
    data.contentCrcs.push_back(CrcOf(file.bytes));
    if (package.solid) {
      PutBytes(all, Content(file));
      data.sizes.push_back(0);
    } else {
      const Bytes block = StoredBlock(Content(file));
      PutBytes(all, block);
      data.sizes.push_back(static_cast<int64_t>(block.size()));
    }
  }
  if (package.solid && !package.files.empty()) all = StoredBlock(all);
  const size_t piece = package.solid || package.volumeSize == 0 ? all.size() : static_cast<size_t>(package.volumeSize);
  data.volumes.emplace_back();
  for (size_t at = 0; at < all.size(); at += piece) {
    if (at > 0) data.volumes.emplace_back();
    const size_t n = std::min(piece, all.size() - at);
    data.volumes.back().assign(all.begin() + static_cast<ptrdiff_t>(at), all.begin() + static_cast<ptrdiff_t>(at + n));
  }
  return data;
}

struct Trailer {
  uint8_t sectionCount = 0;
  int64_t fileCount = 0, streamOffset = 0, streamLength = 0, fileDataOffset = 0, fileDataLength = 0;
  uint32_t payloadLength = 0, payloadOffset = 0;
};

Bytes TrailerBytes(const Trailer& t) {
  Bytes out;
  out.reserve(kTrailerSize);
  Put<uint8_t>(out, t.sectionCount);
  Put<int64_t>(out, t.fileCount);
  Put<int64_t>(out, t.streamOffset);
  Put<int64_t>(out, t.streamLength);
  Put<int64_t>(out, t.fileDataOffset);
  Put<int64_t>(out, t.fileDataLength);
  Put<uint8_t>(out, kSetupMarker);
  Put<uint32_t>(out, t.payloadLength);
  Put<uint32_t>(out, t.payloadOffset);
  return out;
}

// Body: version, trailer, CRCs of the tables, the payload and the file data region, the
// continuation volumes' sizes and CRCs, the files' content CRCs. Footer: body length, body
// CRC, magic.
Bytes IntegrityRecordBytes(const Bytes& trailer, const Bytes& tables, const Bytes& payload, const FileData& data) {
  Bytes body;
  Put<uint32_t>(body, kRecordVersion);
  PutBytes(body, trailer);
  Put<uint32_t>(body, CrcOf(tables));
  Put<uint32_t>(body, CrcOf(payload));
  Put<uint32_t>(body, CrcOf(data.volumes.front()));
  Put<uint32_t>(body, static_cast<uint32_t>(data.volumes.size() - 1));
  for (size_t v = 1; v < data.volumes.size(); ++v) {
    Put<uint64_t>(body, data.volumes[v].size());
    Put<uint32_t>(body, CrcOf(data.volumes[v]));
  }
  Put<uint32_t>(body, static_cast<uint32_t>(data.contentCrcs.size()));
  for (uint32_t crc : data.contentCrcs) Put<uint32_t>(body, crc);
  Bytes record = body;
  Put<uint32_t>(record, static_cast<uint32_t>(body.size()));
  Put<uint32_t>(record, CrcOf(body));
  record.insert(record.end(), std::begin(kIntegrityMagic), std::end(kIntegrityMagic));
  return record;
}

}  // namespace

std::vector<std::vector<uint8_t>> WriteIndependentPackage(const IndependentPackage& package) {
  const SetupStream stream = WriteSetupStream(package);
  const FileData data = WriteFileData(package);
  Bytes tables;
  for (int64_t size : data.sizes) Put<int64_t>(tables, size);
  PutBytes(tables, stream.types);

  Trailer t;
  t.sectionCount = static_cast<uint8_t>(stream.types.size());
  t.fileCount = static_cast<int64_t>(package.files.size());
  t.streamOffset = static_cast<int64_t>(package.launcherImage.size());
  t.streamLength = static_cast<int64_t>(stream.block.size());
  t.payloadOffset = static_cast<uint32_t>(t.streamOffset + t.streamLength);
  // The record's size does not depend on the trailer it holds, which in turn names that size.
  const size_t recordSize = IntegrityRecordBytes(Bytes(kTrailerSize), tables, package.payload, data).size();
  t.payloadLength = static_cast<uint32_t>(package.payload.size() + recordSize);
  t.fileDataOffset = int64_t{t.payloadOffset} + t.payloadLength;
  t.fileDataLength = static_cast<int64_t>(data.volumes.front().size());
  const Bytes trailer = TrailerBytes(t);

  Bytes file = package.launcherImage;
  PutBytes(file, stream.block);
  PutBytes(file, package.payload);
  PutBytes(file, IntegrityRecordBytes(trailer, tables, package.payload, data));
  PutBytes(file, data.volumes.front());
  PutBytes(file, tables);
  PutBytes(file, trailer);
  std::vector<Bytes> files{std::move(file)};
  files.insert(files.end(), data.volumes.begin() + 1, data.volumes.end());
  return files;
}

}  // namespace setup::test
