/*
 * Turns the package's options into the ordered list of wizard pages and gives each page its text
 * numbers and log name. The order of the calls in BuildPageSequence is the order the user sees.
 * NextCaptionText looks one entry ahead in that list and otherwise falls back on TextsOf, so a new
 * page kind needs a case in both switches as well as a place in the sequence.
 */
#include "ui/page_sequence.h"

namespace setup::ui {

PageTexts TextsOf(PageKind kind) {
  switch (kind) {
    case PageKind::Welcome:
      return {0, 0, text::NextCaption};
    case PageKind::License:
      return {text::LicenseBannerTitle, text::LicenseBannerSubtitle, text::AcceptLicenseCaption};
    case PageKind::Info:
      // The subtitle is the same text that FillPage puts in the page's own label.
      return {text::InfoBannerTitle, text::InfoIntro, text::NextCaption};
    case PageKind::Folder:
      return {text::FolderBannerTitle, text::FolderBannerSubtitle, text::NextCaption};
    case PageKind::Group:
      return {text::GroupAndShortcutBannerTitle, text::GroupBannerSubtitle, text::NextCaption};
    case PageKind::Shortcut:
      return {text::GroupAndShortcutBannerTitle, text::ShortcutBannerSubtitle, text::NextCaption};
    case PageKind::Ready:
      return {text::ReadyBannerTitle, text::ReadyBannerSubtitle, text::StartInstallCaption};
    case PageKind::Installing:
      return {text::InstallingBannerTitle, text::InstallingBannerSubtitle, text::NextCaption};
    case PageKind::Finish:
      return {0, 0, text::FinishCaption};
    case PageKind::Exit:
      break;
  }
  return {0, 0, 0};
}

const char* PageName(PageKind kind) {
  switch (kind) {
    case PageKind::Welcome:
      return "welcome";
    case PageKind::License:
      return "license";
    case PageKind::Info:
      return "information";
    case PageKind::Folder:
      return "folder";
    case PageKind::Group:
      return "program group";
    case PageKind::Shortcut:
      return "shortcuts";
    case PageKind::Ready:
      return "ready";
    case PageKind::Installing:
      return "installing";
    case PageKind::Finish:
      return "finish";
    case PageKind::Exit:
      break;
  }
  return "unknown";
}

void AddPage(std::vector<PageKind>& sequence, PageKind kind) { sequence.push_back(kind); }

std::vector<PageKind> BuildPageSequence(const SetupSettings& settings) {
  std::vector<PageKind> sequence;
  auto addIf = [&](bool condition, PageKind kind) {
    if (condition) AddPage(sequence, kind);
  };
  addIf(settings.IsOptionSet(setting::ShowWelcomePage), PageKind::Welcome);
  addIf(settings.IsOptionSet(setting::ShowLicensePage), PageKind::License);
  addIf(settings.IsOptionSet(setting::ShowInfoPage), PageKind::Info);
  addIf(settings.IsOptionSet(setting::ShowFolderPage), PageKind::Folder);
  // Both options must be set: without a program group to create, ShowGroupPage alone adds nothing.
  addIf(settings.IsOptionSet(setting::CreateProgramGroup) && settings.IsOptionSet(setting::ShowGroupPage),
        PageKind::Group);
  addIf(settings.IsOptionSet(setting::OfferShortcutOptions) && settings.IsOptionSet(setting::ShowShortcutPage),
        PageKind::Shortcut);
  addIf(settings.IsOptionSet(setting::ShowReadyPage), PageKind::Ready);
  // Installing and Exit are added unconditionally, so the shortest sequence is {Installing, Exit}
  // and ShowPage can step past the installing page without running off the end.
  AddPage(sequence, PageKind::Installing);
  addIf(settings.IsOptionSet(setting::ShowFinishPage), PageKind::Finish);
  AddPage(sequence, PageKind::Exit);
  return sequence;
}

// The page before the installation gets the start caption, whichever page that is. With {Folder,
// Installing, Exit}, entry 0 gives StartInstallCaption, entry 1 its own NextCaption, entry 2 gives
// 0 because Exit has no texts, and 3 gives 0 as out of range.
int NextCaptionText(const std::vector<PageKind>& sequence, size_t current) {
  if (current >= sequence.size()) return 0;
  if (current + 1 < sequence.size() && sequence[current + 1] == PageKind::Installing) return text::StartInstallCaption;
  return TextsOf(sequence[current]).NextCaption;
}

}  // namespace setup::ui
