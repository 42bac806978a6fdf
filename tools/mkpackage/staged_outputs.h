#pragma once
// Output files written under temporary names beside their final names and renamed together
// at the end: a build that fails at any point leaves none of them behind.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/stream.h"

namespace setup::builder {

class StagedOutputs {
 public:
  StagedOutputs() = default;
  StagedOutputs(const StagedOutputs&) = delete;
  StagedOutputs& operator=(const StagedOutputs&) = delete;
  // Without a successful Commit, removes every file it created.
  ~StagedOutputs();

  // The stream of a new output; null with `error` set when it cannot be created.
  Stream* Create(const std::string& finalPath, std::string& error);
  // Closes all outputs and renames them to their final names, the first created last (a
  // package is never in place without its volumes). `finish` runs on the first output's
  // temporary file once it is complete (to sign it); when it throws, nothing is renamed.
  // Throws BuildError.
  void Commit(const std::function<void(const std::string& firstOutput)>& finish = {});

  static std::string TemporaryName(const std::string& finalPath) { return finalPath + ".partial"; }

 private:
  struct Output {
    std::string finalPath;
    std::unique_ptr<FileStream> stream;
    bool renamed = false;
  };
  std::vector<Output> outputs_;
  bool committed_ = false;
};

}  // namespace setup::builder
