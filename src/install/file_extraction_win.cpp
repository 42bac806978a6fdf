#include "install/file_extraction_win.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <unordered_set>

#include "base/ascii_case.h"
#include "base/file_system_win.h"
#include "base/lenient_int.h"
#include "base/path_parts.h"
#include "base/run_end_win.h"
#include "base/stream_copy.h"
#include "compress/block_reader.h"
#include "compress/crc32.h"
#include "install/destination_file_win.h"
#include "install/destination_folders_win.h"
#include "install/file_writer_thread_win.h"
#include "install/install_folder.h"
#include "package/file_content.h"
#include "package/file_names.h"
#include "package/package_data_check.h"
#include "package/package_reader.h"
#include "package/record_fields.h"
#include "package/text_index.h"

namespace setup {
namespace {

// Two decimals, without the C library's formatter: its floating-point tables would travel in
// every setup file for this one log line.
std::string SecondsText(double seconds) {
  const long long hundredths = std::llround(std::fabs(seconds) * 100);
  const char fraction[] = {'.', static_cast<char>('0' + hundredths % 100 / 10),
                           static_cast<char>('0' + hundredths % 10), '\0'};
  return (seconds < 0 ? "-" : "") + std::to_string(hundredths / 100) + fraction;
}

constexpr size_t kWorkBufferSize = 8192;
constexpr char kCompressedTempFileName[] = "compfile.tmp";

struct FileRecord {
  int32_t index;
  std::string destination;
  int32_t existingFileMode;
  int64_t fileTime;
  bool record;
};

std::string MissingVolumeReason(int number, const std::string& path) {
  return "continuation volume " + std::to_string(number) + " is missing: " + path;
}

// Reads of `source` limited to [begin, end): a file's compressed bytes inside one volume,
// decoded in place without reaching into the next file's bytes.
class StreamWindow final : public Stream {
 public:
  StreamWindow(Stream& source, uint64_t begin, uint64_t end) : source_(source), begin_(begin), end_(end) {}
  size_t Read(void* buffer, size_t count) override {
    const uint64_t at = source_.Position();
    if (at < begin_ || at >= end_) return 0;
    return source_.Read(buffer, static_cast<size_t>(std::min<uint64_t>(count, end_ - at)));
  }
  size_t Write(const void*, size_t) override { return 0; }
  bool Seek(uint64_t position) override { return source_.Seek(begin_ + std::min(position, end_ - begin_)); }
  uint64_t Position() const override { return source_.Position() - begin_; }
  uint64_t Size() const override { return end_ - begin_; }

 private:
  Stream& source_;
  uint64_t begin_, end_;
};

// Pending messages run between files and inside them (the window paces them). A confirmed
// cancel leaves the extraction at the pump; the file being written is removed on the way out,
// so no half-written file or temporary file is left behind.
// This thread decodes and decides; the writer thread creates, writes, stamps and closes the
// files, and logs each outcome. Whatever this thread logs, asks or ends waits for the files
// handed over before it, so the log reads in file order as if one thread did it all.
class Extraction {
 public:
  Extraction(const InstallContext& context, InstallerUi& ui, std::vector<std::string>& installedItems)
      : context_(context),
        ui_(ui),
        installedItems_(installedItems),
        writer_([this] { ui_.ProcessMessages(); }),
        stopAtEnd_(RunEndStep::StopExtraction, [this](ExitCode) {
          writer_.Abandon();
          DiscardGathered();  // an open file would keep the run's temporary folder in place
        }) {}
  Extraction(const Extraction&) = delete;
  Extraction& operator=(const Extraction&) = delete;

  void Run() {
    ui_.SetStatus(context_.Texts().Text(text::ExtractionStatus));
    ui_.ProcessMessages();
    const PackageTrailer& trailer = context_.Package.Trailer;
    stream_ = FileStream::Open(context_.Run.PackageFile, FileStream::Mode::Read);
    if (!stream_ || !stream_->Seek(static_cast<uint64_t>(trailer.FileDataOffset)))
      ui_.AbortCorruptedSetup("the file data cannot be read");
    regionEnd_ = static_cast<uint64_t>(trailer.FileDataOffset + trailer.FileDataLength);
    if (context_.Settings().IsOptionSet(setting::SolidFileData))
      RunSolid();
    else
      RunVolumes();
    writer_.WaitUntilDone();
    stream_.reset();
    LogActivity();
  }

