// The extraction's writer thread: files arrive whole and in order, a failure on the thread is
// reported as the same step on the caller's thread reports it, and whatever is not completed
// when the thread is abandoned (the end of the process) or discarded (damage) is removed
// while the files finished before it stay.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "file_system.h"
#include "install/destination_file_win.h"
#include "install/file_writer_thread_win.h"
#include "noise_bytes.h"
#include "scratch_folder.h"

namespace setup::test {
namespace {

using test_support::FileExists;
using test_support::NoiseBytes;
using test_support::ReadFileBytes;
using test_support::WriteFileBytes;

constexpr int64_t kTime = 132366980967890000;

// Handed over in pieces of `piece` bytes, as the decoder hands them.
void WriteInPieces(FileWriterThread& writer, const std::vector<uint8_t>& bytes, size_t piece) {
  for (size_t at = 0; at < bytes.size(); at += piece)
    writer.Write(bytes.data() + at, std::min(piece, bytes.size() - at));
}

struct Outcome {
  bool committed;
  uint32_t error;
};

FileWriterThread::Finish Commit(std::vector<std::string>& order, std::vector<Outcome>& outcomes, std::string name) {
  return [&order, &outcomes, name](DestinationFile& file) {
    const bool committed = file.Commit(kTime);
    order.push_back(name);
    outcomes.push_back({committed, file.Error()});
  };
}

class FileWriterThreadTest : public testing::Test {
 protected:
  test_support::ScratchFolder scratch_{"writer thread"};
  int pumps_ = 0;
};

TEST_F(FileWriterThreadTest, FilesArriveWholeInOrderAndAFailureReadsAsOnTheCallersThread) {
  struct Row {
    const char* name;
    size_t size;
    size_t piece;
    bool discarded;  // damage found: the file is dropped, the next ones go on
  };
  // Around the thread's 64 KiB buffers: empty, one byte, exactly one, one more, many; small
  // files share a buffer, so a small file dropped in the middle of one must not reach the next.
  const Row rows[] = {
      {"empty.bin", 0, 8192, false},        {"one.bin", 1, 8192, false},           {"exact.bin", 65536, 8192, false},
      {"one-more.bin", 65537, 1000, false}, {"dropped.bin", 300000, 8192, true},   {"many.bin", 1000000, 8192, false},
      {"small.bin", 300, 100, false},       {"small-dropped.bin", 500, 100, true}, {"after-drop.bin", 700, 8192, false},
  };
  const std::string folder = scratch_.Path() + "deep\\er\\";
  const std::string blocked = scratch_.Path() + "a folder";
  ASSERT_TRUE(CreateDirectoryA(blocked.c_str(), nullptr));

  std::vector<std::string> order;
  std::vector<Outcome> outcomes;
  {
    FileWriterThread writer([this] { ++pumps_; });
    uint8_t seed = 1;
    for (const Row& row : rows) {
      writer.Begin(seed == 1 ? folder : std::string(), folder + row.name, DestinationAction::Create);
      WriteInPieces(writer, NoiseBytes(row.size, seed++), row.piece);
      if (row.discarded)
        writer.DiscardCurrent();
      else
        writer.End(Commit(order, outcomes, row.name));
    }
    writer.Begin({}, blocked, DestinationAction::Create);
    writer.Write("x", 1);
    writer.End(Commit(order, outcomes, "a folder"));
    writer.WaitUntilDone();
  }

  const std::vector<std::string> expectedOrder = {"empty.bin", "one.bin",   "exact.bin",      "one-more.bin",
                                                  "many.bin",  "small.bin", "after-drop.bin", "a folder"};
  EXPECT_EQ(order, expectedOrder);
  uint8_t seed = 1;
  for (const Row& row : rows) {
    const std::vector<uint8_t> expected = NoiseBytes(row.size, seed++);
    if (row.discarded)
      EXPECT_FALSE(FileExists(folder + row.name)) << row.name;
    else
      EXPECT_EQ(ReadFileBytes(folder + row.name), expected) << row.name;
  }
  ASSERT_EQ(outcomes.size(), expectedOrder.size());
  for (size_t i = 0; i + 1 < outcomes.size(); ++i) EXPECT_TRUE(outcomes[i].committed) << expectedOrder[i];

  DestinationFile direct(blocked, DestinationAction::Create);
  direct.Write("x", 1);
  EXPECT_FALSE(direct.Commit(kTime));
  EXPECT_FALSE(outcomes.back().committed);
  EXPECT_NE(outcomes.back().error, 0u);
  EXPECT_EQ(outcomes.back().error, direct.Error());
}

bool TemporaryFileIn(const std::string& folder) {
  WIN32_FIND_DATAA found;
  const HANDLE search = FindFirstFileA((folder + "*.tmp").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return true;
}

// As the end of the process does it: the file finished before stays, the one under way is
// removed with bytes of it on the disk and more of them queued, and an existing file it was
// to replace keeps its bytes.
TEST_F(FileWriterThreadTest, AbandonRemovesTheFileUnderWayOnly) {
  for (const DestinationAction action : {DestinationAction::Create, DestinationAction::Replace}) {
    const bool replaces = action == DestinationAction::Replace;
    SCOPED_TRACE(replaces ? "replacing" : "new");
    const std::string folder = scratch_.Path() + (replaces ? "replacing\\" : "new\\");
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    const std::vector<uint8_t> old = {'o', 'l', 'd'};
    if (replaces) {
      ASSERT_TRUE(WriteFileBytes(folder + "under-way.bin", old));
    }

    std::vector<std::string> order;
    std::vector<Outcome> outcomes;
    FileWriterThread writer([this] { ++pumps_; });
    writer.Begin({}, folder + "finished.bin", DestinationAction::Create);
    WriteInPieces(writer, NoiseBytes(100000, 7), 8192);
    writer.End(Commit(order, outcomes, "finished.bin"));
    writer.Begin({}, folder + "under-way.bin", action);
    WriteInPieces(writer, NoiseBytes(200000, 8), 8192);
    writer.WaitUntilDone();
    ASSERT_TRUE(replaces ? TemporaryFileIn(folder) : FileExists(folder + "under-way.bin"));
    WriteInPieces(writer, NoiseBytes(300000, 9), 8192);
    writer.Abandon();

    EXPECT_EQ(order, std::vector<std::string>{"finished.bin"});
    EXPECT_EQ(ReadFileBytes(folder + "finished.bin"), NoiseBytes(100000, 7));
    if (replaces)
      EXPECT_EQ(ReadFileBytes(folder + "under-way.bin"), old);
    else
      EXPECT_FALSE(FileExists(folder + "under-way.bin"));
    EXPECT_FALSE(TemporaryFileIn(folder));
  }
}

// A message pumped while the caller waits for buffers may end the process, which abandons the
// thread: the wait returns instead of deadlocking, a file still queued is never made, and
// nothing handed over later runs.
TEST_F(FileWriterThreadTest, AbandonedFromThePumpWhileWaiting) {
  const std::string folder = scratch_.Path();
  std::vector<std::string> order;
  std::vector<Outcome> outcomes;
  std::optional<FileWriterThread> writer;
  int abandons = 0;
  writer.emplace([&] {
    ++pumps_;
    if (abandons++ == 0) writer->Abandon();
  });
  writer->Begin({}, folder + "finished.bin", DestinationAction::Create);
  writer->Write("abc", 3);
  // Holds the thread, so the next file's buffers pile up and the caller has to wait.
  writer->End([&](DestinationFile& file) {
    Sleep(100);
    Commit(order, outcomes, "finished.bin")(file);
  });
  writer->Begin({}, folder + "queued.bin", DestinationAction::Create);
  WriteInPieces(*writer, NoiseBytes(2000000, 8), 8192);  // returns once abandoned
  EXPECT_EQ(abandons, 1);
  writer->End(Commit(order, outcomes, "queued.bin"));
  writer->WaitUntilDone();
  writer.reset();

  EXPECT_EQ(order, std::vector<std::string>{"finished.bin"});
  EXPECT_EQ(ReadFileBytes(folder + "finished.bin"), (std::vector<uint8_t>{'a', 'b', 'c'}));
  EXPECT_FALSE(FileExists(folder + "queued.bin"));
}

// While the thread is held up, hundreds of small files are handed over without the caller
// waiting: they share buffers. The times say who waited for whom.
TEST_F(FileWriterThreadTest, SmallFilesQueueUpWithoutWaitingAndTheTimesShowTheHoldUp) {
  const std::string folder = scratch_.Path();
  FileWriterThread writer([this] { ++pumps_; });
  writer.Begin({}, folder + "slow.bin", DestinationAction::Create);
  writer.End([](DestinationFile& file) {
    Sleep(300);
    file.Commit(kTime);
  });
  constexpr int kSmallFiles = 400;
  for (int i = 0; i < kSmallFiles; ++i) {
    writer.Begin(i == 0 ? folder + "small\\" : std::string(), folder + "small\\" + std::to_string(i) + ".txt",
                 DestinationAction::Create);
    WriteInPieces(writer, NoiseBytes(100, static_cast<uint32_t>(i)), 8192);
    writer.End([](DestinationFile& file) { file.Commit(kTime); });
  }
  EXPECT_EQ(writer.Times().callerWaited.count(), 0) << "the caller waited with buffers free";
  writer.WaitUntilDone();
  const FileWriterThread::Activity times = writer.Times();
  EXPECT_GE(times.callerWaited, std::chrono::milliseconds(100));
  EXPECT_GE(times.writerBusy, std::chrono::milliseconds(300));
  EXPECT_LE(times.writerBusy, times.elapsed);
  for (int i = 0; i < kSmallFiles; i += 57)
    EXPECT_EQ(ReadFileBytes(folder + "small\\" + std::to_string(i) + ".txt"),
              NoiseBytes(100, static_cast<uint32_t>(i)));
}

TEST_F(FileWriterThreadTest, WaitingForTheThreadRunsThePumpEveryTenMilliseconds) {
  FileWriterThread writer([this] { ++pumps_; });
  writer.Begin({}, scratch_.Path() + "slow.bin", DestinationAction::Create);
  writer.End([](DestinationFile& file) {
    Sleep(200);
    file.Commit(kTime);
  });
  writer.WaitUntilDone();
  // 20 at the pace; a loaded machine may stretch the waits, never skip them.
  EXPECT_GE(pumps_, 5);
  EXPECT_TRUE(FileExists(scratch_.Path() + "slow.bin"));
}

}  // namespace
}  // namespace setup::test
