// Uninstall.exe assembled from a running package: the launcher image, the payload, the setup
// stream and the tables byte for byte, and a trailer that points at them and marks the file
// as an uninstaller without file data.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "install/uninstaller_package.h"
#include "package_fixtures.h"

namespace setup::test {
namespace {

// The trailer is the last kTrailerSize bytes, so the file must be at least that long: a shorter
// one would put the copy's start in front of the buffer.
PackageTrailer TrailerOf(const Bytes& file) {
  uint8_t raw[kTrailerSize];
  std::memcpy(raw, file.data() + file.size() - kTrailerSize, kTrailerSize);
  return DecodeTrailer(raw);
}

// The range is not checked here, so offset plus length has to stay within the bytes.
Bytes Slice(const Bytes& bytes, uint64_t offset, uint64_t length) {
  return Bytes(bytes.begin() + static_cast<ptrdiff_t>(offset), bytes.begin() + static_cast<ptrdiff_t>(offset + length));
}

// Two signature bytes and filler are enough, as the tests only compare the image byte for byte.
// Its 777 bytes put the payload at offset 777 of the result, which is no multiple of 4 or 8.
Bytes Launcher() {
  Bytes image(777, 0x90);
  image[0] = 'M';
  image[1] = 'Z';
  return image;
}

// The result is handed back even when assembling failed, so a caller that goes on to decode it
// must look at `ok` first. The callback only counts its calls, and too few of them fail the
// running test without stopping it.
Bytes Assemble(const Bytes& package, const Bytes& launcher, bool* ok = nullptr) {
  MemoryStream target, launcherStream(launcher), packageStream(package);
  int pumps = 0;
  const bool assembled =
      AssembleUninstaller(target, launcherStream, packageStream, TrailerOf(package), [&] { ++pumps; });
  if (ok) *ok = assembled;
  EXPECT_GE(pumps, 3) << "every copy lets messages run";
  return target.TakeData();
}

// A stream that takes only `capacity` bytes, as a full disk does.
class FullDiskStream final : public Stream {
 public:
  explicit FullDiskStream(size_t capacity) : capacity_(capacity) {}
  size_t Read(void*, size_t) override { return 0; }
  size_t Write(const void* buffer, size_t count) override {
    // Room is counted from the bytes stored, not from the position. With a capacity of 100 and 40
    // bytes stored, a write of 777 takes 60 and reports the shortfall through its return value. As
    // appends are cut to the room left, the subtraction does not go below zero.
    const size_t taken = std::min(count, capacity_ - inner_.Data().size());
    return inner_.Write(buffer, taken);
  }
  bool Seek(uint64_t position) override { return inner_.Seek(position); }
  uint64_t Position() const override { return inner_.Position(); }
  uint64_t Size() const override { return inner_.Size(); }

