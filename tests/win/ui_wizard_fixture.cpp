/*
 * Builds a complete wizard from an in-memory package, so that UI tests can drive real windows
 * without a package file. The constructor fills in settings, texts and pictures, lets the test
 * adjust them, writes the rich text files into a work folder and only then builds the wizard.
 * Tests afterwards look up controls by id and can save a picture of the window. The destructor
 * removes the folders again.
 */
#include "ui_wizard_fixture.h"

#include <gtest/gtest.h>

#include "base/file_system_win.h"
#include "base/stream.h"
#include "bitmap_file.h"
#include "package/file_names.h"
#include "package/setting_index.h"
#include "screenshot.h"
#include "screenshot_folder.h"
#include "window_controls.h"

namespace setup::test {

namespace setting = setup::setting;

// The pixel at (0, 0) is the top-left one and takes the corner colour, which gives transparency
// tests a single pixel to look for. Pass the same colour twice for a plain picture.
std::vector<uint8_t> BitmapFile(int width, int height, COLORREF fill, COLORREF corner) {
  return test_support::BitmapFile(width, height, [&](int x, int y) { return x == 0 && y == 0 ? corner : fill; });
}

void EveryPageSettings(setup::SetupSettings& s) {
  // Every setting gets a value first, so the flags not listed below are off and not left empty.
  for (int i = 0; i < setting::Count; ++i) s.Set(i, "0");
  for (int flag :
       {setting::ShowWelcomePage, setting::ShowLicensePage, setting::ShowInfoPage, setting::ShowFolderPage,
        setting::CreateProgramGroup, setting::ShowGroupPage, setting::OfferShortcutOptions, setting::ShowShortcutPage,
        setting::ShowReadyPage, setting::ShowFinishPage, setting::OfferDesktopShortcut, setting::OfferStartMenuShortcut,
        setting::ShowBannerImage, setting::ShowSideImage, setting::OfferRunProgram, setting::OfferFinishDocument})
    s.Set(flag, "1");
  s.Set(setting::BrandText, "Brand");
  s.Set(setting::DefaultInstallDir, "C:\\Program Files\\Demo");
  s.Set(setting::DefaultGroupName, "Demo");
  s.Set(setting::BannerColor, "16777215");      // white
  // Decimal colour values with blue in the highest byte: 12615680 is 0xC08000, which means blue
  // 0xC0, green 0x80 and red 0.
  s.Set(setting::BannerFadeColor, "12615680");  // a blue
  s.Set(setting::BannerImageLeft, "8");
  s.Set(setting::BannerImageTop, "5");
  s.Set(setting::SetupTitle, "Demo Setup");
}

WizardFixture::WizardFixture(const Configure& configure) {
  run_.InstallMode = true;
  setup::SetupSettings& s = package_.Tables.Settings;
  EveryPageSettings(s);
  package_.Tables.Texts.Resize(1);
  // Texts count from 1, and each one carries its own number, so a wrong caption on screen tells
  // which text was used.
  for (int j = 1; j <= setup::kTextsPerLanguage; ++j) package_.Tables.Texts.Element(j) = "Text " + std::to_string(j);
  package_.Images.ForType(4) = BitmapFile(48, 48, RGB(0, 128, 0), RGB(255, 0, 255));
  package_.Images.ForType(5) = BitmapFile(164, 314, RGB(0, 64, 160), RGB(0, 64, 160));
  package_.Images.ForType(7) = BitmapFile(48, 48, RGB(200, 160, 0), RGB(0, 0, 0));
  package_.Images.ForType(8) = BitmapFile(48, 48, RGB(0, 160, 200), RGB(0, 0, 0));
  // Runs after the defaults, so a test can override any of them, and before BuildWizard, so the
  // wizard is built from the changed package.
  if (configure) configure(package_);

  base_ = setup::UserTempFolder() + "ui wizard test " + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(base_.c_str(), nullptr);
  temp_ = setup::CreateTempWorkFolder(base_).value();
  const std::string license = "{\\rtf1\\ansi{\\fonttbl{\\f0 Tahoma;}}\\f0\\fs16 {\\b License} text.\\par}";
  const std::string info = "{\\rtf1\\ansi{\\fonttbl{\\f0 Tahoma;}}\\f0\\fs16 Information text.\\par}";
  // Numbered file 15 holds the license and 16 the information text. Both are in place before the
  // wizard is built.
  setup::WriteWholeFile(temp_.Path + NumberedTempFileName(15), license.data(), license.size());
  setup::WriteWholeFile(temp_.Path + NumberedTempFileName(16), info.data(), info.size());

  application_.SetCaption("Demo Setup");
  wizard_ = setup::ui::BuildWizard({application_.Handle(), run_, package_, install_, temp_, nullptr, {}});
}

WizardFixture::~WizardFixture() {
  // The work folder goes first, because RemoveDirectoryA fails on a folder that still has
  // something in it. The wizard is a member and so still exists at this point.
  setup::RemoveTempWorkFolder(temp_);
  RemoveDirectoryA(base_.c_str());
}

HWND WizardFixture::Find(int id) const { return test_support::ControlOf(wizard_->Window->Handle(), id); }

void WizardFixture::Screenshot(const std::string& name) const {
  // Pending messages are handled and the window is painted before the capture, so that the picture
  // shows the current state.
  setup::ui::Application::ProcessMessages();
  UpdateWindow(wizard_->Window->Handle());
  EXPECT_TRUE(
      test_support::SavePng(test_support::ScreenshotFile(name), test_support::CaptureWindow(wizard_->Window->Handle())))
      << name;
}

}  // namespace setup::test
