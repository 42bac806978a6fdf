// Whole installations of builder-made packages, read back from outside the runtime: the
// registry values with their types and bytes, INI files through the system's profile
// functions, shortcut files loaded through the shell link object, the font registrations,
// the programs of both stages with what they saw, and the server registration by the
// system's own tool. Stand-ins (stand_ins/) record what ran.

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <optional>

#include "base/exit_code.h"
#include "file_system.h"
#include "package/setting_index.h"
#include "package_writer.h"
#include "pages_wine.h"
#include "process_helpers.h"
#include "record_lists.h"
#include "scratch_folder.h"
#include "setup_front.h"
#include "shell_links.h"
#include "test_font.h"
#include "ui/control_ids.h"
#include "wizard_run.h"
#include "wizard_window.h"

namespace {

using setup::builder::ListId;
using setup::builder::PackageProject;
using setup::builder::Record;
using test_support::LinkFields;
using test_support::LoadLink;
using test_support::ShellFolder;
using namespace test_support;
namespace id = setup::ui::id;
namespace setting = setup::setting;

// The exit code of a completed setup, cast once to DWORD so that it compares directly with what
// WaitForExit reports.
constexpr DWORD kFinished = static_cast<DWORD>(setup::ExitCode::Finished);
// The fixture's destructor deletes this key under every root where the tests write it. Keep new
// test values below it, or they stay behind in the registry.
constexpr char kTestKey[] = "Software\\SetupE2E";
// Names both a plain key for the root tests and the file class that the document test links to its
// extension, since entries under HKEY_CLASSES_ROOT sit side by side without a vendor folder.
constexpr char kClassesKey[] = "SetupE2E.Test";
constexpr char kDocumentExtension[] = ".setupe2e";

// The destination may hold macros, which the installation expands: "@$&%04" stands for the
// application folder, so "@$&%04\program.exe" ends up directly inside it.
setup::builder::FileDefinition FileOf(const std::string& destination, std::vector<uint8_t> bytes) {
  setup::builder::FileDefinition file;
  file.destination = destination;
  file.bytes = std::move(bytes);
  file.fileTime = kFileTime;
  return file;
}

// Adds no terminating zero. A caller that expects REG_SZ data appends '\0' itself, because the
// registry stores the terminator as part of the value.
std::vector<uint8_t> TextBytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// Keeps a value as raw type and bytes, so a comparison also catches the right content under the
// wrong type, or a missing terminator.
struct RegistryValue {
  DWORD type = 0;
  std::vector<uint8_t> bytes;
  bool operator==(const RegistryValue&) const = default;
};

// Gives nullopt for a missing key and for a missing value alike, but a value of no bytes comes
// back as a present result with an empty vector. The "empty binary" case depends on that
// difference. An empty name reads the key's default value.
std::optional<RegistryValue> ReadRegistryValue(HKEY root, const std::string& key, const std::string& name) {
  HKEY opened = nullptr;
  if (RegOpenKeyExA(root, key.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) return std::nullopt;
  RegistryValue value;
  DWORD size = 0;
  // Without a buffer the call reports just the type and the size, which the second call needs for
  // its allocation.
  LONG status = RegQueryValueExA(opened, name.c_str(), nullptr, &value.type, nullptr, &size);
  if (status == ERROR_SUCCESS) {
    value.bytes.resize(size);
    status = RegQueryValueExA(opened, name.c_str(), nullptr, &value.type, value.bytes.data(), &size);
    // The second call writes back the size it really delivered, so the vector is cut to that.
    value.bytes.resize(size);
  }
  RegCloseKey(opened);
  if (status != ERROR_SUCCESS) return std::nullopt;
  return value;
}

// Looks at the key alone, so a key without values counts as existing.
bool KeyExists(HKEY root, const std::string& key) {
  HKEY opened = nullptr;
  if (RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
  RegCloseKey(opened);
  return true;
}

// Returns 0 for a key that cannot be opened as well as for an empty one; a test that expects 0
// must check KeyExists too.
DWORD ValueCount(HKEY root, const std::string& key) {
  HKEY opened = nullptr;
  DWORD values = 0;
  if (RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return 0;
  RegQueryInfoKeyA(opened, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr, nullptr,
                   nullptr);
  RegCloseKey(opened);
  return values;
}

// Seeds a value before an installation. RegCreateKeyExA opens the key if it exists and otherwise
// creates it with its missing parents, so repeated calls for one key add to it.
void SetDword(const std::string& key, const std::string& name, DWORD value) {
  HKEY created = nullptr;
  RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &created, nullptr);
  RegSetValueExA(created, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  RegCloseKey(created);
}

// The default "<missing>" tells an absent key from one that is present but empty, which yields "".
// Pass a full path: the profile functions look for a bare file name in the Windows folder.
std::string IniValue(const std::string& file, const std::string& section, const std::string& key) {
  char value[4096] = {};
  GetPrivateProfileStringA(section.c_str(), key.c_str(), "<missing>", value, sizeof value, file.c_str());
  return value;
}

// Searching backwards from position 0 can match only at the start of the line, so this is a prefix
// test that does not scan the rest.
bool LogHas(const std::vector<std::string>& lines, const std::string& start) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(start, 0) == 0; });
}

class InstallSteps : public testing::Test {
 protected:
  InstallSteps() : log_(scratch_.Path() + "stand-ins.log"), logVariable_("STAND_IN_LOG", log_) {}
  ~InstallSteps() override {
    // Runs after a failed assertion too, so one test's leftovers cannot satisfy the next. A test
    // writes only some of these keys; deleting a missing one just returns an error code.
    RegDeleteTreeA(HKEY_CURRENT_USER, kTestKey);
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, kTestKey);
    RegDeleteTreeA(HKEY_CLASSES_ROOT, kClassesKey);
    RegDeleteTreeA(HKEY_CLASSES_ROOT, kDocumentExtension);
    // The top level of HKEY_USERS holds loaded user hives, so the test key lies inside the
    // .DEFAULT hive instead of beside it.
    RegDeleteTreeA(HKEY_USERS, (std::string(".DEFAULT\\") + kTestKey).c_str());
    RegDeleteTreeA(HKEY_CURRENT_CONFIG, kTestKey);
  }

