#include "runtime/language_step_win.h"

#include <windows.h>

#include "base/run_end_win.h"
#include "package/language_list.h"
#include "package/setting_index.h"
#include "ui/language_choice.h"
#include "ui/language_dialog.h"

namespace setup {

namespace {

void AskForLanguage(SetupContext& context) {
  RunState& run = context.Run;
  const std::vector<std::string>& list = context.Package.Tables.LanguageList;
  if (run.SilentMode) {
    run.SelectedLanguageIndex = static_cast<uint8_t>(ui::PreselectedLanguage(list, GetUserDefaultLangID()));
    run.SelectedLanguageName = LanguageNameAt(list, run.SelectedLanguageIndex);
    return;
  }
  context.Startup->Window().SetVisible(false);
  ui::RunLanguageDialog(context.Application.Handle(), context.Application.Icon(), list, run);
  if (!run.LanguageConfirmed) {
    run.Log.Line("the language dialog was cancelled");
    EndRun(ExitCode::Cancelled);
  }
}

}  // namespace

void ChooseLanguage(SetupContext& context) {
  RunState& run = context.Run;
  if (context.Package.Tables.Settings.OptionInt(setting::LanguageCount) >= 2 && run.SelectedLanguageName.empty())
    AskForLanguage(context);
  else
    run.SelectedLanguageName = LanguageNameAt(context.Package.Tables.LanguageList, run.SelectedLanguageIndex);
  if (run.SelectedLanguageIndex > 0) context.Package.Tables.Texts.SelectLanguage(run.SelectedLanguageIndex);
}

}  // namespace setup
