#include "pe_resources.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/little_endian.h"
#include "build_error.h"

namespace setup::builder {
namespace {

constexpr uint32_t kPeSignature = 0x00004550;  // "PE\0\0"
constexpr uint16_t kPe32Magic = 0x10B;
constexpr size_t kSectionHeaderSize = 40;
constexpr size_t kResourceDirectory = 2;
constexpr size_t kRelocationDirectory = 5;
constexpr size_t kCertificateDirectory = 4;
// The two flags share a bit but belong to different halves of a directory entry: this one marks
// the target offset, the next one the identifier.
constexpr uint32_t kSubdirectoryFlag = 0x80000000u;
constexpr uint32_t kNamedEntryFlag = 0x80000000u;
constexpr size_t kDirectoryHeaderSize = 16;
constexpr size_t kDirectoryEntrySize = 8;
constexpr size_t kDataEntrySize = 16;
constexpr size_t kDataAlignment = 8;
constexpr int kMaxDepth = 3;

[[noreturn]] void Refuse(const std::string& why) { throw BuildError("the launcher image: " + why); }

uint32_t Read32(const std::vector<uint8_t>& b, size_t at) {
  // The second test catches an offset so large that adding 4 wraps around to a small number.
  if (at + 4 > b.size() || at + 4 < at) Refuse("truncated");
  return ReadLittleEndian<uint32_t>(b.data() + at);
}
uint16_t Read16(const std::vector<uint8_t>& b, size_t at) {
  if (at + 2 > b.size() || at + 2 < at) Refuse("truncated");
  return ReadLittleEndian<uint16_t>(b.data() + at);
}
// Rounds up to a multiple: 0x1234 with alignment 0x200 gives 0x1400, and an exact multiple stays
// as it is. The alignment must not be zero, which ReadLayout ensures for both header values.
uint32_t AlignUp(uint32_t value, uint32_t alignment) { return (value + alignment - 1) / alignment * alignment; }

struct Section {
  size_t header;  // file offset of its header
  std::string name;
  uint32_t virtualSize, virtualAddress, rawSize, rawPointer;
};

struct Layout {
  size_t optionalHeader;
  uint32_t sectionAlignment, fileAlignment;
  size_t directories;  // file offset of the data directories
  uint32_t directoryCount;
  std::vector<Section> sections;
  size_t resourceSection;  // index into sections
};

Layout ReadLayout(const std::vector<uint8_t>& image) {
  if (image.size() < 64 || image[0] != 'M' || image[1] != 'Z') Refuse("not a Windows program");
  const size_t pe = Read32(image, 0x3C);
  if (Read32(image, pe) != kPeSignature) Refuse("not a Windows program");
  const size_t coff = pe + 4;
  const uint16_t sectionCount = Read16(image, coff + 2);
  const uint16_t optionalSize = Read16(image, coff + 16);
  Layout layout{};
  layout.optionalHeader = coff + 20;
  if (Read16(image, layout.optionalHeader) != kPe32Magic) Refuse("not a 32-bit program");
  layout.sectionAlignment = Read32(image, layout.optionalHeader + 32);
  layout.fileAlignment = Read32(image, layout.optionalHeader + 36);
  layout.directoryCount = Read32(image, layout.optionalHeader + 92);
  layout.directories = layout.optionalHeader + 96;
  if (layout.directoryCount <= kRelocationDirectory || layout.sectionAlignment == 0 || layout.fileAlignment == 0)
    Refuse("unexpected optional header");
  const uint32_t resourceRva = Read32(image, layout.directories + kResourceDirectory * 8);
  const size_t table = layout.optionalHeader + optionalSize;
  layout.resourceSection = SIZE_MAX;
  for (size_t i = 0; i < sectionCount; ++i) {
    const size_t header = table + i * kSectionHeaderSize;
    if (header + kSectionHeaderSize > image.size()) Refuse("truncated section table");
    Section section{header,
                    std::string(reinterpret_cast<const char*>(&image[header]),
                                strnlen(reinterpret_cast<const char*>(&image[header]), 8)),
                    Read32(image, header + 8),
                    Read32(image, header + 12),
                    Read32(image, header + 16),
                    Read32(image, header + 20)};
    if (static_cast<uint64_t>(section.rawPointer) + section.rawSize > image.size()) Refuse("truncated section");
    if (resourceRva != 0 && resourceRva >= section.virtualAddress &&
        resourceRva < section.virtualAddress + std::max(section.virtualSize, section.rawSize))
      layout.resourceSection = i;
    layout.sections.push_back(section);
  }
  if (layout.resourceSection == SIZE_MAX) Refuse("has no resources");
  // Rewriting its resources would break the signature; the finished setup.exe is what to sign.
  if (Read32(image, layout.directories + kCertificateDirectory * 8 + 4) != 0)
    Refuse("is signed; sign the built setup.exe instead");
  if (layout.sections[layout.resourceSection].virtualAddress != resourceRva)
    Refuse("resources do not start their section");
  for (size_t i = layout.resourceSection + 1; i < layout.sections.size(); ++i)
    if (layout.sections[i].name != ".reloc") Refuse("section " + layout.sections[i].name + " follows the resources");
  return layout;
}

class ResourceReader {
 public:
  ResourceReader(const std::vector<uint8_t>& image, const Section& section) : image_(image), section_(section) {}

