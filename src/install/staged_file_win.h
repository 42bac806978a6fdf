#pragma once
// A file written under a staged name (install/staged_file_name.h) or in place, that exists
// for good only once it is kept: until then it is marked for deletion, so a run killed while
// writing it leaves nothing, as the system deletes it when the handle goes.

#include <cstdint>
#include <string>

#include "base/win_handles.h"

namespace setup {

class PendingFile {
 public:
  // A new file of a staged name in `folder` (with or without its trailing backslash).
  static PendingFile Staged(const std::string& folder);
  // A new file at `path`; never one that exists already.
  static PendingFile At(const std::string& path);

  PendingFile(PendingFile&&) = default;
  PendingFile& operator=(PendingFile&&) = default;
  // Not kept: the file goes with its handle.
  ~PendingFile() = default;

  // False when the file could not be created; GetLastError() said why at that moment.
  bool Created() const { return static_cast<bool>(file_); }
  HANDLE Handle() const { return file_.Get(); }
  const std::string& Path() const { return path_; }
  // Lifts the mark and closes the file, which then stays. False when either failed (the
  // Windows error is then the thread's last error); the file is then gone.
  bool Keep();
  // Closes the file; it goes.
  void Drop();

 private:
  PendingFile(std::string path, UniqueHandle file) : path_(std::move(path)), file_(std::move(file)) {}
  std::string path_;
  UniqueHandle file_;
};

// Deletes the staged files in `folder` (with its trailing backslash) that no run is writing:
// files of exactly that naming, never a link or what one points to.
void RemoveStaleStagedFiles(const std::string& folder);

}  // namespace setup
