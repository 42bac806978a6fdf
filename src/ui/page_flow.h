#pragma once
// The page flow of the wizard: which page is on display, the buttons, the close request and
// the start message.

namespace setup::ui {

struct WizardRecord;

// Attaches the button, close, minimise/restore/activation and edit handlers.
void AttachPageFlowHandlers(WizardRecord& wizard);

// Fills the texts, builds the page sequence and shows the first page.
void InitWizard(WizardRecord& wizard);

// Displays the page at CurrentPage and performs what belongs to it.
void ShowPage(WizardRecord& wizard);

// Places the bevel above the buttons after the brand text.
void PlaceButtonBevel(WizardRecord& wizard);

void BringWizardToFront(WizardRecord& wizard);

}  // namespace setup::ui
