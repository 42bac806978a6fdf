#pragma once
// An exception that keeps its message in the program's own string type. The C++ library's
// std::runtime_error keeps it in the library's older reference-counted string instead, whose
// code (30 KB with its unwind tables) every setup file and uninstaller would carry for it.

#include <exception>
#include <string>
#include <utility>

namespace setup {

class MessageError : public std::exception {
 public:
  explicit MessageError(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

}  // namespace setup
