/*
 * Turns the recorded language text and the package's settings into two plain numbers; neither
 * function keeps state or reports failure.
 */
#include "uninstall/uninstall_state.h"

#include "base/lenient_int.h"
#include "package/setting_index.h"

namespace setup {

uint8_t UninstallLanguageIndex(const std::string& recorded, size_t languageCount) {
  const int32_t index = ParseLenientInt(recorded);
  // With three languages, 2 stays 2, while 3, -1 and 256 become 0.
  if (index < 0 || index > 255 || static_cast<size_t>(index) >= languageCount) return 0;
  return static_cast<uint8_t>(index);
}

int32_t RemovalProgressTotal(const SetupSettings& settings, int32_t loggedPaths) {
  // Unsigned addition wraps on overflow, where a signed sum would be undefined behaviour.
  uint32_t total = static_cast<uint32_t>(loggedPaths);
  for (int index : {setting::ServerRegistrationCount, setting::RegistryEntryCount, setting::UninstallDeleteCount,
                    setting::UninstallRunCount, setting::UninstallExtraSteps, setting::UninstallRegistryDeletionCount,
                    setting::IniEntryCount})
    total += static_cast<uint32_t>(settings.OptionInt(index));
  return static_cast<int32_t>(total);
}

}  // namespace setup
