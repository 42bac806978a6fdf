/*
 * Rewrites the resources of a launcher image so that it carries a product's version information
 * and, where the identity asks for them, its icon and an administrator manifest. WithIdentity
 * reads the resources into a table, changes entries there and has a new image built from the
 * original bytes and the table. The version resource is a tree assembled from the inside out: a
 * node needs its children's finished bytes, because its own length covers them. Numbers are
 * appended low byte first by the small helpers that the builders share.
 */
#include "launcher_branding.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "build_error.h"
#include "icon_file.h"
#include "pe_resources.h"

namespace setup::builder {
namespace {

constexpr uint32_t kEnglishUs = 0x0409;
constexpr uint16_t kUnicodeCodePage = 1200;
constexpr uint32_t kFixedInfoSignature = 0xFEEF04BD;
constexpr uint32_t kFixedInfoVersion = 0x00010000;
constexpr uint32_t kFileFlagsMask = 0x3F;
constexpr uint32_t kOsNtWindows32 = 0x00040004;
constexpr uint32_t kFileTypeApplication = 1;
constexpr uint16_t kBinaryNode = 0;
constexpr uint16_t kTextNode = 1;
// Searched for byte for byte, so the manifest has to spell the attribute with this case, these
// double quotes and no blanks around the equals sign.
constexpr std::string_view kInvokerLevel = "level=\"asInvoker\"";
constexpr std::string_view kAdministratorLevel = "level=\"requireAdministrator\"";

void Append16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void Append32(std::vector<uint8_t>& b, uint32_t v) {
  Append16(b, static_cast<uint16_t>(v));
  Append16(b, static_cast<uint16_t>(v >> 16));
}
// Rounds the size up to a multiple of four with zero bytes: 30 becomes 32, and 32 stays 32.
void Pad4(std::vector<uint8_t>& b) { b.resize((b.size() + 3) / 4 * 4, 0); }

// UTF-8 to UTF-16 code units, each appended little-endian, then a terminating zero.
size_t AppendWide(std::vector<uint8_t>& b, std::string_view utf8) {
  size_t units = 0;
  for (size_t i = 0; i < utf8.size();) {
    const uint8_t lead = static_cast<uint8_t>(utf8[i]);
    // The lead byte tells how many continuation bytes follow, and the mask strips its marker bits.
    // For "é", bytes C3 A9, extra is 1, C3 & 1F gives 3, and 3 << 6 | 29 gives E9 (all
    // hexadecimal).
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t c = extra ? lead & (0x3F >> extra) : lead;
    // The bound on the size ends a sequence that is cut off at the end of the text without reading
    // past it.
    for (int k = 1; k <= extra && i + static_cast<size_t>(k) < utf8.size(); ++k)
      c = c << 6 | (static_cast<uint8_t>(utf8[i + static_cast<size_t>(k)]) & 0x3F);
    i += static_cast<size_t>(extra) + 1;
    // Code points above FFFF take two units, a surrogate pair: 1F600 less 10000 is F600, whose
    // upper bits give D83D and whose lower ten give DE00.
    if (c > 0xFFFF) {
      Append16(b, static_cast<uint16_t>(0xD800 + ((c - 0x10000) >> 10)));
      Append16(b, static_cast<uint16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
      units += 2;
    } else {
      Append16(b, static_cast<uint16_t>(c));
      ++units;
    }
  }
  // The terminator counts as a unit, so "1.2.3" returns 6. The result is in 16-bit units, not
  // bytes.
  Append16(b, 0);
  return units + 1;
}

// One node of a version resource: length, value length, type, key, value, children, each
// part starting on a 32-bit boundary.
std::vector<uint8_t> Node(std::string_view key, uint16_t type, const std::vector<uint8_t>& value, uint16_t valueLength,
                          const std::vector<std::vector<uint8_t>>& children = {}) {
  std::vector<uint8_t> out;
  // Holds the place of the node's length, which is known only once the children are in.
  Append16(out, 0);
  Append16(out, valueLength);
  Append16(out, type);
  AppendWide(out, key);
  // Padding is measured from the node's own start. It also holds inside a parent, since children
  // are inserted at multiples of four. For "Translation" the header's 6 bytes and the key's 24
  // make 30, padded to 32.
  Pad4(out);
  out.insert(out.end(), value.begin(), value.end());
  for (const auto& child : children) {
    // Padding goes before a child and not after the last one, so the length written below excludes
    // trailing padding.
    Pad4(out);
    out.insert(out.end(), child.begin(), child.end());
  }
  out[0] = static_cast<uint8_t>(out.size());
  out[1] = static_cast<uint8_t>(out.size() >> 8);
  return out;
}

std::vector<uint8_t> StringNode(std::string_view key, std::string_view text) {
  std::vector<uint8_t> value;
  // A text node states its value length in 16-bit units including the terminator, whereas the
  // binary nodes below state theirs in bytes.
  const size_t units = AppendWide(value, text);
  return Node(key, kTextNode, value, static_cast<uint16_t>(units));
}

// "1.2.3" as the four 16-bit parts of a binary version; parts that are not numbers are 0.
std::array<uint16_t, 4> VersionParts(std::string_view version) {
  // "1.2.3" gives 1, 2, 3, 0. Reading stops at the first character that is neither a digit nor a
  // dot, so "2.5-rc1" gives 2, 5, 0, 0, and a fourth dot ends it too.
  std::array<uint16_t, 4> parts{};
  size_t part = 0;
  for (char c : version) {
    if (c == '.') {
      if (++part == parts.size()) break;
    } else if (c >= '0' && c <= '9') {
      parts[part] = static_cast<uint16_t>(parts[part] * 10 + (c - '0'));
    } else {
      break;
    }
  }
  return parts;
}

// The product's icon as icon resources 1..n and the group that lists them.
void ReplaceIcon(ResourceTable& resources, const std::vector<uint8_t>& iconFile, uint32_t language) {
  const auto images = ReadIconFile(iconFile);
  if (!images) throw BuildError("product.icon: not an icon file");
  // Every old image and group goes, whatever its id or language, so that no icon of the launcher's
  // own remains beside the new ones.
  std::erase_if(resources, [](const auto& entry) {
    return entry.first.type == resource_type::Icon || entry.first.type == resource_type::GroupIcon;
  });
  // The group is a 6-byte header (zero, type 1 for icons, image count) followed by 14 bytes for
  // each image, so three images take 48 bytes.
  std::vector<uint8_t> group;
  Append16(group, 0);
  Append16(group, 1);
  Append16(group, static_cast<uint16_t>(images->size()));
  for (size_t i = 0; i < images->size(); ++i) {
    const IconImage& image = (*images)[i];
    const uint16_t id = static_cast<uint16_t>(i + 1);
    group.push_back(image.width);
    group.push_back(image.height);
    group.push_back(image.colourCount);
    group.push_back(0);
    Append16(group, image.planes);
    Append16(group, image.bitCount);
    Append32(group, static_cast<uint32_t>(image.bytes.size()));
    // Where an .ico file holds an image's offset, the group holds the id of its icon resource; it
    // must match the key used in the next line.
    Append16(group, id);
    resources[{resource_type::Icon, id, language}] = image.bytes;
  }
  resources[{resource_type::GroupIcon, 1, language}] = std::move(group);
}

void AskForAdministrator(ResourceTable& resources) {
  const auto manifest = std::find_if(resources.begin(), resources.end(),
                                     [](const auto& entry) { return entry.first.type == resource_type::Manifest; });
  if (manifest == resources.end()) throw BuildError("the launcher image has no manifest");
  std::string text(manifest->second.begin(), manifest->second.end());
  // Only the first manifest in the table is looked at, and a manifest without the expected level
  // is an error rather than a silent launch without rights.
  const size_t at = text.find(kInvokerLevel);
  if (at == std::string::npos) throw BuildError("the launcher's manifest has no execution level to change");
  text.replace(at, kInvokerLevel.size(), kAdministratorLevel);
  manifest->second.assign(text.begin(), text.end());
}

// Takes the language of the first entry of that type, so a replacement keeps the language of what
// it replaces; without one it is US English.
uint32_t LanguageOf(const ResourceTable& resources, uint32_t type) {
  for (const auto& [key, bytes] : resources)
    if (key.type == type) return key.language;
  return kEnglishUs;
}

}  // namespace

std::vector<uint8_t> VersionResource(const LauncherIdentity& identity, LauncherRole role) {
  const std::array<uint16_t, 4> v = VersionParts(identity.version);
  std::vector<uint8_t> fixed;
  // The file version and the product version are the same two words, high part first: "1.2.3"
  // gives 00010002 and 00030000. The thirteen fields make 52 bytes.
  for (uint32_t field :
       {kFixedInfoSignature, kFixedInfoVersion, static_cast<uint32_t>(v[0]) << 16 | v[1],
        static_cast<uint32_t>(v[2]) << 16 | v[3], static_cast<uint32_t>(v[0]) << 16 | v[1],
        static_cast<uint32_t>(v[2]) << 16 | v[3], kFileFlagsMask, 0u, kOsNtWindows32, kFileTypeApplication, 0u, 0u, 0u})
    Append32(fixed, field);

  std::vector<std::vector<uint8_t>> strings;
  // Empty optional fields get no string at all; the description and product name are always
  // written.
  if (!identity.publisher.empty()) strings.push_back(StringNode("CompanyName", identity.publisher));
  strings.push_back(
      StringNode("FileDescription", identity.productName + (role == LauncherRole::Setup ? " Setup" : " Uninstall")));
  if (!identity.version.empty()) strings.push_back(StringNode("FileVersion", identity.version));
  if (!identity.copyright.empty()) strings.push_back(StringNode("LegalCopyright", identity.copyright));
  strings.push_back(StringNode("ProductName", identity.productName));
  if (!identity.version.empty()) strings.push_back(StringNode("ProductVersion", identity.version));
  // The key is the language 0409 and the code page 1200 (04B0) in hexadecimal. It has to agree
  // with the Translation value below, by which readers find this table.
  const std::vector<uint8_t> table = Node("040904B0", kTextNode, {}, 0, strings);
  const std::vector<uint8_t> stringInfo = Node("StringFileInfo", kTextNode, {}, 0, {table});
  std::vector<uint8_t> translation;
  Append16(translation, static_cast<uint16_t>(kEnglishUs));
  Append16(translation, kUnicodeCodePage);
  const std::vector<uint8_t> var = Node("Translation", kBinaryNode, translation, 4);
  const std::vector<uint8_t> varInfo = Node("VarFileInfo", kTextNode, {}, 0, {var});
  return Node("VS_VERSION_INFO", kBinaryNode, fixed, static_cast<uint16_t>(fixed.size()), {stringInfo, varInfo});
}

std::vector<uint8_t> WithIdentity(const std::vector<uint8_t>& launcherImage, const LauncherIdentity& identity,
                                  LauncherRole role) {
  ResourceTable resources = ReadResources(launcherImage);
  // Must be read before the old version resources are erased, or the fallback language would be
  // used.
  const uint32_t versionLanguage = LanguageOf(resources, resource_type::Version);
  std::erase_if(resources, [](const auto& entry) { return entry.first.type == resource_type::Version; });
  resources[{resource_type::Version, 1, versionLanguage}] = VersionResource(identity, role);
  // The group's language is evaluated before ReplaceIcon runs and erases the old groups.
  if (!identity.icon.empty()) ReplaceIcon(resources, identity.icon, LanguageOf(resources, resource_type::GroupIcon));
  if (identity.administrator) AskForAdministrator(resources);
  return WithResources(launcherImage, resources);
}

}  // namespace setup::builder
