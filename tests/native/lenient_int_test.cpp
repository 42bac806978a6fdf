/*
 * Pins down how setting text turns into a number and a flag, and how one language's texts are
 * selected. Each table row is stored once and read through both accessors: leading digits count,
 * what follows them is dropped, and too large a value wraps.
 */
#include <gtest/gtest.h>

#include "base/lenient_int.h"
#include "package/settings.h"

namespace setup {
namespace {

struct Reading {
  const char* text;
  int32_t value;
  bool set;
};

TEST(SettingReadings, IntegerAndFlagFollowTheLenientRule) {
  // Of these texts only "0" reads as not set; "" and "00" also give 0 but count as set. 4294967297
  // is 2^32 + 1, so its low 32 bits leave 1.
  const Reading cases[] = {
      {"", 0, true},           {"0", 0, false},  {"00", 0, true},    {"1", 1, true},
      {"+5", 5, true},         {"--5", 0, true}, {"-7", -7, true},   {"2147483648", INT32_MIN, true},
      {"4294967297", 1, true}, {" 7", 0, true},  {"12ab", 12, true}, {"-", 0, true},
      {"+", 0, true},          {"007", 7, true},
  };
  for (const auto& c : cases) {
    SetupSettings settings;
    settings.Set(setting::FileCount, c.text);
    EXPECT_EQ(settings.OptionInt(setting::FileCount), c.value) << '"' << c.text << '"';
    EXPECT_EQ(settings.IsOptionSet(setting::FileCount), c.set) << '"' << c.text << '"';
  }
}

TEST(SettingReadings, SixtyFourBitTimesWrapTheSameWay) {
  EXPECT_EQ(ParseLenientInt64("132000000000000000"), 132000000000000000LL);
  EXPECT_EQ(ParseLenientInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(ParseLenientInt64("9223372036854775808"), INT64_MIN);
  EXPECT_EQ(ParseLenientInt64("x1"), 0);
}

TEST(LanguageTextsTest, SelectedLanguageIsCopiedOverTheFirst) {
  LanguageTexts texts;
  texts.Resize(2);
  // One shared element and 83 per language make 1 + 2 * 83 = 167, so text n of the second language
  // is element 83 + n.
  ASSERT_EQ(texts.ElementCount(), 167u);
  texts.Element(1) = "first 1";
  texts.Element(83) = "first 83";
  texts.Element(84) = "second 1";
  texts.Element(166) = "second 83";
  EXPECT_EQ(texts.Text(1), "first 1");
  EXPECT_TRUE(texts.SelectLanguage(1));
  EXPECT_EQ(texts.Text(1), "second 1");
  EXPECT_EQ(texts.Text(83), "second 83");
  EXPECT_EQ(texts.Text(0), "");
  EXPECT_EQ(texts.Text(84), "");
  EXPECT_FALSE(texts.SelectLanguage(2));
}

}  // namespace
}  // namespace setup
