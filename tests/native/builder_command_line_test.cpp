/*
 * Runs mkpackage through the fixture's Run with lists of arguments and judges it by its exit code,
 * the text in out_ and err_, and the files it leaves. The fixture prepares a payload and an out
 * folder below folder_; a test adds a project file, runs the builder on it and reads back names,
 * bytes or messages. The failure tests want exit code 1, an error text that names the option,
 * field or file at fault, and no new output. Runs within one test share its folder, so what one
 * run leaves behind is there for the next.
 */
#include <gtest/gtest.h>

#include "test_folder.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "command_line.h"
#include "mkpackage_fixture.h"
#include "project_file.h"
#include "staged_outputs.h"
#include "windows_programs.h"

namespace setup {
namespace {

namespace fs = std::filesystem;

// Adds the input files and two helpers to the shared fixture, which brings folder_, Run, out_ and
// err_. GoogleTest makes a new object for each test, so SetUp runs afresh before each one.
class MkpackageCommandLine : public test::MkpackageFixture {
 protected:
  MkpackageCommandLine() : MkpackageFixture("builder-cli") {}
  void SetUp() override {
    // The override replaces the base's SetUp, so it must call it, and first: the lines below
    // already write into folder_.
    MkpackageFixture::SetUp();
    fs::create_directories(folder_ / "out");
    // 50000 bytes are more than one 30000-byte volume of kVolumeProject can hold, so the stored
    // payload has to continue in another volume.
    Write("payload.bin", std::string(50000, 'p'));
  }

  // The stream is a temporary that closes at the end of the statement, so the content is on disk
  // before the next Run reads it. It creates no folders: the parent of a name such as
  // both/launcher.exe must exist already.
  void Write(const std::string& name, const std::string& content) const {
    std::ofstream(folder_ / name, std::ios::binary) << content;
  }

  // Lists the entries of out itself, folders and links included, but nothing deeper.
  // directory_iterator gives no fixed order, so the names are sorted before they are compared with
  // a fixed list.
  std::vector<std::string> OutputNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_ / "out")) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

// An installed mkpackage finds the programs in its prefix, a built one in its build tree; the
// command line's options win over both.
TEST_F(MkpackageCommandLine, ASetupExeTakesTheProgramsOfTheFirstFolderThatHoldsBothUnlessNamed) {
  fs::create_directories(folder_ / "only-launcher");
  fs::create_directories(folder_ / "both");
  Write("only-launcher/launcher.exe", "MZ lone launcher");
  Write("both/launcher.exe", "MZ launcher");
  Write("both/setuprt.exe", "MZ runtime");
  // The order matters: a folder that does not exist and one with half the pair come first, and the
  // search must pass over both to reach the third.
  const std::vector<fs::path> folders = {folder_ / "missing", folder_ / "only-launcher", folder_ / "both"};
  const auto found = builder::FindWindowsPrograms(folders);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->launcher, Path("both/launcher.exe"));
  EXPECT_EQ(found->runtime, Path("both/setuprt.exe"));
  // A launcher without its runtime is no partial result: the search gives nothing.
  EXPECT_FALSE(builder::FindWindowsPrograms({folder_ / "only-launcher"}));

  Write("project.json", R"({"product": {"name": "Found"}, "files": [{"source": "payload.bin"}]})");
  // Hands the same three folders to each run, so the runs below differ in their arguments alone.
  const auto run = [&](std::vector<std::string> args) { return Run(std::move(args), {folders}); };
  // The stand-ins are no programs: that the builder says so shows which files it took.
  EXPECT_EQ(run({Path("project.json"), "-o", Path("out/setup.exe")}), 1);
  EXPECT_NE(err_.str().find("the launcher image: "), std::string::npos) << err_.str();
  // The folders still hold a usable pair here. That the run fails on none.exe shows that the named
  // launcher is taken and the search is no fallback for it.
  EXPECT_EQ(run({Path("project.json"), "-o", Path("out/setup.exe"), "--launcher", Path("none.exe"), "--runtime",
                 Path("both/setuprt.exe")}),
            1);
  EXPECT_NE(err_.str().find("--launcher: cannot read '" + Path("none.exe") + "'"), std::string::npos) << err_.str();
  // The same project and folders succeed once the output is a .pkg, since a bare package takes in
  // neither program.
  EXPECT_EQ(run({Path("project.json"), "-o", Path("out/setup.pkg")}), 0) << err_.str() << ": a bare package";
}

