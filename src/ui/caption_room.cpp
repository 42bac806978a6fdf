#include "ui/caption_room.h"

#include <algorithm>
#include <initializer_list>

#include "package/text_index.h"
#include "ui/wizard_layout.h"
#include "ui/wizard_record.h"

namespace setup::ui {
namespace {

int WidestCaption(const Control& button, const WizardEnvironment& env, std::initializer_list<int> texts) {
  int widest = 0;
  for (int number : texts) widest = std::max<int>(widest, button.MeasureText(env.Text(number)).cx);
  return widest;
}

void Place(Control& control, const HorizontalSpan& span) {
  control.SetBounds({span.Left, control.Top(), span.Width, control.Height()});
}

}  // namespace

void GiveCaptionsRoom(WizardRecord& w) {
  const WizardEnvironment& env = w.Env;
  const int next = env.Run.InstallMode
                       ? WidestCaption(*w.NextButton, env,
                                       {text::NextCaption, text::AcceptLicenseCaption, text::StartInstallCaption,
                                        text::FinishCaption})
                       : WidestCaption(*w.NextButton, env, {text::UninstallCaption, text::FinishCaption});
  const ButtonRow row = ButtonRowFor(WidestCaption(*w.BackButton, env, {text::BackCaption}), next,
                                     WidestCaption(*w.CancelButton, env, {text::CancelCaption}));
  Place(*w.BackButton, row.Back);
  Place(*w.NextButton, row.Next);
  Place(*w.CancelButton, row.Cancel);
  if (env.Run.InstallMode) {
    const FolderRow folder = FolderRowFor(WidestCaption(*w.BrowseButton, env, {text::BrowseCaption}));
    Place(*w.FolderEdit, folder.Edit);
    Place(*w.BrowseButton, folder.Browse);
  }
}

}  // namespace setup::ui
