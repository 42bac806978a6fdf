#include "package_writer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <filesystem>
#include <future>

#include "base/little_endian.h"
#include "base/stream_copy.h"
#include "block_writer.h"
#include "build_error.h"
#include "compress/crc32.h"
#include "derived_figures.h"
#include "file_data_writer.h"
#include "file_source.h"
#include "launcher_branding.h"
#include "main_section.h"
#include "package/file_names.h"
#include "package/integrity_record.h"
#include "package/package_layout.h"
#include "project_check.h"
#include "scratch_file.h"
#include "staged_outputs.h"

namespace setup::builder {
namespace {

// The decompressed setup stream: every section as an i32 length and its body.
class SectionStreamSource {
 public:
  // Only the address of the body is kept, so the vector must stay alive and unchanged until the
  // last Read. An empty body still adds its four-byte length.
  void Add(const std::vector<uint8_t>& body) {
    auto& prefix = prefixes_.emplace_back();
    WriteLittleEndian(prefix.data(), static_cast<uint32_t>(body.size()));
    pieces_.push_back({prefix.data(), prefix.size()});
    pieces_.push_back({body.data(), body.size()});
  }

  // Fills the buffer across piece borders and returns less than `count` only at the end. Bodies of
  // 3 and 0 bytes give pieces of 4, 3, 4 and 0: Read of 5 takes 4 + 1, and a following Read of 8
  // returns the remaining 6.
  size_t Read(uint8_t* buffer, size_t count) {
    size_t n = 0;
    while (n < count && piece_ < pieces_.size()) {
      const Piece& piece = pieces_[piece_];
      const size_t take = std::min(count - n, piece.size - offset_);
      // An empty body may have a null data pointer, which memcpy must not be given even for zero
      // bytes.
      if (take) std::memcpy(buffer + n, piece.data + offset_, take);
      n += take;
      offset_ += take;
      // Zero-length pieces are passed here too; otherwise the loop would never move on.
      if (offset_ == piece.size) {
        ++piece_;
        offset_ = 0;
      }
    }
    return n;
  }

 private:
  struct Piece {
    const uint8_t* data;
    size_t size;
  };
  std::deque<std::array<uint8_t, 4>> prefixes_;  // stable addresses
  std::vector<Piece> pieces_;
  size_t piece_ = 0, offset_ = 0;
};

// The marker section's body: what it says is that the package has a record at all.
const std::vector<uint8_t> kIntegrityMarkerBody = {1};

// The product's icon, version and execution level, in setup.exe and in the uninstaller.
std::vector<uint8_t> BrandedLauncher(const PackageProject& project, LauncherRole role) {
  if (!project.front) return {};
  if (!project.launcherIdentity) return project.front->launcherImage;
  return WithIdentity(project.front->launcherImage, *project.launcherIdentity, role);
}

// The setup stream with every section. It records the installed size, which includes
// Uninstall.exe: the launcher, the payload, the integrity record, the setup stream itself,
// the tables and the trailer (see the runtime's uninstaller assembly). The size is tried
// until the stream that records it gives it back (a digit more or less changes the stream's
// length by a few bytes, so a second try almost always agrees).
class SetupStreamMaker {
 public:
  SetupStreamMaker(const PackageProject& project, const SetupSettings& settings, const std::vector<Record>& fileRecords,
                   const std::vector<uint8_t>& uninstallerLauncher, uint64_t uninstallerTablesSize)
      : project_(project),
        settings_(settings),
        fileRecords_(fileRecords),
        uninstallerLauncher_(uninstallerLauncher),
        uninstallerTablesSize_(uninstallerTablesSize) {}

  MemoryStream Make(size_t recordSize) const {
    const auto kib = [](uint64_t bytes) { return (bytes + 1023) / 1024; };
    std::optional<uint64_t> installedKiB;
    if (project_.installedSizeRecord) installedKiB = kib(PayloadBytes(project_));
    MemoryStream stream = Build(installedKiB);
    if (!installedKiB) return stream;
    uint64_t launcherSectionSize = 0;  // what the runtime puts in front of Uninstall.exe
    for (const SectionDefinition& section : project_.sections)
      if (section.type == section::LauncherImage) launcherSectionSize = section.body.size();
    if (NeedsLauncherSection(project_)) launcherSectionSize = uninstallerLauncher_.size();
    const uint64_t payloadSize = project_.front ? project_.front->payload.Get().size() : 0;
    constexpr int kSizeTries = 8;
    for (int attempt = 0; attempt < kSizeTries; ++attempt) {
      const uint64_t uninstaller =
          launcherSectionSize + payloadSize + recordSize + stream.Size() + uninstallerTablesSize_ + kTrailerSize;
      const uint64_t total = kib(PayloadBytes(project_) + uninstaller);
      if (total == *installedKiB) break;
      installedKiB = total;
      stream = Build(installedKiB);
    }
    return stream;
  }

