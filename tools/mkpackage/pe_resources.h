#pragma once
// The resources of a 32-bit Windows program image, read and written back: the builder gives
// the launcher the product's icon, version information and manifest this way.

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace setup::builder {

namespace resource_type {
inline constexpr uint32_t Icon = 3;
inline constexpr uint32_t GroupIcon = 14;
inline constexpr uint32_t Version = 16;
inline constexpr uint32_t Manifest = 24;
}  // namespace resource_type

struct ResourceKey {
  uint32_t type = 0;
  uint32_t name = 0;  // a numeric identifier; named resources are refused
  uint32_t language = 0;
  auto operator<=>(const ResourceKey&) const = default;
};

using ResourceTable = std::map<ResourceKey, std::vector<uint8_t>>;

// Throws BuildError when the image is not a 32-bit program with a resource section that the
// builder can rewrite (the resources must be the last section, or followed only by the
// base relocations).
ResourceTable ReadResources(const std::vector<uint8_t>& image);

// The image with its resource section replaced by `resources`; sections after it move up.
std::vector<uint8_t> WithResources(const std::vector<uint8_t>& image, const ResourceTable& resources);

}  // namespace setup::builder
