#pragma once
// The language dialog: a prompt, a drop-down list of the package's languages, OK and Cancel.
// Its words are the program's own, since no language has been chosen yet.

#include <windows.h>

#include <string>
#include <vector>

#include "install/run_state.h"

namespace setup::ui {

inline constexpr char kLanguagePrompt[] = "Please select a language.";

// Shows the dialog modally over `application` (its title and `icon` are the dialog's) with the
// languages of `languageList` (name and identifier per language), the one of
// PreselectedLanguage selected. OK, or Enter in the list, sets the run's language and
// LanguageConfirmed; Cancel, Esc and the close box leave LanguageConfirmed false.
void RunLanguageDialog(HWND application, HICON icon, const std::vector<std::string>& languageList, RunState& run);

}  // namespace setup::ui
