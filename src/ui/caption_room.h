#pragma once
// Buttons wide enough for their captions in every language: the bottom row and Browse keep
// their English places and widths while the captions fit, and widen to the left otherwise.

namespace setup::ui {

struct WizardRecord;

// After the texts are in place; the Next button is measured with every caption it can show.
void GiveCaptionsRoom(WizardRecord& wizard);

}  // namespace setup::ui
