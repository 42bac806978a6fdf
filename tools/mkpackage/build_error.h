#pragma once
#include <stdexcept>

namespace setup::builder {

// Everything the builder refuses, with a message that names the item and the reason.
class BuildError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace setup::builder
