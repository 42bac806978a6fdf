#pragma once
// Thrown by every reader of package data on damage; the runtime answers with the
// corrupted-setup abort.

#include "base/message_error.h"

namespace setup {

class PackageDamaged : public MessageError {
 public:
  using MessageError::MessageError;
};

}  // namespace setup
