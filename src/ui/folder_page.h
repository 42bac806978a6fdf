#pragma once
// The folder and program group pages: the installation folder kept in step with its edit,
// the folder browser, the free-space check and the list of existing program groups.

namespace setup::ui {

struct WizardRecord;

void AttachFolderPageHandlers(WizardRecord& wizard);

// Each page's own test of Next, applied as the page is entered and as its edit changes: the
// folder page wants a path of at least three characters on an existing drive, the group page
// a group name.
void ApplyFolderPageTest(WizardRecord& wizard);
void ApplyGroupPageTest(WizardRecord& wizard);

// Run by Next on the folder page after it advanced: steps back when the drive is too full.
void CheckFreeSpace(WizardRecord& wizard);

// The existing program groups of the Start menu, in the order the file system gives them.
void FillGroupList(WizardRecord& wizard);

}  // namespace setup::ui