// Standard error that is no terminal (a CI log) never gets a progress line; --quiet is taken.
TEST_F(MkpackageCommandLine, NoProgressLineOffATerminalOrWithQuiet) {
  Write("project.json", R"({"product": {"name": "Quiet"}, "files": [{"source": "payload.bin"}]})");
  EXPECT_EQ(Run({Path("project.json"), "-o", Path("out/a.pkg")}), 0);
  // Compared with the empty string, not searched: one stray character on standard error fails the
  // test.
  EXPECT_EQ(err_.str(), "");
  EXPECT_TRUE(out_.str().starts_with("mkpackage: wrote ")) << out_.str();
  EXPECT_EQ(Run({Path("project.json"), "-o", Path("out/b.pkg"), "--quiet"}), 0) << err_.str();
  EXPECT_EQ(err_.str(), "");
}

// A vendor publishes setup.exe and its sources; anyone who builds them must get the same bytes,
// from another folder, at another time, from files whose times the checkout set.
TEST_F(MkpackageCommandLine, TwoCheckoutsBuiltAtTwoTimesGiveTheSameBytesWithSourceDateEpoch) {
  // Writes one source tree below a folder of the given name and stamps its files with one time.
  // The two calls differ in folder name, time and order of creation, the three things that must
  // not reach the package.
  const auto checkout = [&](const std::string& name, fs::file_time_type time, bool reversed) {
    const fs::path top = folder_ / name;
    // The payload is 30000 + 1 + 50000 + 1 = 80002 bytes, stored uncompressed. Two volumes of
    // 40000 hold 80000 at most, so the build needs a third, and the comparison covers setup.pkg,
    // d2.bin and d3.bin.
    std::vector<std::pair<std::string, std::string>> files = {
        {"project.json", R"({"product": {"name": "Same", "version": "1.2"},
                             "sections": [{"type": "license", "file": "license.txt"}],
                             "files": [{"source": "payload/", "recurse": true}],
                             "compression": {"fileData": "stored"},
                             "layout": {"kind": "volumes", "volumeSize": 40000, "namePattern": "d{volume}.bin"}})"},
        {"license.txt", "Terms."},
        {"payload/b.txt", std::string(30000, 'b')},
        {"payload/a.txt", "a"},
        {"payload/sub/z.bin", std::string(50000, 'z')},
        {"payload/sub/c.bin", "c"}};
    // Another order of creation gives another order of the folder's entries on disk.
    if (reversed) std::reverse(files.begin(), files.end());
    for (const auto& [file, content] : files) {
      // Made anew for each file, because the reversed order starts with the deepest one,
      // payload/sub/c.bin.
      fs::create_directories((top / file).parent_path());
      std::ofstream(top / file, std::ios::binary) << content;
      // Set after the stream has closed; a later write would replace the time with the current
      // one.
      fs::last_write_time(top / file, time);
    }
    return top;
  };
  // Taken once, so the two trees are exactly 30 hours apart however long writing them takes.
  const auto now = fs::file_time_type::clock::now();
  const fs::path first = checkout("first", now - std::chrono::hours(30), false);
  const fs::path second = checkout("second with another name", now, true);
  // Builds one tree and returns the bytes of the package and its two volumes. With a null epoch
  // the variable stays unset, and the build uses the files' own times.
  const auto build = [&](const fs::path& top, const char* epoch) {
    if (epoch) setenv("SOURCE_DATE_EPOCH", epoch, 1);
    const int code = Run({(top / "project.json").string(), "-o", (top / "out/setup.pkg").string()});
    // Unset before anything is checked, so the value cannot leak into the next build in this
    // process.
    unsetenv("SOURCE_DATE_EPOCH");
    EXPECT_EQ(code, 0) << err_.str();
    std::vector<std::string> contents;
    for (const char* name : {"setup.pkg", "d2.bin", "d3.bin"}) {
      std::ifstream in(top / "out" / name, std::ios::binary);
      EXPECT_TRUE(in) << name;
      contents.push_back(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    return contents;
  };
  const auto once = build(first, "1767225600");  // 2026-01-01, before both checkouts
  // The first tree's bytes are held in memory, so building that tree again below may overwrite its
  // files.
  EXPECT_EQ(once, build(second, "1767225600"));
  EXPECT_NE(build(first, nullptr), build(second, nullptr)) << "without it, each file keeps its own time";
  // Set by hand because build expects success. A value that is no number must end the run with 1
  // and be quoted in the message, not be ignored.
  setenv("SOURCE_DATE_EPOCH", "yesterday", 1);
  EXPECT_EQ(Run({(first / "project.json").string(), "-o", Path("out/y.pkg")}), 1);
  unsetenv("SOURCE_DATE_EPOCH");
  EXPECT_NE(err_.str().find("SOURCE_DATE_EPOCH: expected the seconds since 1970-01-01 UTC, got \"yesterday\""),
            std::string::npos)
      << err_.str();
}

// In the raw string a double backslash stays as it is and JSON reads it as one. The payload is
// listed twice and stored, so 2 x 50000 = 100000 bytes need four volumes of 30000, as three hold
// 90000. The code in namePattern becomes the volume's number.
constexpr const char* kVolumeProject = R"({
  "settings": {"DefaultInstallDir": "{pf}\\Volumes"},
  "files": [{"source": "payload.bin", "destination": "{app}\\a"}, {"source": "payload.bin", "destination": "{app}\\b"}],
  "compression": {"fileData": "stored"},
  "layout": {"kind": "volumes", "volumeSize": 30000, "namePattern": "disk@$&%19.bin"}
})";