  // A silent installation that must finish without a failed item.
  void InstallSilently(WizardRun& run) { EXPECT_EQ(run.Child().WaitForExit(60000), kFinished); }
  // Reads the file anew on each call, which lets WaitFor poll it while other processes are still
  // adding lines.
  std::vector<std::string> Log() const { return test_support::ReadLines(log_); }

  // Members are built in the order of their declaration: log_ takes its path from scratch_, and
  // logVariable_ its value from log_. Keep this order. It also means the folder is destroyed last.
  test_support::ScratchFolder scratch_{"install steps"};
  std::string log_;
  test_support::ScopedEnvironment logVariable_;
};

TEST_F(InstallSteps, RegistryValuesHaveTheTypesAndBytesTheirRecordsSay) {
  const std::string key = std::string(kTestKey) + "\\Values";
  SetDword(key, "kept", 7);
  SetDword(key, "kept by a flag other than 1", 7);
  SetDword(key, "replaced", 7);

  PackageProject project = FlowProject({});
  struct Case {
    const char* name;
    const char* data;
    const char* kind;
    const char* overwrite;
    RegistryValue expected;
  };
  using Bytes = std::vector<uint8_t>;
  const Bytes seven = {7, 0, 0, 0};
  const Case cases[] = {
      {"text", "a b", "0", "1", {REG_SZ, {'a', ' ', 'b', 0}}},
      {"", "the default value", "0", "1", {REG_SZ, TextBytes(std::string("the default value") + '\0')}},
      {"hex", "0aFF", "1", "1", {REG_BINARY, {0x0A, 0xFF}}},
      {"odd hex", "0aF", "1", "1", {REG_BINARY, {0x0A}}},
      {"empty binary", "", "1", "1", {REG_BINARY, {}}},
      {"minus one", "-1", "2", "1", {REG_DWORD, {0xFF, 0xFF, 0xFF, 0xFF}}},
      {"digits then letters", "258abc", "2", "1", {REG_DWORD, {0x02, 0x01, 0, 0}}},
      {"no digits", "abc", "2", "1", {REG_DWORD, {0, 0, 0, 0}}},
      {"kept", "text", "0", "0", {REG_DWORD, seven}},
      {"kept by a flag other than 1", "text", "0", "yes", {REG_DWORD, seven}},
      {"replaced", "text", "0", "1", {REG_SZ, {'t', 'e', 'x', 't', 0}}},
  };
  auto& records = project.List(ListId::RegistryEntries);
  for (const Case& c : cases) records.push_back(Record{"1", key, c.name, c.data, c.kind, c.overwrite, "1"});
  records.push_back(Record{"1", key, "folder", "@$&%04\\data", "0", "1", "0"});
  records.push_back(Record{"1", key + "\\kind three\\deeper", "x", "1", "3", "1", "0"});
  // Every root a package names by its code.
  const std::pair<const char*, HKEY> roots[] = {
      {"0", HKEY_CLASSES_ROOT}, {"2", HKEY_LOCAL_MACHINE}, {"3", HKEY_USERS}, {"5", HKEY_CURRENT_CONFIG}};
  auto rootKey = [](HKEY root) {
    if (root == HKEY_CLASSES_ROOT) return std::string(kClassesKey);
    if (root == HKEY_USERS) return std::string(".DEFAULT\\") + kTestKey;
    return std::string(kTestKey);
  };
  for (const auto& [code, root] : roots) records.push_back(Record{code, rootKey(root), "root", code, "0", "1", "0"});

  WizardRun run(std::move(project), "/S");
  InstallSilently(run);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadRegistryValue(HKEY_CURRENT_USER, key, c.name), c.expected);
  }
  EXPECT_EQ(ReadRegistryValue(HKEY_CURRENT_USER, key, "folder"),
            (RegistryValue{REG_SZ, TextBytes(run.AppFolder() + "\\data" + '\0')}));
  EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, key + "\\kind three\\deeper")) << "the key is created";
  EXPECT_EQ(ValueCount(HKEY_CURRENT_USER, key + "\\kind three\\deeper"), 0u) << "but no value written";
  for (const auto& [code, root] : roots) {
    SCOPED_TRACE(code);
    EXPECT_EQ(ReadRegistryValue(root, rootKey(root), "root"),
              (RegistryValue{REG_SZ, {static_cast<uint8_t>(*code), 0}}));
  }
}

