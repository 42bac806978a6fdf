#include "runtime/run_title_win.h"

#include "package/setting_index.h"
#include "package/text_index.h"

namespace setup {

std::string RunTitle(const InstallContext& context) {
  if (context.Run.InstallMode) return ExpandPath(context, context.Settings().Text(setting::SetupTitle));
  // Packages made before the language table had the text leave it empty.
  const std::string& inLanguage = context.Texts().Text(text::UninstallerTitle);
  return ExpandPath(context, inLanguage.empty() ? context.Settings().Text(setting::UninstallTitle) : inLanguage);
}

}  // namespace setup
