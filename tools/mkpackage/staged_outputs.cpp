/*
 * Stages a build's outputs so they appear together or not at all. Create opens each one under its
 * temporary name and records it in `outputs_`, whose order Commit and the destructor rely on.
 * Commit must come last, since it closes every stream.
 */
#include "staged_outputs.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "build_error.h"

namespace setup::builder {

StagedOutputs::~StagedOutputs() {
  if (committed_) return;
  for (Output& output : outputs_) {
    output.stream.reset();
    std::error_code ignored;
    // If the second of two outputs was renamed but the first failed, this deletes the second's
    // final file and the first's temporary one.
    std::filesystem::remove(output.renamed ? output.finalPath : TemporaryName(output.finalPath), ignored);
  }
}

Stream* StagedOutputs::Create(const std::string& finalPath, std::string& error) {
  // Compares path text only, so "x/../a" equals "a" even before either file exists.
  const auto normal = [](const std::string& path) { return std::filesystem::absolute(path).lexically_normal(); };
  for (const Output& output : outputs_)
    if (normal(output.finalPath) == normal(finalPath)) {
      error = "'" + finalPath + "' would be written twice (a volume name equals an earlier output)";
      return nullptr;
    }
  auto stream = FileStream::Open(TemporaryName(finalPath), FileStream::Mode::Create);
  if (!stream) {
    error = "cannot create '" + TemporaryName(finalPath) + "': " + std::strerror(errno);
    return nullptr;
  }
  outputs_.push_back({finalPath, std::move(stream)});
  // Stays valid when `outputs_` grows, because the stream itself lives on the heap.
  return outputs_.back().stream.get();
}

void StagedOutputs::Commit(const std::function<void(const std::string& firstOutput)>& finish) {
  for (Output& output : outputs_)
    if (!output.stream->Close()) throw BuildError("writing '" + TemporaryName(output.finalPath) + "' failed");
  if (finish && !outputs_.empty()) finish(TemporaryName(outputs_.front().finalPath));
  for (auto it = outputs_.rbegin(); it != outputs_.rend(); ++it) {
    std::error_code error;
    std::filesystem::rename(TemporaryName(it->finalPath), it->finalPath, error);
    if (error)
      throw BuildError("cannot rename '" + TemporaryName(it->finalPath) + "' to '" + it->finalPath +
                       "': " + error.message());
    it->renamed = true;
  }
  committed_ = true;
}

}  // namespace setup::builder
