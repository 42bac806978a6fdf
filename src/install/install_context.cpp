#include "install/install_context.h"

#include "install/path_macros.h"
#include "package/setting_index.h"

namespace setup {

ShortcutChoices DefaultShortcutChoices(const SetupSettings& settings) {
  const std::string group =
      settings.IsOptionSet(setting::CreateProgramGroup) ? settings.Text(setting::DefaultGroupName) : std::string();
  return ShortcutChoices{group, false, true, true, true};
}

std::string FolderValue(const InstallContext& context, int code) {
  const FolderInputs inputs{context.InstallDir, context.Run.PackageFile, context.Run.SelectedLanguageName,
                            context.Package.Tables.RegistryValues};
  return FolderValue(code, inputs, context.Machine);
}

std::string ExpandPath(const InstallContext& context, std::string_view text) {
  return ExpandPath(text, [&context](uint8_t code) { return FolderValue(context, code); });
}

}  // namespace setup
