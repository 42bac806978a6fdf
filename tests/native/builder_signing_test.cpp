// The builder's signing options: osslsigncode with a certificate and key made for the test,
// a wrong key, and a sign command that fails. The output appears only once signed, and the
// signed setup.exe still reads as its package.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "command_line.h"
#include "mkpackage_fixture.h"
#include "package/package_reader.h"
#include "package_fixtures.h"
#include "signing.h"
#include "test_folder.h"

namespace setup {
namespace {

namespace fs = std::filesystem;

// Runs the package builder on a small project in a folder of its own and checks what signing does
// to the file it writes. SetUp lays down the inputs, Build passes their fixed paths plus a test's
// extra options to Run, and the helpers then inspect the out folder. A project can carry its own
// signing block, which WriteProject splices in, so a test chooses between that block and the
// command line. Tests that use cert.pem, key.pem or other.pem need MakeCertificate first, as SetUp
// does not create them.
class BuilderSigning : public test::MkpackageFixture {
 protected:
  BuilderSigning() : MkpackageFixture("builder-signing") {}
  void SetUp() override {
    MkpackageFixture::SetUp();
    // Holds nothing but what a build writes, so OutputIsEmpty also notices a partly made or
    // temporary file left there.
    fs::create_directories(folder_ / "out");
    WriteProject("");
    std::ofstream(folder_ / "payload.bin") << std::string(20000, 'p');
    // The launcher has to be a real PE image, since osslsigncode reads the PE headers of the file
    // it signs; the runtime below can be a few plain bytes.
    const test::Bytes pe = test::MinimalPeImage();
    std::ofstream(folder_ / "launcher.exe", std::ios::binary)
        .write(reinterpret_cast<const char*>(pe.data()), pe.size());
    std::ofstream(folder_ / "setuprt.exe", std::ios::binary) << "MZ runtime";
  }

  // `signing`: the project's "signing" block, or "" for none.
  void WriteProject(const std::string& signing) const {
    // Opening the stream truncates the file, so each call replaces the previous project. The
    // signing text goes in unquoted and must itself be a JSON value: {"cert": "c"} ends the file
    // with , "signing": {"cert": "c"}}.
    std::ofstream(folder_ / "project.json")
        << R"({"settings": {"DefaultInstallDir": "{pf}\\Signed"}, "files": [{"source": "payload.bin", "destination": "{app}\\a"}])"
        << (signing.empty() ? "" : R"(, "signing": )" + signing) << "}";
  }

  bool VerifiesAgainstTheTestCertificate() const {
    // The test certificate is self-signed, so it can serve as its own root in -CAfile. Only the
    // exit status counts, as the tool's output is discarded.
    const std::string verify = "osslsigncode verify -CAfile " + builder::ShellQuoted(Path("cert.pem")) + " -in " +
                               builder::ShellQuoted(Path("out/setup.exe")) + " >/dev/null 2>&1";
    return std::system(verify.c_str()) == 0;
  }

