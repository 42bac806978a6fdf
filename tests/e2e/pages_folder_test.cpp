// The folder page of a running setup, driven from outside: which folder texts let Next on,
// the installation folder that follows the text, the shell's folder browser with the default
// subfolder rule, and the free-space check on a small drive.

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <string>

#include "base/exit_code.h"
#include "file_system.h"
#include "package/setting_index.h"
#include "pages_wine.h"
#include "process_helpers.h"
#include "scratch_folder.h"
#include "screenshot.h"
#include "ui/control_ids.h"
#include "wizard_run.h"
#include "wizard_window.h"

namespace {

namespace id = setup::ui::id;
namespace setting = setup::setting;
using namespace test_support;

TEST(PagesFolder, TheFolderTextDecidesNextAndTheInstallationFolderFollowsIt) {
  test_support::ScratchFolder scratch;
  const std::string log = scratch.Path() + "program.log";
  test_support::ScopedEnvironment logVariable("STAND_IN_LOG", log);
  // The program of the finish page is given the installation folder, so its command line shows
  // the folder the installation used.
  for (const char* ending : {"", "\\"}) {
    SCOPED_TRACE(std::string("folder text ending in \"") + ending + "\"");
    DeleteFileA(log.c_str());
    setup::builder::PackageProject project = FlowProject(
        {setting::ShowFolderPage, setting::ShowFinishPage, setting::OfferRunProgram, setting::RunProgramChecked});
    project.Set(setting::FinishProgram, "\"" + test_support::DosPath(STAND_IN_FINISH_PROGRAM_EXE) + "\" @$&%04");
    WizardRun run(std::move(project));
    Wizard w{WaitForWizard(run.Pid())};
    ASSERT_NE(w.window, nullptr);
    ASSERT_TRUE(w.OnPanel(id::FolderPanel));
    HWND edit = w.Control(id::FolderEdit), next = w.Control(id::NextButton);

    struct Case {
      const char* text;
      bool next;
    };
    const Case cases[] = {{"C", false},    {"C:", false},      {"C:\\", true},
                          {"Q:\\", false}, {"Q:\\any", false}, {"c:\\x", true}};
    for (const Case& c : cases) {
      SetText(edit, c.text);
      EXPECT_EQ(Enabled(next), c.next) << c.text;
    }

    const std::string folder = scratch.Path() + "inst";
    SetText(edit, folder + ending);
    ASSERT_TRUE(Enabled(next));
    Click(next);
    ASSERT_TRUE(WaitFor([&] { return TextOf(next) == run.Text(41); })) << "the finish page";
    EXPECT_TRUE(test_support::FileExists(folder + "\\readme.txt"));
    Click(next);
    EXPECT_EQ(run.Child().WaitForExit(), static_cast<DWORD>(setup::ExitCode::Finished));
    ASSERT_TRUE(WaitFor([&] { return !test_support::ReadLines(log).empty(); }, 10000));
    const auto fields = test_support::SplitFields(test_support::ReadLines(log).at(0));
    ASSERT_EQ(fields.size(), 4u);
    const std::string commandLine = fields[3];
    // The folder code gives the installation folder less its one closing backslash.
    EXPECT_EQ(commandLine.substr(commandLine.size() - folder.size() - 1), " " + folder) << commandLine;
  }
}

// The browser of the folder page: a dialog of the child process owned by the wizard.
struct BrowserSearch {
  HWND owner, found;
};

BOOL CALLBACK FindBrowser(HWND hwnd, LPARAM data) {
  auto* search = reinterpret_cast<BrowserSearch*>(data);
  char name[32] = {};
  GetClassNameA(hwnd, name, sizeof name);
  if (std::string(name) != "#32770" || GetWindow(hwnd, GW_OWNER) != search->owner || !IsWindowVisible(hwnd))
    return TRUE;
  search->found = hwnd;
  return FALSE;
}

HWND WaitForBrowser(HWND wizard) {
  BrowserSearch search{wizard, nullptr};
  WaitFor([&] {
    EnumWindows(FindBrowser, reinterpret_cast<LPARAM>(&search));
    return search.found != nullptr;
  });
  return search.found;
}

struct TextSearch {
  const std::string& text;
  bool found;
};

BOOL CALLBACK FindText(HWND hwnd, LPARAM data) {
  auto* search = reinterpret_cast<TextSearch*>(data);
  search->found = TextOf(hwnd) == search->text;
  return !search->found;
}

bool ShowsText(HWND dialog, const std::string& text) {
  TextSearch search{text, false};
  EnumChildWindows(dialog, FindText, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// What a user's click on a folder of the tree does: the dialog selects that folder.
void SelectInBrowser(HWND browser, const std::string& path) {
  std::vector<char> text(path.begin(), path.end());
  text.push_back('\0');
  test_support::SendWithRemoteData(browser, BFFM_SETSELECTIONA, TRUE, text);
}

struct BrowseCase {
  const char* name;
  // Paths; "<default>" at the start stands for the default folder, "<D>" for the root of
  // drive D, "<unchanged>" for the text before browsing.
  const char* select;  // nullptr: what the browser preselected
  int button;
  const char* expected;
};

class PagesBrowse : public testing::Test {
 protected:
  void SetUp() override {
    driveFolder_ = scratch_.Path() + "drive d";
    CreateDirectoryA(driveFolder_.c_str(), nullptr);
    drive_.emplace('D', test_support::UnixPath(driveFolder_));
    ASSERT_TRUE(drive_->Defined()) << "Wine's mount manager gives drive D to " << driveFolder_;
    // The default folder exists, so the browser can preselect it; it lies right below the root
    // of C: because Wine's browser finds folders below the user's profile only now and then.
    defaultParent_ = "C:\\pages-browse-" + std::to_string(GetCurrentProcessId());
    defaultFolder_ = defaultParent_ + "\\app";
    for (const std::string& folder : {defaultParent_, defaultFolder_, defaultFolder_ + "X"})
      ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr)) << folder;
  }
  void TearDown() override {
    if (!defaultParent_.empty()) test_support::RemoveTree(defaultParent_);
  }

  // Browses once per case in one run; each case starts from the text the one before left.
  void Browse(const std::string& subfolder, const std::vector<BrowseCase>& cases) {
    setup::builder::PackageProject project = FlowProject({setting::ShowFolderPage});
    project.Set(setting::DefaultSubfolder, subfolder);
    WizardRun run(std::move(project), "/P=" + defaultFolder_);
    Wizard w{WaitForWizard(run.Pid())};
    ASSERT_NE(w.window, nullptr);
    ASSERT_TRUE(w.OnPanel(id::FolderPanel));
    HWND edit = w.Control(id::FolderEdit);
    for (const BrowseCase& c : cases) {
      SCOPED_TRACE(c.name);
      const std::string before = TextOf(edit);
      Click(w.Control(id::BrowseButton));
      HWND browser = WaitForBrowser(w.window);
      ASSERT_NE(browser, nullptr) << "the browser is owned by the wizard window";
      EXPECT_TRUE(ShowsText(browser, run.Text(49))) << "title text 49";
      auto resolve = [&](std::string path) {
        if (path.rfind("<default>", 0) == 0) return defaultFolder_ + path.substr(9);
        if (path == "<D>") return drive_->Root();
        return path == "<unchanged>" ? before : path;
      };
      if (c.select) SelectInBrowser(browser, resolve(c.select));
      // The dialog walks its tree down to the folder it selects; OK counts once it is there.
      const std::string target = resolve(c.select ? c.select : "<default>");
      const std::string leaf = target.substr(target.find_last_of('\\') + 1);
      HWND tree = FindWindowExA(browser, nullptr, WC_TREEVIEWA, nullptr);
      if (!leaf.empty()) {
        EXPECT_TRUE(WaitFor([&] { return test_support::TreeViewSelectedText(tree) == leaf; }, 5000))
            << "selected in the browser: " << test_support::TreeViewSelectedText(tree);
      }
      ASSERT_TRUE(PressBoxButton(browser, c.button));
      ASSERT_TRUE(WaitFor([&] { return !IsWindow(browser); }));
      const std::string expected = resolve(c.expected);
      EXPECT_TRUE(WaitFor([&] { return TextOf(edit) == expected; }, 5000))
          << "edit: " << TextOf(edit) << ", expected: " << expected;
      EXPECT_TRUE(Enabled(w.Control(id::NextButton)));
    }
  }

  test_support::ScratchFolder scratch_;
  std::string driveFolder_, defaultParent_, defaultFolder_;
  std::optional<test_support::WineDrive> drive_;
};

TEST_F(PagesBrowse, WithADefaultSubfolder) {
  // The default folder is "C:\pages-browse-<pid>\app"; "...\appX" starts with its characters.
  Browse("App", {
                    {"OK on the preselected default folder keeps it", nullptr, IDOK, "<default>"},
                    {"a root of another drive gets the subfolder", "<D>", IDOK, "D:\\App"},
                    {"cancel leaves the text", "<D>", IDCANCEL, "<unchanged>"},
                    {"a folder starting with the default's characters is kept", "<default>X", IDOK, "<default>X"},
                });
}

TEST_F(PagesBrowse, ABareDriveWithoutDefaultSubfolderKeepsItsBackslash) {
  Browse("", {{"root of drive D", "<D>", IDOK, "D:\\"}});
}

// The group box draws only its frame, so its inside shows whatever painted there last: on a
// first page nothing had, and it read black.
TEST(PagesFolder, TheFrameIsInsideThePanelColourWhicheverPageComesFirst) {
  for (const bool folderFirst : {true, false}) {
    SCOPED_TRACE(folderFirst ? "the folder page first" : "reached from the welcome page");
    WizardRun run(folderFirst ? FlowProject({setting::ShowFolderPage})
                              : FlowProject({setting::ShowWelcomePage, setting::ShowFolderPage}));
    Wizard w{WaitForWizard(run.Pid())};
    ASSERT_NE(w.window, nullptr);
    if (!folderFirst) {
      Click(w.Control(id::NextButton));
      ASSERT_TRUE(PostedMessagesHandled(w.window));
    }
    ASSERT_TRUE(w.OnPanel(id::FolderPanel));
    HWND panel = w.Control(id::FolderPanel);
    RECT browse{}, frame{};
    GetWindowRect(w.Control(id::BrowseButton), &browse);
    GetWindowRect(w.Control(id::FolderFrame), &frame);
    MapWindowPoints(HWND_DESKTOP, panel, reinterpret_cast<POINT*>(&browse), 2);
    MapWindowPoints(HWND_DESKTOP, panel, reinterpret_cast<POINT*>(&frame), 2);
    const auto pixel = [](const test_support::Image& image, LONG x, LONG y) {
      return image.Pixels.at(static_cast<size_t>(y) * image.Width + x);
    };
    for (const char* when : {"shown", "redrawn"}) {
      SCOPED_TRACE(when);
      if (std::string(when) == "redrawn") RedrawWindow(panel, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
      ASSERT_TRUE(WaitForPainted(w.window));
      const test_support::Image image = test_support::CaptureWindow(panel);
      ASSERT_GT(image.Width, frame.right);
      const uint32_t panelColour = pixel(image, frame.left - 4, (frame.top + frame.bottom) / 2);
      const LONG middle = (browse.top + browse.bottom) / 2;
      EXPECT_EQ(pixel(image, (browse.right + frame.right) / 2, middle), panelColour) << "right of Browse";
      EXPECT_EQ(pixel(image, frame.left + 8, frame.bottom - 6), panelColour) << "below the edit";
    }
  }
}

// Wine reaches "\\server\share" through a link in the prefix's dosdevices\unc folder, so a
// share needs no network here.
TEST(PagesFolder, AFolderOnAShareGetsTheSharesFreeSpace) {
  test_support::ScratchFolder scratch;
  const std::string server = "setuprt-test-" + std::to_string(GetCurrentProcessId());
  // The scratch folder lies on C:, the prefix's drive_c.
  std::string inDriveC = scratch.Path().substr(2);
  std::replace(inDriveC.begin(), inDriveC.end(), '\\', '/');
  const std::string script = "set -e; d=\"$WINEPREFIX/dosdevices/unc/" + server + "\"; mkdir -p \"$d\"; ln -sfn " +
                             "\"$WINEPREFIX/drive_c\"" + test_support::ShellQuoted(inDriveC) + " \"$d/share\"";
  ASSERT_EQ(test_support::RunUnixScript(script, scratch.Path()), 0);
  struct Unlink {
    std::string script, folder;
    ~Unlink() { test_support::RunUnixScript(script, folder); }
  } unlink{"rm -rf \"$WINEPREFIX/dosdevices/unc/" + server + "\"", scratch.Path()};
  const std::string share = "\\\\" + server + "\\share\\";
  ULARGE_INTEGER available{}, total{}, free{};
  if (!GetDiskFreeSpaceExA(share.c_str(), &available, &total, &free)) GTEST_SKIP() << "this Wine reaches no share";

  for (const bool tooLittle : {false, true}) {
    SCOPED_TRACE(tooLittle ? "more required than the share has" : "enough on the share");
    setup::builder::PackageProject project = FlowProject({setting::ShowFolderPage, setting::ShowReadyPage});
    // The setting is a signed 32-bit number: a share with more free bytes passes any of them.
    project.Set(setting::RequiredSpace,
                tooLittle && free.QuadPart < 0x7FFFFFFF ? std::to_string(free.QuadPart + 1) : "1");
    if (tooLittle && free.QuadPart >= 0x7FFFFFFF) continue;
    WizardRun run(std::move(project));
    Wizard w{WaitForWizard(run.Pid())};
    ASSERT_NE(w.window, nullptr);
    ASSERT_TRUE(w.OnPanel(id::FolderPanel));
    SetText(w.Control(id::FolderEdit), share + "App");
    ASSERT_TRUE(Enabled(w.Control(id::NextButton))) << "the folder test takes a share";
    Click(w.Control(id::NextButton));
    if (!tooLittle) {
      EXPECT_TRUE(w.OnPanel(id::ReadyPanel));
      EXPECT_EQ(test_support::WaitForMessageBox(run.Pid(), 0), nullptr);
      continue;
    }
    HWND box = test_support::WaitForMessageBox(run.Pid());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(test_support::MessageBoxText(box), run.Text(8) + "\\\\" + server + "\\share" + run.Text(48));
    test_support::PressOk(box);
    EXPECT_TRUE(w.OnPanel(id::FolderPanel));
  }
}

struct SpaceCase {
  const char* required;
  bool staysOnFolderPage;
};

void PrintTo(const SpaceCase& c, std::ostream* out) { *out << "RequiredSpace " << c.required; }

class PagesFreeSpace : public testing::TestWithParam<SpaceCase> {};

constexpr unsigned long long kSmallDriveBytes = 8ull << 20;

TEST_P(PagesFreeSpace, TooLittleSpaceShowsTheMessageAndStaysOnTheFolderPage) {
  test_support::ScratchFolder scratch;
  test_support::SmallDrive drive(scratch.Path(), kSmallDriveBytes);
  if (!drive.Ready()) GTEST_SKIP() << "no RAM file system can be mounted here (needs root)";
  ULARGE_INTEGER available{}, total{}, free{};
  ASSERT_TRUE(GetDiskFreeSpaceExA(drive.Root().c_str(), &available, &total, &free));
  // Typed in lower case: the message names the drive in upper case.
  const std::string typed = std::string(1, static_cast<char>(drive.Letter() - 'A' + 'a')) + ":\\app";
  ASSERT_EQ(free.QuadPart, kSmallDriveBytes) << "an empty drive of known size";

  setup::builder::PackageProject project = FlowProject({setting::ShowFolderPage, setting::ShowReadyPage});
  project.Set(setting::RequiredSpace, GetParam().required);
  WizardRun run(std::move(project));
  Wizard w{WaitForWizard(run.Pid())};
  ASSERT_NE(w.window, nullptr);
  ASSERT_TRUE(w.OnPanel(id::FolderPanel));
  SetText(w.Control(id::FolderEdit), typed);
  ASSERT_TRUE(Enabled(w.Control(id::NextButton)));
  Click(w.Control(id::NextButton));
  if (!GetParam().staysOnFolderPage) {
    // The space check runs before the next page shows: on the ready page, a box would be up.
    EXPECT_TRUE(w.OnPanel(id::ReadyPanel));
    EXPECT_EQ(test_support::WaitForMessageBox(run.Pid(), 0), nullptr);
    return;
  }
  HWND box = test_support::WaitForMessageBox(run.Pid());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(test_support::MessageBoxText(box), run.Text(8) + std::string(1, drive.Letter()) + run.Text(48))
      << "the drive letter upper-cased";
  EXPECT_EQ(test_support::WindowText(box), run.Text(42));
  EXPECT_EQ(GetWindow(box, GW_OWNER), w.window);
  test_support::PressOk(box);
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(box); }));
  EXPECT_TRUE(w.OnPanel(id::FolderPanel));
  EXPECT_EQ(TextOf(w.Control(id::NextButton)), run.Text(23)) << "the folder page's caption again";
  EXPECT_EQ(TextOf(w.Control(id::FolderEdit)), typed);
}

INSTANTIATE_TEST_SUITE_P(Cases, PagesFreeSpace,
                         testing::Values(SpaceCase{"0", false}, SpaceCase{"8388608", false},
                                         SpaceCase{"8388609", true}),
                         [](const testing::TestParamInfo<SpaceCase>& info) {
                           return std::string("Required") + info.param.required;
                         });

}  // namespace