 private:
  size_t capacity_;
  MemoryStream inner_;
};

struct Variant {
  std::string what;
  builder::PackageProject project;
};

// The packages are picked by name from GoodPackages, so those names must stay in step with it. The
// second test takes the front entry and therefore needs at least one match.
std::vector<Variant> Variants() {
  std::vector<Variant> variants;
  for (const GoodPackage& good : GoodPackages()) {
    if (good.name == "solid") {
      // Changing a copy keeps good.project as it was for the variant without a front.
      builder::PackageProject withFront = good.project;
      withFront.front = builder::LauncherFront{Launcher(), Bytes(5000, 0x33)};
      // The launcher image section is the builder's own when a front is given.
      std::erase_if(withFront.sections,
                    [](const builder::SectionDefinition& s) { return s.type == section::LauncherImage; });
      variants.push_back({"with a launcher payload", withFront});
      variants.push_back({"without a launcher payload", good.project});
    }
    if (good.name == "volumes") variants.push_back({"volume layout", good.project});
  }
  return variants;
}

// The expected layout is launcher, payload, stream, tables, trailer without gaps. If the payload
// had 5000 bytes and the stream 2000, the stream would start at 777 + 5000 = 5777 and the tables
// at 7777.
TEST(UninstallerPackageTest, PartsCopiedAndTrailerRebuilt) {
  const Bytes launcher = Launcher();
  for (const Variant& v : Variants()) {
    SCOPED_TRACE(v.what);
    const Bytes package = BuildBytes(v.project);
    const PackageTrailer old = TrailerOf(package);
    bool ok = false;
    const Bytes exe = Assemble(package, launcher, &ok);
    // A failed assembly stops here, before a trailer is decoded from an incomplete result.
    ASSERT_TRUE(ok);
    const PackageTrailer t = TrailerOf(exe);
    const uint64_t L = launcher.size();

    EXPECT_EQ(Slice(exe, 0, L), launcher);
    EXPECT_EQ(Slice(exe, L, old.PayloadLength), Slice(package, old.PayloadOffset, old.PayloadLength));
    EXPECT_EQ(Slice(exe, L + old.PayloadLength, old.StreamLength), Slice(package, old.StreamOffset, old.StreamLength));
    // A file takes eight bytes in the tables and a section one, so 3 files and 5 sections make 29
    // bytes.
    const uint64_t tables = old.FileCount * 8 + old.SectionCount;
    // The tables end where the trailer starts, so they are found from the file's end. The nine
    // extra bytes compare the beginning of the trailer as well.
    EXPECT_EQ(Slice(exe, exe.size() - kTrailerSize - tables, tables + 9),
              Slice(package, package.size() - kTrailerSize - tables, tables + 9));

    EXPECT_EQ(t.SectionCount, old.SectionCount);
    EXPECT_EQ(t.FileCount, old.FileCount);
    EXPECT_EQ(t.StreamOffset, static_cast<int64_t>(L + old.PayloadLength));
    EXPECT_EQ(t.StreamLength, old.StreamLength);
    EXPECT_EQ(t.FileDataOffset, static_cast<int64_t>(L + old.PayloadLength + old.StreamLength));
    // The same offset worked out from the end: with no file data, its place is directly where the
    // tables begin.
    EXPECT_EQ(t.FileDataOffset, static_cast<int64_t>(exe.size() - old.FileCount * 8 - old.SectionCount - kTrailerSize));
    EXPECT_EQ(t.FileDataLength, 0);
    EXPECT_EQ(t.Marker, kUninstallMarker);
    EXPECT_EQ(t.PayloadLength, old.PayloadLength);
    EXPECT_EQ(t.PayloadOffset, L);
    EXPECT_EQ(exe.size(), L + old.PayloadLength + old.StreamLength + tables + kTrailerSize);

    // The runtime reads the uninstaller as the same configuration.
    SetupPackage original, read;
    ASSERT_TRUE(ReadsCleanly(package, &original));
    ASSERT_TRUE(ReadsCleanly(exe, &read));
    EXPECT_EQ(read.Trailer.Marker, kUninstallMarker);
    EXPECT_EQ(read.FileSizeTable, original.FileSizeTable);
    EXPECT_EQ(read.SectionTypeTable, original.SectionTypeTable);
    EXPECT_EQ(read.Tables.FileEntries, original.Tables.FileEntries);
    EXPECT_EQ(read.Tables.IniEntries, original.Tables.IniEntries);
    for (int i = 0; i < setting::Count; ++i) EXPECT_EQ(read.Tables.Settings.Text(i), original.Tables.Settings.Text(i));
  }
}

TEST(UninstallerPackageTest, ShortSourceOrFullTargetFails) {
  const Bytes package = BuildBytes(Variants().front().project);
  const PackageTrailer trailer = TrailerOf(package);
  {
    SCOPED_TRACE("the package is shorter than its stream says");
    Bytes cut = package;
    // The cut also drops the tables and the trailer, which is why the trailer was decoded from the
    // whole package beforehand.
    cut.resize(trailer.StreamOffset + trailer.StreamLength / 2);
    MemoryStream target, launcher(Launcher()), source(cut);
    EXPECT_FALSE(AssembleUninstaller(target, launcher, source, trailer));
  }
  // This is the size the first test expects of a complete uninstaller, so one byte less is the
  // tightest capacity that must still fail.
  const size_t exeSize = Launcher().size() + trailer.PayloadLength + trailer.StreamLength + trailer.FileCount * 8 +
                         trailer.SectionCount + kTrailerSize;
  // A capacity of 100 runs out inside the 777-byte launcher, while the last one lacks just the
  // final byte of the trailer.
  for (size_t capacity : {size_t{100}, exeSize - 20, exeSize - 1}) {
    SCOPED_TRACE("the target takes only " + std::to_string(capacity) + " bytes");
    FullDiskStream target(capacity);
    MemoryStream launcher(Launcher()), source(package);
    EXPECT_FALSE(AssembleUninstaller(target, launcher, source, trailer));
  }
}

}  // namespace
}  // namespace setup::test