 private:
  int32_t RecordCount() const { return std::max(0, context_.Settings().OptionInt(setting::FileCount)); }

  FileRecord Record(int32_t index) const {
    namespace f = field::file;
    const auto& entries = context_.Package.Tables.FileEntries;
    auto value = [&](int at) -> const std::string& {
      static const std::string kMissing;
      const size_t element = static_cast<size_t>(index) * record::FileEntries + at;
      return element < entries.size() ? entries[element] : kMissing;
    };
    return FileRecord{index, ExpandPath(context_, value(f::Destination)), ParseLenientInt(value(f::ExistingFileMode)),
                      ParseLenientInt64(value(f::FileTime)), value(f::RecordForUninstall) == "1"};
  }

  // A destination that its folder did not hold when the run met the folder needs no lookup. One
  // handed to the writer before, or whose spelling Windows may match otherwise (short names,
  // other characters), is looked up once the writer is done with what it has; after such a
  // spelling the listings cannot be trusted to know what the run wrote, and every later
  // destination waits for the writer and is looked up.
  DestinationAction ChooseAction(const FileRecord& file) {
    const std::string resolved = ResolvedSpelling(file.destination);
    const bool plain = IsPlainPath(resolved);
    const bool again = !handedOver_.insert(std::hash<std::string>{}(AsciiUpperCase(resolved))).second;
    if (again || !plain || respelt_)
      writer_.WaitUntilDone();
    else if (folders_.KnownAbsent(resolved))
      return DestinationAction::Create;
    respelt_ = respelt_ || !plain;
    return ChooseDestinationAction(file.destination, file.existingFileMode, file.fileTime);
  }

  // One line for the whole extraction: which of the two threads kept the other waiting.
  void LogActivity() {
    using Seconds = std::chrono::duration<double>;
    const FileWriterThread::Activity times = writer_.Times();
    const double elapsed = Seconds(times.elapsed).count();
    const double waited = Seconds(times.callerWaited).count();
    const double busy = Seconds(times.writerBusy).count();
    context_.Run.Log.Line("extraction: " + std::to_string(handedFiles_) + " files handed to the writer in " +
                          SecondsText(elapsed) + " s; decoding thread busy " + SecondsText(elapsed - waited) +
                          " s, waiting for the writer " + SecondsText(waited) + " s; writer thread busy " +
                          SecondsText(busy) + " s, idle " + SecondsText(elapsed - busy) + " s");
  }

  void ShowWriting(const std::string& destination) {
    ui_.SetStatus(context_.Texts().Text(text::WritingFileStatus) + FileNamePart(destination));
    ui_.ProcessMessages();
  }

  // Each folder is made once per run; the writer tries it first and goes up only while a level is
  // missing. A killed run may have left staged files in it: the folder's listing tells whether a
  // sweep can find any, and a folder this run makes holds none.
  void BeginFile(const FileRecord& file, DestinationAction action) {
    const std::string folder = FolderPart(file.destination);
    ++handedFiles_;
    if (madeFolders_.insert(AsciiUpperCase(folder)).second)
      writer_.Begin(folder, file.destination, action, folders_.MayHoldStagedFiles(folder));
    else
      writer_.Begin({}, file.destination, action);
  }

  // Recorded whether or not the destination can be written: the uninstall log lists every
  // file of the package that is meant to be removed again.
  void EndFile(const FileRecord& file, DestinationAction action) {
    writer_.End([&log = context_.Run.Log, file, action](DestinationFile& out) {
      if (out.Commit(file.fileTime))
        log.Line((action == DestinationAction::Replace ? "file replaced: " : "file written: ") + file.destination);
      else
        log.ItemFailed("file " + file.destination, out.Error());
    });
    if (file.record) installedItems_.push_back(file.destination);
  }

  // The file being written is removed first, so nothing of it is left while the box shows.
  void Abort(const std::string& reason) {
    writer_.DiscardCurrent();
    ui_.AbortCorruptedSetup(reason);
  }

