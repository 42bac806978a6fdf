// A signed setup file: the package is found in front of the certificate table that signing
// appends, whatever padding lies between, and the uninstaller carries no copy of the signature.

#include <gtest/gtest.h>

#include "install/uninstaller_package.h"
#include "package/package_end.h"
#include "package/package_reader.h"
#include "package_fixtures.h"
#include "package_writer.h"

namespace setup::test {
namespace {

Bytes UninstallerOf(const Bytes& setupFile, const SetupPackage& read) {
  MemoryStream target, launcher(MinimalPeImage()), package(setupFile);
  EXPECT_TRUE(AssembleUninstaller(target, launcher, package, read.Trailer));
  return target.TakeData();
}

TEST(PackageSignature, ASignedCopyReadsAsTheUnsignedOneForEveryPadding) {
  // Payloads of eight lengths in a row give packages that end at every offset modulo 8, so
  // signing pads with 0 to 7 zero bytes; the trailer's own last bytes are zero too.
  for (size_t payload = 100; payload < 108; ++payload) {
    builder::PackageProject project;
    project.front = builder::LauncherFront{MinimalPeImage(), Bytes(payload, 0x11)};
    const Bytes unsignedFile = BuildBytes(project);
    const Bytes signedFile = Signed(unsignedFile, 1500);
    SetupPackage plain, read;
    ASSERT_TRUE(ReadsCleanly(unsignedFile, &plain)) << payload;
    ASSERT_TRUE(ReadsCleanly(signedFile, &read))
        << payload << ": padding " << signedFile.size() - 1500 - unsignedFile.size();
    EXPECT_EQ(EncodeTrailer(read.Trailer), EncodeTrailer(plain.Trailer)) << payload;
    EXPECT_TRUE(read.Integrity.has_value()) << "the record covers the package, not the signature";
    MemoryStream file(signedFile);
    EXPECT_EQ(PackageEndOf(file), unsignedFile.size()) << payload;
    EXPECT_EQ(UninstallerOf(signedFile, read), UninstallerOf(unsignedFile, plain)) << payload;
  }
}

TEST(PackageSignature, AFileWithoutSignatureEndsAtItsEnd) {
  const Bytes plain = BuildBytes(builder::PackageProject{});
  MemoryStream file(plain);
  EXPECT_EQ(PackageEndOf(file), plain.size()) << "no PE image in front";
  Bytes unsignedSetup = SignedSetupFile(100);
  unsignedSetup = WithSecurityEntry(unsignedSetup, 0, 0);
  MemoryStream setup(unsignedSetup);
  EXPECT_EQ(PackageEndOf(setup), unsignedSetup.size()) << "an empty security directory";
}

}  // namespace
}  // namespace setup::test
