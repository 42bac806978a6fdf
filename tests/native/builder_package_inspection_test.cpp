// mkpackage inspect, extract and verify over packages of this builder and of the independent
// writer (which shares no code with it), intact and damaged, and over destinations that try
// to leave the folder extract writes into.

#include <gtest/gtest.h>

#include "test_folder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "command_line.h"
#include "default_languages.h"
#include "independent_package_writer.h"
#include "mkpackage_fixture.h"
#include "package_project.h"
#include "package_writer.h"

namespace setup {
namespace {

namespace fs = std::filesystem;

// These are the exit codes the tests expect from mkpackage. 0 means the package was read whole, 2
// means damage was found or a destination was refused, and a package that cannot be opened ends
// with 1 instead.
constexpr int kIntact = 0;
constexpr int kDamaged = 2;

// Adds ways to make packages under the fixture's folder_. A test then passes their paths to Run
// and looks at the exit code, out_ and err_.
class PackageInspection : public test::MkpackageFixture {
 protected:
  PackageInspection() : MkpackageFixture("builder-inspection") {}

  // Binary mode keeps line endings as they are on disk. A missing file gives an empty string, so
  // comparing with a text that is not empty also checks that the file exists.
  static std::string Text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The name is relative to folder_ and its parent folder must already exist, because ofstream
  // creates none.
  void Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream(folder_ / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }

  // This builder's package: two files, in the solid layout or in volumes of 3000 bytes.
  std::string BuildersPackage(bool volumes) {
    builder::PackageProject project;
    // The title holds the single byte E9, not UTF-8, so reading it back as U+00E9 proves the
    // conversion from the code page.
    project.Set(setting::SetupTitle, "Inspected \xE9 Setup");
    project.Set(setting::DefaultInstallDir, "@$&%01\\Inspected");
    const auto file = [](std::string destination, std::string content) {
      builder::FileDefinition f;
      f.destination = std::move(destination);
      f.bytes = std::vector<uint8_t>(content.begin(), content.end());
      f.fileTime = 133801632000000000;  // 2025-01-01
      return f;
    };
    project.files = {file("@$&%04\\readme.txt", "read me"), file("@$&%04\\bin\\data.bin", std::string(5000, 'd'))};
    if (volumes) {
      project.layout = {builder::FileLayoutKind::Volumes, 3000, "part@$&%19.bin"};
      // Stored, the two blocks take 24 and 5021 bytes, so 5045 bytes fill the 3000 of the package
      // and leave 2045 for part2.bin. Compressed, 5000 equal bytes would fit into the package and
      // no continuation volume would exist to test.
      project.fileDataCompression.compressed = false;
    }
    // Each layout has a folder of its own, so what is extracted beside one package does not mix
    // with the other's files.
    const std::string path = Path(volumes ? "volumes/setup.pkg" : "solid/setup.pkg");
    fs::create_directories(fs::path(path).parent_path());
    builder::BuildPackageFile(project, path);
    return path;
  }

  // The independent writer's package, its volumes beside it.
  std::string IndependentPackage(const std::string& name, std::vector<test::IndependentFile> files, bool solid) {
    test::IndependentPackage package;
    package.settings[setting::SetupTitle] = "Independent";
    package.languages = {{"English", 1033, {}}};
    package.files = std::move(files);
    package.solid = solid;
    if (!solid) {
      package.volumeSize = 3000;
      package.volumeNamePattern = "disk@$&%19.bin";
    }
    const auto written = test::WriteIndependentPackage(package);
    fs::create_directories(folder_ / name);
    Write(name + "/setup.pkg", written[0]);
    // Element 0 is the package itself and counts as volume 1, so element 1 must be named disk2.bin
    // to match the name pattern stored in the package.
    for (size_t i = 1; i < written.size(); ++i) Write(name + "/disk" + std::to_string(i + 1) + ".bin", written[i]);
    return Path(name + "/setup.pkg");
  }