  // Both layouts: behind the reader's position lie a 4-byte count and that many bytes, which
  // go to the writer when `write` is set. False when they did not arrive in full, when the
  // count is negative, or when the bytes of a written file differ from the integrity record's:
  // the caller then discards the file, so a destination is never replaced by wrong bytes.
  bool CopyContent(const FileRecord& file, TCompressedBlockReader& reader, bool write) {
    const std::optional<uint32_t> count = ReadContentCount(reader);
    if (!count) return false;
    uint32_t crc = 0;
    for (uint32_t remaining = *count; remaining > 0;) {
      const auto piece = static_cast<uint32_t>(std::min<uint32_t>(remaining, kWorkBufferSize));
      if (!reader.ReadExact(buffer_.data(), piece)) return false;
      if (write) {
        writer_.Write(buffer_.data(), piece);
        crc = Crc32(buffer_.data(), piece, crc);
      }
      remaining -= piece;
      ui_.ProcessMessages();
    }
    const auto& integrity = context_.Package.Integrity;
    const auto at = static_cast<size_t>(file.index);
    return !write || !integrity || at >= integrity->ContentCrcs.size() || integrity->ContentCrcs[at] == crc;
  }

  RunLog& Log() {
    writer_.WaitUntilDone();
    return context_.Run.Log;
  }

  void LogKept(const FileRecord& file) { Log().Line("file kept: " + file.destination); }

  // A destination that expanded to no real folder (an unknown macro gives an empty value)
  // would land beside wherever the run happens to stand: it is not written, nor recorded.
  bool RefusedAsRelative(const FileRecord& file) {
    if (IsAbsoluteWindowsPath(file.destination)) return false;
    Log().ItemFailed("file " + file.destination + " (not an absolute path)", ERROR_BAD_PATHNAME);
    return true;
  }

  void RunSolid() {
    TCompressedBlockReader reader(*stream_, TLZMADecompressor::Create);
    for (int32_t i = 0; i < RecordCount(); ++i) {
      const FileRecord file = Record(i);
      if (RefusedAsRelative(file)) {
        if (!CopyContent(file, reader, false)) Abort("the file data ends inside " + file.destination);
        continue;
      }
      const DestinationAction action = ChooseAction(file);
      if (action != DestinationAction::Keep) {
        ShowWriting(file.destination);
        BeginFile(file, action);
        if (!CopyContent(file, reader, true)) Abort("the data of " + file.destination + " is damaged");
        EndFile(file, action);
        ProgressStep(ui_);
      } else {
        if (!CopyContent(file, reader, false)) Abort("the file data ends inside " + file.destination);
        LogKept(file);
      }
    }
    if (RecordCount() > 0 && !reader.AtEnd()) Abort("the file data goes on past the last file");
  }

  void RunVolumes() {
    const auto& sizes = context_.Package.FileSizeTable;
    for (int32_t i = 0; i < RecordCount(); ++i) {
      if (static_cast<size_t>(i) >= sizes.size()) Abort("the file size table is shorter than the file list");
      const auto remaining = static_cast<uint32_t>(sizes[static_cast<size_t>(i)]);
      const FileRecord file = Record(i);
      if (RefusedAsRelative(file)) {
        PassOver(remaining);
        ProgressStep(ui_);
        continue;
      }
      const DestinationAction action = ChooseAction(file);
      if (action != DestinationAction::Keep) {
        ShowWriting(file.destination);
        if (remaining <= Available())
          WriteFromVolume(file, remaining, action);
        else
          WriteFromVolumes(file, remaining, action);
      } else {
        PassOver(remaining);
        LogKept(file);
      }
      ProgressStep(ui_);
    }
  }

  // Compressed bytes of the current volume that belong to the file data.
  uint64_t Available() const {
    const uint64_t position = stream_->Position();
    const uint64_t end = volume_ == 1 ? regionEnd_ : stream_->Size();
    return end > position ? end - position : 0;
  }

  std::string CompressedTempFile() const { return context_.TempFolder.Path + kCompressedTempFileName; }

  // The file's compressed bytes lie inside the current volume: decoded where they are.
  void WriteFromVolume(const FileRecord& file, uint32_t size, DestinationAction action) {
    const uint64_t begin = stream_->Position();
    BeginFile(file, action);
    bool complete = false;
    {
      StreamWindow part(*stream_, begin, begin + size);
      TCompressedBlockReader reader(part, fileDecoder_);
      complete = CopyContent(file, reader, true);
    }
    stream_->Seek(begin + size);
    if (!complete) Abort("the data of " + file.destination + " is damaged");
    EndFile(file, action);
  }

