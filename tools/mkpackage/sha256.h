#pragma once
// SHA-256 of a file, for the descriptions of setup.exe that package managers check downloads
// against.

#include <array>
#include <cstdint>
#include <string>

namespace setup::builder {

using Sha256Digest = std::array<uint8_t, 32>;

// Throws BuildError when the file cannot be read.
Sha256Digest Sha256OfFile(const std::string& path);
std::string UpperHex(const Sha256Digest& digest);

}  // namespace setup::builder
