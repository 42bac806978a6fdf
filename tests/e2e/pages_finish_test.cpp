// The last pages of a running setup, driven from outside: the finish page's boxes and
// buttons, and what the end of the setup starts: the installed program, the document, the
// restart, the closing message. A stand-in program logs each start and the session's end.

#include <gtest/gtest.h>

#include <windows.h>

#include "base/exit_code.h"
#include "file_system.h"
#include "package/setting_index.h"
#include "package_writer.h"
#include "pages_wine.h"
#include "process_helpers.h"
#include "scratch_folder.h"
#include "test_program.h"
#include "ui/control_ids.h"
#include "wizard_run.h"
#include "wizard_window.h"

namespace {

namespace id = setup::ui::id;
namespace setting = setup::setting;
using namespace test_support;
using test_support::ReadLines;
using test_support::SplitFields;

constexpr DWORD kFinished = static_cast<DWORD>(setup::ExitCode::Finished);
constexpr char kProgram[] = "@$&%04\\program.exe first second";
constexpr char kDocument[] = "@$&%04\\notes.pagesdoc";
constexpr char kDocumentClass[] = "SetupPagesTest.Document";

// The package installs the stand-in as its program and a document of a type of our own.
setup::builder::PackageProject FinishProject(std::initializer_list<int> flags) {
  setup::builder::PackageProject project = FlowProject(flags);
  project.Set(setting::FinishProgram, kProgram);
  project.Set(setting::FinishDocument, kDocument);
  setup::builder::FileDefinition program;
  program.bytes = test_support::ProgramImage(STAND_IN_FINISH_PROGRAM_EXE);
  program.destination = "@$&%04\\program.exe";
  setup::builder::FileDefinition document;
  document.bytes = std::vector<uint8_t>{'n', 'o', 't', 'e', 's'};
  // The same text as the finish-document setting, so the path opened at the end is that of the
  // installed file.
  document.destination = kDocument;
  project.files.push_back(program);
  project.files.push_back(document);
  return project;
}

// Documents of the test's type open with the stand-in, for the test's lifetime.
class DocumentType {
 public:
  DocumentType() {
    // The quotes around %1 keep a document path with a space together as one argument.
    const std::string command = "\"" + test_support::DosPath(STAND_IN_FINISH_PROGRAM_EXE) + "\" \"%1\"";
    SetDefault(".pagesdoc", kDocumentClass);
    SetDefault(std::string(kDocumentClass) + "\\shell\\open\\command", command);
  }
  ~DocumentType() {
    RegDeleteTreeA(HKEY_CLASSES_ROOT, ".pagesdoc");
    // The class key has subkeys, which a plain key deletion would refuse.
    RegDeleteTreeA(HKEY_CLASSES_ROOT, kDocumentClass);
  }
  // A copy's destructor would take the registration away while the first object still needs it.
  DocumentType(const DocumentType&) = delete;
  DocumentType& operator=(const DocumentType&) = delete;

 private:
  static void SetDefault(const std::string& key, const std::string& value) {
    // RegSetValueA sets the default value of the key and creates the key if it is missing, so no
    // separate create and close are needed.
    RegSetValueA(HKEY_CLASSES_ROOT, key.c_str(), REG_SZ, value.c_str(), static_cast<DWORD>(value.size()));
  }
};

struct Start {
  // Start time as a growing number. The restart test also compares it with the time in the
  // "query-end-session" line, so both must come from the same clock.
  unsigned long long created;
  std::string folder;
  std::string commandLine;  // without quotes: Wine quotes a program path that holds a space
};

std::string WithoutQuotes(std::string text) {
  // Removes each quote, not just an outer pair: "C:\a b\program.exe" first becomes C:\a
  // b\program.exe first, whichever side added the quotes.
  std::erase(text, '"');
  return text;
}

// The "started" lines of a stand-in log, in the order they were written.
std::vector<Start> Starts(const std::vector<std::string>& lines) {
  std::vector<Start> starts;
  for (const std::string& line : lines) {
    const auto fields = SplitFields(line);
    // A line with another number of fields, such as one cut short, is passed over, so fields 1 to
    // 3 exist when they are read.
    if (fields.size() == 4 && fields[0] == "started")
      starts.push_back({std::stoull(fields[1]), fields[2], WithoutQuotes(fields[3])});
  }
  return starts;
}

// Compares the whole first field, so asking for "end-session" is not answered by a
// "query-end-session" line.
bool LogHas(const std::vector<std::string>& lines, const std::string& kind) {
  for (const std::string& line : lines)
    if (SplitFields(line)[0] == kind) return true;
  return false;
}

class PagesFinish : public testing::Test {
 protected:
  PagesFinish() : log_(scratch_.Path() + "stand-in.log"), logVariable_("STAND_IN_LOG", log_) {}

