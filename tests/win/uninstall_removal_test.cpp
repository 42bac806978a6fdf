// The removal's single actions on real files and keys: the lines they list, the parents they
// prune and where pruning stops, and the folders of the machine that are never removed, not
// even when empty.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>

#include "base/win_handles.h"
#include "file_system.h"
#include "install_fixture.h"
#include "package/text_index.h"
#include "path_spellings.h"
#include "scratch_folder.h"
#include "uninstall/removal_win.h"

namespace setup::test {
namespace {

// Runs single removal steps on real files in a scratch folder and on real registry keys under
// kKey, then compares what is left with the lines listed and the items logged as failed.
// RemovalTest holds what the steps share: loaded_ supplies the texts and the run log, ui_ records
// the lines and guard_ knows the folders that must stay. A test creates its files or keys first
// and then calls the steps; where several cases share one Removal, it clears the recorded lines or
// log in between. DeleteReleasedFile is called without a Removal, on the same guard and log.
constexpr char kKey[] = "Software\\SetupRuntimeTests\\Removal";

// Takes the place of the uninstall page: it keeps the lines and counts the progress steps for the
// tests to read, and ignores the calls that would merely change a window.
class RecordingUninstallerUi final : public UninstallerUi {
 public:
  void AppendLine(const std::string& text) override { lines.push_back(text); }
  void SetProgressRange(int32_t maximum) override { range = maximum; }
  int32_t ProgressMaximum() const override { return range; }
  void StepProgress() override { ++steps; }
  void ProgressToMaximum() override {}
  void ProcessMessages() override {}
  bool AfterUninstallBoxTicked() const override { return true; }
  void ShowRemovalDone(unsigned) override {}

  // Kept in the order they came, so comparing the whole vector also catches a line too many or in
  // the wrong place.
  std::vector<std::string> lines;
  int32_t range = 1000;
  int steps = 0;
};

// Widens byte by byte, which is right for ASCII. Where char is signed, the byte C4 would turn into
// FFC4 instead of 00C4, so the folder with a letter outside ASCII needs a wide literal.
std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

class RemovalTest : public testing::Test {
 protected:
  RemovalTest() : loaded_(ProjectWithTitle("Removal test"), scratch_.Path() + "setup.pkg") {}
  // Runs after a failed assertion too, so no test leaves its keys to the next. If the key does not
  // exist, the call returns an error that does not matter here.
  ~RemovalTest() override { RegDeleteTreeA(HKEY_CURRENT_USER, kKey); }

  // The scratch folder's "Desktop" stands for a folder of the machine.
  Removal MakeRemoval() { return Removal(context_, ui_, guard_); }
  // Just a path: guard_ is given it before the folder exists, and a test that needs the folder
  // creates it.
  std::string Desktop() const { return scratch_.Path() + "Desktop"; }
  std::string Text(int number) const { return loaded_.package.Tables.Texts.Text(number); }
  // RegCreateKeyExA creates missing parent keys as well, so one call sets up a chain like
  // Keep\A\B. A failed ASSERT_EQ leaves this helper but not the test that called it.
  static void SetValue(const std::string& key, const std::string& name) {
    UniqueRegKey created;
    ASSERT_EQ(
        RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, created.Receive(), nullptr),
        ERROR_SUCCESS);
    // The size is in bytes and includes the terminating zero: "x" takes 2.
    ASSERT_EQ(RegSetValueExA(created.Get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2),
              ERROR_SUCCESS);
  }
  // Any failure to open the key counts as its absence.
  static bool KeyExists(const std::string& key) {
    UniqueRegKey opened;
    return RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, opened.Receive()) == ERROR_SUCCESS;
  }

  // The order of these members matters, as they are built from top to bottom: loaded_ places its
  // package in scratch_, context_ comes from loaded_, and guard_ needs the path of scratch_.
  test_support::ScratchFolder scratch_{"removal"};
  LoadedPackage loaded_;
  InstallContext context_ = loaded_.Context();
  RecordingUninstallerUi ui_;
  // The scratch folder itself is listed too, so pruning that empties a folder such as "app" ends
  // there and cannot climb on to the folders above it.
  RemovalGuard guard_{{Wide(Desktop()), Wide(scratch_.Path())}};
};

