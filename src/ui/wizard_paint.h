#pragma once
// The paint handlers of the wizard's four picture areas.

namespace setup::ui {

struct WizardRecord;

void AttachPaintHandlers(WizardRecord& wizard);

}  // namespace setup::ui