  // The file's compressed bytes span volumes: gathered into one file first. A temporary folder
  // that fills up meanwhile is a full disk, not damage: the file is gathered anew from where
  // its bytes begin once the user has made room, and a silent run ends as refused.
  void WriteFromVolumes(const FileRecord& file, uint32_t size, DestinationAction action) {
    const int firstVolume = volume_;
    const uint64_t firstByte = stream_->Position();
    while (!Gather(size)) {
      const DWORD error = GetLastError();
      DiscardGathered();
      AskForRoom(error);
      ReturnTo(firstVolume, firstByte);
    }
    gathered_->Seek(0);
    BeginFile(file, action);
    bool complete = false;
    {
      TCompressedBlockReader reader(*gathered_, fileDecoder_);
      complete = CopyContent(file, reader, true);
    }
    DiscardGathered();
    if (!complete) Abort("the data of " + file.destination + " is damaged");
    EndFile(file, action);
  }

  // False when the temporary file took fewer bytes than the volumes gave.
  bool Gather(uint32_t size) {
    const std::string gatheredPath = CompressedTempFile();
    gathered_ = FileStream::Open(gatheredPath, FileStream::Mode::Create);
    if (!gathered_) {
      // The run's own folder refuses a file: nothing later can be trusted to work either.
      Log().Line("refused: the temporary file " + gatheredPath + " cannot be created (Windows error " +
                 std::to_string(GetLastError()) + ")");
      ui_.ShowError(kTempFolderFailedText, context_.Settings().Text(setting::SetupTitle));
      EndRun(ExitCode::CheckRefused);
    }
    for (uint32_t remaining = size; remaining > 0;) {
      const auto piece = static_cast<uint32_t>(std::min<uint64_t>(remaining, Available()));
      if (piece > 0) {
        const uint64_t before = stream_->Position();
        const uint64_t copied = CopyStreamPart(*gathered_, *stream_, piece, [this] { ui_.ProcessMessages(); });
        if (copied < stream_->Position() - before) return false;
        // Inside a volume every byte asked for is there; fewer means the volume is unreadable.
        if (copied != piece) {
          DiscardGathered();
          Abort("volume " + std::to_string(volume_) + " cannot be read in full");
        }
        remaining -= piece;
      }
      if (remaining > 0) ChangeVolume();
    }
    // A write the C library held back fails when it is flushed: the file's size tells.
    return gathered_->Size() == size;
  }

  // The disk of the temporary folder is full: the not-enough-space message for its drive, as
  // a question whether to try again.
  void AskForRoom(DWORD error) {
    const std::string& folder = context_.TempFolder.Path;
    Log().Line("the temporary folder " + folder + " has no room for a file's data from the volumes (Windows error " +
               std::to_string(error) + ")");
    const LanguageTexts& texts = context_.Texts();
    const std::string drive = folder.size() > 1 && folder[1] == ':' ? AsciiUpperCase(folder.substr(0, 1)) : folder;
    if (!ui_.ConfirmWarning(texts.Text(text::NoSpaceBeforeDrive) + drive + texts.Text(text::NoSpaceAfterDrive),
                            texts.Text(text::NoSpaceCaption)))
      EndRun(ExitCode::CheckRefused);
  }

  // Back to where a file's compressed bytes begin, in the package or a volume.
  void ReturnTo(int volume, uint64_t position) {
    if (volume != volume_) {
      stream_.reset();
      volume_ = volume;
      OpenCurrentVolume();
    }
    stream_->Seek(position);
  }

  void PassOver(uint32_t remaining) {
    while (remaining > 0) {
      const auto piece = static_cast<uint32_t>(std::min<uint64_t>(remaining, Available()));
      if (piece > 0) {
        stream_->Seek(stream_->Position() + piece);
        remaining -= piece;
      }
      if (remaining > 0) ChangeVolume();
    }
  }

  // The files before it are written before the next volume is asked for.
  void ChangeVolume() {
    writer_.WaitUntilDone();
    stream_.reset();
    ++volume_;
    OpenCurrentVolume();
  }