  // The run's wizard once it shows the finish page.
  HWND FinishPage(WizardRun& run) {
    // The finish page is recognised by the Next button taking text 41 as its caption. The result
    // is nullptr both when no wizard appears and when the caption does not change in time, so
    // callers have one check to make.
    HWND wizard = WaitForWizard(run.Pid());
    if (wizard && !WaitFor([&] { return TextOf(ControlOf(wizard, id::NextButton)) == run.Text(41); })) return nullptr;
    return wizard;
  }
  // The started programs are processes of their own and may log after the setup has ended, hence
  // the polling. The result holds whatever is logged by then, fewer or more than count, so callers
  // must check its size.
  std::vector<Start> WaitForStarts(size_t count) {
    WaitFor([&] { return Starts(ReadLines(log_)).size() >= count; }, 10000);
    return Starts(ReadLines(log_));
  }

  // The order of these members matters: the log path is built from the scratch folder and the
  // variable from the log path. Destruction runs the other way, so the variable is restored before
  // the folder goes.
  test_support::ScratchFolder scratch_;
  std::string log_;
  test_support::ScopedEnvironment logVariable_;
};

RECT RectInParent(HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  // A RECT is laid out as two POINTs, so one call maps both corners. The result is relative to the
  // parent's client area and does not depend on where the wizard stands on the screen.
  MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

TEST_F(PagesFinish, ALoneDocumentBoxStandsInTheFirstPlace) {
  WizardRun run(FinishProject({setting::ShowFinishPage, setting::OfferFinishDocument}));
  HWND wizard = FinishPage(run);
  ASSERT_NE(wizard, nullptr);
  HWND documentBox = ControlOf(wizard, id::OpenDocumentBox), welcomeText = ControlOf(wizard, id::WelcomeText);
  EXPECT_TRUE(OwnVisible(documentBox));
  EXPECT_FALSE(OwnVisible(ControlOf(wizard, id::RunProgramBox)));
  EXPECT_FALSE(OwnVisible(ControlOf(wizard, id::RestartNowButton)));
  EXPECT_FALSE(OwnVisible(ControlOf(wizard, id::RestartLaterButton)));
  EXPECT_EQ(RectInParent(documentBox).top, 152) << "the place of the run-program box";
  EXPECT_EQ(RectInParent(documentBox).left, 176);
  EXPECT_EQ(TextOf(ControlOf(wizard, id::WelcomeTitle)), run.Text(6));
  EXPECT_EQ(TextOf(welcomeText), run.Text(7));
  EXPECT_EQ(RectInParent(welcomeText).bottom - RectInParent(welcomeText).top, 65);
  EXPECT_TRUE(Enabled(ControlOf(wizard, id::NextButton)));
  SaveScreenshot(wizard, "pages-finish-document-only");

  // The wizard's set-up ends by ticking the box as setting 46 says ("0"), so nothing is opened.
  ASSERT_TRUE(WaitFor([&] { return SendMessageA(documentBox, BM_GETCHECK, 0, 0) == BST_UNCHECKED; }));
  Click(ControlOf(wizard, id::NextButton));
  EXPECT_EQ(run.Child().WaitForExit(), kFinished);
  // This wait has to come before the log is read: an empty log proves that nothing was started
  // only when no child is left that could still write to it.
  EXPECT_TRUE(run.Child().WaitForAllToEnd()) << "a program started at the end has ended too";
  EXPECT_TRUE(Starts(ReadLines(log_)).empty());
}

TEST_F(PagesFinish, TheProgramStartsInItsFolderBeforeTheDocumentOpens) {
  // Declared before the run, so the type is registered by the time the setup opens the document
  // and stays so until the run object is gone.
  DocumentType documentType;
  WizardRun run(FinishProject({setting::ShowFinishPage, setting::OfferRunProgram, setting::RunProgramChecked,
                               setting::OfferFinishDocument, setting::OpenDocumentChecked}));
  HWND wizard = FinishPage(run);
  ASSERT_NE(wizard, nullptr);
  EXPECT_EQ(RectInParent(ControlOf(wizard, id::RunProgramBox)).top, 152);
  // One place, 24 units, below the run-program box at 152. Without that box the document box
  // itself stands at 152, as the test above checks.
  EXPECT_EQ(RectInParent(ControlOf(wizard, id::OpenDocumentBox)).top, 176);
  SaveScreenshot(wizard, "pages-finish-program-and-document");
  Click(ControlOf(wizard, id::NextButton));
  EXPECT_EQ(run.Child().WaitForExit(), kFinished);

  const std::vector<Start> starts = WaitForStarts(2);
  ASSERT_EQ(starts.size(), 2u) << "the program and the document application";
  // Two processes write the log independently, so the order of its lines need not be the order of
  // the starts; the start times decide. With equal times the first line counts as the program, and
  // the strict comparison below then fails.
  const Start& program = starts[0].created <= starts[1].created ? starts[0] : starts[1];
  const Start& opener = &program == &starts[0] ? starts[1] : starts[0];
  EXPECT_LT(program.created, opener.created) << "the program is started first";
  EXPECT_EQ(program.commandLine, run.AppFolder() + "\\program.exe first second");
  EXPECT_EQ(program.folder, run.AppFolder()) << "the program's folder is the current folder";
  EXPECT_NE(opener.commandLine.find(run.AppFolder() + "\\notes.pagesdoc"), std::string::npos) << opener.commandLine;
  EXPECT_EQ(opener.folder, run.AppFolder()) << "the document's folder is the current folder";
}

// The installation folder holds a space (the scratch folder's name does); quoted or not, the
// program starts with its arguments in its own folder.
TEST_F(PagesFinish, AQuotedProgramStartsInItsFolderAsAnUnquotedOneDoes) {
  for (const char* programText : {"@$&%04\\program.exe first second", "\"@$&%04\\program.exe\" first second"}) {
    setup::builder::PackageProject project =
        FinishProject({setting::ShowFinishPage, setting::OfferRunProgram, setting::RunProgramChecked});
    // Replaces the program text that FinishProject has already set.
    project.Set(setting::FinishProgram, programText);
    WizardRun run(std::move(project));
    // Guards the premise: without a space in the path, the quoted and the unquoted text would not
    // differ in anything worth testing.
    ASSERT_NE(run.AppFolder().find(' '), std::string::npos);
    HWND wizard = FinishPage(run);
    ASSERT_NE(wizard, nullptr) << programText;
    Click(ControlOf(wizard, id::NextButton));
    EXPECT_EQ(run.Child().WaitForExit(), kFinished) << programText;
    const std::vector<Start> starts = WaitForStarts(1);
    ASSERT_EQ(starts.size(), 1u) << programText;
    EXPECT_EQ(starts[0].commandLine, run.AppFolder() + "\\program.exe first second") << programText;
    EXPECT_EQ(starts[0].folder, run.AppFolder()) << programText;
    // Otherwise the next round would find this round's start in the log and its wait for one start
    // would be over at once.
    DeleteFileA(log_.c_str());
  }
}

TEST_F(PagesFinish, RestartLaterStartsTheProgramAndDoesNotEndTheSession) {
  // A window of another program, to see whether the session is asked to end.
  test_support::ChildProcess watcher =
      test_support::ChildProcess::Start(test_support::DosPath(STAND_IN_FINISH_PROGRAM_EXE), "--watch");
  // The watcher must be ready before the setup runs. If it came up later it could miss a request
  // to end the session, and the check for its absence would pass for the wrong reason.
  ASSERT_TRUE(WaitFor([&] { return LogHas(ReadLines(log_), "ready"); }, 10000));
  WizardRun run(FinishProject(
      {setting::ShowFinishPage, setting::OfferRestart, setting::OfferRunProgram, setting::RunProgramChecked}));
  HWND wizard = FinishPage(run);
  ASSERT_NE(wizard, nullptr);
  HWND now = ControlOf(wizard, id::RestartNowButton), later = ControlOf(wizard, id::RestartLaterButton);
  EXPECT_TRUE(OwnVisible(now));
  EXPECT_TRUE(OwnVisible(later));
  EXPECT_EQ(TextOf(now), run.Text(66));
  EXPECT_EQ(TextOf(later), run.Text(67));
  EXPECT_EQ(SendMessageA(now, BM_GETCHECK, 0, 0), BST_CHECKED) << "restart now is preselected";
  EXPECT_EQ(TextOf(ControlOf(wizard, id::WelcomeText)), run.Text(79));
  // Below the run-program box, not over it: each choice can be read and clicked.
  EXPECT_EQ(RectInParent(ControlOf(wizard, id::RunProgramBox)).top, 152);
  EXPECT_EQ(RectInParent(now).top, 176);
  EXPECT_EQ(RectInParent(later).top, 200);
  SaveScreenshot(wizard, "pages-finish-restart");

  Click(later);
  // Next is clicked only once the button reads as checked, because restart now is the preselected
  // choice and would really end the session.
  ASSERT_TRUE(WaitFor([&] { return SendMessageA(later, BM_GETCHECK, 0, 0) == BST_CHECKED; }));
  Click(ControlOf(wizard, id::NextButton));
  EXPECT_EQ(run.Child().WaitForExit(), kFinished);
  EXPECT_EQ(WaitForStarts(1).size(), 1u) << "the program is started";
  // There is no event to wait for when something should not happen, so a request to end the
  // session gets this long to reach the log.
  Sleep(1500);
  EXPECT_FALSE(LogHas(ReadLines(log_), "query-end-session"));
  // A wait of zero only asks for the state; no exit code means the process is still there.
  EXPECT_EQ(watcher.WaitForExit(0), std::nullopt) << "the other program is still running";
}

TEST_F(PagesFinish, WithoutFinishPageTheTickedProgramStartsAndTheClosingMessageShows) {
  setup::builder::PackageProject project = FinishProject({setting::OfferRunProgram, setting::RunProgramChecked});
  project.Set(setting::SetupTitle, "Pages @$&%04 Setup");  // a caption as stored, not expanded
  WizardRun run(std::move(project));
  HWND box = test_support::WaitForMessageBox(run.Pid());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(test_support::MessageBoxText(box), run.Text(83));
  EXPECT_EQ(test_support::WindowText(box), "Pages @$&%04 Setup");
  // Read while the message box is still open, which shows that the program's start does not wait
  // for the box to be closed.
  const std::vector<Start> starts = WaitForStarts(1);
  ASSERT_EQ(starts.size(), 1u) << "the box ticked from the start still starts the program";
  EXPECT_EQ(starts[0].commandLine, run.AppFolder() + "\\program.exe first second");
  test_support::PressOk(box);
  EXPECT_EQ(run.Child().WaitForExit(), kFinished);
}

// Restarting ends every program of the Wine session, so this run gets a Wine prefix (and so a
// session) of its own, beside the test program; the test watches it from the outside.
TEST_F(PagesFinish, RestartNowEndsTheSessionAfterTheProgramStarted) {
  char sharedPrefix[MAX_PATH] = {};
  // A return of zero means the variable is not set, and then there is no prefix to copy.
  if (!GetEnvironmentVariableA("WINEPREFIX", sharedPrefix, MAX_PATH)) GTEST_SKIP() << "WINEPREFIX is not set";
  const std::string work = test_support::ProgramFolder() + "\\restart-session";
  // The script needs Unix paths, while the programs under Wine get the Windows ones. The session
  // log is therefore named in both forms, and both mean the same file.
  const std::string unixWork = test_support::UnixOfZPath(work);
  ASSERT_FALSE(unixWork.empty()) << "the test program runs from a Z: path";
  test_support::RemoveTree(work);
  // Creation fails if the folder still exists, so this also proves that the log and installation
  // of an earlier run are gone.
  ASSERT_TRUE(CreateDirectoryA(work.c_str(), nullptr));
  const std::string sessionLog = work + "\\session.log";

  setup::builder::PackageProject project =
      FinishProject({setting::OfferRestart, setting::OfferRunProgram, setting::RunProgramChecked});
  const std::string appFolder = work + "\\app";
  // No WizardRun chooses a folder here, so the test sets one whose path it can compare with the
  // command line.
  project.Set(setting::DefaultInstallDir, appFolder);
  setup::builder::BuildPackageFile(project, work + "\\package.exe");

  // Lies beside the work folder, not in it, so removing the work folder keeps the copied prefix
  // for later runs.
  const std::string prefix = test_support::UnixOfZPath(test_support::ProgramFolder()) + "/restart-prefix";
  // The script starts the watcher, waits up to about 20 seconds (200 times 0.1) for its "ready"
  // line, runs the setup, then waits for the Wine server to end. The prefix is copied under a
  // ".part" name and renamed when complete, so a broken copy is not taken for a finished one. The
  // closing kill clears away a session that did not end by itself.
  const std::string script = "export WINEPREFIX='" + prefix +
                             "' WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='\n"
                             "export STAND_IN_LOG='" +
                             sessionLog +
                             "'\n"
                             "log='" +
                             unixWork +
                             "/session.log'\n"
                             // A copy of the suite's prefix, made once: the same desktop settings, its own session.
                             "if [ ! -f \"$WINEPREFIX/system.reg\" ]; then\n"
                             "  rm -rf \"$WINEPREFIX.part\" && cp -a '" +
                             std::string(sharedPrefix) +
                             "' \"$WINEPREFIX.part\" &&\n"
                             "  mv \"$WINEPREFIX.part\" \"$WINEPREFIX\" || return 3\n"
                             "fi\n"
                             "wine '" +
                             std::string(STAND_IN_FINISH_PROGRAM_EXE) +
                             "' --watch &\n"
                             "for i in $(seq 200); do grep -q '^ready' \"$log\" 2>/dev/null && break; sleep 0.1; done\n"
                             // Without the end of the session the runtime would wait for its closing message forever.
                             "timeout 60 wine '" +
                             std::string(SETUPRT_EXE) + "' '" + work +
                             "\\package.exe'\n"
                             "echo \"runtime-ended|$?\" >> \"$log\"\n"
                             "timeout 30 wineserver -w\n"
                             "echo \"server-ended|$?\" >> \"$log\"\n"
                             "wineserver -k 2>/dev/null\n"
                             "return 0\n";
  // Zero says only that the script ran through; a failed prefix copy gives 3. How the setup and
  // the server ended is in the log lines. The script's own waits add up to about 110 seconds (20,
  // 60 and 30), which the limit here must exceed.
  ASSERT_EQ(test_support::RunUnixScript(script, work, 150000), 0);

  const std::vector<std::string> lines = ReadLines(sessionLog);
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  SCOPED_TRACE("session log:\n" + all);
  const std::vector<Start> starts = Starts(lines);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].commandLine, appFolder + "\\program.exe first second");
  // Zero stands for "not asked yet", and the loop keeps the first request only, the earliest
  // moment the program's start has to precede.
  unsigned long long queried = 0;
  std::string endSession, runtimeStatus, serverStatus;
  for (const std::string& line : lines) {
    const auto fields = SplitFields(line);
    if (fields[0] == "query-end-session" && fields.size() == 2 && !queried) queried = std::stoull(fields[1]);
    if (fields[0] == "end-session" && fields.size() == 3) endSession = fields[2];
    if (fields[0] == "runtime-ended" && fields.size() == 2) runtimeStatus = fields[1];
    if (fields[0] == "server-ended" && fields.size() == 2) serverStatus = fields[1];
  }
  ASSERT_NE(queried, 0u) << "the other program was asked whether the session may end";
  EXPECT_LT(starts[0].created, queried) << "the program was started before the restart was requested";
  EXPECT_EQ(endSession, "1") << "and then told that it ends";
  EXPECT_FALSE(LogHas(lines, "watch-timeout")) << "the other program was ended with the session";
  // 124 is the status the timeout command gives when it had to stop the program at its limit.
  EXPECT_NE(runtimeStatus, "124") << "the runtime did not wait on its closing message";
  EXPECT_EQ(serverStatus, "0") << "nothing of the session is left";
  test_support::RemoveTree(work);
}

}  // namespace
