#pragma once

#include <string>

namespace test_support {

// A fresh folder in the temporary folder, removed with all its contents when the test ends.
// Its name holds a space, so every path built in it does too.
class ScratchFolder {
 public:
  // `label` starts the folder's name, so a leftover says which test made it.
  explicit ScratchFolder(const std::string& label = "test run");
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::string& Path() const { return path_; }  // ends with a backslash

 private:
  std::string path_;
};

}  // namespace test_support