  std::string OutputText() const {
    std::ifstream in(Path("out/setup.exe"), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  // A self-signed test certificate and its key, and a second key that does not belong to it.
  void MakeCertificate() const {
    // Joining the two commands with && lets one exit status cover both. -nodes leaves the key
    // without a passphrase, so nothing waits for input.
    const std::string make =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj '/CN=Setup Test Signer' -keyout " +
        builder::ShellQuoted(Path("key.pem")) + " -out " + builder::ShellQuoted(Path("cert.pem")) +
        " >/dev/null 2>&1 && openssl genrsa -out " + builder::ShellQuoted(Path("other.pem")) + " 2048 >/dev/null 2>&1";
    ASSERT_EQ(std::system(make.c_str()), 0);
  }

  int Build(const std::vector<std::string>& extra) {
    std::vector<std::string> args = {Path("project.json"), "-o",        Path("out/setup.exe"), "--launcher",
                                     Path("launcher.exe"), "--runtime", Path("setuprt.exe")};
    // The extra options come after the fixed ones; the result is the builder's exit status, 0 for
    // success and 1 for the failures tested here.
    args.insert(args.end(), extra.begin(), extra.end());
    return Run(std::move(args));
  }

  bool OutputIsEmpty() const { return fs::is_empty(folder_ / "out"); }
};

TEST_F(BuilderSigning, SignsWithOsslsigncodeAndTheSignedFileReadsAsItsPackage) {
  MakeCertificate();
  ASSERT_EQ(Build({"--sign-cert", Path("cert.pem"), "--sign-key", Path("key.pem")}), 0) << err_.str();
  EXPECT_NE(out_.str().find("signed"), std::string::npos) << out_.str();
  EXPECT_TRUE(VerifiesAgainstTheTestCertificate()) << "osslsigncode verify reports the signature intact";
  test::Bytes bytes;
  ASSERT_TRUE(ReadWholeFile(Path("out/setup.exe"), bytes));
  SetupPackage read;
  EXPECT_TRUE(test::ReadsCleanly(bytes, &read));
  MemoryStream file(bytes);
  // The package must end before the file does, because the signature is appended behind it; equal
  // sizes would mean nothing was added.
  EXPECT_LT(PackageEndOf(file), bytes.size()) << "the signature follows the package";
  EXPECT_EQ(fs::directory_iterator(folder_ / "out")->path().filename(), "setup.exe") << "no leftovers";
}

TEST_F(BuilderSigning, AFailedSigningLeavesNoOutputAndSaysWhy) {
  MakeCertificate();
  struct Case {
    const char* name;
    std::vector<std::string> options;
    const char* reason;
  };
  // The second command reaches exit 3 only if {file} exists when it runs; otherwise test -e would
  // stop the chain with status 1. The third, true, would succeed if run, so its failure has to
  // come from the missing {file}.
  const Case cases[] = {
      {"a key of another certificate",
       {"--sign-cert", Path("cert.pem"), "--sign-key", Path("other.pem")},
       "signing with osslsigncode (the certificate from --sign-cert) failed with exit status "},
      {"a sign command that fails",
       {"--sign-command", "test -e {file} && echo no token here >&2 && exit 3"},
       "--sign-command 'test -e {file} && echo no token here >&2 && exit 3' failed with exit status 3: no token here"},
      {"a sign command without {file}", {"--sign-command", "true"}, "does not name {file}"},
  };
  // The cases share one out folder, so each must leave it empty for the next check to mean
  // anything.
  for (const Case& c : cases) {
    EXPECT_EQ(Build(c.options), 1) << c.name;
    EXPECT_NE(err_.str().find(c.reason), std::string::npos) << c.name << ": " << err_.str();
    EXPECT_TRUE(OutputIsEmpty()) << c.name;
  }
}

TEST_F(BuilderSigning, ASignCommandSignsInPlace) {
  // Stands in for a signing service: it appends a mark to the file it is given.
  ASSERT_EQ(Build({"--sign-command", "printf signed-by-command >> {file}"}), 0) << err_.str();
  const std::string content = OutputText();
  // The mark is 17 characters long. Finding it at the very end shows that the builder writes
  // nothing after the command has run.
  EXPECT_EQ(content.substr(content.size() - 17), "signed-by-command");
}

// The steps build to the same setup.exe in turn, so each check relies on the new build having
// replaced the previous output.
TEST_F(BuilderSigning, TheProjectsSigningBlockSignsAndTheCommandLineWinsOverIt) {
  MakeCertificate();
  {
    SCOPED_TRACE("certificate and key named relative to the project file");
    WriteProject(R"({"cert": "cert.pem", "key": "key.pem"})");
    ASSERT_EQ(Build({}), 0) << err_.str();
    EXPECT_NE(out_.str().find("signed"), std::string::npos) << out_.str();
    EXPECT_TRUE(VerifiesAgainstTheTestCertificate());
  }
  {
    SCOPED_TRACE("a command in the block");
    WriteProject(R"({"command": "printf block-command >> {file}"})");
    ASSERT_EQ(Build({}), 0) << err_.str();
    EXPECT_TRUE(OutputText().ends_with("block-command"));
  }
  {
    SCOPED_TRACE("the command line replaces a block that would fail");
    // This certificate and key do not match, so a build that used the block would fail; both
    // command-line forms below must therefore override it.
    WriteProject(R"({"cert": "cert.pem", "key": "other.pem"})");
    ASSERT_EQ(Build({"--sign-command", "printf command-line >> {file}"}), 0) << err_.str();
    EXPECT_TRUE(OutputText().ends_with("command-line"));
    ASSERT_EQ(Build({"--sign-cert", Path("cert.pem"), "--sign-key", Path("key.pem")}), 0) << err_.str();
    EXPECT_TRUE(VerifiesAgainstTheTestCertificate());
  }
}

TEST_F(BuilderSigning, ASigningBlockThatCannotSignIsRefusedByName) {
  // The block's shape is at fault in the first seven cases, so no certificate files are needed.
  // The last two run a command: in the final one, the no-op : {file} meets the need to name the
  // file, then the shell kills itself with SIGTERM, signal 15, reported as 128 + 15 = 143.
  const struct {
    const char* block;
    const char* message;
  } cases[] = {
      {R"({"cert": "cert.pem"})", "signing.key: missing"},
      {R"({"key": "key.pem"})", "signing.cert: missing"},
      {R"({})", "signing.cert: missing"},
      {R"({"command": "sign {file}", "cert": "cert.pem"})", "signing.cert: not with \"command\""},
      {R"({"command": ""})", "signing.command: must not be empty"},
      {R"({"cert": "cert.pem", "key": "key.pem", "pasword": "x"})", "signing.pasword"},
      {R"("cert.pem")", "signing"},
      {R"({"command": "test -e {file} && echo denied >&2 && exit 2"})",
       "the project's signing.command 'test -e {file} && echo denied >&2 && exit 2' failed with exit status 2: denied"},
      {R"({"command": ": {file}; kill -TERM $$"})", "failed with exit status 143 and printed nothing"},
  };
  for (const auto& c : cases) {
    WriteProject(c.block);
    EXPECT_EQ(Build({}), 1) << c.block;
    EXPECT_NE(err_.str().find(c.message), std::string::npos) << c.block << ": " << err_.str();
    EXPECT_TRUE(OutputIsEmpty()) << c.block;
  }
}

}  // namespace
}  // namespace setup
