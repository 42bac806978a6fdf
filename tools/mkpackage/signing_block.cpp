#include "signing_block.h"

namespace setup::builder {

SigningOptions ReadSigningBlock(const Json& value, const std::filesystem::path& baseFolder) {
  CheckKeys(ExpectObject(value, "signing"), "signing", {"cert", "key", "passwordFile", "timestampUrl", "command"});
  SigningOptions options;
  options.fromProject = true;
  const auto text = [&](const char* key, std::string& into) {
    if (const Json* field = Find(value, key)) into = String(*field, Member("signing", key));
    if (Find(value, key) && into.empty()) Fail(Member("signing", key), "must not be empty");
  };
  const auto file = [&](const char* key, std::string& into) {
    text(key, into);
    if (!into.empty()) into = (baseFolder / into).lexically_normal().string();
  };
  file("cert", options.certFile);
  file("key", options.keyFile);
  file("passwordFile", options.passwordFile);
  text("timestampUrl", options.timestampUrl);
  text("command", options.command);
  // The same pairings the command line asks for.
  if (!options.command.empty()) {
    for (const char* key : {"cert", "key", "passwordFile", "timestampUrl"})
      if (Find(value, key)) Fail(Member("signing", key), "not with \"command\", which signs by itself");
  } else if (options.certFile.empty() || options.keyFile.empty()) {
    Fail(Member("signing", options.certFile.empty() ? "cert" : "key"),
         "missing: signing needs \"cert\" and \"key\", or a \"command\"");
  }
  return options;
}

}  // namespace setup::builder
