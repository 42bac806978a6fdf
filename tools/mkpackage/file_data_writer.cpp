/*
 * Packs the content of the resolved files and reports the sizes and checksums the caller needs.
 * Each file is read through a FileContentSource, which a callback hands to WriteBlock. The solid
 * path chains all sources into one block, while the volume path writes one block per file through
 * a VolumeSpanStream. A callback can only signal an end of input, so source errors are kept aside
 * and thrown after WriteBlock returns.
 */
#include "file_data_writer.h"

#include "block_writer.h"

namespace setup::builder {
namespace {

// Must equal the count length that FileContentSource puts before the bytes.
constexpr int64_t kCountSize = 4;

// Solid: every file's count and bytes in one stream. The size table still gets one entry
// per file, the bytes of its packed content, although only the volume layout reads it.
FileDataResult WriteSolid(const PackageProject& project, const std::vector<ResolvedFile>& files,
                          LimitedStream& package) {
  FileDataResult result;
  // Without files no block is written at all, and the region length stays 0.
  if (files.empty()) return result;
  size_t current = 0;
  std::unique_ptr<FileContentSource> source;
  std::string error;
  BlockSource chain = [&](uint8_t* buffer, size_t count) -> size_t {
    while (current < files.size()) {
      if (!source) source = std::make_unique<FileContentSource>(files[current]);
      const size_t n = source->Read(buffer, count);
      // Tested before n, because a Read that fails after delivering count bytes returns a nonzero
      // n with the error set.
      if (!source->Error().empty()) {
        error = source->Error();
        return 0;
      }
      // Zero bytes without an error ends this file only. An empty file still delivers its 4 count
      // bytes first, so it gets a checksum entry too.
      if (n > 0) return n;
      result.contentCrcs.push_back(source->ContentCrc());
      source.reset();
      ++current;
    }
    return 0;
  };
  const uint64_t start = package.Position();
  const bool written = WriteBlock(package, chain, project.fileDataCompression);
  // Comes before the check of written, since a failed source looks like a normal end of input to
  // the block writer.
  if (!error.empty()) throw BuildError(error);
  if (!written) ThrowWriteFailure(package, "the file data");
  result.regionLength = package.Position() - start;
  // These are sizes before compression: a file of 10 bytes gets the entry 14.
  for (const ResolvedFile& file : files) result.sizeTable.push_back(kCountSize + static_cast<int64_t>(file.size));
  return result;
}

FileDataResult WriteVolumes(const PackageProject& project, const std::vector<ResolvedFile>& files,
                            LimitedStream& package, const VolumeOpener& openVolume) {
  FileDataResult result;
  const uint64_t base = package.Position();
  VolumeSpanStream data(package, base, project.layout.volumeSize, openVolume);
  for (const ResolvedFile& file : files) {
    FileContentSource source(file);
    const uint64_t start = data.Position();
    BlockCompression compression = project.fileDataCompression;
    // Set for each file, as every block here holds just one count and its bytes.
    compression.inputSize = kCountSize + file.size;
    const bool written = WriteBlock(
        data, [&](uint8_t* buffer, size_t count) { return source.Read(buffer, count); }, compression);
    // The most specific cause is reported first: the source, then the volume stream, then the
    // package.
    if (!source.Error().empty()) throw BuildError(source.Error());
    if (!data.Error().empty()) throw BuildError(data.Error());
    if (!written) ThrowWriteFailure(package, "the data of " + file.label);
    result.contentCrcs.push_back(source.ContentCrc());
    // Taken from the spanning stream, so a block split over volumes counts in full.
    const uint64_t size = data.Position() - start;
    // The runtime counts a file's remaining compressed bytes in 32 bits.
    if (size > INT32_MAX)
      throw BuildError(file.label + ": its compressed data exceeds " + std::to_string(INT32_MAX) + " bytes");
    result.sizeTable.push_back(static_cast<int64_t>(size));
  }
  result.regionLength = data.PackageBytes();
  result.continuationVolumes = data.ContinuationVolumes();
  package.Seek(base + result.regionLength);
  return result;
}

}  // namespace

FileDataResult WriteFileData(const PackageProject& project, const std::vector<ResolvedFile>& files,
                             LimitedStream& package, const VolumeOpener& openVolume) {
  if (project.marker == kUninstallMarker) {
    // An uninstaller package carries no file data; its table still has one entry per file.
    FileDataResult result;
    // Zeros keep both tables as long as the file list.
    result.sizeTable.assign(files.size(), 0);
    result.contentCrcs.assign(files.size(), 0);
    return result;
  }
  return project.layout.kind == FileLayoutKind::Solid ? WriteSolid(project, files, package)
                                                      : WriteVolumes(project, files, package, openVolume);
}

}  // namespace setup::builder
