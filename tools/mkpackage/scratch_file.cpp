#include "scratch_file.h"

#include <filesystem>
#include <random>

#include "build_error.h"

namespace setup::builder {

ScratchFile::ScratchFile() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  if (error) throw BuildError("no temporary folder for the file data: " + error.message());
  std::random_device random;
  // Created exclusively: the temporary folder is shared, and a name that someone else holds
  // (or planted as a link) is never written through.
  for (int attempt = 0; attempt < 100 && !stream_; ++attempt) {
    const std::string name = "mkpackage-" + std::to_string(random()) + ".tmp";
    path_ = (folder / name).string();
    stream_ = FileStream::Open(path_, FileStream::Mode::CreateNew);
  }
  if (!stream_) throw BuildError("cannot create a temporary file in " + folder.string());
}

ScratchFile::~ScratchFile() {
  stream_.reset();
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

}  // namespace setup::builder
