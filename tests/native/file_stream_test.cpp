#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "base/stream.h"
#include "test_folder.h"

namespace setup {
namespace {

namespace fs = std::filesystem;

// /dev/full takes every write into the C library's buffer and refuses it when it is flushed.
// A flush inside Size or a read drops the buffered bytes; the close that follows has nothing
// left to flush, so only the stream's memory of the failure can tell.
TEST(FileStream, AWriteRefusedAtAnEarlierFlushFailsTheClose) {
  const std::pair<const char*, std::function<void(FileStream&)>> flushes[] = {
      {"Size", [](FileStream& s) { s.Size(); }},
      {"Read",
       [](FileStream& s) {
         uint8_t byte;
         s.Seek(0);
         s.Read(&byte, 1);
       }},
      {"none", [](FileStream&) {}},
  };
  for (const auto& [name, flush] : flushes) {
    auto stream = FileStream::Open("/dev/full", FileStream::Mode::Create);
    ASSERT_TRUE(stream) << name;
    const std::vector<uint8_t> bytes(100, 'x');
    EXPECT_TRUE(stream->WriteAll(bytes.data(), bytes.size())) << name << ": buffered, not yet refused";
    flush(*stream);
    EXPECT_FALSE(stream->Close()) << name;
  }
}

TEST(FileStream, CreateNewNeverOpensWhatIsThereAlreadyAndIsTheOwnersOnly) {
  const fs::path folder = test::TestFolder("stream");
  const std::string existing = (folder / "existing").string(), target = (folder / "target").string();
  ASSERT_TRUE(WriteWholeFile(existing, "keep", 4));
  ASSERT_TRUE(WriteWholeFile(target, "keep", 4));
  fs::create_symlink(target, folder / "link");
  fs::create_symlink(folder / "nowhere", folder / "dangling");
  for (const char* name : {"existing", "link", "dangling"}) {
    EXPECT_FALSE(FileStream::Open((folder / name).string(), FileStream::Mode::CreateNew)) << name;
  }
  EXPECT_FALSE(fs::exists(folder / "nowhere")) << "a dangling link is not followed to create its target";
  std::vector<uint8_t> kept;
  ASSERT_TRUE(ReadWholeFile(target, kept));
  EXPECT_EQ(std::string(kept.begin(), kept.end()), "keep");

  const std::string fresh = (folder / "fresh").string();
  auto stream = FileStream::Open(fresh, FileStream::Mode::CreateNew);
  ASSERT_TRUE(stream);
  EXPECT_TRUE(stream->WriteAll("abc", 3));
  EXPECT_TRUE(stream->Close());
  struct stat info {};
  ASSERT_EQ(stat(fresh.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(fs::file_size(fresh), 3u);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace setup
