#pragma once
// Where `mkpackage extract` writes a file of the package below its output folder: the path
// macro of the destination becomes a folder named after it ("@$&%04\bin\a.exe" ->
// "app/bin/a.exe"), a drive becomes its letter, a network path its server and share. A
// destination with a ".." part, or nothing left to name a file, has no such place: the
// destinations are the package's, and the package may be hostile.

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "base/stream.h"

namespace setup::builder {

std::optional<std::filesystem::path> ExtractionPath(std::string_view destination);

// A new file at `top` / `relative`, its folders created; null when a part of the way is a
// link or no folder (the folder may hold links of its own, and they are never followed). A
// file of that name written before (two entries for one destination) is replaced.
std::unique_ptr<FileStream> CreateExtractedFile(const std::filesystem::path& top,
                                                const std::filesystem::path& relative);

}  // namespace setup::builder