TEST_F(RemovalTest, PruningStopsAtAMachineFolderEvenWhenItIsEmpty) {
  const std::string link = Desktop() + "\\Group\\App.lnk";
  CreateDirectoryA(Desktop().c_str(), nullptr);
  CreateDirectoryA((Desktop() + "\\Group").c_str(), nullptr);
  ASSERT_TRUE(test_support::WriteFileBytes(link, {'l'}));
  Removal removal = MakeRemoval();
  // true marks the path as that of a file. Once the link is gone, Group is empty and goes too;
  // that leaves Desktop empty as well, but it is a machine folder, so there are two lines and no
  // third.
  removal.DeleteAndPrune(link, true);
  EXPECT_EQ(ui_.lines, (std::vector<std::string>{Text(text::DeletedFilePrefix) + link,
                                                 Text(text::RemovedFolderPrefix) + Desktop() + "\\Group"}));
  EXPECT_TRUE(test_support::FolderExists(Desktop()));
}

// The page lists what the removal did: an item that stays gets no line, whatever kept it
// (the run log says why), while one that is already gone keeps its line.
TEST_F(RemovalTest, OnlyWhatIsGoneIsListedAsRemoved) {
  const std::string app = scratch_.Path() + "app";
  for (const std::string& folder : {Desktop(), app, app + "\\sub"}) CreateDirectoryA(folder.c_str(), nullptr);
  ASSERT_TRUE(test_support::WriteFileBytes(app + "\\held.txt", {'h'}));
  // Shares reading but not deletion, so Windows lets no one delete the file while this handle is
  // open, which is until the end of the test.
  const UniqueHandle held(CreateFileA((app + "\\held.txt").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(held);
  // kept names the case in failure messages, stays is the path that must still exist, and remove
  // is the step that must leave it alone.
  struct Case {
    const char* kept;
    std::string stays;
    std::function<void(Removal&)> remove;
  };
  const Case cases[] = {
      {"a machine folder as a folder entry", Desktop(), [&](Removal& r) { r.DeleteAndPrune(Desktop(), false); }},
      {"a machine folder as a tree", Desktop(), [&](Removal& r) { r.DeleteTree(Desktop()); }},
      {"a file held open", app + "\\held.txt", [&](Removal& r) { r.DeleteAndPrune(app + "\\held.txt", true); }},
      {"a file entry naming a folder", app + "\\sub", [&](Removal& r) { r.DeleteAndPrune(app + "\\sub", true); }},
  };
  Removal removal = MakeRemoval();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kept);
    // The cases share one ui_, so without this a line from one case would be blamed on the next.
    ui_.lines.clear();
    c.remove(removal);
    EXPECT_EQ(ui_.lines, std::vector<std::string>{});
    // Answers for files and folders alike, so one check suits the four cases.
    EXPECT_TRUE(GetFileAttributesA(c.stays.c_str()) != INVALID_FILE_ATTRIBUTES);
  }

  ui_.lines.clear();
  // No file of this name was created. The empty folder sub, which the last case left in place, is
  // pruned, and pruning ends at app because held.txt is still in it.
  removal.DeleteAndPrune(app + "\\sub\\gone.txt", true);
  EXPECT_EQ(ui_.lines, (std::vector<std::string>{Text(text::DeletedFilePrefix) + app + "\\sub\\gone.txt",
                                                 Text(text::RemovedFolderPrefix) + app + "\\sub"}))
      << "a file already gone is listed, and its emptied folder pruned";
}

TEST_F(RemovalTest, FolderWithATrailingBackslashDoesNotPruneItsParents) {
  const std::string parent = scratch_.Path() + "app";
  CreateDirectoryA(parent.c_str(), nullptr);
  CreateDirectoryA((parent + "\\logs").c_str(), nullptr);
  Removal removal = MakeRemoval();
  // The backslash limits the removal to the folder named: the parent is empty afterwards and still
  // stays. The line shows the path as it was given, backslash included.
  removal.DeleteAndPrune(parent + "\\logs\\", false);
  EXPECT_EQ(ui_.lines, std::vector<std::string>{Text(text::RemovedFolderPrefix) + parent + "\\logs\\"});
  EXPECT_FALSE(test_support::FolderExists(parent + "\\logs"));
  EXPECT_TRUE(test_support::FolderExists(parent)) << "empty, but not pruned";

  ui_.lines.clear();
  // Restores the starting state, so the second call differs from the first in the backslash alone.
  // Now the emptied parent goes as well.
  CreateDirectoryA((parent + "\\logs").c_str(), nullptr);
  removal.DeleteAndPrune(parent + "\\logs", false);
  EXPECT_EQ(ui_.lines, (std::vector<std::string>{Text(text::RemovedFolderPrefix) + parent + "\\logs",
                                                 Text(text::RemovedFolderPrefix) + parent}));
  EXPECT_FALSE(test_support::FolderExists(parent));
}

