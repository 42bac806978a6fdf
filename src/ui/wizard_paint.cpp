/*
 * Gives the wizard's four picture areas their paint handlers, which draw the already decoded
 * bitmaps over the area's own colour. The handlers keep references to the record and the settings
 * instead of copies, so both must stay in place for as long as the areas can be painted. Options
 * and images are looked up at each paint, and a missing image or an unset option leaves the area
 * plain.
 */
#include "ui/wizard_paint.h"

#include "package/setting_index.h"
#include "ui/draw_gradient.h"
#include "ui/wizard_record.h"

namespace setup::ui {

namespace {

// The bitmap at (left, top); with `keyFromCorner` its own top-left colour is left out.
void DrawImage(HDC dc, const Bitmap& image, int left, int top, bool keyFromCorner) {
  if (keyFromCorner)
    image.DrawTransparent(dc, left, top, image.Pixel(0, 0));
  else
    image.Draw(dc, left, top);
}

}  // namespace

void AttachPaintHandlers(WizardRecord& w) {
  const WizardEnvironment& env = w.Env;
  const SetupSettings& s = env.Settings();

  w.BannerImage->OnPaint = [&w, &s](HDC dc, int width, int height) {
    if (!s.IsOptionSet(setting::ShowBannerImage)) return;
    DrawGradient(dc, width, height, static_cast<uint32_t>(s.OptionInt(setting::BannerFadeColor)),
                 static_cast<uint32_t>(s.OptionInt(setting::BannerColor)), false);
    if (w.Images.Banner)
      DrawImage(dc, *w.Images.Banner, s.OptionInt(setting::BannerImageLeft), s.OptionInt(setting::BannerImageTop),
                s.IsOptionSet(setting::BannerImageTransparent));
  };

  w.SideImage->OnPaint = [&w, &s](HDC dc, int, int) {
    if (!s.IsOptionSet(setting::ShowSideImage) || !w.Images.Side) return;
    DrawImage(dc, *w.Images.Side, s.OptionInt(setting::SideImageLeft), s.OptionInt(setting::SideImageTop),
              s.IsOptionSet(setting::SideImageTransparent));
  };

  // Page icons keep pure black transparent, so the panel colour shows where they are black.
  auto iconPainter = [](const std::optional<Bitmap>& icon) {
    // The capture refers to the optional inside the record's Images, not to the parameter, so it
    // stays valid after iconPainter has returned.
    return [&icon](HDC dc, int, int) {
      if (icon) icon->DrawTransparent(dc, 0, 0, RGB(0, 0, 0));
    };
  };
  w.FolderIcon->OnPaint = iconPainter(w.Images.FolderIcon);
  w.ShortcutIcon->OnPaint = iconPainter(w.Images.ShortcutIcon);
}

}  // namespace setup::ui