  ResourceTable Read() {
    ResourceTable table;
    ReadDirectory(0, 0, {}, table);
    return table;
  }

 private:
  // `offset` is from the start of the resource section; ids[0..depth) the path so far.
  void ReadDirectory(uint32_t offset, int depth, ResourceKey key, ResourceTable& table) {
    if (++visited_ > kMaxDirectories) Refuse("resource directories loop");
    const size_t at = At(offset, kDirectoryHeaderSize);
    const size_t entries = static_cast<size_t>(Read16(image_, at + 12)) + Read16(image_, at + 14);
    for (size_t e = 0; e < entries; ++e) {
      const size_t entry =
          At(offset + kDirectoryHeaderSize + static_cast<uint32_t>(e * kDirectoryEntrySize), kDirectoryEntrySize);
      const uint32_t id = Read32(image_, entry);
      const uint32_t target = Read32(image_, entry + 4);
      if (id & kNamedEntryFlag) Refuse("has named resources, which the builder does not rewrite");
      (depth == 0 ? key.type : depth == 1 ? key.name : key.language) = id;
      const bool subdirectory = (target & kSubdirectoryFlag) != 0;
      if (subdirectory != (depth < kMaxDepth - 1)) Refuse("unexpected resource tree");
      if (subdirectory) {
        ReadDirectory(target & ~kSubdirectoryFlag, depth + 1, key, table);
        continue;
      }
      const size_t data = At(target, kDataEntrySize);
      const uint32_t rva = Read32(image_, data);
      const uint32_t size = Read32(image_, data + 4);
      if (rva < section_.virtualAddress) Refuse("resource data outside its section");
      const size_t start = At(rva - section_.virtualAddress, size);
      table[key].assign(image_.begin() + static_cast<ptrdiff_t>(start),
                        image_.begin() + static_cast<ptrdiff_t>(start + size));
    }
  }

  // The file offset of `size` bytes at `offset` in the section, checked against its raw data.
  size_t At(uint64_t offset, uint64_t size) const {
    // The 64-bit sum cannot wrap for the 32-bit values passed in. ReadLayout has checked that the
    // raw data lies within the image, so a passing range does too.
    if (offset + size > section_.rawSize) Refuse("resource outside its section");
    return section_.rawPointer + static_cast<size_t>(offset);
  }