TEST_F(InstallSteps, IniEntriesAreWrittenUnlessAFlagOfZeroFindsAValue) {
  const std::string existing = scratch_.Path() + "existing.ini";
  // The four keys cover a value kept by flag "0", one kept by an empty flag, one replaced by flag
  // "1", and a key that is present without text.
  ASSERT_TRUE(test_support::WriteFileBytes(
      existing, TextBytes("[app]\r\nkept=old\r\nkept by an empty flag=old\r\nreplaced=old\r\nempty=\r\n")));
  PackageProject project = FlowProject({});
  // Neither "conf" nor "deeper" exists beforehand, so the installation has to create both levels
  // before it can write the file.
  const std::string fresh = "@$&%04\\conf\\deeper\\fresh.ini";
  // The fields start with file, section, key, value and overwrite flag. The last record puts
  // macros into the file, the section and the value at once.
  project.List(ListId::IniEntries) = {
      Record{existing, "app", "kept", "new", "0", "1"},
      Record{existing, "app", "kept by an empty flag", "new", "", "1"},
      Record{existing, "app", "replaced", "new", "1", "1"},
      Record{existing, "app", "empty", "new", "0", "1"},
      Record{existing, "other section", "added", "new", "0", "1"},
      Record{fresh, "drive @$&%17", "folder", "@$&%04", "0", "1"},
  };
  WizardRun run(std::move(project), "/S");
  InstallSilently(run);
  EXPECT_EQ(IniValue(existing, "app", "kept"), "old");
  EXPECT_EQ(IniValue(existing, "app", "kept by an empty flag"), "old");
  EXPECT_EQ(IniValue(existing, "app", "replaced"), "new");
  EXPECT_EQ(IniValue(existing, "app", "empty"), "new") << "an empty value counts as none";
  EXPECT_EQ(IniValue(existing, "other section", "added"), "new");
  const std::string freshPath = run.AppFolder() + "\\conf\\deeper\\fresh.ini";
  EXPECT_TRUE(test_support::FileExists(freshPath)) << "its folders were created";
  // The first two characters are the drive, such as "C:" from "C:\Temp\", which is what "@$&%17"
  // has to become in the section name.
  std::string drive = test_support::TempFolder().substr(0, 2);
  EXPECT_EQ(IniValue(freshPath, "drive " + drive, "folder"), run.AppFolder()) << "section and value expanded";
}

// Links in the user's own folders, removed again with the test.
class UserLinks {
 public:
  // RemoveDirectoryA removes only empty folders, so the links go first and then the folders in
  // reverse order of their adding: "Vendor\Product" before "Vendor". A folder that still holds
  // something else stays.
  ~UserLinks() {
    for (const std::string& path : paths_) DeleteFileA(path.c_str());
    for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder) RemoveDirectoryA(folder->c_str());
  }
  // Notes the path for removal without creating anything. The reference points into a vector that
  // may move at the next call, so callers that keep the path copy it into a string.
  const std::string& Link(std::string path) { return paths_.emplace_back(std::move(path)); }
  // Add a parent before its child; the destructor relies on that order.
  const std::string& Folder(std::string path) { return folders_.emplace_back(std::move(path)); }

 private:
  std::vector<std::string> paths_, folders_;
};

