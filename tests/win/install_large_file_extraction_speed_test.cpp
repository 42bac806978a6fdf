// Throughput of the file extraction of few large files (20 of 5 MiB) against a plain decode of
// the same compressed data into memory, and the cost of checking the file data against the
// integrity record before it. Disabled in ordinary runs: it takes a while and
// prints figures; run it with --gtest_also_run_disabled_tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "base/stream.h"
#include "compress/block_reader.h"
#include "file_system.h"
#include "install/file_extraction_win.h"
#include "install_fixture.h"
#include "scratch_folder.h"

namespace setup::test {
namespace {

// Builds one package from generated contents, then in each round times the integrity check, the
// extraction and a bare decode of the same stored data, one after the other. All rounds share the
// one loaded package and target folder, so later rounds extract over the files of the first. The
// decode goes around the installer code: it opens the package itself, seeks to the file data and
// reads the decompressed stream into a buffer allocated beforehand. The timings are only printed;
// what can fail is the step count, the decode and the bytes of one extracted file.
constexpr size_t kFileSize = 5u << 20;
constexpr int kFileCount = 20;
constexpr int kRounds = 3;

// Three kinds in turn: word-like text, noise, and sparse binary records.
std::vector<uint8_t> MixedContent(int index) {
  // The fixed seed makes the content a function of the index alone, so the end of the test can
  // generate file 7 again instead of keeping a copy. The added 1 only shifts the seeds to 1 to 20.
  std::mt19937 random(static_cast<uint32_t>(index) + 1);
  std::vector<uint8_t> bytes(kFileSize);
  static const char* const kWords[] = {"setup ", "install ", "folder ", "value ", "registry ", "file\r\n", "the "};
  switch (index % 3) {
    case 0:
      // The outer loop has no increment because the inner one advances i. The second bound check
      // is needed there, since the last word may be cut short by the end of the buffer.
      for (size_t i = 0; i < bytes.size();)
        for (const char* w = kWords[random() % 7]; *w && i < bytes.size(); ++w) bytes[i++] = static_cast<uint8_t>(*w);
      break;
    case 1:
      for (auto& b : bytes) b = static_cast<uint8_t>(random());
      break;
    default:
      // The vector starts zeroed, so each 64-byte record is one random byte followed by 63 zeros.
      for (size_t i = 0; i < bytes.size(); i += 64) bytes[i] = static_cast<uint8_t>(random());
  }
  return bytes;
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

TEST(LargeFileExtractionSpeedTest, DISABLED_ExtractFilesAgainstPlainDecode) {
  test_support::ScratchFolder scratch("speed");
  builder::PackageProject project = ProjectWithTitle("Speed");
  project.Set(setting::ProgressTotal, std::to_string(kFileCount));
  uint64_t decodedSize = 0;
  for (int i = 0; i < kFileCount; ++i) {
    project.files.push_back(FileOf("@$&%04\\data\\file" + std::to_string(i) + ".bin", MixedContent(i), 1, 0));
    // The decode below reads exactly this many bytes, so the count must match the decoded stream:
    // 4 bytes more than the content for each file, 20 * 5,242,884 = 104,857,680 in total.
    decodedSize += 4 + kFileSize;
  }
  const auto buildStart = std::chrono::steady_clock::now();
  LoadedPackage loaded(project, scratch.Path() + "setup.pkg");
  const double buildSeconds = Seconds(std::chrono::steady_clock::now() - buildStart);
  loaded.installDir = scratch.Path() + "target\\";
  const PackageTrailer& trailer = loaded.package.Trailer;

  std::vector<double> extraction, decode, check;
  std::vector<uint8_t> memory(decodedSize);
  for (int round = 0; round < kRounds; ++round) {
    // A new recorder for each round, as the step count is compared with the files of a single
    // round.
    RecordingUi ui;
    ui.SetProgressRange(kFileCount);
    std::vector<std::string> items;
    auto start = std::chrono::steady_clock::now();
    CheckFileData(loaded.Context(), ui);
    check.push_back(Seconds(std::chrono::steady_clock::now() - start));
    start = std::chrono::steady_clock::now();
    ExtractFiles(loaded.Context(), ui, items);
    extraction.push_back(Seconds(std::chrono::steady_clock::now() - start));
    // The files already exist from the second round on; a full count shows that they were written
    // again and not kept, which would make the later timings meaningless.
    ASSERT_EQ(ui.steps, kFileCount);

    start = std::chrono::steady_clock::now();
    auto package = FileStream::Open(loaded.run.PackageFile, FileStream::Mode::Read);
    ASSERT_TRUE(package && package->Seek(static_cast<uint64_t>(trailer.FileDataOffset)));
    TCompressedBlockReader reader(*package, TLZMADecompressor::Create);
    for (size_t done = 0; done < memory.size();) {
      // Pieces of at most 1 MiB: 100 full ones and a last one of 80 bytes.
      const size_t piece = std::min<size_t>(memory.size() - done, 1u << 20);
      ASSERT_TRUE(reader.ReadExact(memory.data() + done, piece));
      done += piece;
    }
    decode.push_back(Seconds(std::chrono::steady_clock::now() - start));
  }
  // File 7 is of the noise kind (7 % 3 = 1). It is read after the timed rounds so that the
  // comparison costs them nothing.
  EXPECT_EQ(test_support::ReadFileBytes(loaded.installDir + "data\\file7.bin"), MixedContent(7));

  // Sorting puts the minimum first, the maximum last and the median at index kRounds / 2, here 1
  // of 0 to 2.
  std::sort(extraction.begin(), extraction.end());
  std::sort(decode.begin(), decode.end());
  std::sort(check.begin(), check.end());
  const double mb = static_cast<double>(decodedSize) / 1e6;
  std::printf("package %.1f MB compressed from %.1f MB (built in %.1f s)\n", trailer.FileDataLength / 1e6, mb,
              buildSeconds);
  std::printf("ExtractFiles: median %.3f s, %.1f MB/s (min %.3f, max %.3f s)\n", extraction[kRounds / 2],
              mb / extraction[kRounds / 2], extraction.front(), extraction.back());
  std::printf("plain decode: median %.3f s, %.1f MB/s (min %.3f, max %.3f s)\n", decode[kRounds / 2],
              mb / decode[kRounds / 2], decode.front(), decode.back());
  std::printf("integrity check: median %.3f s, %.1f %% of check and extraction (min %.3f, max %.3f s)\n",
              check[kRounds / 2], 100 * check[kRounds / 2] / (check[kRounds / 2] + extraction[kRounds / 2]),
              check.front(), check.back());
}

}  // namespace
}  // namespace setup::test
