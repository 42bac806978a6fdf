#include "file_data_writer.h"

#include <algorithm>

#include "block_writer.h"
#include "file_block_pool.h"

namespace setup::builder {
namespace {

// Must equal the count length that FileContentSource puts before the bytes.
constexpr int64_t kCountSize = 4;

// Solid: every file's count and bytes in one stream. The size table still gets one entry
// per file, the bytes of its packed content, although only the volume layout reads it.
FileDataResult WriteSolid(const PackageProject& project, const std::vector<ResolvedFile>& files,
                          LimitedStream& package) {
  FileDataResult result;
  if (files.empty()) return result;
  size_t current = 0;
  std::unique_ptr<FileContentSource> source;
  std::string error;
  BlockSource chain = [&](uint8_t* buffer, size_t count) -> size_t {
    while (current < files.size()) {
      if (!source) source = std::make_unique<FileContentSource>(files[current]);
      const size_t n = source->Read(buffer, count);
      if (!source->Error().empty()) {
        error = source->Error();
        return 0;
      }
      if (n > 0 && project.progress) project.progress(n);
      if (n > 0) return n;
      result.contentCrcs.push_back(source->ContentCrc());
      source.reset();
      ++current;
    }
    return 0;
  };
  BlockCompression compression = project.fileDataCompression;
  compression.findMatchesAhead = true;  // one stream: the other cores have nothing else to do
  const uint64_t start = package.Position();
  const bool written = WriteBlock(package, chain, compression);
  if (!error.empty()) throw BuildError(error);
  if (!written) ThrowWriteFailure(package, "the file data");
  result.regionLength = package.Position() - start;
  for (const ResolvedFile& file : files) result.sizeTable.push_back(kCountSize + static_cast<int64_t>(file.size));
  return result;
}

// The block's bytes into `out`; false when any is missing or refused.
bool CopyBlock(Stream& block, Stream& out) {
  const uint64_t size = block.Size();
  if (!block.Seek(0)) return false;
  std::vector<uint8_t> piece(static_cast<size_t>(std::min<uint64_t>(size, 1u << 20)));
  for (uint64_t left = size; left > 0;) {
    const size_t n = static_cast<size_t>(std::min<uint64_t>(left, piece.size()));
    if (block.Read(piece.data(), n) != n || out.Write(piece.data(), n) != n) return false;
    left -= n;
  }
  return true;
}

// Per file, every block stands alone, so they are compressed on all cores at once and
// written in file order: the same bytes as one after another.
FileDataResult WriteVolumes(const PackageProject& project, const std::vector<ResolvedFile>& files,
                            LimitedStream& package, const VolumeOpener& openVolume) {
  FileDataResult result;
  const uint64_t base = package.Position();
  VolumeSpanStream data(package, base, project.layout.volumeSize, openVolume);
  FileBlockPool blocks(project, files, project.progress);
  for (const ResolvedFile& file : files) {
    CompressedFile compressed = blocks.Next();
    if (!compressed.error.empty()) throw BuildError(compressed.error);
    if (!compressed.written) ThrowWriteFailure(package, "the data of " + file.label);
    const uint64_t start = data.Position();
    const bool written = CopyBlock(compressed.Block(), data);
    if (!data.Error().empty()) throw BuildError(data.Error());
    if (!written) ThrowWriteFailure(package, "the data of " + file.label);
    result.contentCrcs.push_back(compressed.contentCrc);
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