PackageProject ShortcutProject() {
  PackageProject project =
      FlowProject({setting::CreateProgramGroup, setting::OfferShortcutOptions, setting::OfferDesktopShortcut,
                   setting::OfferStartMenuShortcut, setting::OfferQuickLaunchShortcut});
  project.Set(setting::DefaultGroupName, "SetupE2E Vendor\\Product");
  project.files.push_back(FileOf("@$&%04\\program.exe", test_support::ProgramImage(STAND_IN_STEP_PROGRAM_EXE)));
  project.List(ListId::ShortcutEntries) = {
      Record{"0", "Group link.lnk", "@$&%04\\program.exe", "--flag \"x y\"", "In the group", "@$&%04\\program.exe", "1",
             ""},
      Record{"1", "SetupE2E Desktop.lnk", "@$&%04\\program.exe", "", "On the desktop", "", "", "@$&%05"},
      Record{"2", "SetupE2E Start.lnk", "@$&%04\\program.exe", "", "", "", "3", "@$&%04\\"},
      Record{"3", "SetupE2E Quick.lnk", "@$&%04\\program.exe", "", "", "", "0", ""},
      Record{"4", "@$&%04\\links\\deeper\\full.lnk", "@$&%04\\readme.txt", "", "Full path", "", "0", ""},
      Record{"4", "@$&%04\\links\\bare.lnk", "notepad.exe", "", "", "", "0", ""},
      Record{"9", "unknown kind.lnk", "@$&%04\\program.exe", "", "", "", "0", ""},
  };
  return project;
}

// There is no CSIDL for this folder, so its path is put together from the application data folder.
std::string QuickLaunchFolder() { return ShellFolder(CSIDL_APPDATA) + "\\Microsoft\\Internet Explorer\\Quick Launch"; }

TEST_F(InstallSteps, ShortcutsOfEveryKindWithTheirTargetsArgumentsFoldersAndIcons) {
  // The check near the end that no Quick Launch folder was made means something only if there was
  // none at the start.
  ASSERT_FALSE(test_support::FolderExists(QuickLaunchFolder())) << "a system without a Quick Launch folder";
  // Declared before the run, so it is destroyed after it and also when an assertion leaves the
  // test early.
  UserLinks links;
  const std::string programs = ShellFolder(CSIDL_PROGRAMS);
  links.Folder(programs + "\\SetupE2E Vendor");
  links.Folder(programs + "\\SetupE2E Vendor\\Product");
  const std::string group = links.Link(programs + "\\SetupE2E Vendor\\Product\\Group link.lnk");
  const std::string desktop = links.Link(ShellFolder(CSIDL_DESKTOP) + "\\SetupE2E Desktop.lnk");
  const std::string start = links.Link(ShellFolder(CSIDL_STARTMENU) + "\\SetupE2E Start.lnk");

  // Silent: the hidden boxes keep their ticks and the group its stored name.
  WizardRun run(ShortcutProject(), "/S");
  InstallSilently(run);
  const std::string app = run.AppFolder(), program = app + "\\program.exe";
  std::string temp = test_support::TempFolder();
  // Drops the trailing backslash, since the link's working folder is expected without one.
  temp.pop_back();

  struct Expected {
    const std::string& path;
    LinkFields fields;
  };
  const std::string full = app + "\\links\\deeper\\full.lnk", bare = app + "\\links\\bare.lnk";
  // An empty working folder field falls back to the folder of the target, as in the group and
  // full-path links. The Start menu record names "@$&%04\" and still gives the application folder
  // without its final backslash.
  const Expected expected[] = {
      {group, {program, "--flag \"x y\"", "In the group", app, program, 1}},
      {desktop, {program, "", "On the desktop", temp, "", 0}},
      {start, {program, "", "", app, "", 0}},  // an index without an icon file sets no icon
      {full, {app + "\\readme.txt", "", "Full path", app, "", 0}},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.path);
    const std::optional<LinkFields> link = LoadLink(e.path);
    // Asserted and not merely expected, because the lines below dereference the result.
    ASSERT_TRUE(link.has_value());
    EXPECT_EQ(link->target, e.fields.target);
    EXPECT_EQ(link->arguments, e.fields.arguments);
    EXPECT_EQ(link->description, e.fields.description);
    EXPECT_EQ(link->workingFolder, e.fields.workingFolder);
    EXPECT_EQ(link->iconFile, e.fields.iconFile);
    EXPECT_EQ(link->iconIndex, e.fields.iconIndex);
  }
  const std::optional<LinkFields> bareLink = LoadLink(bare);
  ASSERT_TRUE(bareLink.has_value());
  EXPECT_EQ(bareLink->workingFolder, "") << "a bare target name has no folder";
  EXPECT_FALSE(test_support::FolderExists(QuickLaunchFolder())) << "no Quick Launch link without its folder";
  EXPECT_FALSE(test_support::FileExists(programs + "\\unknown kind.lnk"));
}

