#pragma once
// What the ready, finish and exit pages do when they are shown.

namespace setup::ui {

struct WizardRecord;

// The summary of the choices made on the earlier pages.
void ShowReadyPage(WizardRecord& wizard);
// The options offered after the installation: run the program, open a document, restart.
void ShowFinishPage(WizardRecord& wizard);
// The final actions; ends the program.
[[noreturn]] void FinishSetup(WizardRecord& wizard);

}  // namespace setup::ui
