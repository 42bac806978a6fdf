// The winget manifest the builder writes beside a setup.exe: valid against winget's own
// schemas, saying what the product block makes the setup write, and refused when the project
// lacks what the manifest needs.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "json_fields.h"
#include "project_file.h"
#include "sha256.h"
#include "test_folder.h"
#include "winget_manifest.h"

namespace setup {
namespace {

namespace fs = std::filesystem;

// TEST_DATA_DIR must come without a trailing slash: parent_path() on "a/b/" only drops the slash,
// and two calls would then climb one level too few.
const fs::path kValidator = fs::path(TEST_DATA_DIR).parent_path().parent_path() / "scripts" / "validate-winget";

// `winget` is pasted straight in front of "files", so a block passed here must bring its own
// trailing comma; an empty string would leave the block out. `product` holds only the fields
// inside the braces.
std::string ProjectWith(const std::string& winget, const std::string& product = R"("name": "Notes Pro",
    "version": "2.5.1", "publisher": "Acme Software", "id": "AcmeNotes", "scope": "user")") {
  return R"({"product": {)" + product + "}, " + winget + R"("files": [{"source": "payload.bin"}]})";
}

// Gives no identifier, so the one expected in the file names has to come from the product block.
// The apostrophe in the description is there for the quoting check.
constexpr const char* kWingetBlock = R"("winget": {"installerUrl": "https://example.com/notes-2.5.1.exe",
    "license": "Proprietary", "shortDescription": "Takes notes, it's quick", "releaseDate": "2026-12-01"}, )";

class WingetManifest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test::TestFolder("winget");
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test parses a project that lists it.
    std::ofstream(folder_ / "payload.bin") << "payload";
  }
  void TearDown() override { fs::remove_all(folder_); }

  builder::PackageProject Parse(const std::string& json) { return builder::ParseProject(json, folder_.string()); }

  // Writes the files of `description` into a folder of their own and validates them.
  int Validate(const builder::WingetDescription& description, const std::string& sha256, const std::string& name) {
    // `name` keeps the runs of one test apart. The validator's output goes to name.txt beside this
    // folder, not into it, so it is not among the manifests being validated.
    const fs::path out = folder_ / name;
    fs::create_directories(out);
    for (const auto& [file, text] : builder::WingetManifestFiles(description, sha256))
      std::ofstream(out / file, std::ios::binary) << text;
    // The paths are quoted because they may contain spaces. "2>&1" has to follow the file
    // redirection, otherwise the error output would not reach the file.
    const std::string command = "\"" + kValidator.string() + "\" \"" + out.string() + "\" > \"" +
                                (folder_ / (name + ".txt")).string() + "\" 2>&1";
    // The value of std::system depends on the platform, so callers only compare it with 0.
    return std::system(command.c_str());
  }
  // Needs an earlier Validate with the same name; without its file the result is an empty string.
  std::string ValidatorOutput(const std::string& name) {
    std::ifstream in(folder_ / (name + ".txt"));
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path folder_;
};

