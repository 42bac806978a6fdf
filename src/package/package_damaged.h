#pragma once
// Thrown by every reader of package data on damage; the runtime answers with the
// corrupted-setup abort.

#include <stdexcept>

namespace setup {

class PackageDamaged : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace setup
