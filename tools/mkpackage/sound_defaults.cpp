#include "sound_defaults.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "named_values.h"
#include "package/record_fields.h"

namespace setup::builder {
namespace {

// Long enough to read a name and a version, short enough not to hold up the setup.
constexpr int kSplashMilliseconds = 2000;

}  // namespace

void ApplySoundDefaults(PackageProject& project, const std::set<int>& given) {
  const auto Default = [&](int index, std::string value) {
    if (!given.contains(index)) project.Set(index, std::move(value));
  };
  Default(setting::BannerColor, std::to_string(*ColourValue("#FFFFFF")));
  Default(setting::BannerFadeColor, project.settings[setting::BannerColor]);
  for (int page : {setting::ShowWelcomePage, setting::ShowFolderPage, setting::ShowReadyPage, setting::ShowFinishPage})
    Default(page, "1");
  const auto hasSection = [&](uint8_t type) {
    return std::any_of(project.sections.begin(), project.sections.end(),
                       [&](const SectionDefinition& s) { return s.type == type; });
  };
  const std::pair<uint8_t, int> pagesOfSections[] = {{section::LicenseDocument, setting::ShowLicensePage},
                                                     {section::InfoDocument, setting::ShowInfoPage},
                                                     {section::BannerImage, setting::ShowBannerImage},
                                                     {section::SideImage, setting::ShowSideImage}};
  for (const auto& [type, flag] : pagesOfSections)
    if (hasSection(type)) Default(flag, "1");
  if (hasSection(section::SplashBitmap)) {
    Default(setting::ShowSplash, "1");
    Default(setting::SplashTime, std::to_string(kSplashMilliseconds));
    Default(setting::SplashOpacity, "255");
  }
  const auto hasShortcut = [&](std::string_view kind) {
    const std::string code = std::to_string(*CodeByName(CodeList::ShortcutKind, kind));
    const auto& shortcuts = project.List(ListId::ShortcutEntries);
    return std::any_of(shortcuts.begin(), shortcuts.end(),
                       [&](const Record& r) { return r[field::shortcut::Kind] == code; });
  };
  if (hasShortcut("group")) {
    Default(setting::CreateProgramGroup, "1");
    Default(setting::ShowGroupPage, "1");
  }
  const std::pair<std::string_view, int> optionalShortcuts[] = {{"desktop", setting::OfferDesktopShortcut},
                                                                {"startMenu", setting::OfferStartMenuShortcut},
                                                                {"quickLaunch", setting::OfferQuickLaunchShortcut}};
  for (const auto& [kind, offer] : optionalShortcuts) {
    if (!hasShortcut(kind)) continue;
    Default(offer, "1");
    Default(setting::OfferShortcutOptions, "1");
    Default(setting::ShowShortcutPage, "1");
  }
  if (!project.settings[setting::FinishProgram].empty()) {
    Default(setting::OfferRunProgram, "1");
    Default(setting::RunProgramChecked, "1");
  }
  if (!project.settings[setting::FinishDocument].empty()) Default(setting::OfferFinishDocument, "1");
}

}  // namespace setup::builder
