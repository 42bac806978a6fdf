/*
 * Connects an InstallContext to the general folder-code and macro functions; the inputs are
 * gathered anew for each code, so a changed InstallDir counts from the next call on.
 */
#include "install/install_context.h"

#include "install/path_macros.h"

namespace setup {

std::string FolderValue(const InstallContext& context, int code) {
  const FolderInputs inputs{context.InstallDir, context.Run.PackageFile, context.Run.InstallMode,
                            context.Run.SelectedLanguageName, context.Package.Tables.RegistryValues};
  return FolderValue(code, inputs, context.Machine);
}

std::string ExpandPath(const InstallContext& context, std::string_view text) {
  return ExpandPath(text, [&context](uint8_t code) { return FolderValue(context, code); });
}

}  // namespace setup
