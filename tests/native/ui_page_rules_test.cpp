// Which pages a package shows and what the wizard's Next button and layout rules make of them.

#include <gtest/gtest.h>

#include <initializer_list>

#include "package/setting_index.h"
#include "ui/page_sequence.h"
#include "ui/wizard_layout.h"

namespace {

using setup::SetupSettings;
using setup::ui::PageKind;
namespace setting = setup::setting;

// Settings in which only the given flags are on. The others must be written as "0", because a
// setting left empty counts as set and would bring its page into the sequence.
SetupSettings FlagsOnly(std::initializer_list<int> set) {
  SetupSettings settings;
  for (int i = 0; i < setting::Count; ++i) settings.Set(i, "0");
  for (int i : set) settings.Set(i, "1");
  return settings;
}

std::vector<int> Codes(const std::vector<PageKind>& sequence) {
  std::vector<int> codes;
  for (PageKind kind : sequence) codes.push_back(static_cast<int>(kind));
  return codes;
}

TEST(PageSequenceTest, FollowsTheSettings) {
  struct Case {
    const char* name;
    std::initializer_list<int> flags;
    std::vector<int> codes;
  };
  const Case cases[] = {
      {"nothing optional", {}, {8, 10}},
      {"welcome, folder, finish",
       {setting::ShowWelcomePage, setting::ShowFolderPage, setting::ShowFinishPage},
       {0, 4, 8, 9, 10}},
      {"every page",
       {setting::ShowWelcomePage, setting::ShowLicensePage, setting::ShowInfoPage, setting::ShowFolderPage,
        setting::CreateProgramGroup, setting::ShowGroupPage, setting::OfferShortcutOptions, setting::ShowShortcutPage,
        setting::ShowReadyPage, setting::ShowFinishPage},
       {0, 1, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"group page without a group", {setting::ShowGroupPage}, {8, 10}},
      {"shortcut page without shortcut options", {setting::ShowShortcutPage}, {8, 10}},
      {"options without their pages", {setting::CreateProgramGroup, setting::OfferShortcutOptions}, {8, 10}},
  };
  for (const Case& c : cases) EXPECT_EQ(Codes(setup::ui::BuildPageSequence(FlagsOnly(c.flags))), c.codes) << c.name;
}

TEST(PageSequenceTest, AnEmptySettingCountsAsSet) {
  SetupSettings settings = FlagsOnly({});
  // Only this one setting differs from "0", so the extra code 1 in the result comes from the empty
  // text alone.
  settings.Set(setting::ShowLicensePage, "");
  EXPECT_EQ(Codes(setup::ui::BuildPageSequence(settings)), (std::vector<int>{1, 8, 10}));
}

TEST(PageSequenceTest, NextCaptionStartsTheInstallationOnThePageBeforeIt) {
  using setup::ui::NextCaptionText;
  const auto sequence = setup::ui::BuildPageSequence(FlagsOnly(
      {setting::ShowWelcomePage, setting::ShowLicensePage, setting::ShowFolderPage, setting::ShowFinishPage}));
  EXPECT_EQ(NextCaptionText(sequence, 0), 23);  // welcome
  EXPECT_EQ(NextCaptionText(sequence, 1), 22);  // license
  EXPECT_EQ(NextCaptionText(sequence, 2), 26);  // folder, right before installing
  EXPECT_EQ(NextCaptionText(sequence, 3), 23);  // installing
  EXPECT_EQ(NextCaptionText(sequence, 4), 41);  // finish
  // A license page right before the installation reads text 26 rather than its own text 22.
  const auto licenseOnly = setup::ui::BuildPageSequence(FlagsOnly({setting::ShowLicensePage}));
  EXPECT_EQ(NextCaptionText(licenseOnly, 0), 26);
}

TEST(PageSequenceTest, BannerRowBelongsToThePagesBetweenWelcomeAndFinish) {
  using setup::ui::ShowsBannerRow;
  EXPECT_FALSE(ShowsBannerRow(PageKind::Welcome));
  EXPECT_TRUE(ShowsBannerRow(PageKind::License));
  EXPECT_TRUE(ShowsBannerRow(PageKind::Installing));
  EXPECT_FALSE(ShowsBannerRow(PageKind::Finish));
  EXPECT_FALSE(ShowsBannerRow(PageKind::Exit));
}

TEST(WizardLayoutTest, ShortcutBoxesCloseUpFromTheTop) {
  using setup::ui::ShortcutBoxTops;
  struct Case {
    bool desktop, startMenu, quickLaunch;
    int startMenuTop, quickLaunchTop;
  };
  const Case cases[] = {
      {true, true, true, 152, 176},   {false, true, true, 128, 152}, {true, false, true, 152, 152},
      {false, false, true, 128, 128}, {true, true, false, 152, 176}, {false, true, false, 128, 152},
  };
  for (const Case& c : cases) {
    const auto tops = ShortcutBoxTops(c.desktop, c.startMenu, c.quickLaunch);
    EXPECT_EQ(tops[0], 128);
    EXPECT_EQ(tops[1], c.startMenuTop) << c.desktop << c.startMenu << c.quickLaunch;
    EXPECT_EQ(tops[2], c.quickLaunchTop) << c.desktop << c.startMenu << c.quickLaunch;
  }
}

TEST(WizardLayoutTest, BevelFollowsTheBrandText) {
  // The line starts where the text ends, at 12 + 0, and stops 20 short of the width of 501: 501 -
  // 20 - 12 = 469.
  const auto empty = setup::ui::BevelSpan(12, 0, 501);
  EXPECT_EQ(empty.Left, 12);
  EXPECT_EQ(empty.Width, 469);
  const auto branded = setup::ui::BevelSpan(12, 80, 501);
  // A text 80 wide moves the start to 92, and the width shrinks by the same 80 to 389, so the
  // right end stays at 481.
  EXPECT_EQ(branded.Left, 92);
  EXPECT_EQ(branded.Width, 389);
}

// English captions keep the row where it always was; a longer caption widens its button to
// the left and takes the buttons left of it along.
TEST(WizardLayoutTest, ButtonsWidenForTheirCaptionsAndKeepTheirRow) {
  struct Case {
    int back, next, cancel;  // caption widths
    int backLeft, nextLeft, nextWidth, cancelLeft, cancelWidth;
  };
  const Case cases[] = {
      {40, 40, 40, 249, 324, 75, 410, 75},  // the English row
      {40, 65, 40, 249, 324, 75, 410, 75},  // exactly the room
      {40, 74, 40, 240, 315, 84, 410, 75},  // "Deinstallieren"
      {40, 40, 70, 244, 319, 75, 405, 80},
  };
  for (const Case& c : cases) {
    const auto row = setup::ui::ButtonRowFor(c.back, c.next, c.cancel);
    EXPECT_EQ(row.Back.Left, c.backLeft) << c.next;
    EXPECT_EQ(row.Back.Left + row.Back.Width, row.Next.Left) << "Back stays beside Next";
    EXPECT_EQ(row.Next.Left, c.nextLeft);
    EXPECT_EQ(row.Next.Width, c.nextWidth);
    EXPECT_EQ(row.Cancel.Left, c.cancelLeft);
    EXPECT_EQ(row.Cancel.Width, c.cancelWidth);
    EXPECT_EQ(row.Cancel.Left + row.Cancel.Width, 485);
  }
  const auto english = setup::ui::FolderRowFor(50);
  EXPECT_EQ(english.Edit.Left, 16);
  EXPECT_EQ(english.Edit.Width, 329);
  EXPECT_EQ(english.Browse.Left, 360);
  EXPECT_EQ(english.Browse.Width, 75);
  const auto german = setup::ui::FolderRowFor(79);  // "Durchsuchen..."
  EXPECT_EQ(german.Browse.Left + german.Browse.Width, 435);
  EXPECT_EQ(german.Browse.Width, 89);
  EXPECT_EQ(german.Edit.Left + german.Edit.Width + 15, german.Browse.Left);
  EXPECT_EQ(setup::ui::BrandWidthLimit(12, 501), 429);
}

// The box stands at 110 and ends at 474; labels of 40 to 400 pixels from 22.
TEST(WizardLayoutTest, UninstallFolderBoxStartsAfterItsLabel) {
  struct Case {
    int labelRight, left;
  };
  const Case cases[] = {
      {62, 110},                           // a short label leaves the box where it is
      {104, 110},                          // exactly the gap
      {112, 118},                          // "Uninstalling from:" in Tahoma: the box moves past the colon
      {160, 166}, {300, 306}, {310, 314},  // a very long label: the box keeps its minimum width
      {422, 314},
  };
  for (const Case& c : cases) {
    const auto box = setup::ui::FolderBoxBesideLabel(c.labelRight, 110, 364);
    EXPECT_EQ(box.Left, c.left) << c.labelRight;
    EXPECT_EQ(box.Left + box.Width, 474) << c.labelRight;
  }
}

}  // namespace
