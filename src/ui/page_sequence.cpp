#include "ui/page_sequence.h"

namespace setup::ui {

PageTexts TextsOf(PageKind kind) {
  switch (kind) {
    case PageKind::Welcome: return {0, 0, 23};
    case PageKind::License: return {9, 10, 22};
    case PageKind::Info: return {34, 82, 23};
    case PageKind::Folder: return {11, 12, 23};
    case PageKind::Group: return {14, 13, 23};
    case PageKind::Shortcut: return {14, 15, 23};
    case PageKind::Ready: return {16, 62, kStartInstallCaption};
    case PageKind::Installing: return {61, 17, 23};
    case PageKind::Finish: return {0, 0, kFinishCaption};
    case PageKind::Exit: break;
  }
  return {0, 0, 0};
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
  addIf(settings.IsOptionSet(setting::CreateProgramGroup) && settings.IsOptionSet(setting::ShowGroupPage),
        PageKind::Group);
  addIf(settings.IsOptionSet(setting::OfferShortcutOptions) && settings.IsOptionSet(setting::ShowShortcutPage),
        PageKind::Shortcut);
  addIf(settings.IsOptionSet(setting::ShowReadyPage), PageKind::Ready);
  AddPage(sequence, PageKind::Installing);
  addIf(settings.IsOptionSet(setting::ShowFinishPage), PageKind::Finish);
  AddPage(sequence, PageKind::Exit);
  return sequence;
}

int NextCaptionText(const std::vector<PageKind>& sequence, size_t current) {
  if (current >= sequence.size()) return 0;
  if (current + 1 < sequence.size() && sequence[current + 1] == PageKind::Installing) return kStartInstallCaption;
  return TextsOf(sequence[current]).NextCaption;
}

}  // namespace setup::ui