  static constexpr int kMaxDirectories = 4096;
  const std::vector<uint8_t>& image_;
  const Section& section_;
  int visited_ = 0;
};

// The standard layout: all directories, then the data entries, then the data.
std::vector<uint8_t> BuildResourceSection(const ResourceTable& resources, uint32_t sectionRva) {
  std::map<uint32_t, std::map<uint32_t, std::vector<uint32_t>>> tree;
  for (const auto& [key, bytes] : resources) tree[key.type][key.name].push_back(key.language);

  const auto directorySize = [](size_t entries) { return kDirectoryHeaderSize + entries * kDirectoryEntrySize; };
  size_t directories = directorySize(tree.size());
  for (const auto& [type, names] : tree) {
    directories += directorySize(names.size());
    for (const auto& [name, languages] : names) directories += directorySize(languages.size());
  }
  const size_t dataEntries = directories;
  size_t dataStart = dataEntries + resources.size() * kDataEntrySize;
  dataStart = (dataStart + kDataAlignment - 1) / kDataAlignment * kDataAlignment;

  std::vector<uint8_t> out;
  const auto header = [&](size_t entries) {
    AppendLittleEndian<uint32_t>(out, 0);  // characteristics
    AppendLittleEndian<uint32_t>(out, 0);  // time stamp: none, so a build depends on its inputs only
    AppendLittleEndian<uint32_t>(out, 0);  // major and minor version
    AppendLittleEndian<uint16_t>(out, 0);  // named entries
    AppendLittleEndian<uint16_t>(out, static_cast<uint16_t>(entries));
  };
  // Pass one writes the root and type directories; each points at directories laid out
  // in the same order right after.
  size_t next = directorySize(tree.size());
  header(tree.size());
  for (const auto& [type, names] : tree) {
    AppendLittleEndian<uint32_t>(out, type);
    AppendLittleEndian<uint32_t>(out, static_cast<uint32_t>(next) | kSubdirectoryFlag);
    next += directorySize(names.size());
  }
  for (const auto& [type, names] : tree) {
    header(names.size());
    for (const auto& [name, languages] : names) {
      AppendLittleEndian<uint32_t>(out, name);
      AppendLittleEndian<uint32_t>(out, static_cast<uint32_t>(next) | kSubdirectoryFlag);
      next += directorySize(languages.size());
    }
  }
  size_t dataEntry = dataEntries;
  for (const auto& [type, names] : tree)
    for (const auto& [name, languages] : names) {
      header(languages.size());
      for (uint32_t language : languages) {
        AppendLittleEndian<uint32_t>(out, language);
        AppendLittleEndian<uint32_t>(out, static_cast<uint32_t>(dataEntry));
        dataEntry += kDataEntrySize;
      }
    }
  size_t data = dataStart;
  std::vector<uint8_t> blobs;
  for (const auto& [key, bytes] : resources) {
    AppendLittleEndian<uint32_t>(out, sectionRva + static_cast<uint32_t>(data));
    AppendLittleEndian<uint32_t>(out, static_cast<uint32_t>(bytes.size()));
    AppendLittleEndian<uint32_t>(out, 0);  // code page
    AppendLittleEndian<uint32_t>(out, 0);
    data += (bytes.size() + kDataAlignment - 1) / kDataAlignment * kDataAlignment;
  }
  out.resize(dataStart, 0);
  for (const auto& [key, bytes] : resources) {
    out.insert(out.end(), bytes.begin(), bytes.end());
    out.resize((out.size() + kDataAlignment - 1) / kDataAlignment * kDataAlignment, 0);
  }
  return out;
}

// The image checksum of the optional header, as the system's image help computes it.
uint32_t ImageChecksum(const std::vector<uint8_t>& image, size_t checksumField) {
  uint64_t sum = 0;
  for (size_t i = 0; i + 1 < image.size() + 1; i += 2) {
    if (i == checksumField || i == checksumField + 2) continue;
    const uint32_t word = image[i] | (i + 1 < image.size() ? image[i + 1] << 8 : 0);
    sum += word;
    // Carries are folded back into the low 16 bits: 0xFFFF + 2 is 0x10001, which becomes 2. An odd
    // last byte counts as a word with a zero high half.
    sum = (sum & 0xFFFF) + (sum >> 16);
  }
  sum = (sum & 0xFFFF) + (sum >> 16);
  return static_cast<uint32_t>(sum + image.size());
}

}  // namespace

ResourceTable ReadResources(const std::vector<uint8_t>& image) {
  const Layout layout = ReadLayout(image);
  return ResourceReader(image, layout.sections[layout.resourceSection]).Read();
}

std::vector<uint8_t> WithResources(const std::vector<uint8_t>& image, const ResourceTable& resources) {
  const Layout layout = ReadLayout(image);
  const Section& rsrc = layout.sections[layout.resourceSection];
  const std::vector<uint8_t> body = BuildResourceSection(resources, rsrc.virtualAddress);

  // The headers are copied at their old offsets, so positions found in `image` can be patched in
  // `out`. Bytes behind the last section's raw data are not carried over.
  std::vector<uint8_t> out(image.begin(), image.begin() + rsrc.rawPointer);
  const uint32_t bodySize = static_cast<uint32_t>(body.size());
  out.insert(out.end(), body.begin(), body.end());
  out.resize(rsrc.rawPointer + AlignUp(bodySize, layout.fileAlignment), 0);
  // The virtual size is exact and the raw size is padded: a body of 0x1234 bytes with file
  // alignment 0x200 gets 0x1234 and 0x1400.
  WriteLittleEndian<uint32_t>(out.data() + rsrc.header + 8, bodySize);
  WriteLittleEndian<uint32_t>(out.data() + rsrc.header + 16, AlignUp(bodySize, layout.fileAlignment));
  WriteLittleEndian<uint32_t>(out.data() + layout.directories + kResourceDirectory * 8 + 4, bodySize);

  uint32_t nextRva = rsrc.virtualAddress + AlignUp(bodySize, layout.sectionAlignment);
  uint32_t imageEnd = nextRva;
  const uint32_t relocationRva = Read32(image, layout.directories + kRelocationDirectory * 8);
  for (size_t i = layout.resourceSection + 1; i < layout.sections.size(); ++i) {
    const Section& moved = layout.sections[i];
    // Taken before the insert, while the end of `out` is still where this section will start.
    const uint32_t pointer = static_cast<uint32_t>(out.size());
    out.insert(out.end(), image.begin() + moved.rawPointer, image.begin() + moved.rawPointer + moved.rawSize);
    WriteLittleEndian<uint32_t>(out.data() + moved.header + 12, nextRva);
    WriteLittleEndian<uint32_t>(out.data() + moved.header + 20, pointer);
    // The relocation table keeps its distance from the start of its section: if that moves from
    // 0x8000 to 0xA000, so does a table at its beginning.
    if (relocationRva >= moved.virtualAddress && relocationRva < moved.virtualAddress + moved.virtualSize)
      WriteLittleEndian<uint32_t>(out.data() + layout.directories + kRelocationDirectory * 8,
                                  relocationRva - moved.virtualAddress + nextRva);
    // A section with a virtual size of zero still takes up one alignment step, so no two sections
    // share an address.
    nextRva += AlignUp(std::max(moved.virtualSize, 1u), layout.sectionAlignment);
    imageEnd = nextRva;
  }
  WriteLittleEndian<uint32_t>(out.data() + layout.optionalHeader + 56, imageEnd);  // SizeOfImage
  const size_t checksumField = layout.optionalHeader + 64;
  WriteLittleEndian<uint32_t>(out.data() + checksumField, 0);
  // Must stay the last change, since any later patch would make the checksum stale.
  WriteLittleEndian<uint32_t>(out.data() + checksumField, ImageChecksum(out, checksumField));
  return out;
}

}  // namespace setup::builder