TEST_F(MkpackageCommandLine, BuildsAPackageWithItsVolumesAndASetupExeWithAFront) {
  Write("project.json", kVolumeProject);
  ASSERT_EQ(Run({Path("project.json"), "-o", Path("out/setup.pkg")}), 0) << err_.str();
  EXPECT_NE(out_.str().find("continuation volumes"), std::string::npos) << out_.str();
  // The package itself is the first volume, so the numbers in the file names start at 2.
  EXPECT_EQ(OutputNames(), (std::vector<std::string>{"disk2.bin", "disk3.bin", "disk4.bin", "setup.pkg"}));

  Write("launcher.exe", "MZ launcher");
  Write("setuprt.exe", "MZ runtime");
  // This project names no product, and the builder accepts short text files as programs. With a
  // product, as in the first test, such a launcher is refused with "the launcher image: ".
  ASSERT_EQ(Run({Path("project.json"), "-o", Path("out/setup.exe"), "--launcher", Path("launcher.exe"), "--runtime",
                 Path("setuprt.exe")}),
            0)
      << err_.str();
  std::ifstream setup(folder_ / "out/setup.exe", std::ios::binary);
  // 11 is the length of "MZ launcher": the setup.exe has to begin with the launcher's own bytes.
  std::string start(11, '\0');
  setup.read(start.data(), 11);
  EXPECT_EQ(start, "MZ launcher");
}