  // Gives each file the same mode, time and flag as the builder's files end up with, so one set of
  // expectations fits the packages of both writers.
  static test::IndependentFile File(std::string destination, std::string content) {
    return {std::move(destination), 1, 133801632000000000, true, std::vector<uint8_t>(content.begin(), content.end())};
  }
};

// Each language's name is stored in its own code page; the report shows every one as written.
TEST_F(PackageInspection, ShowsEachLanguageNameInItsOwnScript) {
  builder::PackageProject project;
  // A new project already has a language. Without clearing it the report would list one name more
  // than the five expected.
  project.languages.clear();
  for (const char* name : {"English", "Russian", "Greek", "Japanese", "Korean"})
    project.languages.push_back(*builder::DefaultLanguageNamed(name));
  const std::string package = Path("languages.pkg");
  builder::BuildPackageFile(project, package);
  ASSERT_EQ(Run({"inspect", "--json", package}), kIntact) << err_.str();
  // The parser throws on bytes that are not UTF-8, so a name passed on in its own code page would
  // already fail here.
  const auto report = nlohmann::json::parse(out_.str());
  std::vector<std::string> names;
  for (const auto& language : report["languages"]) names.push_back(language["name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"English", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439",
                                             "\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac", "\u65e5\u672c\u8a9e",
                                             "\ud55c\uad6d\uc5b4"}));
}

// All four packages hold the same two files, so one list of checks covers both writers and both
// layouts.
TEST_F(PackageInspection, EveryWritersPackageReadsIntactAndExtractsAsWritten) {
  const std::string big(5000, 'd');
  // The package is made by a function called inside the loop, so that a failure while making it
  // carries the trace with the case's name.
  struct Case {
    const char* name;
    std::function<std::string()> make;
  };
  const Case cases[] = {
      {"builder, solid", [&] { return BuildersPackage(false); }},
      {"builder, volumes", [&] { return BuildersPackage(true); }},
      {"independent, solid",
       [&] {
         return IndependentPackage("independent-solid",
                                   {File("@$&%04\\readme.txt", "read me"), File("@$&%04\\bin\\data.bin", big)}, true);
       }},
      {"independent, volumes",
       [&] {
         return IndependentPackage("independent-volumes",
                                   {File("@$&%04\\readme.txt", "read me"), File("@$&%04\\bin\\data.bin", big)}, false);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string package = c.make();
    EXPECT_EQ(Run({"verify", package}), kIntact) << out_.str() << err_.str();
    EXPECT_NE(out_.str().find("intact (2 files"), std::string::npos) << out_.str();

    ASSERT_EQ(Run({"inspect", "--json", package}), kIntact) << err_.str();
    // The whole of out_ is parsed, which works only if it holds the output of the last Run and
    // nothing of the verify before it.
    const auto report = nlohmann::json::parse(out_.str());
    EXPECT_EQ(report["verdict"], "intact");
    // This has to be an ASSERT: report is const, and indexing a const JSON array past its end is
    // not checked.
    ASSERT_EQ(report["files"].size(), 2u);
    // The token @$&%04 shows as {app} in the report, and extract turns it into a folder named app.
    EXPECT_EQ(report["files"][1]["destination"], "{app}\\bin\\data.bin");
    EXPECT_EQ(report["files"][1]["size"], 5000);
    EXPECT_EQ(report["files"][1]["existing"], "replace");
    // File times count 100 ns steps from 1601: 133801632000000000 is 13380163200 s, less the
    // 11644473600 s up to 1970 gives 1735689600, midnight UTC on this day.
    EXPECT_EQ(report["files"][1]["time"], "2025-01-01T00:00:00Z");
    EXPECT_EQ(report["languages"][0]["id"], 1033);
    EXPECT_EQ(Run({"inspect", package}), kIntact);
    // Checks one whole row of the plain report, with its two-space indent and column gaps. The 7
    // is the length of "read me".
    EXPECT_NE(out_.str().find("  {app}\\readme.txt  7 bytes  replace  2025-01-01T00:00:00Z\n"), std::string::npos)
        << out_.str();

    const fs::path into = fs::path(package).parent_path() / "extracted";
    ASSERT_EQ(Run({"extract", package, into.string()}), kIntact) << err_.str();
    EXPECT_EQ(Text(into / "app" / "readme.txt"), "read me");
    EXPECT_EQ(Text(into / "app" / "bin" / "data.bin"), big);
  }
  ASSERT_EQ(Run({"inspect", "--json", BuildersPackage(false)}), kIntact);
  EXPECT_EQ(nlohmann::json::parse(out_.str())["settings"]["SetupTitle"], "Inspected \u00e9 Setup");
}

// Each case builds a good package and then spoils it. verify and inspect report the damage on
// out_, extract on err_, and all three must end with 2.
TEST_F(PackageInspection, DamageIsFoundEndsWithTwoAndLeavesNoFileCutShort) {
  struct Case {
    const char* name;
    std::function<std::string()> damage;  // returns the package
    const char* reason;
  };
  const Case cases[] = {
      {"a byte of the solid file data flipped",
       [&] {
         const std::string package = BuildersPackage(false);
         // Opening with both in and out changes the byte in place. With out alone the file would
         // be emptied first.
         std::fstream file(package, std::ios::in | std::ios::out | std::ios::binary);
         file.seekp(40);
         file.put('\x5A');
         return package;
       },
       "damaged"},
      {"a continuation volume missing",
       [&] {
         const std::string package = BuildersPackage(true);
         // In this layout part2.bin is the only continuation volume, and data.bin needs it for its
         // last 2045 bytes.
         fs::remove(fs::path(package).parent_path() / "part2.bin");
         return package;
       },
       "continuation volume 2"},
      {"a continuation volume changed",
       [&] {
         const std::string package = BuildersPackage(true);
         // The in flag keeps ofstream from emptying the file, so just the first byte changes, from
         // 'd' to 'x', and the length stays right. Only a check of the content can notice this.
         std::ofstream(fs::path(package).parent_path() / "part2.bin", std::ios::binary | std::ios::in) << "x";
         return package;
       },
       "damaged"},
      {"cut short",
       [&] {
         const std::string package = BuildersPackage(false);
         // The trailer sits at the very end of a package, so half the file has lost it.
         fs::resize_file(package, fs::file_size(package) / 2);
         return package;
       },
       "damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts without the volumes or packages an earlier one left behind, so the damage
    // found is its own.
    fs::remove_all(folder_ / "solid");
    fs::remove_all(folder_ / "volumes");
    const std::string package = c.damage();
    EXPECT_EQ(Run({"verify", package}), kDamaged);
    EXPECT_NE(out_.str().find(c.reason), std::string::npos) << out_.str();
    EXPECT_EQ(Run({"inspect", package}), kDamaged);
    EXPECT_NE(out_.str().find(": damaged: "), std::string::npos) << out_.str();
    const fs::path into = folder_ / "extracted";
    // A data.bin left by an earlier case would make the last check of this loop fail for the wrong
    // reason.
    fs::remove_all(into);
    EXPECT_EQ(Run({"extract", package, into.string()}), kDamaged);
    EXPECT_NE(err_.str().find("damaged"), std::string::npos) << err_.str();
    // When volume 2 is missing or changed, the first part of data.bin can still be read, yet no
    // partial file may stay behind.
    EXPECT_FALSE(fs::exists(into / "app" / "bin" / "data.bin")) << "no file cut short";
  }
  // A package that does not exist is not a damaged one: the exit code is 1 and the message goes to
  // err_.
  EXPECT_EQ(Run({"verify", Path("none.pkg")}), 1);
  EXPECT_NE(err_.str().find("cannot read"), std::string::npos) << err_.str();
}

// Every reader treats the package as hostile input: the committed corpus of damaged packages is
// refused, the good ones read.
TEST_F(PackageInspection, TheCommittedCorpusIsReadOrRefusedWithoutHarm) {
  size_t bad = 0;
  for (const auto& entry : fs::directory_iterator(TEST_DATA_DIR)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".pkg") continue;
    // The file name alone decides what is expected, so a package added to the corpus without the
    // "good-" prefix must be one that is refused.
    const bool good = name.starts_with("good-");
    EXPECT_EQ(Run({"verify", entry.path().string()}), good ? kIntact : kDamaged) << name << ": " << out_.str();
    EXPECT_EQ(Run({"inspect", "--json", entry.path().string()}), good ? kIntact : kDamaged) << name;
    // Holds for the damaged packages too: the report must be complete JSON even when reading
    // stopped part way.
    EXPECT_NO_THROW(nlohmann::json::parse(out_.str())) << name;
    bad += good ? 0 : 1;
  }
  // Keeps the test from passing when the folder is empty or the wrong one and the loop checks
  // nothing.
  EXPECT_GT(bad, 20u);
}

// The destinations climb with backslashes and slashes, from the app folder, a drive, a share and
// no root at all; others use three dots, an empty name or a link. Two ordinary ones must still be
// extracted.
TEST_F(PackageInspection, ExtractNeverWritesOutsideItsFolder) {
  // Lies within folder_, so the walk at the end of the test also sees a file written through the
  // link.
  const fs::path outside = folder_ / "outside";
  fs::create_directories(outside);
  const std::string package = IndependentPackage(
      "climbing",
      {File("@$&%04\\..\\..\\escaped-1.txt", "x"), File("..\\escaped-2.txt", "x"), File("C:\\..\\escaped-3.txt", "x"),
       File("\\\\server\\share\\..\\..\\..\\escaped-4.txt", "x"), File("@$&%04/../../escaped-5.txt", "x"),
       File("@$&%04\\...\\escaped-6.txt", "x"), File("", "x"), File("@$&%04\\linked\\escaped-7.txt", "x"),
       File("@$&%04\\kept.txt", "kept"), File("C:\\Tools\\tool.txt", "tool")},
      true);
  const fs::path into = folder_ / "climbing" / "into";
  fs::create_directories(into / "app");
  // The path of escaped-7.txt has no dots and looks as if it stays inside, but app/linked leads to
  // another folder. Comparing path texts cannot catch it; the link itself must be noticed.
  fs::create_directory_symlink(outside, into / "app" / "linked");
  EXPECT_EQ(Run({"verify", package}), kIntact) << "the package itself is sound";
  // A refused destination gives exit code 2 but does not stop the run: kept.txt and tool.txt come
  // after the refused ones and are still written.
  EXPECT_EQ(Run({"extract", package, into.string()}), kDamaged);
  for (const char* refused : {"@$&%04\\..\\..\\escaped-1.txt", "..\\escaped-2.txt", "@$&%04\\linked\\escaped-7.txt"})
    EXPECT_NE(err_.str().find(std::string("refused '") + refused + "'"), std::string::npos) << err_.str();
  EXPECT_EQ(Text(into / "app" / "kept.txt"), "kept");
  // An absolute path is moved under the target folder, with the drive letter as a folder name:
  // C:\Tools becomes into/C/Tools.
  EXPECT_EQ(Text(into / "C" / "Tools" / "tool.txt"), "tool");
  size_t everywhere = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
    // Walks all of folder_, because app\..\..\escaped-1.txt would land in "climbing", one level
    // above "into". It also shows that a refused file was not written under its name somewhere
    // inside.
    EXPECT_EQ(entry.path().filename().string().find("escaped"), std::string::npos) << entry.path();
    ++everywhere;
  }
  EXPECT_GT(everywhere, 0u);
}

}  // namespace
}  // namespace setup
