#pragma once
// Indices of the setup settings, named as the package builder and every reader know them.
// One list serves both: the runtime's constants and the builder's names are made from it.

#include <string_view>

namespace setup::setting {

// Flags, integers and colours are numbers; a number setting the project leaves out is "0".
enum class SettingKind { Number, Text };

// X(name, index, kind) for every setting that has a meaning.
#define SETUP_SETTING_LIST(X)                   \
  X(ShowBackgroundWindow, 1, Number)            \
  X(DotNetDownload, 2, Number)                  \
  X(GradientBackground, 3, Number)              \
  X(GradientStartColor, 4, Number)              \
  X(GradientEndColor, 5, Number)                \
  X(GradientLeftToRight, 6, Number)             \
  X(StretchBackground, 7, Number)               \
  X(TitleText, 8, Text)                         \
  X(FooterText, 9, Text)                        \
  X(TitleFontHeight, 10, Number)                \
  X(TitleFontName, 11, Text)                    \
  X(TitleFontColor, 12, Number)                 \
  X(TitleFontCharset, 13, Number)               \
  X(TitleFontStyle, 14, Number)                 \
  X(FooterFontStyle, 15, Number)                \
  X(FooterFontColor, 16, Number)                \
  X(FooterFontCharset, 17, Number)              \
  X(FooterFontHeight, 18, Number)               \
  X(FooterFontName, 19, Text)                   \
  X(ServerRegistrationCount, 20, Number)        \
  X(VolumeNamePattern, 21, Text)                \
  X(OfferShortcutOptions, 22, Number)           \
  X(RequiredSpace, 23, Number)                  \
  X(IniEntryCount, 24, Number)                  \
  X(UninstallRunCount, 25, Number)              \
  X(LanguageCount, 26, Number)                  \
  X(BrandText, 27, Text)                        \
  X(ShowLicensePage, 30, Number)                \
  X(FontCount, 31, Number)                      \
  X(ShowSplash, 32, Number)                     \
  X(SolidFileData, 34, Number)                  \
  X(PackageCheckValue, 35, Text)                \
  X(SplashTime, 38, Number)                     \
  X(OfferRunProgram, 39, Number)                \
  X(SetupRunCount, 40, Number)                  \
  X(StartMessage, 41, Number)                   \
  X(SplashOpacity, 42, Number)                  \
  X(FinishProgram, 43, Text)                    \
  X(RunProgramChecked, 44, Number)              \
  X(UninstallDeleteCount, 45, Number)           \
  X(OpenDocumentChecked, 46, Number)            \
  X(FinishDocument, 47, Text)                   \
  X(ProgressTotal, 48, Number)                  \
  X(ShowBannerImage, 49, Number)                \
  X(RegistryEntryCount, 50, Number)             \
  X(OfferRestart, 52, Number)                   \
  X(DefaultSubfolder, 53, Text)                 \
  X(ShortcutCount, 54, Number)                  \
  X(CreateUninstaller, 56, Number)              \
  X(DefaultInstallDir, 58, Text)                \
  X(BannerFadeColor, 60, Number)                \
  X(AllowedWindowsMask, 61, Number)             \
  X(WindowsRefusalText, 62, Text)               \
  X(ShowSideImage, 63, Number)                  \
  X(CloseAppsOnUninstall, 64, Number)           \
  X(SetupTitle, 65, Text)                       \
  X(FileCount, 67, Number)                      \
  X(OfferAfterUninstallPage, 68, Number)        \
  X(BannerColor, 70, Number)                    \
  X(BannerImageTransparent, 71, Number)         \
  X(AfterUninstallPage, 74, Text)               \
  X(UninstallTitle, 75, Text)                   \
  X(LockInstallDir, 76, Number)                 \
  X(SideImageTransparent, 77, Number)           \
  X(OfferFinishDocument, 79, Number)            \
  X(BannerImageTop, 80, Number)                 \
  X(BannerImageLeft, 81, Number)                \
  X(SideImageTop, 82, Number)                   \
  X(SideImageLeft, 83, Number)                  \
  X(ShowInfoPage, 84, Number)                   \
  X(DotNetAtLeast, 85, Number)                  \
  X(CreateProgramGroup, 86, Number)             \
  X(OfferDesktopShortcut, 88, Number)           \
  X(OfferStartMenuShortcut, 89, Number)         \
  X(OfferQuickLaunchShortcut, 90, Number)       \
  X(UninstallExtraSteps, 93, Number)            \
  X(UninstallRegistryDeletionCount, 96, Number) \
  X(UninstallCloseTitle, 97, Text)              \
  X(RegistryValueCount, 98, Number)             \
  X(RequireAdministrator, 99, Number)           \
  X(DotNetVersion, 100, Number)                 \
  X(DotNetRefusalText, 102, Text)               \
  X(CloseAppsOnSetup, 103, Number)              \
  X(SetupCloseTitle, 104, Text)                 \
  X(SetupCloseByPart, 105, Number)              \
  X(DefaultGroupName, 106, Text)                \
  X(UninstallCloseByPart, 108, Number)          \
  X(LockProgramGroup, 109, Number)              \
  X(SilentByDefault, 110, Number)               \
  X(ShowWelcomePage, 111, Number)               \
  X(ShowFolderPage, 112, Number)                \
  X(ShowGroupPage, 113, Number)                 \
  X(ShowShortcutPage, 114, Number)              \
  X(ShowReadyPage, 115, Number)                 \
  X(ShowFinishPage, 116, Number)                \
  X(NoRestartExitCode, 117, Number)

#define SETUP_SETTING_CONSTANT(name, index, kind) inline constexpr int name = index;
// A name used twice fails to compile, but an index used twice does not: both names would then
// silently share one slot. Gaps such as 28, 29 and 33 simply get no constant.
SETUP_SETTING_LIST(SETUP_SETTING_CONSTANT)
#undef SETUP_SETTING_CONSTANT

struct Named {
  // Points at a string literal made by the macro, so it stays valid for the whole run and owns
  // nothing.
  std::string_view Name;
  // The slot in the package, which is not the position in kNamed: the gaps shift them apart, so
  // kNamed[27] is ShowLicensePage with index 30.
  int Index;
  // Tells how to understand the value, not how it is stored: ReadSettingsAndValueRefs reads number
  // settings as strings too.
  SettingKind Kind;
};

// #name turns the identifier into its text, so the name in the table cannot drift from the
// constant's. The trailing comma separates the array's elements.
#define SETUP_SETTING_NAMED(name, index, kind) Named{#name, index, SettingKind::kind},
// The array's length follows from the list. Look entries up by comparing Name or Index, not by
// using a setting's index as the subscript.
inline constexpr Named kNamed[] = {SETUP_SETTING_LIST(SETUP_SETTING_NAMED)};
#undef SETUP_SETTING_NAMED

// Settings 0 to 34 are summed by the integrity test; the result is compared with PackageCheckValue.
inline constexpr int IntegrityFirst = 0;
// Inclusive, so the range spans 35 slots, some of them without a name. PackageCheckValue is 35,
// just outside, which keeps the stored result out of its own sum.
inline constexpr int IntegrityLast = 34;
// The number of strings read as settings, not the number of names: the highest named index is 116,
// yet slots 117 to 120 are read as well. A smaller value would leave the main section's position
// inside the settings, and the registry value references would start at the wrong string.
inline constexpr int Count = 121;

}  // namespace setup::setting