  void OpenCurrentVolume() {
    if (volume_ == 1) {
      stream_ = FileStream::Open(context_.Run.PackageFile, FileStream::Mode::Read);
      if (!stream_) Abort("the file data cannot be read");
      return;
    }
    // The record knows how many volumes were made: asking for one more cannot help.
    if (!VolumeWasMade(context_.Package, volume_))
      Abort("the file sizes reach past the last volume, " + std::to_string(volume_ - 1));
    const std::string name = VolumePath(context_, volume_);
    const std::string& caption = context_.Settings().Text(setting::SetupTitle);
    // Asked again after OK for as long as the volume cannot be opened.
    while (!(stream_ = FileStream::Open(name, FileStream::Mode::Read))) {
      // Nobody can insert a volume during a silent run: the files so far stay written, and the
      // run ends as for any other incomplete package.
      if (context_.Run.SilentMode) Abort(MissingVolumeReason(volume_, name));
      Log().Line("volume " + std::to_string(volume_) + " cannot be opened: " + name);
      if (!ui_.ConfirmWarning(context_.Texts().Text(text::VolumePrompt) + std::to_string(volume_), caption)) {
        ui_.ShowError(context_.Texts().Text(text::VolumeRefused), caption);
        EndRun(ExitCode::Cancelled);
      }
    }
    try {
      CheckVolume(context_.Package, volume_, *stream_, [this] { ui_.ProcessMessages(); });
    } catch (const PackageDamaged& damage) {
      Abort("volume " + std::to_string(volume_) + ": " + damage.what());
    }
  }

  void DiscardGathered() {
    if (!gathered_) return;
    gathered_.reset();
    DeleteFileA(CompressedTempFile().c_str());
  }

  const InstallContext& context_;
  InstallerUi& ui_;
  std::vector<std::string>& installedItems_;
  std::unique_ptr<FileStream> stream_;
  std::unordered_set<std::string> madeFolders_;
  // Destinations met, upper case, by hash: two that share one are both looked up, which is
  // always right, and the set stays small for tens of thousands of files.
  std::unordered_set<size_t> handedOver_;
  DestinationFolders folders_;
  bool respelt_ = false;  // a destination was handed over under a spelling the listings cannot match
  int handedFiles_ = 0;
  std::unique_ptr<FileStream> gathered_;  // one file's data from the volumes, while it is gathered
  uint64_t regionEnd_ = 0;
  int volume_ = 1;
  std::array<uint8_t, kWorkBufferSize> buffer_;
  TLZMADecompressor fileDecoder_{{}};  // every file's stream in the volume layout, one allocation for all
  FileWriterThread writer_;            // ends (and stops using the members above) before them
  ScopedRunEndStep stopAtEnd_;         // last: gone before the writer it stops
};

}  // namespace

std::string VolumePath(const InstallContext& context, int number) {
  return FolderPart(context.Run.PackageFile) +
         VolumeFileName(context.Settings().Text(setting::VolumeNamePattern), number);
}

void CheckFileData(const InstallContext& context, InstallerUi& ui) {
  const auto package = FileStream::Open(context.Run.PackageFile, FileStream::Mode::Read);
  if (!package) ui.AbortCorruptedSetup("the package cannot be opened again");
  const bool volumeLayout = !context.Settings().IsOptionSet(setting::SolidFileData);
  const auto openVolume = [&](int number) -> std::unique_ptr<Stream> {
    const std::string path = VolumePath(context, number);
    auto volume = FileStream::Open(path, FileStream::Mode::Read);
    // Nobody can insert a volume during a silent run: one that is not there now never comes,
    // and the run ends before it writes anything.
    if (!volume && context.Run.SilentMode) throw PackageDamaged(MissingVolumeReason(number, path));
    return volume;
  };
  try {
    CheckPackageData(context.Package, *package, volumeLayout, openVolume, [&] { ui.ProcessMessages(); });
  } catch (const PackageDamaged& damage) {
    ui.AbortCorruptedSetup(damage.what());
  }
  if (context.Package.Integrity) context.Run.Log.Line("file data checked against the integrity record");
}

void ExtractFiles(const InstallContext& context, InstallerUi& ui, std::vector<std::string>& installedItems) {
  Extraction(context, ui, installedItems).Run();
}

}  // namespace setup
