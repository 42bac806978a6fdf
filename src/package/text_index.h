#pragma once
// Numbers of the 83 language texts, named as the builder and every reader know them. One list
// serves both: the runtime's constants and the builder's names are made from it. Texts named
// UnusedN are stored in every language but never shown.

#include <string_view>

namespace setup::text {

// X(name, number) for texts 1 to 83.
#define SETUP_TEXT_LIST(X)           \
  X(WelcomeTitle, 1)                 \
  X(WelcomeBody, 2)                  \
  X(FolderIntro, 3)                  \
  X(ReadyIntro, 4)                   \
  X(InstallingIntro, 5)              \
  X(FinishTitle, 6)                  \
  X(FinishBody, 7)                   \
  X(NoSpaceBeforeDrive, 8)           \
  X(LicenseBannerTitle, 9)           \
  X(LicenseBannerSubtitle, 10)       \
  X(FolderBannerTitle, 11)           \
  X(FolderBannerSubtitle, 12)        \
  X(GroupBannerSubtitle, 13)         \
  X(GroupAndShortcutBannerTitle, 14) \
  X(ShortcutBannerSubtitle, 15)      \
  X(ReadyBannerTitle, 16)            \
  X(InstallingBannerSubtitle, 17)    \
  X(LicenseIntro, 18)                \
  X(GroupIntro, 19)                  \
  X(RunProgramCaption, 20)           \
  X(OpenDocumentCaption, 21)         \
  X(AcceptLicenseCaption, 22)        \
  X(NextCaption, 23)                 \
  X(BackCaption, 24)                 \
  X(CancelCaption, 25)               \
  X(StartInstallCaption, 26)         \
  X(BrowseCaption, 27)               \
  X(NoGroupCaption, 28)              \
  X(FolderFrameCaption, 29)          \
  X(Unused30, 30)                    \
  X(DesktopShortcutCaption, 31)      \
  X(StartMenuShortcutCaption, 32)    \
  X(QuickLaunchShortcutCaption, 33)  \
  X(InfoBannerTitle, 34)             \
  X(WritingFileStatus, 35)           \
  X(Unused36, 36)                    \
  X(RegistryStatus, 37)              \
  X(ShortcutsStatus, 38)             \
  X(UninstallerStatus, 39)           \
  X(RemovingTempFilesStatus, 40)     \
  X(FinishCaption, 41)               \
  X(NoSpaceCaption, 42)              \
  X(SummaryFolderHeading, 43)        \
  X(SummaryGroupHeading, 44)         \
  X(SummaryShortcutsHeading, 45)     \
  X(CancelQuestion, 46)              \
  X(VolumePrompt, 47)                \
  X(NoSpaceAfterDrive, 48)           \
  X(BrowseTitle, 49)                 \
  X(ShortcutIntro, 50)               \
  X(ExtractionStatus, 51)            \
  X(WindowsRefusal, 52)              \
  X(Unused53, 53)                    \
  X(Unused54, 54)                    \
  X(Unused55, 55)                    \
  X(Unused56, 56)                    \
  X(RunProgramsStatus, 57)           \
  X(RegisteringStatus, 58)           \
  X(VolumeRefused, 59)               \
  X(IniStatus, 60)                   \
  X(InstallingBannerTitle, 61)       \
  X(ReadyBannerSubtitle, 62)         \
  X(UninstallIntro, 63)              \
  X(UninstallCaption, 64)            \
  X(UninstallFolderLabel, 65)        \
  X(RestartNowCaption, 66)           \
  X(RestartLaterCaption, 67)         \
  X(UninstallBannerTitle, 68)        \
  X(UninstallBannerSubtitle, 69)     \
  X(RemovalLastLine, 70)             \
  X(RemovalDoneTitle, 71)            \
  X(RemovalDoneSubtitle, 72)         \
  X(DeletedFilePrefix, 73)           \
  X(UninstallerTitle, 74)            \
  X(RemovedFolderPrefix, 75)         \
  X(RemovalDoneMessage, 76)          \
  X(Unused77, 77)                    \
  X(UnregisteredPrefix, 78)          \
  X(FinishBodyWithRestart, 79)       \
  X(Unused80, 80)                    \
  X(AfterUninstallCaption, 81)       \
  X(InfoIntro, 82)                   \
  X(ClosingMessage, 83)

#define SETUP_TEXT_CONSTANT(name, number) inline constexpr int name = number;
SETUP_TEXT_LIST(SETUP_TEXT_CONSTANT)
#undef SETUP_TEXT_CONSTANT

struct Named {
  // Views a string literal, which lives as long as the program, so the view stays valid wherever
  // an entry is copied.
  std::string_view Name;
  // Counts from 1, unlike the position in kNamed: text 83 is kNamed[82].
  int Number;
};

// The # operator spells the identifier out, so X(BackCaption, 24) becomes Named{"BackCaption", 24}
// and a comma; the comma after the last entry is allowed in an initialiser.
#define SETUP_TEXT_NAMED(name, number) Named{#name, number},
// The array takes its size and order from the list, so a new text needs no second edit here.
inline constexpr Named kNamed[] = {SETUP_TEXT_LIST(SETUP_TEXT_NAMED)};
#undef SETUP_TEXT_NAMED

}  // namespace setup::text
