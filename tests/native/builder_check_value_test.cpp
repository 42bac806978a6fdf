/*
 * Checks the value that ties a package to its settings: the bytes of settings 0 to 34 are added up
 * and the sum's decimal text goes through CheckTransform. The transform is held to known outputs
 * and to how each character depends on the input; the sum is then checked with hand-made settings
 * and with those the builder produces.
 */
#include <gtest/gtest.h>

#include <string>

#include "main_section.h"
#include "package/check_transform.h"
#include "package_project.h"

namespace setup {
namespace {

TEST(CheckTransform, KnownVectors) {
  const std::pair<std::string, std::string> cases[] = {{"0", "k"}, {"12345", ".xlBd"}, {"-42", "b,I"}, {"", ""}};
  for (const auto& [input, expected] : cases) EXPECT_EQ(CheckTransform(input), expected) << input;
}

TEST(CheckTransform, EachCharacterDependsOnEverythingBeforeItAndOnTheLength) {
  const std::string base = CheckTransform("98765");
  // Outputs run from '!' to '~', so they are printable and contain no space.
  for (unsigned char c : base) EXPECT_TRUE(c >= 33 && c <= 126);
  // Output i depends on input 0..i and the length only.
  EXPECT_EQ(CheckTransform("98764").substr(0, 4), base.substr(0, 4));
  // The four digits are the same as before and only the length differs, so the length has to enter
  // the result.
  EXPECT_NE(CheckTransform("9876"), base.substr(0, 4));
  // Only the first digit differs, yet the outputs behind it must change too.
  EXPECT_NE(CheckTransform("18765").substr(1), base.substr(1));
}

TEST(PackageIntegrityValue, IsTheTransformOfTheByteSumOfSettingsZeroToThirtyFour) {
  SetupSettings settings;
  // Empties every setting first, so that no default adds to the sum.
  for (int i = 0; i < setting::Count; ++i) settings.Set(i, "");
  settings.Set(0, "A");          // 65
  settings.Set(34, "\xFF\x01");  // bytes count unsigned: 255 + 1
  settings.Set(35, "ignored");   // outside the group
  settings.Set(120, "ignored too");
  EXPECT_EQ(PackageIntegrityValue(settings), CheckTransform("321"));

  // A change that keeps the sum keeps the value; any other change alters it.
  settings.Set(0, "B");
  settings.Set(34, "\xFF");
  // 66 + 255 is 321 again, as 65 + 255 + 1 was; with 0xFE below it becomes 66 + 254 = 320.
  EXPECT_EQ(PackageIntegrityValue(settings), CheckTransform("321"));
  settings.Set(34, "\xFE");
  EXPECT_EQ(PackageIntegrityValue(settings), CheckTransform("320"));
}

TEST(PackageIntegrityValue, BuilderStoresItOverTheFinalSettings) {
  builder::PackageProject project;
  project.Set(setting::TitleText, "Title");
  project.List(builder::ListId::ServerRegistrations).push_back({"a.dll", "1"});  // count 20 is in the group
  const SetupSettings settings = builder::FinalSettings(project);
  EXPECT_EQ(settings.Text(setting::ServerRegistrationCount), "1");
  // This can hold only if storing the check value does not alter the sum it was made from.
  EXPECT_EQ(settings.Text(setting::PackageCheckValue), PackageIntegrityValue(settings));

  project.List(builder::ListId::ServerRegistrations).push_back({"b.dll", "1"});
  // The count going from "1" to "2" raises the byte sum by one.
  EXPECT_NE(builder::FinalSettings(project).Text(setting::PackageCheckValue),
            settings.Text(setting::PackageCheckValue));
}

}  // namespace
}  // namespace setup
