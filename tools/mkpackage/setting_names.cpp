#include "setting_names.h"

#include <algorithm>
#include <array>

#include "package/setting_index.h"

namespace setup::builder {
namespace {

constexpr SettingKind N = SettingKind::Number;
constexpr SettingKind T = SettingKind::Text;

constexpr std::array<SettingName, 95> kNames = {{
    {"ShowBackgroundWindow", setting::ShowBackgroundWindow, N},
    {"DotNetDownload", setting::DotNetDownload, N},
    {"GradientBackground", setting::GradientBackground, N},
    {"GradientStartColor", setting::GradientStartColor, N},
    {"GradientEndColor", setting::GradientEndColor, N},
    {"GradientLeftToRight", setting::GradientLeftToRight, N},
    {"StretchBackground", setting::StretchBackground, N},
    {"TitleText", setting::TitleText, T},
    {"FooterText", setting::FooterText, T},
    {"TitleFontHeight", setting::TitleFontHeight, N},
    {"TitleFontName", setting::TitleFontName, T},
    {"TitleFontColor", setting::TitleFontColor, N},
    {"TitleFontCharset", setting::TitleFontCharset, N},
    {"TitleFontStyle", setting::TitleFontStyle, N},
    {"FooterFontStyle", setting::FooterFontStyle, N},
    {"FooterFontColor", setting::FooterFontColor, N},
    {"FooterFontCharset", setting::FooterFontCharset, N},
    {"FooterFontHeight", setting::FooterFontHeight, N},
    {"FooterFontName", setting::FooterFontName, T},
    {"ServerRegistrationCount", setting::ServerRegistrationCount, N},
    {"VolumeNamePattern", setting::VolumeNamePattern, T},
    {"OfferShortcutOptions", setting::OfferShortcutOptions, N},
    {"RequiredSpace", setting::RequiredSpace, N},
    {"IniEntryCount", setting::IniEntryCount, N},
    {"UninstallRunCount", setting::UninstallRunCount, N},
    {"LanguageCount", setting::LanguageCount, N},
    {"BrandText", setting::BrandText, T},
    {"ShowLicensePage", setting::ShowLicensePage, N},
    {"FontCount", setting::FontCount, N},
    {"ShowSplash", setting::ShowSplash, N},
    {"SolidFileData", setting::SolidFileData, N},
    {"PackageCheckValue", setting::PackageCheckValue, T},
    {"SplashTime", setting::SplashTime, N},
    {"OfferRunProgram", setting::OfferRunProgram, N},
    {"SetupRunCount", setting::SetupRunCount, N},
    {"StartMessage", setting::StartMessage, N},
    {"SplashOpacity", setting::SplashOpacity, N},
    {"FinishProgram", setting::FinishProgram, T},
    {"RunProgramChecked", setting::RunProgramChecked, N},
    {"UninstallDeleteCount", setting::UninstallDeleteCount, N},
    {"OpenDocumentChecked", setting::OpenDocumentChecked, N},
    {"FinishDocument", setting::FinishDocument, T},
    {"ProgressTotal", setting::ProgressTotal, N},
    {"ShowBannerImage", setting::ShowBannerImage, N},
    {"RegistryEntryCount", setting::RegistryEntryCount, N},
    {"OfferRestart", setting::OfferRestart, N},
    {"DefaultSubfolder", setting::DefaultSubfolder, T},
    {"ShortcutCount", setting::ShortcutCount, N},
    {"CreateUninstaller", setting::CreateUninstaller, N},
    {"DefaultInstallDir", setting::DefaultInstallDir, T},
    {"BannerFadeColor", setting::BannerFadeColor, N},
    {"AllowedWindowsMask", setting::AllowedWindowsMask, N},
    {"WindowsRefusalText", setting::WindowsRefusalText, T},
    {"ShowSideImage", setting::ShowSideImage, N},
    {"CloseAppsOnUninstall", setting::CloseAppsOnUninstall, N},
    {"SetupTitle", setting::SetupTitle, T},
    {"FileCount", setting::FileCount, N},
    {"OfferAfterUninstallPage", setting::OfferAfterUninstallPage, N},
    {"BannerColor", setting::BannerColor, N},
    {"BannerImageTransparent", setting::BannerImageTransparent, N},
    {"AfterUninstallPage", setting::AfterUninstallPage, T},
    {"UninstallTitle", setting::UninstallTitle, T},
    {"LockInstallDir", setting::LockInstallDir, N},
    {"SideImageTransparent", setting::SideImageTransparent, N},
    {"OfferFinishDocument", setting::OfferFinishDocument, N},
    {"BannerImageTop", setting::BannerImageTop, N},
    {"BannerImageLeft", setting::BannerImageLeft, N},
    {"SideImageTop", setting::SideImageTop, N},
    {"SideImageLeft", setting::SideImageLeft, N},
    {"ShowInfoPage", setting::ShowInfoPage, N},
    {"DotNetAtLeast", setting::DotNetAtLeast, N},
    {"CreateProgramGroup", setting::CreateProgramGroup, N},
    {"OfferDesktopShortcut", setting::OfferDesktopShortcut, N},
    {"OfferStartMenuShortcut", setting::OfferStartMenuShortcut, N},
    {"OfferQuickLaunchShortcut", setting::OfferQuickLaunchShortcut, N},
    {"UninstallExtraSteps", setting::UninstallExtraSteps, N},
    {"UninstallRegistryDeletionCount", setting::UninstallRegistryDeletionCount, N},
    {"UninstallCloseTitle", setting::UninstallCloseTitle, T},
    {"RegistryValueCount", setting::RegistryValueCount, N},
    {"RequireAdministrator", setting::RequireAdministrator, N},
    {"DotNetVersion", setting::DotNetVersion, N},
    {"DotNetRefusalText", setting::DotNetRefusalText, T},
    {"CloseAppsOnSetup", setting::CloseAppsOnSetup, N},
    {"SetupCloseTitle", setting::SetupCloseTitle, T},
    {"SetupCloseByPart", setting::SetupCloseByPart, N},
    {"DefaultGroupName", setting::DefaultGroupName, T},
    {"UninstallCloseByPart", setting::UninstallCloseByPart, N},
    {"LockProgramGroup", setting::LockProgramGroup, N},
    {"SilentByDefault", setting::SilentByDefault, N},
    {"ShowWelcomePage", setting::ShowWelcomePage, N},
    {"ShowFolderPage", setting::ShowFolderPage, N},
    {"ShowGroupPage", setting::ShowGroupPage, N},
    {"ShowShortcutPage", setting::ShowShortcutPage, N},
    {"ShowReadyPage", setting::ShowReadyPage, N},
    {"ShowFinishPage", setting::ShowFinishPage, N},
}};

}  // namespace

std::span<const SettingName> SettingNames() { return kNames; }

std::optional<int> SettingIndexByName(std::string_view name) {
  const auto it = std::find_if(kNames.begin(), kNames.end(), [&](const SettingName& s) { return s.name == name; });
  if (it == kNames.end()) return std::nullopt;
  return it->index;
}

std::string DefaultSettingValue(int index) {
  const auto it = std::find_if(kNames.begin(), kNames.end(), [&](const SettingName& s) { return s.index == index; });
  return it != kNames.end() && it->kind == SettingKind::Number ? "0" : "";
}

}  // namespace setup::builder