TEST_F(RemovalTest, RegistryValueGoesAndEmptiedKeysUpToTheFirstThatHoldsSomething) {
  const std::string base = kKey;
  // Keep has a value of its own besides the chain below it, which is what has to stop the pruning.
  SetValue(base + "\\Keep", "Other");
  SetValue(base + "\\Keep\\A\\B", "Gone");
  SetValue(base + "\\Shared", "Gone");
  SetValue(base + "\\Shared", "Stays");
  Removal removal = MakeRemoval();
  // B loses its one value and goes, then A, which is empty without B; Keep still holds Other. The
  // root number 1 is HKEY_CURRENT_USER, listed as HKCU.
  removal.RemoveRegistryValue(1, base + "\\Keep\\A\\B", "Gone");
  removal.RemoveRegistryValue(1, base + "\\Shared", "Gone");
  // This key was not created, yet the call lists its line and counts its step like the others.
  removal.RemoveRegistryValue(1, base + "\\Missing", "Gone");
  // The number 9 yields no root name, so the line starts with a bare backslash.
  removal.RemoveRegistryValue(9, base + "\\Shared", "Stays");
  EXPECT_FALSE(KeyExists(base + "\\Keep\\A"));
  EXPECT_TRUE(KeyExists(base + "\\Keep"));
  EXPECT_TRUE(KeyExists(base + "\\Shared")) << "another value stays, and the key with it";
  EXPECT_EQ(ui_.lines,
            (std::vector<std::string>{"HKCU\\" + base + "\\Keep\\A\\B\\Gone", "HKCU\\" + base + "\\Shared\\Gone",
                                      "HKCU\\" + base + "\\Missing\\Gone", "\\" + base + "\\Shared\\Stays"}));
  // One step for each of the four calls, whether or not there was anything to remove.
  EXPECT_EQ(ui_.steps, 4);
  EXPECT_EQ(loaded_.run.Log.FailedItemCount(), 0u) << "a value that is not there is no failure";
}

TEST_F(RemovalTest, AMachineFolderIsNeitherPrunedNorDeletedUnderAnySpelling) {
  // Stand-ins for folders of the machine: one with a long name, one whose name has a letter
  // outside ASCII in the other case as well ("Ä" and "ä" in the ANSI code page).
  const std::string longName = scratch_.Path() + "Start Menu Programs";
  // The hex escape ends before "r", which is no hex digit. Byte C4 is "Ä" in code page 1252, the
  // same letter the guard gets below as U+00C4.
  const std::string nonAscii = scratch_.Path() + "\xC4rger";
  for (const std::string& folder : {Desktop(), longName, nonAscii})
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr)) << folder;
  // A guard of its own, because guard_ does not list the two additional folders.
  RemovalGuard guard({Wide(Desktop()), Wide(longName), Wide(scratch_.Path()) + L"\u00C4rger"});
  Removal removal(context_, ui_, guard);
  std::vector<std::string> logged;
  loaded_.run.Log.SetSink([&](std::string_view line) { logged.emplace_back(line); });
  // Looks for the full line with the path as it was spelt in the call. Two openings are accepted,
  // because a path that failed before is logged as failed again and not counted a second time.
  const auto refusedAsNotDone = [&](const std::string& path) {
    const std::string tail = "delete " + path + " (refused, a drive root or system folder)";
    return std::any_of(logged.begin(), logged.end(), [&](const std::string& line) {
      return line == "failed: " + tail || line == "failed again, counted once: " + tail;
    });
  };
  for (const std::string& folder : {Desktop(), longName, nonAscii}) {
    for (const test_support::PathSpelling& spelling : test_support::FolderSpellings()) {
      SCOPED_TRACE(folder + ", " + spelling.name);
      const std::string spelt = spelling.spell(folder);
      // Its last file goes; the emptied folder stays, as it does when named itself.
      ASSERT_TRUE(test_support::WriteFileBytes(folder + "\\last.txt", {'x'}));
      // Whether this spelling reaches the file or not, the folder has to survive the pruning that
      // may follow.
      removal.DeleteAndPrune(test_support::Inside(spelt, "last.txt"), true);
      EXPECT_TRUE(test_support::FolderExists(folder));
      // The folder must be empty for the next steps: Windows does not remove a folder with
      // something in it, so it would stay even without the guard.
      DeleteFileA((folder + "\\last.txt").c_str());  // where the spelling names no such file
      // Cleared before each step, so that the refusal found was logged by that step and not by an
      // earlier one.
      logged.clear();
      removal.DeleteAndPrune(spelt, false);
      EXPECT_TRUE(refusedAsNotDone(spelt));
      logged.clear();
      // The same path given as a file entry must meet the same refusal.
      removal.DeleteAndPrune(spelt, true);
      EXPECT_TRUE(refusedAsNotDone(spelt));
      EXPECT_TRUE(test_support::FolderExists(folder));
      // Nor is it emptied as a tree.
      ASSERT_TRUE(test_support::WriteFileBytes(folder + "\\kept.txt", {'k'}));
      logged.clear();
      removal.DeleteTree(spelt);
      EXPECT_TRUE(refusedAsNotDone(spelt));
      EXPECT_TRUE(test_support::FileExists(folder + "\\kept.txt"));
      // The next spelling starts with an empty folder again.
      DeleteFileA((folder + "\\kept.txt").c_str());
    }
  }
  // A machine folder the removal was asked to delete is still there: an item not done, each
  // path counted once whichever step named it.
  EXPECT_GE(loaded_.run.Log.FailedItemCount(), 3u);
}

