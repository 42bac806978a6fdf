// The bytes a registry record's data text becomes. Whole runs read the written values back
// from the registry; here the reading rules of the data text, case by case.

#include <gtest/gtest.h>

#include "install/registry_data.h"

namespace setup {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(RegistryData, HexPairsStopAtTheFirstOtherCharacterOfAPair) {
  struct Case {
    const char* text;
    Bytes bytes;
  };
  const Case cases[] = {
      {"", {}},
      {"0aFF", {0x0A, 0xFF}},
      {"0aF", {0x0A}},  // a final unpaired digit is ignored
      {"7", {}},
      {"Ax", {0x0A}},          // a digit and then another character: the digit alone
      {"xA", {0x00}},          // no digit first: 0
      {"$A$f", {0x0A, 0x0F}},  // "$" first: the second character read alone
      {"$x$$", {0x00, 0x00}},
      {"g11 ", {0x00, 0x01}},
      {"123456789abcdef0", {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0}},
  };
  for (const Case& c : cases) {
    const auto data = EncodeRegistryData(registry_kind::Binary, c.text);
    ASSERT_TRUE(data) << c.text;
    EXPECT_EQ(data->type, registry_type::Binary);
    EXPECT_EQ(data->bytes, c.bytes) << '"' << c.text << '"';
  }
}

TEST(RegistryData, StringsEndInOneZeroAndNumbersAreLittleEndianLenientIntegers) {
  struct Case {
    int32_t kind;
    const char* text;
    uint32_t type;
    Bytes bytes;
  };
  const Case cases[] = {
      {registry_kind::String, "", registry_type::String, {0}},
      {registry_kind::String, "C:\\x y", registry_type::String, {'C', ':', '\\', 'x', ' ', 'y', 0}},
      {registry_kind::Dword, "-1", registry_type::Dword, {0xFF, 0xFF, 0xFF, 0xFF}},
      {registry_kind::Dword, "258abc", registry_type::Dword, {0x02, 0x01, 0, 0}},
      {registry_kind::Dword, "abc", registry_type::Dword, {0, 0, 0, 0}},
      {registry_kind::Dword, "4294967296", registry_type::Dword, {0, 0, 0, 0}},  // wraps like every number
  };
  for (const Case& c : cases) {
    const auto data = EncodeRegistryData(c.kind, c.text);
    ASSERT_TRUE(data) << c.text;
    EXPECT_EQ(data->type, c.type) << c.text;
    EXPECT_EQ(data->bytes, c.bytes) << '"' << c.text << '"';
  }
  for (int32_t kind : {3, -1, 100}) EXPECT_FALSE(EncodeRegistryData(kind, "1")) << kind;
}

}  // namespace
}  // namespace setup
