#pragma once
// The project's "signing" block: the same choices as the command line's signing options.

#include <filesystem>

#include "json_fields.h"
#include "signing.h"

namespace setup::builder {

// File names are relative to `baseFolder`, the project file's folder. Throws ProjectError
// naming the field: an unknown one, a certificate without its key (or the reverse), or a
// command together with a certificate.
SigningOptions ReadSigningBlock(const Json& value, const std::filesystem::path& baseFolder);

}  // namespace setup::builder