TEST_F(InstallSteps, TheShortcutBoxesAndTheGroupAsTypedDecideWhichLinksAreMade) {
  UserLinks links;
  const std::string quickLaunch = QuickLaunchFolder();
  links.Folder(ShellFolder(CSIDL_APPDATA) + "\\Microsoft\\Internet Explorer");
  links.Folder(quickLaunch);
  SHCreateDirectoryExA(nullptr, quickLaunch.c_str(), nullptr);
  const std::string programs = ShellFolder(CSIDL_PROGRAMS);
  const std::string typedGroup = links.Folder(programs + "\\SetupE2E Typed @$&%04");
  const std::string group = links.Link(typedGroup + "\\Group link.lnk");
  const std::string desktop = links.Link(ShellFolder(CSIDL_DESKTOP) + "\\SetupE2E Desktop.lnk");
  const std::string start = links.Link(ShellFolder(CSIDL_STARTMENU) + "\\SetupE2E Start.lnk");
  const std::string quick = links.Link(quickLaunch + "\\SetupE2E Quick.lnk");

  PackageProject project = ShortcutProject();
  for (int shown : {setting::ShowGroupPage, setting::ShowShortcutPage, setting::ShowFinishPage})
    project.Set(shown, "1");
  WizardRun run(std::move(project));
  HWND window = WaitForWizard(run.Pid());
  ASSERT_NE(window, nullptr);
  const Wizard wizard{window};
  ASSERT_TRUE(wizard.OnPanel(id::GroupPanel));
  ASSERT_TRUE(WaitFor([&] { return TextOf(wizard.Control(id::CancelButton)) == run.Text(25); }));
  SendMessageA(wizard.Control(id::GroupEdit), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("SetupE2E Typed @$&%04"));
  Click(wizard.Control(id::NextButton));
  ASSERT_TRUE(wizard.OnPanel(id::ShortcutPanel));
  for (int box : {id::DesktopShortcutBox, id::StartMenuShortcutBox}) {
    Click(wizard.Control(box));
    ASSERT_TRUE(WaitFor([&] { return SendMessageA(wizard.Control(box), BM_GETCHECK, 0, 0) == BST_UNCHECKED; }));
  }
  Click(wizard.Control(id::NextButton));
  ASSERT_TRUE(WaitFor([&] { return TextOf(wizard.Control(id::NextButton)) == run.Text(41); }));
  Click(wizard.Control(id::NextButton));
  EXPECT_EQ(run.Child().WaitForExit(), kFinished);

  EXPECT_TRUE(LoadLink(group).has_value()) << "the group as typed, its macro not expanded";
  EXPECT_TRUE(LoadLink(quick).has_value()) << "Quick Launch, now that its folder exists";
  EXPECT_FALSE(test_support::FileExists(desktop));
  EXPECT_FALSE(test_support::FileExists(start));
}

// Font registrations are machine-wide and lie outside the fixture's test keys, so this class
// removes the test's values and its font file itself.
class FontRegistrations {
 public:
  FontRegistrations() : fontsFolder_(ShellFolder(CSIDL_FONTS)) {}
  ~FontRegistrations() {
    HKEY key = Key();
    for (const char* name : kNames) RegDeleteValueA(key, name);
    RegCloseKey(key);
    DeleteFileA(InFontsFolder().c_str());
  }
  // A copy would delete the registrations in its own destructor while the test still needs them.
  FontRegistrations(const FontRegistrations&) = delete;
  FontRegistrations& operator=(const FontRegistrations&) = delete;

  // The caller closes the key. Full access to this part of HKEY_LOCAL_MACHINE needs administrator
  // rights; if opening fails the result is null.
  static HKEY Key() {
    HKEY key = nullptr;
    RegOpenKeyExA(HKEY_LOCAL_MACHINE, kFontsKey, 0, KEY_ALL_ACCESS, &key);
    return key;
  }
  std::string InFontsFolder() const { return fontsFolder_ + "\\SetupE2E Symbols.ttf"; }
  // Returns the text without its terminator: the 8 stored bytes of "old.ttf" become 7 characters.
  // A value of another type or without bytes counts as absent.
  std::optional<std::string> Data(const char* name) const {
    const auto value = ReadRegistryValue(HKEY_LOCAL_MACHINE, kFontsKey, name);
    if (!value || value->type != REG_SZ || value->bytes.empty()) return std::nullopt;
    return std::string(value->bytes.begin(), value->bytes.end() - 1);
  }

  static constexpr char kFontsKey[] = "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";
  // The test uses these by position: 0 is a font in the Fonts folder, 1 one installed elsewhere,
  // and 2 a name that is registered before the installation. The destructor removes all three.
  static constexpr const char* kNames[] = {"SetupE2E Symbols (TrueType)", "SetupE2E Elsewhere (TrueType)",
                                           "SetupE2E Registered (TrueType)"};

 private:
  std::string fontsFolder_;
};

