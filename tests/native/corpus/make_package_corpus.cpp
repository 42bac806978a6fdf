// Writes the committed package corpus: good-<name>.pkg for each good fixture and
// bad-<name>.pkg for each damage case. Usage: make_package_corpus FOLDER
#include <cstdio>
#include <string>

#include "bitmap_fixtures.h"
#include "block_writer.h"
#include "package_fixtures.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  using namespace setup::test;
  const std::string folder = std::string(argv[1]) + "/";
  const auto goods = GoodPackages();
  for (const auto& good : goods) {
    const Bytes bytes = BuildBytes(good.project);
    if (!setup::WriteWholeFile(folder + "good-" + good.name + ".pkg", bytes.data(), bytes.size())) return 1;
  }
  const Bytes base = BuildBytes(goods.front().project);
  // A package as made before packages had an integrity record.
  const Bytes bare = WithoutIntegrityRecord(base);
  if (!setup::WriteWholeFile(folder + "good-solid-without-record.pkg", bare.data(), bare.size())) return 1;
  for (const auto& c : DamageCases()) {
    const Bytes bytes = c.damage(base);
    if (!setup::WriteWholeFile(folder + "bad-" + c.name + ".pkg", bytes.data(), bytes.size())) return 1;
  }
  // Seeds of the block fuzzer: one selector byte for the read sizes, then a block.
  for (const bool compressed : {false, true}) {
    setup::MemoryStream block;
    const uint8_t selector = compressed ? 3 : 0;
    block.Write(&selector, 1);
    setup::builder::BlockCompression compression;
    compression.compressed = compressed;
    const std::string text(9000, 'x');
    if (!setup::builder::WriteBlock(block, text.data(), text.size(), compression)) return 1;
    const auto& bytes = block.Data();
    const std::string name = folder + (compressed ? "block-lzma.bin" : "block-stored.bin");
    if (!setup::WriteWholeFile(name, bytes.data(), bytes.size())) return 1;
  }
  // Seeds of the bitmap fuzzer: files the toolkit accepts, and two it refuses.
  struct BitmapSeed {
    const char* name;
    Bytes bytes;
  };
  Bytes truncated = BitmapFile(7, 5, 24);
  truncated.resize(truncated.size() - 3);
  Bytes hugeWidth = BitmapFile(4, 3, 8);
  hugeWidth[21] = 0x7F;
  const BitmapSeed bitmaps[] = {
      {"bitmap-good-24.bmp", BitmapFile(7, 5, 24)}, {"bitmap-good-8-top-down.bmp", BitmapFile(5, -3, 8)},
      {"bitmap-good-1.bmp", BitmapFile(17, 2, 1)},  {"bitmap-good-32.bmp", BitmapFile(3, 3, 32)},
      {"bitmap-bad-truncated.bmp", truncated},      {"bitmap-bad-huge-width.bmp", hugeWidth}};
  for (const BitmapSeed& seed : bitmaps)
    if (!setup::WriteWholeFile(folder + seed.name, seed.bytes.data(), seed.bytes.size())) return 1;
  return 0;
}
