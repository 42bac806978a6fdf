#include "ui/background_screen.h"

#include "package/file_names.h"
#include "package/package_layout.h"
#include "package/setting_index.h"
#include "ui/background_labels.h"
#include "ui/draw_gradient.h"
#include "ui/splash_screen.h"

namespace setup::ui {

namespace {

void PaintBackground(StartupWindow& startup, const SetupSettings& settings, const TempWorkFolder& temp, int width,
                     int height) {
  Form& window = startup.Window();
  startup.BackgroundBitmap.emplace(width, height);
  Bitmap& screen = *startup.BackgroundBitmap;
  if (settings.IsOptionSet(setting::GradientBackground)) {
    BitmapDC dc(screen.Handle());
    DrawGradient(dc.Get(), width, height, static_cast<uint32_t>(settings.OptionInt(setting::GradientStartColor)),
                 static_cast<uint32_t>(settings.OptionInt(setting::GradientEndColor)),
                 !settings.IsOptionSet(setting::GradientLeftToRight));
    window.SetBackgroundBitmap(&screen);
    return;
  }
  startup.BackgroundPicture = LoadBitmapFile(temp.Path + NumberedTempFileName(section::BackgroundBitmap));
  if (!settings.IsOptionSet(setting::StretchBackground)) {
    // The platform repeats the picture itself from the top-left corner.
    window.SetBackgroundBitmap(startup.BackgroundPicture ? &*startup.BackgroundPicture : nullptr);
    return;
  }
  if (!startup.BackgroundPicture) return;
  {
    BitmapDC dc(screen.Handle());
    startup.BackgroundPicture->StretchDraw(dc.Get(), RECT{0, 0, width, height});
  }
  window.SetBackgroundBitmap(&screen);
}

void ApplyFont(Label& label, const LabelFont& font) {
  label.SetFont(MakeFont(font.Face, font.Height, FontStyle{font.Bold, font.Italic, font.Underline, font.StrikeOut},
                         font.Charset));
  label.SetTextColor(font.Color);
}

}  // namespace

void BuildBackgroundScreen(StartupWindow& startup, const InstallContext& install, const TempWorkFolder& temp) {
  const SetupSettings& settings = install.Settings();
  Form& window = startup.Window();
  // Detached first: PaintBackground replaces the stored bitmap, and the form must not paint from
  // the old one meanwhile.
  window.SetBackgroundBitmap(nullptr);
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  window.SetBounds({0, 0, width, height});
  window.SetVisible(true);
  PaintBackground(startup, settings, temp, width, height);

  Label& title = startup.TitleLabel();
  Label& footer = startup.FooterLabel();
  title.SetText(ExpandPath(install, settings.Text(setting::TitleText)));
  footer.SetText(ExpandPath(install, settings.Text(setting::FooterText)));
  ApplyFont(title, TitleLabelFont(settings));
  ApplyFont(footer, FooterLabelFont(settings));
  // The footer's size is read after its text and font are set, since both decide how much room it
  // needs.
  const Point corner = FooterPosition(width, height, footer.Width(), footer.Height());
  footer.SetBounds({corner.Left, corner.Top, footer.Width(), footer.Height()});
}

}  // namespace setup::ui
