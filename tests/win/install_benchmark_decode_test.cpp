// The pure decode of a benchmark package's file data: every file's count and bytes read
// through the block reader into memory and dropped, nothing written, the way the extraction
// reads them. scripts/bench runs it on the package it installs, so install / decode compares
// the same stream. Disabled in ordinary runs; BENCH_PACKAGE names the setup file.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/little_endian.h"
#include "base/stream.h"
#include "compress/block_reader.h"
#include "package/package_reader.h"
#include "package/setting_index.h"
#include "scratch_folder.h"

namespace setup::test {
namespace {

TEST(BenchmarkDecodeTest, DISABLED_DecodesThePackageFileData) {
  const char* packagePath = std::getenv("BENCH_PACKAGE");
  if (!packagePath) GTEST_SKIP() << "BENCH_PACKAGE names no package";
  test_support::ScratchFolder sections("bench decode");
  SetupPackage package;
  {
    auto file = FileStream::Open(packagePath, FileStream::Mode::Read);
    ASSERT_TRUE(file) << packagePath;
    MemoryStream mainSection = ReadPackageFile(*file, sections.Path(), package);
    ReadSettingsAndValueRefs(mainSection, package.Tables,
                             [](int32_t, const auto&, const auto&) { return std::string(); });
  }
  ASSERT_TRUE(package.Tables.Settings.IsOptionSet(setting::SolidFileData)) << "the benchmark installs the solid layout";
  const int32_t files = package.Tables.Settings.OptionInt(setting::FileCount);

  const auto start = std::chrono::steady_clock::now();
  auto stream = FileStream::Open(packagePath, FileStream::Mode::Read);
  ASSERT_TRUE(stream && stream->Seek(static_cast<uint64_t>(package.Trailer.FileDataOffset)));
  TCompressedBlockReader reader(*stream, TLZMADecompressor::Create);
  std::vector<uint8_t> buffer(8192);
  uint64_t bytes = 0;
  for (int32_t i = 0; i < files; ++i) {
    uint8_t countBytes[4];
    ASSERT_TRUE(reader.ReadExact(countBytes, sizeof countBytes)) << "file " << i;
    for (auto remaining = ReadLittleEndian<int32_t>(countBytes); remaining > 0;) {
      const auto piece = static_cast<size_t>(std::min<int32_t>(remaining, static_cast<int32_t>(buffer.size())));
      ASSERT_TRUE(reader.ReadExact(buffer.data(), piece)) << "file " << i;
      remaining -= static_cast<int32_t>(piece);
      bytes += piece;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  uint8_t beyond;
  EXPECT_FALSE(reader.ReadExact(&beyond, 1)) << "the file data holds more than its files";
  std::printf("pure decode: %.3f s, %d files, %llu bytes\n", seconds, files, static_cast<unsigned long long>(bytes));
}

}  // namespace
}  // namespace setup::test