// Installed files may be read-only; the installation logged them, so they go like any other.
TEST_F(RemovalTest, AReadOnlyFileGoesWhicheverStepDeletesIt) {
  const std::string app = scratch_.Path() + "app";
  // file is what must be gone afterwards; in the tree case the step is given a folder two levels
  // above it.
  struct Case {
    const char* step;
    std::string file;
    std::function<void(Removal&)> remove;
  };
  const Case cases[] = {
      {"logged file", app + "\\logged.txt", [&](Removal& r) { r.DeleteAndPrune(app + "\\logged.txt", true, false); }},
      {"font file", app + "\\font.ttf", [&](Removal& r) { r.DeleteSingleFile(app + "\\font.ttf"); }},
      {"tree", app + "\\tree\\deep\\inner.txt", [&](Removal& r) { r.DeleteTree(app + "\\tree"); }},
  };
  for (const std::string& folder : {app, app + "\\tree", app + "\\tree\\deep"})
    CreateDirectoryA(folder.c_str(), nullptr);
  Removal removal = MakeRemoval();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    ASSERT_TRUE(test_support::WriteFileBytes(c.file, {'r'}));
    // DeleteFile refuses a file with this attribute, so each step has to deal with the bit before
    // the file can go.
    ASSERT_TRUE(SetFileAttributesA(c.file.c_str(), FILE_ATTRIBUTE_READONLY));
    c.remove(removal);
    EXPECT_FALSE(test_support::FileExists(c.file));
  }
  EXPECT_EQ(loaded_.run.Log.FailedItemCount(), 0u);
}

TEST_F(RemovalTest, AHeldFileStaysUntilItsHolderLetsGoAndThenGoesReadOnlyOrNot) {
  std::vector<std::string> logged;
  loaded_.run.Log.SetSink([&](std::string_view line) { logged.emplace_back(line); });
  const std::string file = scratch_.Path() + "Uninstall.exe";
  ASSERT_TRUE(test_support::WriteFileBytes(file, {'u'}));
  ASSERT_TRUE(SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY));
  // Without delete sharing the file cannot be removed until held is reset, which lets the test
  // choose the moment.
  UniqueHandle held(
      CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(held);

  // The file is still held, so the call must give up and report false.
  EXPECT_FALSE(DeleteReleasedFile(file, guard_, loaded_.run.Log, 200));
  EXPECT_TRUE(test_support::FileExists(file));
  // Deleting a read-only file can mean clearing its bit first; after a failure the bit has to be
  // there as before.
  EXPECT_NE(GetFileAttributesA(file.c_str()) & FILE_ATTRIBUTE_READONLY, 0u) << "a file that stays keeps its bit";
  // A call that fails leaves one line in the log.
  ASSERT_EQ(logged.size(), 1u);
  // Searching backwards from position 0 can match at the start alone, so this is a test for a
  // prefix; the rest of the line is left open.
  EXPECT_EQ(logged[0].rfind("kept, it could not be deleted", 0), 0u) << logged[0];

  logged.clear();
  // Closes the handle, so the same call on the same read-only file can now succeed.
  held.Reset();
  EXPECT_TRUE(DeleteReleasedFile(file, guard_, loaded_.run.Log, 10000));
  EXPECT_FALSE(test_support::FileExists(file));
  EXPECT_EQ(logged, std::vector<std::string>{"deleted: " + file});
  // The call before removed the file, so this one finds nothing and still reports success.
  EXPECT_TRUE(DeleteReleasedFile(file, guard_, loaded_.run.Log, 0)) << "a file that is gone is deleted";
}

}  // namespace
}  // namespace setup::test
