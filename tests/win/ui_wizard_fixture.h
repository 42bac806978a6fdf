#pragma once
// An in-process wizard over a package filled in the test: every page enabled, "Text n" for
// each language text, small bitmaps in the four image slots.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/temp_work_folder_win.h"
#include "install/install_context.h"
#include "install/machine_folders_win.h"
#include "install/run_state.h"
#include "package/package.h"
#include "ui/toolkit/application.h"
#include "ui/wizard_record.h"

namespace setup::test {

// A 24-bit bitmap file filled with `fill`, whose top-left pixel is `corner`.
std::vector<uint8_t> BitmapFile(int width, int height, COLORREF fill, COLORREF corner);

// Settings for a package with every install page, images and a brand text.
void EveryPageSettings(setup::SetupSettings& settings);

class WizardFixture {
 public:
  using Configure = std::function<void(setup::SetupPackage&)>;
  explicit WizardFixture(const Configure& configure = {});
  ~WizardFixture();

  setup::ui::WizardRecord& Wizard() { return *wizard_; }
  // A control of the wizard window by its control ID, searched at any depth.
  HWND Find(int id) const;
  // Saves the wizard window as screenshots/<name>.png beside the test program.
  void Screenshot(const std::string& name) const;

 private:
  setup::ui::Application application_;
  setup::RunState run_;
  setup::SetupPackage package_;
  setup::WindowsMachineFolders machine_;
  setup::TempWorkFolder temp_;
  setup::InstallContext install_{run_, package_, machine_, temp_, {}};
  std::string base_;
  std::unique_ptr<setup::ui::WizardRecord> wizard_;
};

}  // namespace setup::test