TEST_F(MkpackageCommandLine, ErrorsLeaveNothingBehind) {
  Write("bad.json", R"({"settings": {"NoSuchSetting": 1}})");
  Write("project.json", kVolumeProject);
  // Names a product, which the fake.exe case below needs to reach the check of the launcher image.
  Write("product.json", R"({"product": {"name": "P"}, "files": [{"source": "payload.bin"}]})");
  Write("fake.exe", "MZ but no program");
  // Volume 3 cannot take its final name, so the failure comes after every byte was written.
  fs::create_directories(folder_ / "out/disk3.bin/occupied");
  // The packager's usual slips, each refused with its record and field.
  const std::pair<const char*, const char*> slips[] = {
      {R"("files": [{"source": "payload.bin", "destination": "{ap}\\a"}])",
       "files[0].destination: unknown folder name {ap}"},
      {R"("settings": {"DefaultInstallDir": "{pf}\\x", "BannerColor": "blue"})",
       "settings.BannerColor: expected a colour"},
      {R"("registryEntries": [{"root": "HKLN", "key": "k"}])", "registryEntries[0].root: expected one of"},
      {R"("registryEntries": [{"root": "HKLM", "key": "k", "kind": "text"}])",
       "registryEntries[0].kind: expected one of"},
      {R"("shortcuts": [{"kind": "group", "name": "a.lnk", "taget": "x"}])", "shortcuts[0].taget: unknown field"},
      {R"("files": [{"source": "out/", "exclude": ["*"]}])", "files[0].source: no file in folder 'out/'"},
  };
  // Pairs of arguments and the text expected in err_, in the same form as cases, so that one loop
  // runs both.
  std::vector<std::pair<std::vector<std::string>, std::string>> slipCases;
  for (size_t i = 0; i < std::size(slips); ++i) {
    const std::string name = "slip" + std::to_string(i) + ".json";
    std::string members = slips[i].first;
    // Completes a slip with the members it lacks, so that the slip is the one thing wrong. The
    // registryEntries slips get both files and settings; a slip that has its own files gets
    // settings alone, as a second member of that name would be a duplicate.
    if (members.find("\"files\"") == std::string::npos) members += R"(, "files": [{"source": "payload.bin"}])";
    if (members.find("DefaultInstallDir") == std::string::npos)
      members += R"(, "settings": {"DefaultInstallDir": "{pf}\\x"})";
    Write(name, "{" + members + "}");
    slipCases.push_back({{Path(name), "-o", Path("out/setup.pkg")}, slips[i].second});
  }
  // Most of these stop before anything is written. The plain project.json case is valid and fails
  // when volume 3 is renamed. The setup.EXE case shows that the extension counts in capitals too,
  // and "looked in: none" that Run was given no folders. The last case shows that init does not
  // overwrite a project.
  std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{Path("bad.json"), "-o", Path("out/setup.pkg")}, "settings.NoSuchSetting: unknown setting name"},
      {{Path("missing.json"), "-o", Path("out/setup.pkg")}, "cannot read project file"},
      {{Path("project.json"), "-o", Path("out/setup.exe"), "--launcher", Path("none.exe"), "--runtime",
        Path("payload.bin")},
       "--launcher: cannot read"},
      {{Path("project.json"), "-o", Path("out/setup.pkg")}, "cannot rename"},
      {{Path("project.json"), "-o", Path("out/setup.exe"), "--launcher", Path("payload.bin")}, "requires --runtime"},
      {{Path("project.json"), "-o", Path("out/setup.EXE")},
       "-o " + Path("out/setup.EXE") +
           ": a .exe needs launcher.exe and setuprt.exe, found in no folder (looked in: none); name them with "
           "--launcher and --runtime"},
      {{Path("project.json")}, "--output is required"},
      {{Path("project.json"), "-o", Path("out/x.pkg"), "--compress"}, "The following argument was not expected"},
      {{"init", Path("missing")}, "init: '"},
      {{Path("product.json"), "-o", Path("out/setup.exe"), "--launcher", Path("fake.exe"), "--runtime",
        Path("fake.exe")},
       "the launcher image: "},
      {{"init", Path("out"), "-o", Path("project.json")}, "exists already"},
  };
  cases.insert(cases.end(), slipCases.begin(), slipCases.end());
  for (const auto& [args, expected] : cases) {
    EXPECT_EQ(Run(args), 1) << expected;
    EXPECT_NE(err_.str().find(expected), std::string::npos) << expected << "\n" << err_.str();
    // The folder made above is all that may remain: no package, no other volume and no .partial
    // file, even where the failure came at the renaming.
    EXPECT_EQ(OutputNames(), std::vector<std::string>{"disk3.bin"}) << expected;
  }
}