// The lengths matter: 56 bytes plus the 0x80 byte and the 8-byte length make 65, so the padding
// spills into a second 64-byte block. The million bytes cover a long run of blocks.
TEST_F(WingetManifest, Sha256MatchesTheStandardVectors) {
  const std::pair<std::string, const char*> vectors[] = {
      {"", "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
      {"abc", "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248D6A61D20638B8E5C026930C3E6039A33CE45964FF2167F6ECEDD419DB06C1"},
      {std::string(1000000, 'a'), "CDC76E5C9914FB9281A1C7E284D73E67F1809A48A497200E046D39CCC7112CD0"},
  };
  for (const auto& [content, digest] : vectors) {
    std::ofstream(folder_ / "hashed", std::ios::binary | std::ios::trunc) << content;
    // On failure the size is printed, as the content may be a million characters.
    EXPECT_EQ(builder::UpperHex(builder::Sha256OfFile((folder_ / "hashed").string())), digest) << content.size();
  }
}

TEST_F(WingetManifest, IsValidAgainstTheSchemasAndSaysWhatTheSetupWrites) {
  const builder::PackageProject project = Parse(ProjectWith(kWingetBlock));
  // Fatal, because the optional is dereferenced below.
  ASSERT_TRUE(project.winget);
  EXPECT_TRUE(project.wingetRequested);
  const std::string sha = std::string(64, 'A');
  ASSERT_EQ(Validate(*project.winget, sha, "good"), 0) << ValidatorOutput("good");

  const auto files = builder::WingetManifestFiles(*project.winget, sha);
  ASSERT_EQ(files.size(), 3u);
  // "Acme Software" and "Notes Pro" lose their spaces and are joined by a dot.
  EXPECT_EQ(files[0].first, "AcmeSoftware.NotesPro.yaml");
  EXPECT_EQ(files[1].first, "AcmeSoftware.NotesPro.installer.yaml");
  EXPECT_EQ(files[2].first, "AcmeSoftware.NotesPro.locale.en-US.yaml");
  const std::string& installer = files[1].second;
  // Leading spaces pin a field's nesting, and the entries with a line break tie a return code to
  // its response. The hash entry is only the start of the value.
  for (const char* line :
       {"InstallerType: 'exe'", "Scope: 'user'", "  Silent: '/S'", "  SilentWithProgress: '/SP'",
        "- silentWithProgress", "  Log: '/LOG=\"<LOGPATH>\"'", "  InstallLocation: '/P=\"<INSTALLPATH>\"'",
        "ProductCode: 'AcmeNotes'", "- DisplayName: 'Notes Pro'", "  DisplayVersion: '2.5.1'",
        "  Publisher: 'Acme Software'", "ReleaseDate: '2026-12-01'",
        "- InstallerReturnCode: 1\n  ReturnResponse: 'cancelledByUser'",
        "- InstallerReturnCode: 3010\n  ReturnResponse: 'rebootRequiredToFinish'", "  InstallerSha256: 'AAAA"})
    EXPECT_NE(installer.find(line), std::string::npos) << line << "\n" << installer;
  // A quote in a text stays inside its scalar.
  EXPECT_NE(files[2].second.find("ShortDescription: 'Takes notes, it''s quick'"), std::string::npos);
}

TEST_F(WingetManifest, TheValidatorRefusesWhatTheSchemasRefuse) {
  builder::PackageProject project = Parse(ProjectWith(kWingetBlock));
  // Set after parsing, so that the schema check is what meets the bad value.
  project.winget->version = "2.5/1";  // no slash in a version
  EXPECT_NE(Validate(*project.winget, std::string(64, 'A'), "bad-version"), 0);
  // Shows that the version caused the refusal, not a validator that failed to run.
  EXPECT_NE(ValidatorOutput("bad-version").find("PackageVersion"), std::string::npos) << ValidatorOutput("bad-version");
  // Parsed afresh to restore the good version, leaving the hash as the only bad value.
  project = Parse(ProjectWith(kWingetBlock));
  EXPECT_NE(Validate(*project.winget, "not a hash", "bad-hash"), 0);
}

TEST_F(WingetManifest, ProjectsThatCannotDescribeTheirSetupAreRefused) {
  // Each text is a part of the expected error. The first project is written out whole because
  // ProjectWith always adds a product block. The last one also lacks "license", yet the misspelt
  // field must be the one reported.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"winget": {"license": "MIT"}, "settings": {"DefaultInstallDir": "{pf}\\x"},
          "files": [{"source": "payload.bin"}]})",
       "winget: the manifest describes the product"},
      {ProjectWith(R"("winget": {"identifier": "NoDots", "installerUrl": "https://x/y.exe", "license": "MIT",
          "shortDescription": "s"}, )"),
       "winget.identifier: expected 2 to 8 parts"},
      {ProjectWith(R"("winget": {"installerUrl": "https://x/y.exe", "license": "MIT", "shortDescription": "s",
          "releaseDate": "1.12.2026"}, )"),
       "winget.releaseDate: expected a date"},
      {ProjectWith(R"("winget": {"license": "MIT", "shortDescription": "s"}, )"), "needs winget.installerUrl"},
      {ProjectWith(R"("winget": {"installerUrl": "https://x/y.exe", "shortDescription": "s"}, )"),
       "needs winget.license"},
      {ProjectWith(kWingetBlock, R"("name": "Notes Pro", "publisher": "Acme")"), "needs product.version"},
      {ProjectWith(R"("winget": {"installerUrl": "https://x/y.exe", "licence": "MIT"}, )"),
       "winget.licence: unknown field"},
  };
  for (const auto& [json, expected] : cases) {
    try {
      Parse(json);
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "accepted: " << json;
    } catch (const std::exception& error) {
      EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << expected << "\n" << error.what();
    }
  }
}

}  // namespace
}  // namespace setup