TEST_F(InstallSteps, FontsAreRegisteredByNameInTheFontsFolderAndByPathElsewhereAndAnnounced) {
  FontRegistrations fonts;
  const std::vector<uint8_t> font = test_support::TestFontBytes();
  ASSERT_FALSE(font.empty());
  {
    HKEY key = FontRegistrations::Key();
    const char old[] = "old.ttf";
    RegSetValueExA(key, FontRegistrations::kNames[2], 0, REG_SZ, reinterpret_cast<const BYTE*>(old), sizeof old);
    RegCloseKey(key);
  }
  // One window that answers and one that has stopped answering: the change reaches the first,
  // and the second does not hold up the installation.
  test_support::ChildProcess watcher =
      test_support::ChildProcess::Start(test_support::DosPath(STAND_IN_FINISH_PROGRAM_EXE), "--watch");
  test_support::ChildProcess hung =
      test_support::ChildProcess::Start(test_support::DosPath(STAND_IN_HUNG_WINDOW_EXE), "");
  ASSERT_TRUE(WaitFor(
      [&] {
        const auto lines = Log();
        return std::count_if(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.rfind("ready", 0) == 0; }) == 2;
      },
      10000));
  Sleep(6000);  // the system counts a window as hung once it has not read messages for 5 seconds

  PackageProject project = FlowProject({});
  project.files.push_back(FileOf("@$&%15\\SetupE2E Symbols.ttf", font));
  project.files.push_back(FileOf("@$&%04\\fonts\\Symbols.ttf", font));
  project.List(ListId::FontEntries) = {
      // The Fonts folder named in other letter case: still the Fonts folder.
      Record{FontRegistrations::kNames[0], "@$&%02\\FONTS\\SetupE2E Symbols.ttf"},
      Record{FontRegistrations::kNames[1], "@$&%04\\fonts\\Symbols.ttf"},
      Record{FontRegistrations::kNames[2], "@$&%04\\fonts\\Symbols.ttf"},
  };
  const DWORD started = GetTickCount();
  WizardRun run(std::move(project), "/S");
  InstallSilently(run);
  EXPECT_LT(GetTickCount() - started, 20000u) << "the hung window held the installation up";
  EXPECT_TRUE(test_support::FileExists(fonts.InFontsFolder()));
  EXPECT_EQ(fonts.Data(FontRegistrations::kNames[0]), "SetupE2E Symbols.ttf");
  EXPECT_EQ(fonts.Data(FontRegistrations::kNames[1]), run.AppFolder() + "\\fonts\\Symbols.ttf");
  EXPECT_EQ(fonts.Data(FontRegistrations::kNames[2]), "old.ttf") << "an existing registration is kept";
  EXPECT_TRUE(WaitFor([&] { return LogHas(Log(), "font-change|"); }, 5000)) << "the change is announced";
}

// A stage-0 program that waits until the test lets it go, one without the wait flag after it,
// a stage-1 program from the installation itself, and records that must not run here.
PackageProject ProgramsProject(const std::string& release, const std::vector<std::string>& watched) {
  PackageProject project = FlowProject({setting::ShowFinishPage});
  project.files.push_back(FileOf("@$&%04\\bin\\step.exe", test_support::ProgramImage(STAND_IN_STEP_PROGRAM_EXE)));
  // The INI entry and the shortcut give the stage-1 program a result of each of those steps to
  // look for, beside the installed files.
  project.List(ListId::IniEntries) = {Record{"@$&%04\\app.ini", "s", "k", "v", "1", "0"}};
  project.List(ListId::ShortcutEntries) = {Record{"4", "@$&%04\\app.lnk", "@$&%04\\readme.txt", "", "", "", "0", ""}};
  // Every path is quoted and preceded by a space, so it can follow the other parameters directly.
  // An empty list adds nothing.
  std::string paths;
  for (const std::string& path : watched) paths += " \"" + path + "\"";
  const std::string standIn = test_support::DosPath(STAND_IN_STEP_PROGRAM_EXE);
  // After the empty first field come program, parameters, show code, stage and wait flag. "first"
  // runs in stage 0 with show code 7 and is waited for; it ends once the release file exists.
  // "other-stage" names stage 2, which an installation must not run.
  project.List(ListId::SetupRuns) = {
      Record{"", standIn, "first --until \"" + release + "\"" + paths, "7", "0", "1"},
      Record{"", standIn, "second" + paths, "1", "0", "0"},
      Record{"", "@$&%04\\bin\\step.exe", "after" + paths, "0", "1", "1"},
      Record{"", standIn, "other-stage", "1", "2", "0"},
  };
  // Belongs to the uninstallation, so its tag must not turn up in the log of an installation.
  project.List(ListId::UninstallRuns) = {Record{"", standIn, "uninstaller", "1", "0", "0"}};
  return project;
}

// One "ran" line of the log. The initial show of -2 differs from the codes that the records use.
struct Ran {
  unsigned long long created = 0;
  std::string folder;
  int show = -2;
};

// Finds the first line of the form ran, tag, creation time, folder, show code. The field count is
// checked before the numbers are converted, so a line that is still short while the log is being
// polled is passed over.
std::optional<Ran> RanLine(const std::vector<std::string>& lines, const std::string& tag) {
  for (const std::string& line : lines) {
    const auto fields = test_support::SplitFields(line);
    if (fields.size() == 5 && fields[0] == "ran" && fields[1] == tag)
      return Ran{std::stoull(fields[2]), fields[3], std::stoi(fields[4])};
  }
  return std::nullopt;
}