// A device that refuses every write stands where the package or a volume is written: the
// build fails and leaves no output under any final name.
TEST_F(MkpackageCommandLine, AWriteThatFailsFailsTheBuildAndLeavesNoOutput) {
  Write("project.json", kVolumeProject);
  // The names show that outputs are first written under a .partial name. The three cover the
  // package, its first continuation volume and its last one, where the others have been written
  // before.
  for (const char* refused : {"setup.pkg.partial", "disk2.bin.partial", "disk4.bin.partial"}) {
    // Opening the name follows the link to /dev/full, where each write fails for lack of space.
    fs::create_symlink("/dev/full", folder_ / "out" / refused);
    EXPECT_EQ(Run({Path("project.json"), "-o", Path("out/setup.pkg")}), 1) << refused;
    EXPECT_NE(err_.str().find(" failed"), std::string::npos) << refused << "\n" << err_.str();
    // The link has to be gone as well, since OutputNames would list it. That also leaves the next
    // round with just its own refused file.
    EXPECT_EQ(OutputNames(), std::vector<std::string>{}) << refused;
  }
}

TEST_F(MkpackageCommandLine, CreatesTheOutputFolder) {
  Write("project.json", kVolumeProject);
  // Neither new nor deeper exists beforehand; the builder has to make both levels.
  ASSERT_EQ(Run({Path("project.json"), "-o", Path("out/new/deeper/setup.pkg")}), 0) << err_.str();
  EXPECT_TRUE(fs::is_regular_file(folder_ / "out/new/deeper/setup.pkg"));
  // The volumes belong beside the package, not in the working folder or beside the project.
  EXPECT_TRUE(fs::is_regular_file(folder_ / "out/new/deeper/disk2.bin"));
}

TEST_F(MkpackageCommandLine, HelpAndVersionSayWhatItIsAndEndWithZero) {
  EXPECT_EQ(Run({"--help"}), 0);
  EXPECT_NE(out_.str().find("mkpackage init FOLDER"), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find("--launcher"), std::string::npos);
  EXPECT_EQ(Run({"--version"}), 0);
  // An exact match, which holds because Run starts with an empty out_: the help text of the run
  // before is not in it.
  EXPECT_EQ(out_.str(), "mkpackage 1.0\n");
  EXPECT_EQ(Run({"init", "--help"}), 0);
  EXPECT_NE(out_.str().find("FOLDER"), std::string::npos);
}

// A starting project builds as it is: the folder's files below {app}, the product's entry,
// a shortcut to its only program and the finish page's run box for it.
TEST_F(MkpackageCommandLine, InitWritesAProjectThatBuilds) {
  // The blank in the folder's name has to survive into the product's name and paths, and the
  // subfolder into the destination.
  fs::create_directories(folder_ / "Tool Box/docs");
  Write("Tool Box/tool.exe", "MZ tool");
  Write("Tool Box/docs/guide.txt", "read me");
  ASSERT_EQ(Run({"init", Path("Tool Box"), "-o", Path("tool.json")}), 0) << err_.str();
  ASSERT_EQ(Run({Path("tool.json"), "-o", Path("out/tool.pkg")}), 0) << err_.str();
  // Read back through the project reader, so the checks see the runtime's codes, not the names
  // init wrote: {app} appears as code 04.
  const auto project = builder::ReadProjectFile(Path("tool.json"));
  ASSERT_EQ(project.files.size(), 2u);
  // Files come in the order of their paths, so docs\guide.txt precedes tool.exe.
  EXPECT_EQ(project.files[0].destination, "@$&%04\\docs\\guide.txt");
  EXPECT_EQ(project.files[1].destination, "@$&%04\\tool.exe");
  ASSERT_EQ(project.List(builder::ListId::RegistryValueRefs).size(), 1u);
  EXPECT_EQ(project.List(builder::ListId::RegistryValueRefs)[0][3], "@$&%01\\Tool Box")
      << "the folder without an earlier one";
  // guide.txt is no program and gets no shortcut.
  ASSERT_EQ(project.List(builder::ListId::ShortcutEntries).size(), 1u);
  EXPECT_EQ(project.List(builder::ListId::ShortcutEntries)[0][2], "@$&%04\\tool.exe");
  EXPECT_EQ(project.settings[setting::ShowGroupPage], "1");
  EXPECT_EQ(project.settings[setting::FinishProgram], "@$&%04\\tool.exe") << "the program, without quotes";
  EXPECT_EQ(project.settings[setting::OfferRunProgram], "1");
}

}  // namespace
}  // namespace setup