 private:
  MemoryStream Build(std::optional<uint64_t> installedKiB) const {
    const std::vector<uint8_t> mainSection = BuildMainSection(project_, settings_, fileRecords_, installedKiB);
    if (mainSection.size() > INT32_MAX)
      throw BuildError("the main section exceeds " + std::to_string(INT32_MAX) + " bytes");
    SectionStreamSource sections;
    sections.Add(mainSection);
    for (const SectionDefinition& section : project_.sections) sections.Add(section.body);
    if (NeedsLauncherSection(project_)) sections.Add(uninstallerLauncher_);
    sections.Add(kIntegrityMarkerBody);
    MemoryStream stream;
    if (!WriteBlock(
            stream, [&](uint8_t* buffer, size_t count) { return sections.Read(buffer, count); },
            project_.setupStreamCompression))
      throw BuildError("the setup stream could not be compressed");
    return stream;
  }

  const PackageProject& project_;
  const SetupSettings& settings_;
  const std::vector<Record>& fileRecords_;
  const std::vector<uint8_t>& uninstallerLauncher_;
  const uint64_t uninstallerTablesSize_;  // the size table and the section types
};

// The integrity record's size for a package without continuation volumes.
size_t RecordSizeWithoutVolumes(size_t fileCount) {
  IntegrityRecord record;
  record.StreamCrc = 0;
  record.ContentCrcs.resize(fileCount);
  return EncodeIntegrityRecord(record).size();
}

void WriteOrFail(LimitedStream& out, const void* data, size_t size, const char* what) {
  if (size > 0 && !out.WriteAll(data, size)) ThrowWriteFailure(out, what);
}

}  // namespace

PackageSummary WritePackage(const PackageProject& project, Stream& out, const VolumeOpener& openVolume) {
  CheckProject(project);
  const std::vector<ResolvedFile> files = ResolveFiles(project);
  std::vector<Record> fileRecords;
  for (const ResolvedFile& file : files) fileRecords.push_back(FileRecord(file));
  const SetupSettings settings = FinalSettings(project);

  PackageSummary summary;
  PackageTrailer& trailer = summary.trailer;
  LimitedStream package(out, INT32_MAX);
  package.Seek(0);

  const std::vector<uint8_t> launcherImage = BrandedLauncher(project, LauncherRole::Setup);

  const std::vector<uint8_t> uninstallerLauncher =
      NeedsLauncherSection(project) ? BrandedLauncher(project, LauncherRole::Uninstaller) : std::vector<uint8_t>();
  summary.sectionTypeTable.push_back(0);  // the main section's type byte is not read
  for (const SectionDefinition& section : project.sections) summary.sectionTypeTable.push_back(section.type);
  if (NeedsLauncherSection(project)) summary.sectionTypeTable.push_back(section::LauncherImage);
  summary.sectionTypeTable.push_back(section::IntegrityMarker);
  const SetupStreamMaker streamMaker(project, settings, fileRecords, uninstallerLauncher,
                                     files.size() * 8 + summary.sectionTypeTable.size());
  // The stream needs the integrity record's size, which depends on the number of volumes the
  // file data fills. It is made beside the file data for the usual number, none, and made
  // again in the rare case that the file data needed more.
  const size_t expectedRecordSize = RecordSizeWithoutVolumes(files.size());
  std::future<MemoryStream> earlyStream =
      std::async(std::launch::async, [&] { return streamMaker.Make(expectedRecordSize); });
  // The file data goes to a scratch file first: the integrity record in front of it holds
  // its check values, and the uninstaller's size, which the setup stream may record, needs
  // the record's.
  ScratchFile fileData;
  LimitedStream fileDataOut(fileData.Stream(), INT32_MAX);
  std::vector<Stream*> volumes;
  const VolumeOpener keepVolume = [&](int number, std::string& error) {
    Stream* volume = openVolume ? openVolume(number, error) : nullptr;
    if (volume) volumes.push_back(volume);
    return volume;
  };
  FileDataResult data = WriteFileData(project, files, fileDataOut, openVolume ? keepVolume : openVolume);
  summary.fileSizeTable = std::move(data.sizeTable);
  summary.continuationVolumes = data.continuationVolumes;

  IntegrityRecord record;
  record.StreamCrc = 0;  // a record of version 2; its value once the setup stream is final
  record.ContentCrcs = std::move(data.contentCrcs);
  const auto fileDataCrc = RangeCrc(fileData.Stream(), 0, data.regionLength);
  if (!fileDataCrc) throw BuildError("the file data could not be read back from its temporary file");
  record.FileDataCrc = *fileDataCrc;
  for (Stream* volume : volumes) {
    const auto crc = RangeCrc(*volume, 0, volume->Size());
    if (!crc) throw BuildError("a continuation volume could not be read back");
    record.Volumes.push_back({volume->Size(), *crc});
  }
  const size_t recordSize = EncodeIntegrityRecord(record).size();
  const std::vector<uint8_t> noPayload;
  const std::vector<uint8_t>& payload = project.front ? project.front->payload.Get() : noPayload;
  MemoryStream setupStream = recordSize == expectedRecordSize ? earlyStream.get() : streamMaker.Make(recordSize);

  const uint64_t payloadOffset = launcherImage.size();
  if (payloadOffset + payload.size() + recordSize + setupStream.Size() + data.regionLength > INT32_MAX)
    throw BuildError("the package exceeds " + std::to_string(INT32_MAX) + " bytes");
  trailer.PayloadOffset = static_cast<uint32_t>(payloadOffset);
  trailer.PayloadLength = static_cast<uint32_t>(payload.size() + recordSize);
  trailer.StreamOffset = static_cast<int64_t>(payloadOffset + trailer.PayloadLength);
  trailer.StreamLength = static_cast<int64_t>(setupStream.Size());
  trailer.FileDataOffset = trailer.StreamOffset + trailer.StreamLength;
  trailer.FileDataLength = static_cast<int64_t>(data.regionLength);
  trailer.SectionCount = static_cast<uint8_t>(summary.sectionTypeTable.size());
  trailer.FileCount = static_cast<int64_t>(files.size());
  trailer.Marker = project.marker;
  std::vector<uint8_t> tail;
  for (int64_t size : summary.fileSizeTable) AppendLittleEndian(tail, size);
  tail.insert(tail.end(), summary.sectionTypeTable.begin(), summary.sectionTypeTable.end());
  record.TablesCrc = Crc32(tail.data(), tail.size());
  record.PayloadCrc = Crc32(payload.data(), payload.size());
  record.StreamCrc = Crc32(setupStream.Data().data(), setupStream.Data().size());
  record.Trailer = trailer;
  const std::vector<uint8_t> recordBytes = EncodeIntegrityRecord(record);
  const auto encoded = EncodeTrailer(trailer);
  tail.insert(tail.end(), encoded.begin(), encoded.end());

  if (project.front) WriteOrFail(package, launcherImage.data(), launcherImage.size(), "the launcher");
  WriteOrFail(package, payload.data(), payload.size(), "the launcher payload");
  WriteOrFail(package, recordBytes.data(), recordBytes.size(), "the integrity record");
  WriteOrFail(package, setupStream.Data().data(), setupStream.Data().size(), "the setup stream");
  fileData.Stream().Seek(0);
  if (CopyStreamPart(package, fileData.Stream(), data.regionLength) != data.regionLength)
    ThrowWriteFailure(package, "the file data");
  WriteOrFail(package, tail.data(), tail.size(), "the tables and the trailer");
  summary.packageSize = package.Position();
  return summary;
}

PackageSummary BuildPackageFile(const PackageProject& project, const std::string& outputPath,
                                const SigningOptions& signing) {
  if (signing.Requested() && !project.front)
    throw BuildError("signing needs a setup.exe: a bare package has no program to sign (give --launcher)");
  StagedOutputs outputs;
  std::string error;
  Stream* package = outputs.Create(outputPath, error);
  if (!package) throw BuildError(error);
  const std::filesystem::path folder = std::filesystem::path(outputPath).parent_path();
  const VolumeOpener openVolume = [&](int number, std::string& volumeError) {
    const std::string name = VolumeFileName(project.layout.volumeNamePattern, number);
    return outputs.Create((folder / name).string(), volumeError);
  };
  PackageSummary summary = WritePackage(project, *package, openVolume);
  // Signing changes the file, so the size WritePackage reported is replaced by the one on disk.
  if (signing.Requested())
    outputs.Commit([&](const std::string& written) {
      SignFile(signing, written);
      summary.packageSize = std::filesystem::file_size(written);
    });
  else
    outputs.Commit();
  return summary;
}

}  // namespace setup::builder