// Returns 0 when no "ended" line carries the tag.
unsigned long long EndedAt(const std::vector<std::string>& lines, const std::string& tag) {
  for (const std::string& line : lines) {
    const auto fields = test_support::SplitFields(line);
    if (fields.size() == 3 && fields[0] == "ended" && fields[1] == tag) return std::stoull(fields[2]);
  }
  return 0;
}

// The paths the program saw, each with whether it existed.
std::vector<std::pair<std::string, bool>> Seen(const std::vector<std::string>& lines, const std::string& tag) {
  // Keeps the order of the log and duplicates, so the size of the result is the number of paths
  // the program reported.
  std::vector<std::pair<std::string, bool>> seen;
  for (const std::string& line : lines) {
    const auto fields = test_support::SplitFields(line);
    if (fields.size() == 4 && fields[0] == "sees" && fields[1] == tag) seen.emplace_back(fields[2], fields[3] == "1");
  }
  return seen;
}

TEST_F(InstallSteps, ProgramsRunBeforeTheFilesAndAfterEverythingWaitingWhereTheyAreFlagged) {
  // Only a name at this point; the file is written later, and until then the first program keeps
  // running.
  const std::string release = scratch_.Path() + "release";
  const std::vector<std::string> watched = {"@$&%04\\readme.txt", "@$&%04\\bin\\step.exe", "@$&%04\\app.ini",
                                            "@$&%04\\app.lnk"};
  WizardRun run(ProgramsProject(release, watched), "/S");
  const std::string app = run.AppFolder();

  ASSERT_TRUE(WaitFor([&] { return RanLine(Log(), "first").has_value(); }, 20000));
  // Gives an installation that does not wait enough time to start the second program, so that its
  // absence from the log is meaningful.
  Sleep(500);
  EXPECT_FALSE(RanLine(Log(), "second")) << "the installation waits for a program with the wait flag";
  // Stage 0 comes before the files, so not even the application folder may exist while its first
  // program runs.
  EXPECT_FALSE(test_support::FolderExists(app));
  // A timeout of 0 asks without waiting; an empty result means the setup is still running.
  EXPECT_FALSE(run.Child().WaitForExit(0));
  ASSERT_TRUE(test_support::WriteFileBytes(release, {'r'}));
  InstallSilently(run);
  // The second program has no wait flag, so the setup may end before its line reaches the log.
  // "after" is waited for and needs no such poll.
  ASSERT_TRUE(WaitFor([&] { return RanLine(Log(), "second").has_value(); }, 5000));

  const std::vector<std::string> lines = Log();
  const std::optional<Ran> first = RanLine(lines, "first"), second = RanLine(lines, "second"),
                           after = RanLine(lines, "after");
  ASSERT_TRUE(first && second && after);
  EXPECT_GT(second->created, EndedAt(lines, "first")) << "started once the waited-for program had ended";
  std::string standInFolder = test_support::DosPath(STAND_IN_STEP_PROGRAM_EXE);
  // Cuts the path at its last backslash, leaving the folder without a trailing one.
  standInFolder.resize(standInFolder.find_last_of('\\'));
  EXPECT_EQ(first->folder, standInFolder) << "each program runs in its own folder";
  EXPECT_EQ(after->folder, app + "\\bin");
  EXPECT_EQ(first->show, 7) << "the record's show code";
  EXPECT_EQ(after->show, 0);
  for (const auto& [path, exists] : Seen(lines, "first")) EXPECT_FALSE(exists) << "stage 0 sees nothing: " << path;
  for (const auto& [path, exists] : Seen(lines, "after")) {
    EXPECT_EQ(path.rfind(app + "\\", 0), 0u) << "parameters are expanded: " << path;
    EXPECT_TRUE(exists) << "stage 1 sees all: " << path;
  }
  // Without this count the loop above would also pass if the program had reported no paths at all.
  EXPECT_EQ(Seen(lines, "after").size(), watched.size());
  EXPECT_FALSE(RanLine(lines, "other-stage"));
  EXPECT_FALSE(RanLine(lines, "uninstaller"));
}

TEST_F(InstallSteps, AProgramGivenAsADocumentOpensWithItsApplication) {
  const std::string command = "\"" + test_support::DosPath(STAND_IN_STEP_PROGRAM_EXE) + "\" document \"%1\"";
  RegSetValueA(HKEY_CLASSES_ROOT, kDocumentExtension, REG_SZ, kClassesKey, sizeof kClassesKey - 1);
  RegSetValueA(HKEY_CLASSES_ROOT, (std::string(kClassesKey) + "\\shell\\open\\command").c_str(), REG_SZ,
               command.c_str(), static_cast<DWORD>(command.size()));
  PackageProject project = FlowProject({});
  project.files.push_back(FileOf(std::string("@$&%04\\notes") + kDocumentExtension, TextBytes("notes")));
  project.List(ListId::SetupRuns) = {Record{"", std::string("@$&%04\\notes") + kDocumentExtension, "", "1", "1", "1"}};
  WizardRun run(std::move(project), "/S");
  InstallSilently(run);
  const std::vector<std::string> lines = Log();
  EXPECT_TRUE(RanLine(lines, "document").has_value());
  EXPECT_EQ(Seen(lines, "document"),
            (std::vector<std::pair<std::string, bool>>{{run.AppFolder() + "\\notes" + kDocumentExtension, true}}));
}

TEST_F(InstallSteps, ServersAreRegisteredByTheSystemsToolNeverByOnePlantedBesideTheSetup) {
  PackageProject project = FlowProject({});
  project.files.push_back(FileOf("@$&%04\\server.dll", test_support::ProgramImage(STAND_IN_SERVER_DLL)));
  project.List(ListId::ServerRegistrations) = {Record{"@$&%04\\server.dll", "1"}};
  project.Set(setting::DefaultInstallDir, scratch_.Path() + "app");
  project.front = test_support::SetupFront();
  const std::string setupFile = scratch_.Path() + "setup.exe";
  setup::builder::BuildPackageFile(project, setupFile);
  // Found first by a search of the current folder, where a downloaded setup usually runs.
  ASSERT_TRUE(test_support::WriteFileBytes(scratch_.Path() + "regsvr32.exe",
                                           test_support::ProgramImage(STAND_IN_REGSVR32_EXE)));

  test_support::ChildProcess setup = test_support::ChildProcess::Start(setupFile, "/S", scratch_.Path());
  ASSERT_TRUE(setup.Started());
  EXPECT_EQ(setup.WaitForExit(60000), kFinished);
  const std::string registered = "registered|" + scratch_.Path() + "app\\server.dll";
  EXPECT_TRUE(WaitFor([&] { return LogHas(Log(), registered); }, 15000)) << "the system's tool registered it";
  EXPECT_TRUE(setup.WaitForAllToEnd()) << "every program the setup started has ended";
  for (const std::string& line : Log()) EXPECT_NE(line.rfind("planted|", 0), 0u) << line;
}

TEST_F(InstallSteps, TheInstallingPageStaysResponsiveWhileAProgramIsWaitedFor) {
  // The release file does not exist yet, so the first stage-0 program holds the installation at a
  // known point for as long as the checks need.
  const std::string release = scratch_.Path() + "release";
  PackageProject project = ProgramsProject(release, {});
  project.Set(setting::ShowWelcomePage, "1");
  WizardRun run(std::move(project));
  HWND window = WaitForWizard(run.Pid());
  ASSERT_NE(window, nullptr);
  const Wizard wizard{window};
  ASSERT_TRUE(wizard.OnPanel(id::WelcomePanel));
  // The end of the wizard's set-up: a click before it would start the installation inside it.
  ASSERT_TRUE(WaitFor([&] { return TextOf(wizard.Control(id::CancelButton)) == run.Text(25); }));
  Click(wizard.Control(id::NextButton));
  ASSERT_TRUE(WaitFor([&] { return RanLine(Log(), "first").has_value(); }));
  ASSERT_TRUE(wizard.OnPanel(id::InstallPanel));
  // WM_NULL has no effect, but the window's thread must be handling messages to answer it. Three
  // probes 300 ms apart, each with a limit of one second, show that it keeps doing so and did not
  // just answer once.
  for (int i = 0; i < 3; ++i) {
    DWORD_PTR answer = 0;
    EXPECT_TRUE(SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &answer))
        << "the wizard answers while it waits";
    Sleep(300);
  }
  EXPECT_EQ(TextOf(wizard.Control(id::StatusLabel)), run.Text(57));
  // The files come after stage 0, so the bar has not moved while the first program is still being
  // waited for.
  EXPECT_EQ(SendMessageA(wizard.Control(id::InstallProgressBar), PBM_GETPOS, 0, 0), 0);
  EXPECT_FALSE(Enabled(wizard.Control(id::NextButton)));
  EXPECT_TRUE(SaveScreenshot(window, "install-steps-waiting-program"));

  // Lets the first program end, after which the installation goes on to the files and to stage 1
  // without further input.
  ASSERT_TRUE(test_support::WriteFileBytes(release, {'r'}));
  ASSERT_TRUE(WaitFor([&] { return TextOf(wizard.Control(id::NextButton)) == run.Text(41); }));
  EXPECT_TRUE(SaveScreenshot(window, "install-steps-after-programs"));
  Click(wizard.Control(id::NextButton));
  EXPECT_EQ(run.Child().WaitForExit(), kFinished);
}

}  // namespace
